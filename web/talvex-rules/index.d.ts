// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Types of talvex-rules: the six tabs of Talvex Aide driven by the names of
// their controls, the window's or those for scripts (attackerFactors,
// terrain, resolveCombat, surprise...), as the module's table gives them.

import type {
  ButtonName, ControlName, ControlSnapshot, SettableName, SpinnerName, TabName, TextName,
} from './dist/table.js';

// The names of the tabs, controls and tones, and the tables they come from,
// as the module's own table gives them.
export * from './dist/table.js';

/** The longest text a control takes (as a window field holds): longer is a RangeError. */
export const MAX_TEXT_LENGTH: 32767;
/** The longest control or tab name asked for: longer is a RangeError. */
export const MAX_NAME_LENGTH: 64;
/** The longest phrase asked for: longer is a RangeError (a phrase seals at most 200 bytes of UTF-8, trimmed). */
export const MAX_PHRASE_LENGTH: 1024;

/**
 * A name that is no control, a value of the wrong kind for it, or a control
 * the player cannot reach now (disabled, or on a panel that does not show).
 * Other wrong arguments throw a TypeError (a wrong type) or a RangeError (a
 * number or text out of range).
 */
export class ControlMisuse extends Error {}

/** A call on a session after its dispose(). */
export class SessionDisposed extends Error {}

/**
 * How an action ended: the error box that stopped it ("" when it ran
 * through), and the boxes shown while it carried on, in order.
 */
export interface ActionOutcome {
  error: string;
  carriedOn: string[];
}

/** Every control of a tab by name, and the count of every die face rolled (ones first). */
export interface TabSnapshot {
  tab: TabName;
  controls: Record<string, ControlSnapshot>;
  faces: DieFaceCounts;
}

export type DieFaceCounts = [number, number, number, number, number, number];

/** An exact chance and its percentage as the Chances window rounds it. */
export interface Chance {
  numerator: number;
  denominator: number;
  /** "3365/3888" */
  fraction: string;
  /** 86.5 */
  percent: number;
  /** "86.5%", as the Chances window writes it */
  percentText: string;
}

export type OutcomeTone = 'plain' | 'good' | 'bad';

/** One outcome: its parts (the attacker's and the defender's result), joined in `outcome`. */
export interface ChanceRow extends Chance {
  outcome: string;
  parts: { text: string; tone: OutcomeTone }[];
}

/** A fact beside the rows: the odds, the expected steps lost ("exact" is "" where the value is exact). */
export interface ChanceFact {
  label: string;
  value: string;
  exact: string;
}

export interface RowsSection {
  title: string;
  kind: 'rows';
  /** The rows are one button's outcomes and sum to 1. */
  exclusive: boolean;
  facts: ChanceFact[];
  rows: ChanceRow[];
}
/** Outcomes under several choices (attrition by action rating): cells[outcome][column]. */
export interface TableSection {
  title: string;
  kind: 'table';
  columns: string[];
  outcomes: string[];
  cells: Chance[][];
}
/** A button that would stop whatever the dice: the error box's message. */
export interface StopSection {
  title: string;
  kind: 'stop';
  message: string;
}
export type ChanceSection = RowsSection | TableSection | StopSection;

/** The Chances window for a tab: its heading (the tab's inputs in words) and sections. */
export interface Chances {
  heading: string;
  sections: ChanceSection[];
}

