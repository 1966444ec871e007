// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The error box: a modal dialog titled as the program, with the message and
// OK, which has the focus; Enter and Esc close it. Several messages of one
// action show one after the other; when the last is closed, the focus goes
// back where it was before the first, and then the events that waited for
// the box happen.

import { byId } from './dom.js';

export class ErrorBox {
  readonly #dialog = byId<HTMLDialogElement>('errorBox');
  readonly #message = byId('errorMessage');
  readonly #queue: string[] = [];
  readonly #waiting: (() => void)[] = [];
  #returnTo: HTMLElement | null = null;
  #settling = false;

  constructor() {
    byId('errorOk').addEventListener('click', () => this.#dialog.close());
    // Esc closes it as OK does (the dialog's cancel), and so does Enter on OK.
    this.#dialog.addEventListener('close', () => this.#next());
  }

  get open(): boolean {
    return this.#dialog.open;
  }

  /** From the first message shown until the focus is back where it was: no control is reached meanwhile. */
  get settling(): boolean {
    return this.#settling;
  }

  /** Runs `event` once the box is closed and the focus is back (it must be open). */
  afterClosing(event: () => void): void {
    this.#waiting.push(event);
  }

  /** Shows each message in turn. */
  show(messages: string[]): void {
    if (messages.length === 0) return;
    this.#queue.push(...messages);
    if (this.#dialog.open) return;
    const active = document.activeElement;
    this.#returnTo = active instanceof HTMLElement && active !== document.body ? active : null;
    this.#settling = true;
    this.#next();
  }

  #next(): void {
    const message = this.#queue.shift();
    if (message === undefined) {
      this.#returnTo?.focus({ preventScroll: true });
      this.#returnTo = null;
      this.#settling = false;
      // Each in turn, and only while the box stays shut: one that opens it again waits for it too.
      while (this.#waiting.length > 0 && !this.#dialog.open) this.#waiting.shift()!();
      return;
    }
    this.#message.textContent = message;
    this.#dialog.showModal();
    byId('errorOk').focus();
  }
}
