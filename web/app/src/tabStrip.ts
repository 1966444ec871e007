// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The page control: a tab list as the WAI-ARIA tabs pattern has it. The
// arrow keys, Home and End move among the tabs and show the tab reached;
// only the shown tab is in the Tab key's order.

import { element } from './dom.js';
import type { TabLayout } from './layoutTypes.js';

export class TabStrip {
  readonly list: HTMLElement;
  readonly #buttons: HTMLButtonElement[];
  readonly #show: (index: number) => void;

  constructor(name: string, tabs: TabLayout[], show: (index: number) => void) {
    this.#show = show;
    this.#buttons = tabs.map((tab) =>
      element('button', { type: 'button', role: 'tab', id: `tab-${tab.key}`, 'aria-controls': tab.sheet, 'aria-selected': 'false', tabindex: '-1' }, tab.caption),
    );
    this.list = element('div', { id: name, role: 'tablist', 'aria-label': 'Tabs', class: 'tablist' }, ...this.#buttons);
    // A click shows its tab; the focus moves along the list only when it is there.
    this.#buttons.forEach((button, i) => button.addEventListener('click', () => this.select(i, this.list.contains(document.activeElement))));
    this.list.addEventListener('keydown', (event) => {
      const at = this.#buttons.indexOf(event.target as HTMLButtonElement);
      if (at < 0 || event.altKey || event.ctrlKey || event.metaKey) return;
      const last = this.#buttons.length - 1;
      const to = { ArrowRight: at === last ? 0 : at + 1, ArrowLeft: at === 0 ? last : at - 1, Home: 0, End: last }[event.key];
      if (to === undefined) return;
      event.preventDefault();
      this.select(to, true);
    });
  }

  get selected(): number {
    return this.#buttons.findIndex((button) => button.getAttribute('aria-selected') === 'true');
  }

  /** Shows tab `index`; with `focus`, its tab takes the focus. */
  select(index: number, focus = false): void {
    this.#buttons.forEach((button, i) => {
      button.setAttribute('aria-selected', String(i === index));
      button.tabIndex = i === index ? 0 : -1;
    });
    this.#show(index);
    if (focus) this.#buttons[index].focus();
  }

  /** The next or previous tab, wrapping from the last to the first and back. */
  cycle(by: 1 | -1): void {
    const count = this.#buttons.length;
    const focusHere = this.list.contains(document.activeElement);
    this.select((this.selected + by + count) % count, focusHere);
  }

  focusSelected(): void {
    this.#buttons[this.selected].focus();
  }
}
