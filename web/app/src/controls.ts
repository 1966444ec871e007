// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The control layer: each event of a control runs as the window runs it,
// through the session, then the tab is shown again from the model.
//  - a keystroke or paste in an edit sets its text; a spinner step, a pick
//    or a tick sets the control; a button is pressed;
//  - leaving an edit runs its exit check before the next control's action
//    (exitChecks.ts);
//  - the messages of an action show in the error box, in order;
//  - the dice counts of the Stats tab follow every die, shown or not, as
//    the window's do;
//  - sealing the dice by a phrase starts the same session again, so every
//    action after it goes into its record.

import type {
  ActionOutcome, ButtonName, Session, SettableName, SpinnerName, TabName, TabSnapshot, TextName,
} from 'talvex-rules';
import { SELECTED_ON_CLICK, SELECT_ON_CLICK } from 'talvex-rules';
import { announce } from './announcer.js';
import { ARROW, type BuiltTab } from './buildTab.js';
import type { ErrorBox } from './errorBox.js';
import type { TabLayout } from './layoutTypes.js';
import { renderTab } from './render.js';
import { bringIntoView } from './resultsInView.js';

export interface Tab {
  layout: TabLayout;
  built: BuiltTab;
  shown?: TabSnapshot;
}

export class Controls {
  readonly #session: Session;
  readonly #errorBox: ErrorBox;
  readonly #tabs: Tab[];
  readonly #changed: (() => void)[] = [];
  #current = 0;

  constructor(session: Session, tabs: Tab[], errorBox: ErrorBox) {
    this.#session = session;
    this.#tabs = tabs;
    this.#errorBox = errorBox;
    for (const tab of tabs) this.#wire(tab);
  }

  get session(): Session {
    return this.#session;
  }
  get current(): Tab {
    return this.#tabs[this.#current];
  }
  get currentKey(): TabName {
    return this.current.layout.key;
  }

  /** Runs after every action and every change of tab (the Chances panel follows). */
  onChange(listener: () => void): void {
    this.#changed.push(listener);
  }

  /** Shows tab `index` brought up to date. */
  showTab(index: number): void {
    this.#current = index;
    this.#tabs.forEach((tab, i) => (tab.built.panel.hidden = i !== index));
    this.#refresh(false);
  }

  /** Runs an action of the model, then shows the tab and the action's messages. */
  run(action: () => ActionOutcome): void {
    const outcome = action();
    this.#refresh(true);
    this.#errorBox.show([...outcome.carriedOn, ...(outcome.error ? [outcome.error] : [])]);
  }

  press(button: ButtonName): void {
    this.run(() => this.#session.press(button));
  }

  /** The phrase the dice are sealed by; '' while they roll from the clock. */
  get sealedBy(): string {
    return this.#session.sealedBy();
  }

  /**
   * Seals the dice by `phrase`: the game starts again as at start-up, the
   * dice seeded by the phrase and counted from zero. The shown tab and the
   * counts show it at once, and every other tab when shown, as after any
   * action. A phrase that cannot seal throws a RangeError saying why, and
   * the game goes on as it was.
   */
  seal(phrase: string): void {
    this.#session.seal(phrase);
    this.#refresh(false);
  }

  #refresh(announced: boolean): void {
    const tab = this.current;
    const before = tab.shown;
    tab.shown = this.#session.snapshot(tab.layout.key);
    const news = renderTab(tab.built.controls, tab.shown, before);
    if (announced) {
      announce(news.words);
      bringIntoView(news.results, tab.built.panel.contains(document.activeElement) ? document.activeElement : null);
    }
    const stats = this.#tabs.find((each) => each.layout.key === 'stats');
    if (stats && stats !== tab) renderTab(stats.built.controls, (stats.shown = this.#session.snapshot('stats')));
    for (const listener of this.#changed) listener();
  }

  #wire(tab: Tab): void {
    const session = this.#session;
    // The layout's names are the module's own: the page's build checks each against its table.
    for (const [layoutName, control] of tab.built.controls) {
      const name = layoutName as SettableName;
      if (control instanceof HTMLInputElement && control.type === 'text') {
        control.addEventListener('input', () => this.run(() => session.set(name, control.value)));
        if (SELECT_ON_CLICK.includes(name as TextName)) {
          // The press takes the focus and selects at once, placing no caret:
          // left to the browser, a click inside a selection would collapse it
          // as the click ends, after any handler of ours.
          control.addEventListener('mousedown', (event) => {
            if (event.button !== 0) return;
            event.preventDefault();
            control.focus();
            control.setSelectionRange(0, SELECTED_ON_CLICK);
          });
        }
      } else if (control instanceof HTMLInputElement && control.type === 'checkbox') {
        control.addEventListener('change', () => this.run(() => session.set(name, control.checked)));
      } else if (control instanceof HTMLSelectElement) {
        control.addEventListener('change', () => this.run(() => session.set(name, control.selectedIndex)));
      } else if (control instanceof HTMLButtonElement) {
        control.addEventListener('click', () => this.press(layoutName as ButtonName));
      } else if (control.classList.contains('spinner')) {
        this.#wireSpinner(tab, layoutName as SpinnerName, control);
      } else if (control.classList.contains('pickable')) {
        this.#wirePickList(name, control);
      }
    }
  }

  #wireSpinner(tab: Tab, name: SpinnerName, spinner: HTMLElement): void {
    const step = (delta: number) => this.run(() => this.#session.step(name, delta));
    for (const arrow of spinner.querySelectorAll<HTMLButtonElement>(`.${ARROW}`)) {
      // The arrows take no focus: the edit keeps it, and its exit check waits.
      arrow.addEventListener('pointerdown', (event) => event.preventDefault());
      arrow.addEventListener('click', () => step(Number(arrow.dataset.step)));
    }
    // Up and Down in the edit step too.
    const edit = tab.built.controls.get(spinner.dataset.edit!)!;
    edit.addEventListener('keydown', (event) => {
      if ((event.key === 'ArrowUp' || event.key === 'ArrowDown') && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        step(event.key === 'ArrowUp' ? 1 : -1);
      }
    });
  }

  #wirePickList(name: SettableName, list: HTMLElement): void {
    const pick = (position: number) => this.run(() => this.#session.set(name, position));
    list.addEventListener('click', (event) => {
      const line = event.target instanceof Element ? event.target.closest('li') : null;
      if (line) pick([...list.children].indexOf(line));
    });
    list.addEventListener('keydown', (event) => {
      const count = list.children.length;
      if (count === 0) return;
      const at = [...list.children].findIndex((line) => line.getAttribute('aria-selected') === 'true');
      const to = { ArrowDown: Math.min(at + 1, count - 1), ArrowUp: Math.max(at - 1, 0), Home: 0, End: count - 1 }[event.key];
      if (to === undefined) return;
      event.preventDefault();
      if (to !== at) pick(to);
    });
  }
}
