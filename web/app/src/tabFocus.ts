// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// A change of tab made while the focus is on the shown tab's controls takes
// the focus along, as the window's page control does: onto the control of
// the new tab that had it last, or else its first in the tab order. From
// the tab list (or anywhere else) the focus stays where it is.

import type { Controls, Tab } from './controls.js';
import { reachable } from './tabOrder.js';

export class TabFocus {
  readonly #controls: Controls;
  /** Each tab's control that had the focus last. */
  readonly #last = new Map<Tab, HTMLElement>();

  constructor(controls: Controls) {
    this.#controls = controls;
    document.addEventListener('focusin', (event) => {
      const tab = controls.current;
      if (event.target instanceof HTMLElement && tab.built.panel.contains(event.target)) this.#last.set(tab, event.target);
    });
  }

  /** Shows tab `index`, the focus following from the tab shown before. */
  show(index: number): void {
    const focusWasOnTab = this.#controls.current.built.panel.contains(document.activeElement);
    this.#controls.showTab(index);
    if (!focusWasOnTab) return;
    const { layout, built } = this.#controls.current;
    const last = this.#last.get(this.#controls.current);
    const next = reachable(last) ? last : layout.tabStops.map((name) => built.controls.get(name)).find(reachable);
    next?.focus({ preventScroll: true });
  }
}
