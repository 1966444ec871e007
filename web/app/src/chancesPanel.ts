// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Chances panel: the shown tab's inputs in words and the chance of
// every outcome of its buttons, as the desktop's Chances window shows
// them, following every change and every change of tab while open. Copy
// (or Ctrl+C with nothing selected in it) copies them as text. Where the
// screen is too narrow to show it beside the tabs, it covers them and takes
// the focus; Esc closes it wherever the focus is.

import type { Chance, ChanceSection, Chances } from 'talvex-rules';
import type { Controls } from './controls.js';
import { copied, copyText } from './copying.js';
import { byId, element } from './dom.js';

/** The cells of the bars' column, heading included: a narrow screen leaves the column out, the percentages saying the same. */
const BAR_COLUMN = 'bar-column';

function bar(chance: Chance): HTMLElement {
  const fill = element('span', { class: 'bar-fill' });
  fill.style.width = `${(100 * chance.numerator) / chance.denominator}%`; // CSSOM: allowed under the page's policy
  return element('span', { class: 'bar', 'aria-hidden': 'true' }, fill);
}

/** A table that scrolls sideways in its own box where the panel is narrower than it. */
function scrolled(title: string, table: HTMLElement): HTMLElement {
  return element('div', { class: 'scroll', tabindex: '0', role: 'region', 'aria-label': title }, table);
}

function section(shown: ChanceSection): HTMLElement {
  const made = element('section', { class: 'chance-section' }, element('h3', {}, shown.title));
  switch (shown.kind) {
    case 'stop':
      made.append(element('p', { class: 'stop' }, shown.message));
      break;
    case 'rows': {
      if (shown.facts.length > 0) {
        made.append(
          element(
            'dl',
            { class: 'facts' },
            ...shown.facts.flatMap((fact) => [
              element('dt', {}, fact.label),
              element('dd', {}, fact.value, fact.exact ? element('span', { class: 'exact' }, ` (${fact.exact})`) : ''),
            ]),
          ),
        );
      }
      if (shown.rows.length === 0) break;
      const body = shown.rows.map((row) =>
        element(
          'tr',
          {},
          element(
            'th',
            { scope: 'row' },
            ...row.parts.flatMap((part, i) => [i > 0 ? ' / ' : '', element('span', { class: 'part', 'data-tone': part.tone }, part.text)]),
          ),
          element('td', { class: BAR_COLUMN }, bar(row)),
          element('td', { class: 'percent' }, row.percentText),
          element('td', { class: 'fraction' }, row.fraction),
        ),
      );
      made.append(
        scrolled(
          shown.title,
          element(
            'table',
            {},
            element(
              'thead',
              {},
              element(
                'tr',
                {},
                element('th', { scope: 'col' }, 'Outcome'),
                element('th', { scope: 'col', class: BAR_COLUMN }, 'Chance'),
                element('th', { scope: 'col' }, 'Percent'),
                element('th', { scope: 'col' }, 'Fraction'),
              ),
            ),
            element('tbody', {}, ...body),
          ),
        ),
      );
      break;
    }
    case 'table':
      made.append(
        scrolled(
          shown.title,
          element(
            'table',
            {},
            element('thead', {}, element('tr', {}, element('td', {}), ...shown.columns.map((c) => element('th', { scope: 'col' }, c)))),
            element(
              'tbody',
              {},
              ...shown.outcomes.map((outcome, o) =>
                element(
                  'tr',
                  {},
                  element('th', { scope: 'row' }, outcome),
                  ...shown.cells[o].map((cell) => element('td', { class: 'percent', title: cell.fraction }, cell.percentText)),
                ),
              ),
            ),
          ),
        ),
      );
      break;
  }
  return made;
}

export class ChancesPanel {
  readonly #panel = byId('chancesPanel');
  readonly #opener = byId('bChances');
  readonly #window = byId('fMain');
  readonly #controls: Controls;

  constructor(controls: Controls) {
    this.#controls = controls;
    controls.onChange(() => this.#refresh());
    this.#opener.addEventListener('click', () => this.toggle());
    byId('chancesClose').addEventListener('click', () => this.close());
    byId('chancesCopy').addEventListener('click', () => void this.copy());
    this.#panel.addEventListener('keydown', (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'c' && !document.getSelection()?.toString()) {
        event.preventDefault();
        void this.copy();
      }
    });
    // A turned phone or a resized window can bring it beside the tabs, or over them.
    window.addEventListener('resize', () => (this.#window.inert = this.open && this.#coversTheTabs));
    // Esc closes it wherever the focus is, unless a dialog above it takes the key.
    document.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' || !this.open || event.defaultPrevented || document.querySelector('dialog[open]')) return;
      event.preventDefault();
      this.close();
    });
  }

  /** Where it cannot stand beside the tabs it covers them (the style sheet decides): a sheet, with the focus in it. */
  get #coversTheTabs(): boolean {
    return getComputedStyle(this.#panel).position === 'fixed';
  }

  get open(): boolean {
    return !this.#panel.hidden;
  }

  toggle(): void {
    if (this.open) this.close();
    else this.show();
  }

  show(): void {
    this.#panel.hidden = false;
    this.#opener.setAttribute('aria-expanded', 'true');
    document.body.classList.add('with-chances');
    this.#refresh();
    if (this.#coversTheTabs) {
      this.#window.inert = true;
      this.#panel.scrollTop = 0;
      byId('chancesTitle').focus();
    }
  }

  close(): void {
    const hadFocus = this.#panel.contains(document.activeElement);
    this.#window.inert = false;
    this.#panel.hidden = true;
    this.#opener.setAttribute('aria-expanded', 'false');
    document.body.classList.remove('with-chances');
    if (hadFocus) this.#opener.focus();
  }

  async copy(): Promise<void> {
    await copyText(this.#controls.session.chancesText(this.#controls.currentKey));
    copied(byId('chancesCopied'));
  }

  #refresh(): void {
    if (!this.open) return;
    const tab = this.#controls.current.layout;
    const chances: Chances = this.#controls.session.chances(tab.key);
    byId('chancesTitle').textContent = `Chances: ${tab.caption}`;
    byId('chancesHeading').textContent = chances.heading;
    byId('chancesSections').replaceChildren(...chances.sections.map(section));
  }
}
