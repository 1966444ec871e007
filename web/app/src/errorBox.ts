// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The error box: a modal dialog titled as the program, with the message and
// OK. Several messages of one action show one after the other; when the
// last is closed, the focus goes back where it was before the first.

import { byId } from './dom.js';

export class ErrorBox {
  readonly #dialog = byId<HTMLDialogElement>('errorBox');
  readonly #message = byId('errorMessage');
  readonly #queue: string[] = [];
  #returnTo: HTMLElement | null = null;

  constructor() {
    byId('errorOk').addEventListener('click', () => this.#dialog.close());
    // Esc closes it as OK does (the dialog's cancel), and so does Enter on OK.
    this.#dialog.addEventListener('close', () => this.#next());
  }

  get open(): boolean {
    return this.#dialog.open;
  }

  /** Shows each message in turn. */
  show(messages: string[]): void {
    if (messages.length === 0) return;
    this.#queue.push(...messages);
    if (this.#dialog.open) return;
    const active = document.activeElement;
    this.#returnTo = active instanceof HTMLElement && active !== document.body ? active : null;
    this.#next();
  }

  #next(): void {
    const message = this.#queue.shift();
    if (message === undefined) {
      this.#returnTo?.focus({ preventScroll: true });
      this.#returnTo = null;
      return;
    }
    this.#message.textContent = message;
    this.#dialog.showModal();
    byId('errorOk').focus();
  }
}