export class Session {
  /** Sessions come from createSession(). */
  private constructor();
  /**
   * Sets a control as the player would: a text field takes text, a
   * drop-down an item position or caption, a check box true or false.
   */
  set(control: SettableName, value: string | number | boolean): ActionOutcome;
  /** Presses a button (resolveCombat, resolveFlak, attritionAr0...). */
  press(button: ButtonName): ActionOutcome;
  /** The focus leaves a field: the Air tab's counts are brought within bounds. */
  leave(control: TextName): ActionOutcome;
  /**
   * Steps a spinner (attackerRatingSpinner, planesSpinner...) as its arrows do: from its edit's
   * number, else its last position, within its range; the edit takes the
   * new position as its text.
   */
  step(spinner: SpinnerName, delta: number): ActionOutcome;
  /** The edit a spinner steps, by its name in the layout. */
  editOf(spinner: SpinnerName): TextName;
  /** The tab a control is on. */
  tabOf(control: ControlName): TabName;
  snapshot(tab: TabName): TabSnapshot;
  chances(tab: TabName): Chances;
  /** The Chances window's copy: the heading, then "<section>: <outcome>\t<percentage>%\t<fraction>" lines. */
  chancesText(tab: TabName): string;
  /** The tab's inputs in words, as they head its chances and copied results. */
  heading(tab: TabName): string;
  /**
   * What Copy Results copies for the tab, for a message to the other player:
   * its heading, then "Caption: result" lines (a log's lines as it reads);
   * "" when the tab shows no result.
   */
  resultsText(tab: TabName): string;
  /**
   * Seals the dice by `phrase` (an opponent's, or newPhrase()): the session
   * starts again as a new one, its dice seeded by the phrase and counted
   * from zero, and keeps a record of every action from then on. A phrase
   * that cannot seal (empty, over 200 bytes, a control character) is a
   * RangeError, and the session stays as it was.
   */
  seal(phrase: string): void;
  /** The phrase the dice are sealed by, trimmed; '' when they are not. */
  sealedBy(): string;
  /** The record of the sealed session so far, for checkRecord; '' when not sealed. */
  record(): string;
  /** Every die face rolled since the session began, ones first. */
  faces(): DieFaceCounts;
  /** Frees the session; any later call throws SessionDisposed. A session dropped without it is freed when collected. */
  dispose(): void;
  /** dispose(), for `using`. */
  [Symbol.dispose](): void;
}

interface CommonOptions {
  /** How the player writes decimals: "." (default) or ",". */
  decimalSeparator?: '.' | ',';
  /** The .wasm's bytes, for a bundle that carries them; else it is read or fetched from beside the module. */
  wasmBinary?: Uint8Array;
  /** The .wasm compiled (WebAssembly.compileStreaming), for a page that fetches it itself. */
  wasmModule?: WebAssembly.Module;
}
export interface SeedOptions extends CommonOptions {
  /** The dice generator's state: the same seed and actions give the same rolls. */
  seed: number;
  clock?: undefined;
  phrase?: undefined;
}
export interface PhraseOptions extends CommonOptions {
  /** A phrase that seals the dice (Session.seal): every result can be checked against it. */
  phrase: string;
  seed?: undefined;
  clock?: undefined;
}
export interface ClockOptions extends CommonOptions {
  /** A time in milliseconds since the epoch (Date.now()): the dice are seeded as the window seeds them starting then. */
  clock: number;
  seed?: undefined;
  phrase?: undefined;
}
export type SessionOptions = SeedOptions | ClockOptions | PhraseOptions;

export function createSession(options: SessionOptions): Promise<Session>;

/** What checkRecord says of a record. */
export interface RecordCheck {
  /** Every result follows from the phrase and the actions. */
  ok: boolean;
  /** The text is a record this version reads. */
  readable: boolean;
  /** The line of the first action whose results differ, or that cannot be read; 0 when ok. */
  step: number;
  /** What the dice give for that action, and what the record says, as a record writes them. */
  expected: string;
  recorded: string;
  /** One line for a person. */
  message: string;
}
/** Checks a dice record (Session.record()) by replaying it from its phrase. */
export function checkRecord(text: string): Promise<RecordCheck>;
/** A new phrase for an opponent to seal dice with, from the platform's cryptographic random numbers. */
export function newPhrase(): Promise<string>;

declare const loadedRules: unique symbol;
/** The loaded WebAssembly module, shared by every session. */
export interface RulesModule {
  readonly [loadedRules]: true;
}
/**
 * Loads the WebAssembly module once; createSession does it when needed. The
 * options count only for the first load that holds: a later call that gives
 * others rejects.
 */
export function loadRules(options?: { wasmBinary?: Uint8Array | ArrayBuffer; wasmModule?: WebAssembly.Module }): Promise<RulesModule>;
