// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Tab key visits a tab's controls in the window's tab order (the
// Designer files' tab stops), which need not be the order the page reads
// in; then the rest of the tab's panel (its log, say) as the page reads, and
// past either end the rest of the page: the page's order is one line through
// everything, so the focus never goes round inside a tab. An edit reached by
// Tab has its whole text selected.

import type { Controls } from './controls.js';

/** Whether the Tab key can reach `control`: enabled, shown and in the tab order. */
export const reachable = (control: Element | undefined): control is HTMLElement =>
  control instanceof HTMLElement && !(control as HTMLInputElement).disabled && control.tabIndex >= 0 && control.checkVisibility();

/** Everything the Tab key reaches in the page (an open modal dialog keeps the focus to itself), in the page's order. */
function pageOrder(controls: Controls): HTMLElement[] {
  const { layout, built } = controls.current;
  const all = [...document.querySelectorAll('button, input, select, textarea, a[href], [tabindex]')].filter(
    (candidate): candidate is HTMLElement => reachable(candidate) && !candidate.closest('dialog, [inert]'),
  );
  const stops = layout.tabStops.map((name) => built.controls.get(name)).filter(reachable);
  const inPanel = all.filter((candidate) => built.panel.contains(candidate));
  const before = all.filter((candidate) => built.panel.compareDocumentPosition(candidate) & Node.DOCUMENT_POSITION_PRECEDING);
  const after = all.filter((candidate) => built.panel.compareDocumentPosition(candidate) & Node.DOCUMENT_POSITION_FOLLOWING && !inPanel.includes(candidate));
  return [...before, ...stops, ...inPanel.filter((candidate) => !stops.includes(candidate)), ...after];
}

export function followTabStops(controls: Controls): void {
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey || event.defaultPrevented) return;
    const order = pageOrder(controls);
    const at = order.indexOf(document.activeElement as HTMLElement);
    // Off the line, or past its ends: the browser's own way (to its address bar, say).
    const next = at < 0 ? undefined : order[at + (event.shiftKey ? -1 : 1)];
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
