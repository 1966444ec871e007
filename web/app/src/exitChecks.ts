// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Leaving an edit runs its exit check before the event of the control the
// player went to, as in the window, whatever the pointer or key:
//  - the focus reaching another control of the window (the Tab key, a
//    click, a label) leaves the edit; the focus going to a box or panel of
//    another window (the error box, Chances, Keys and About) does not;
//  - a press on another control leaves it on the press, before the browser
//    moves the focus or sends the click: when the check shows the error box,
//    the press goes no further, and once the box is closed the focus goes to
//    that control and the click happens (a box of its own included), as the
//    window's click comes after the box;
//  - a press on a tab leaves the focus where it is, as the window's tab bar
//    takes none from the mouse: only a change of tab leaves the edit;
//  - a spinner's arrows take no focus: the edit keeps it, and its check waits;
//  - the window's keys for the next and previous tab leave it before the
//    change (leaveThen).
// The focus the error box gives back when it closes reaches no new control.

import type { TextName } from 'talvex-rules';
import type { Controls } from './controls.js';
import { ARROW } from './buildTab.js';
import type { ErrorBox } from './errorBox.js';

const isEdit = (target: EventTarget | null): target is HTMLInputElement =>
  target instanceof HTMLInputElement && target.type === 'text';

/** The control a press on `target` goes to: a check box by its caption too. */
function controlPressed(target: Element): HTMLElement | null {
  const caption = target.closest('label.check');
  if (caption) return caption.querySelector('input');
  return target.closest<HTMLElement>('input, select, button, [tabindex]');
}

/** What the press on `target` does once the error box has let it through. */
function pressAgain(target: Element, control: HTMLElement): void {
  control.focus();
  if (control instanceof HTMLSelectElement) {
    try {
      control.showPicker(); // the list opens, as on the press
    } catch {
      // A browser that will not open it from here leaves the pick to the player's next press.
    }
  } else if (target instanceof HTMLElement) {
    target.click();
  }
}

export class ExitChecks {
  readonly #controls: Controls;
  readonly #errorBox: ErrorBox;
  readonly #window: HTMLElement;
  /** The edit the focus is in, or was in last without reaching another control: its exit check has not run. */
  #entered: HTMLInputElement | null = null;

  constructor(controls: Controls, windowElement: HTMLElement, errorBox: ErrorBox) {
    this.#controls = controls;
    this.#window = windowElement;
    this.#errorBox = errorBox;
    document.addEventListener('focusin', (event) => this.#focusReached(event.target));
    document.addEventListener('mousedown', (event) => this.#pressed(event), true);
  }

  /** Runs the exit check of the edit left, then `event`: at once, or once the error box the check showed is closed. */
  leaveThen(event: () => void): void {
    this.#leave();
    if (this.#errorBox.open) this.#errorBox.afterClosing(event);
    else event();
  }

  #inWindow(target: EventTarget | null): target is Element {
    return target instanceof Element && this.#window.contains(target);
  }

  #leave(): void {
    const edit = this.#entered;
    if (!edit) return;
    this.#entered = null;
    // An edit's id is its name in the module's table (the page's build checks it).
    this.#controls.run(() => this.#controls.session.leave(edit.id as TextName));
  }

  #focusReached(target: EventTarget | null): void {
    if (!this.#inWindow(target) || this.#errorBox.settling) return;
    if (target !== this.#entered) this.#leave();
    if (isEdit(target)) this.#entered = target;
  }

  #pressed(event: MouseEvent): void {
    const target = event.target;
    if (event.button !== 0 || !this.#inWindow(target) || target.closest(`.${ARROW}`)) return;
    const tab = target.closest<HTMLElement>('[role=tab]');
    if (tab) {
      event.preventDefault(); // no focus from the mouse
      if (tab.getAttribute('aria-selected') === 'true') return;
    }
    const control = tab ?? controlPressed(target);
    if (control?.matches(':disabled')) {
      event.preventDefault(); // a disabled control takes no focus: the field keeps it
      return;
    }
    if (!control || !this.#entered || control === this.#entered) return;
    this.#leave();
    if (!this.#errorBox.open) return;
    event.preventDefault(); // the focus stays on the box
    this.#errorBox.afterClosing(() => (tab ? tab.click() : pressAgain(target, control)));
  }
}
