// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The game kept through a reload or a discarded tab: how its dice were
// seeded (the session's clock, or the phrase that sealed them) and every
// action the player made since, in this browser tab's sessionStorage, which
// the browser empties when the tab is closed, so nothing outlives the visit.
// On loading, a new session seeded alike replays the actions: the dice roll
// alike, so the fields, logs, counts and a sealed game's record come back
// exactly as they were.

import type { ActionOutcome, Session } from 'talvex-rules';

const KEY = 'talvex-aide:game';

type Action = ['set', string, string | number | boolean] | ['press', string] | ['leave', string] | ['step', string, number];
const ACTIONS = ['set', 'press', 'leave', 'step'] as const;

interface Kept {
  /** The build it was kept by: another build's actions may mean something else. */
  version: string;
  clock: number;
  /** The phrase the dice were sealed by, the actions being those made since; absent while they roll from the clock. */
  phrase?: string;
  decimalSeparator: '.' | ',';
  actions: Action[];
  tab: number;
}

function read(version: string): Kept | null {
  try {
    const kept = JSON.parse(sessionStorage.getItem(KEY) ?? 'null') as Kept | null;
    return kept?.version === version ? kept : null;
  } catch {
    return null; // no storage (a page opened from its folder in some browsers), or not ours
  }
}

export class KeptGame {
  readonly #kept: Kept;

  private constructor(kept: Kept) {
    this.#kept = kept;
  }

  /** The game this tab kept, if any. */
  static kept(version: string): KeptGame | null {
    const kept = read(version);
    return kept && new KeptGame(kept);
  }

  /** A new game, its clock now; it replaces any kept one at its first action. */
  static fresh(version: string, clock: number, decimalSeparator: '.' | ','): KeptGame {
    return new KeptGame({ version, clock, decimalSeparator, actions: [], tab: 0 });
  }

  get clock(): number {
    return this.#kept.clock;
  }
  /** The phrase that sealed the dice, '' for a game seeded by its clock. */
  get phrase(): string {
    return this.#kept.phrase ?? '';
  }
  get decimalSeparator(): '.' | ',' {
    return this.#kept.decimalSeparator;
  }
  get tab(): number {
    return this.#kept.tab;
  }
  set tab(index: number) {
    if (index === this.#kept.tab) return;
    this.#kept.tab = index;
    this.#save();
  }

  /** Replays the kept actions into a session seeded as this game's was; false when they no longer replay. */
  replay(session: Session): boolean {
    try {
      for (const [method, control, value] of this.#kept.actions) (session[method] as (c: string, v?: unknown) => ActionOutcome).call(session, control, value);
      return true;
    } catch (error) {
      console.error(error);
      return false;
    }
  }

  /** From now on every action made through the session is kept, and a seal starts the game kept again from its phrase. */
  record(session: Session): void {
    const seal = session.seal.bind(session);
    session.seal = (phrase: string) => {
      seal(phrase); // a phrase it refuses changes nothing
      this.#kept.phrase = session.sealedBy();
      this.#kept.actions = [];
      this.#save();
    };
    for (const method of ACTIONS) {
      const original = (session[method] as (...args: unknown[]) => ActionOutcome).bind(session);
      (session as unknown as Record<string, unknown>)[method] = (...args: unknown[]) => {
        const outcome = original(...args);
        this.#kept.actions.push([method, ...args] as Action);
        this.#save();
        return outcome;
      };
    }
  }

  #save(): void {
    try {
      sessionStorage.setItem(KEY, JSON.stringify(this.#kept));
    } catch {
      // No storage, or full: the game goes on, only a reload would lose it.
    }
  }
}
