// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The control layer: each event of a control runs as the window runs it,
// through the session, then the tab is shown again from the model.
//  - a keystroke or paste in an edit sets its text; a spinner step, a pick
//    or a tick sets the control; a button is pressed;
//  - leaving an edit runs its exit check before the next control's action
//    (a press on a button included), but not when the focus goes to a box
//    or panel of another window (the error box, Chances, Keys and About);
//  - the messages of an action show in the error box, in order.

import type { ActionOutcome, Session, TabName, TabSnapshot } from '../../talvex-rules/index.js';
import { announce } from './announcer.js';
import { ARROW, type BuiltTab } from './buildTab.js';
import type { ErrorBox } from './errorBox.js';
import type { TabLayout } from './layoutTypes.js';
import { renderTab } from './render.js';
import { bringIntoView } from './resultsInView.js';
import { SELECTED_ON_CLICK, SELECT_ON_CLICK } from './windowRules.js';

export interface Tab {
  layout: TabLayout;
  built: BuiltTab;
  shown?: TabSnapshot;
}

const isEdit = (target: EventTarget | null): target is HTMLInputElement =>
  target instanceof HTMLInputElement && target.type === 'text';

export class Controls {
  readonly #session: Session;
  readonly #errorBox: ErrorBox;
  readonly #window: HTMLElement;
  readonly #tabs: Tab[];
  readonly #changed: (() => void)[] = [];
  #current = 0;
  /** The edit the focus is in, or was in last without reaching another control: its exit check has not run. */
  #entered: HTMLInputElement | null = null;

  constructor(session: Session, tabs: Tab[], windowElement: HTMLElement, errorBox: ErrorBox) {
    this.#session = session;
    this.#tabs = tabs;
    this.#window = windowElement;
    this.#errorBox = errorBox;
    for (const tab of tabs) this.#wire(tab);
    this.#watchFocus();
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

  press(button: string): void {
    this.run(() => this.#session.press(button));
  }

  #refresh(announced: boolean): void {
    const tab = this.current;
    const before = tab.shown;
    tab.shown = this.#session.snapshot(tab.layout.key);
    const news = renderTab(tab.built.controls, tab.shown, before);
    if (announced) {
      announce(news.words);
      bringIntoView(news.results, this.#window.contains(document.activeElement) ? document.activeElement : null);
    }
    for (const listener of this.#changed) listener();
  }

  /** Runs the exit check of the edit the focus left, once. */
  leaveEntered(): void {
    const edit = this.#entered;
    if (!edit) return;
    this.#entered = null;
    this.run(() => this.#session.leave(edit.id));
  }

  #watchFocus(): void {
    const inWindow = (target: EventTarget | null) => target instanceof Node && this.#window.contains(target);
    document.addEventListener('focusin', (event) => {
      if (!inWindow(event.target)) return;
      if (event.target !== this.#entered) this.leaveEntered();
      if (isEdit(event.target)) this.#entered = event.target;
    });
    // A press on a button leaves the edit before the click, in a browser
    // whose buttons take no focus from the mouse too.
    document.addEventListener(
      'pointerdown',
      (event) => {
        const button = event.target instanceof Element ? event.target.closest('button, [role=tab]') : null;
        if (button && inWindow(button) && !button.classList.contains(ARROW)) this.leaveEntered();
      },
      true,
    );
  }

  #wire(tab: Tab): void {
    const session = this.#session;
    for (const [name, control] of tab.built.controls) {
      if (control instanceof HTMLInputElement && control.type === 'text') {
        control.addEventListener('input', () => this.run(() => session.set(name, control.value)));
        if (SELECT_ON_CLICK.has(name)) {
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
        control.addEventListener('click', () => this.press(name));
      } else if (control.classList.contains('spinner')) {
        this.#wireSpinner(tab, name, control);
      } else if (control.classList.contains('pickable')) {
        this.#wirePickList(name, control);
      }
    }
  }

  #wireSpinner(tab: Tab, name: string, spinner: HTMLElement): void {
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

  #wirePickList(name: string, list: HTMLElement): void {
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
