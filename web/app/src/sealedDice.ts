// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Sealed Dice, for players who cannot watch each other roll: the opponent's
// phrase seals the dice of the page's session (Controls.seal), which then
// keeps a record of every action and result; a new phrase to send to the
// player who rolls; the record to send back; and the check of any record
// pasted in, which works sealed or not. A modal sheet opened from the top
// bar, the whole screen on a phone. While the dice are sealed the top bar
// says by which phrase, over every tab.

import { checkRecord, newPhrase, type RecordCheck } from 'talvex-rules';
import { announce } from './announcer.js';
import type { Controls } from './controls.js';
import { shareOrCopy } from './copying.js';
import { byId, element } from './dom.js';

const quoted = (phrase: string) => `“${phrase}”`;

/** `text`'s lines, those that differ from `other`'s line at the same place marked: a changed result stands out of the eight around it. */
function markedAgainst(text: string, other: string): (Node | string)[] {
  const others = other.split('\n');
  return text.split('\n').flatMap((line, i) => [i > 0 ? '\n' : '', line === others[i] ? line : element('mark', {}, line)]);
}

export class SealedDice {
  readonly #dialog = byId<HTMLDialogElement>('sealedDice');
  readonly #phrase = byId<HTMLInputElement>('sealPhrase');
  readonly #refused = byId('sealRefused');
  readonly #record = byId<HTMLTextAreaElement>('recordText');
  readonly #controls: Controls;

  constructor(controls: Controls) {
    this.#controls = controls;
    byId('bSealedDice').addEventListener('click', () => this.open());
    byId('sealedClose').addEventListener('click', () => this.#dialog.close());
    byId('sealForm').addEventListener('submit', (event) => {
      event.preventDefault();
      this.#seal();
    });
    this.#phrase.addEventListener('input', () => this.#refuse(''));
    byId('bNewPhrase').addEventListener('click', () => void this.#drawPhrase());
    byId('bCopyRecord').addEventListener('click', () => {
      const record = controls.session.record();
      if (record) void shareOrCopy(record, byId('recordCopied'));
    });
    byId('bCheckRecord').addEventListener('click', () => void this.#check());
    // A verdict stands only for the text it was given.
    this.#record.addEventListener('input', () => this.#showVerdict(null));
    this.#showState();
  }

  open(): void {
    if (this.#dialog.open) return;
    this.#showState();
    this.#dialog.showModal();
    // Its title, not the phrase's field: a phone's keyboard would cover the sheet.
    byId('sealedTitle').focus({ preventScroll: true });
    this.#dialog.scrollTop = 0;
  }

  #seal(): void {
    try {
      this.#controls.seal(this.#phrase.value);
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      this.#refuse(error.message);
      this.#phrase.focus();
      return;
    }
    this.#phrase.value = '';
    this.#showState();
    this.#dialog.close();
    announce([`Dice sealed by ${quoted(this.#controls.sealedBy)}. The game starts again`]);
  }

  /** Says why a phrase cannot seal, under its field; '' takes it away. */
  #refuse(reason: string): void {
    this.#refused.textContent = reason && `Not sealed: ${reason.replace(/\.?$/, '.')}`;
    if (reason) this.#phrase.setAttribute('aria-invalid', 'true');
    else this.#phrase.removeAttribute('aria-invalid');
  }

  #showState(): void {
    const phrase = this.#controls.sealedBy;
    const note = byId('sealedNote');
    note.hidden = !phrase;
    note.textContent = phrase && `Dice sealed by ${quoted(phrase)}`;
    byId('sealedState').textContent = phrase
      ? `The dice are sealed by ${quoted(phrase)}, and the record keeps every action since.`
      : 'The dice are not sealed: they roll from the clock, and nothing is recorded.';
    byId<HTMLButtonElement>('bCopyRecord').disabled = !phrase;
    byId('recordHint').textContent = phrase
      ? 'Every action and result since the dice were sealed, to send to your opponent.'
      : 'There is a record once the dice are sealed: it starts from the phrase.';
  }

  async #drawPhrase(): Promise<void> {
    const phrase = await newPhrase();
    byId('newPhrase').textContent = phrase;
    await shareOrCopy(phrase, byId('newPhraseCopied'));
  }

  async #check(): Promise<void> {
    this.#showVerdict(await checkRecord(this.#record.value));
    // The verdict under the fold of a long sheet comes into view; the focus stays on Check.
    byId('verdictMessage').scrollIntoView({ block: 'start' });
  }

  #showVerdict(verdict: RecordCheck | null): void {
    const message = byId('verdictMessage');
    message.textContent = verdict?.message ?? '';
    if (verdict) message.dataset.verdict = verdict.ok ? 'holds' : verdict.readable ? 'differs' : 'unreadable';
    else delete message.dataset.verdict;
    const differs = verdict !== null && verdict.readable && !verdict.ok;
    byId('verdictTexts').hidden = !differs;
    byId('verdictExpected').replaceChildren(...(differs ? markedAgainst(verdict.expected, verdict.recorded) : []));
    byId('verdictRecorded').replaceChildren(...(differs ? markedAgainst(verdict.recorded, verdict.expected) : []));
  }
}
