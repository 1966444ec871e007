// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Tab key visits a tab's controls in the window's tab order (the
// Designer files' tab stops), which need not be the order the page reads
// in; past either end it goes on as the page reads. An edit reached by Tab
// has its whole text selected.

import type { Controls } from './controls.js';

/** Whether the Tab key can reach `control`: enabled and shown. */
export const reachable = (control: HTMLElement | undefined): control is HTMLElement =>
  control !== undefined && !(control as HTMLInputElement).disabled && control.checkVisibility();

export function followTabStops(controls: Controls): void {
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey || event.defaultPrevented) return;
    const { layout, built } = controls.current;
    const at = layout.tabStops.indexOf((document.activeElement as HTMLElement | null)?.id ?? '');
    if (at < 0 || !built.panel.contains(document.activeElement)) return;
    const onward = event.shiftKey ? layout.tabStops.slice(0, at).reverse() : layout.tabStops.slice(at + 1);
    const next = onward.map((name) => built.controls.get(name)).find(reachable);
    if (!next) return;
    event.preventDefault();
    next.focus();
    if (!(next instanceof HTMLInputElement && next.type === 'text')) return;
    // A box the field left opened on the way keeps the focus: then, as in the window, the
    // field reached gets it back with the caret after its text and nothing selected.
    if (document.activeElement === next) next.select();
    else next.addEventListener('focus', () => next.setSelectionRange(next.value.length, next.value.length), { once: true });
  });
}
