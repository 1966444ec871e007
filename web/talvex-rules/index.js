// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// talvex-rules: the six tabs of Talvex Aide driven by the names of the
// window's controls. The WebAssembly side does everything; this side checks
// every argument before anything crosses, passes texts on the heap, turns
// the JSON answers into objects and a misuse into an exception.

import createRulesModule from './dist/talvex_rules.mjs';

// The tabs, the controls and the window's conventions, as the module's own
// table gives them (written by the build: scripts/generate-table.mjs).
export {
  CONTROLS, DEFAULT_BUTTONS, RESULT_NAMES, SELECTED_ON_CLICK, SELECT_ON_CLICK, SPINNERS, TABS, TAB_CAPTIONS,
} from './dist/table.js';

/**
 * The longest text a control takes: the window's fields hold at most 32767
 * characters (as a Qt line edit does), so a player never types more.
 */
export const MAX_TEXT_LENGTH = 32767;
/** The longest name of a control or tab asked for: every real one is far shorter. */
export const MAX_NAME_LENGTH = 64;
/** The longest phrase asked for, in characters (a phrase seals at most 200 bytes of UTF-8, trimmed). */
export const MAX_PHRASE_LENGTH = 1024;

/** A control name that does not exist, a value of the wrong kind for it, or a control the player cannot reach now. */
export class ControlMisuse extends Error {
  constructor(message) {
    super(message);
    this.name = 'ControlMisuse';
  }
}

/** A call on a session after its dispose(). */
export class SessionDisposed extends Error {
  constructor(message) {
    super(message);
    this.name = 'SessionDisposed';
  }
}

// What a value is, for a message: "null", "an array", or its typeof.
function kindOf(value) {
  if (value === null) return 'null';
  if (Array.isArray(value)) return 'an array';
  return typeof value;
}

// Shows the start of a text that may be long.
function quoted(text) {
  return JSON.stringify(text.length > 40 ? `${text.slice(0, 40)}…` : text);
}

// A lone surrogate has no UTF-8 form: it would arrive as another character.
const wellFormed =
  typeof String.prototype.isWellFormed === 'function'
    ? (text) => text.isWellFormed()
    : (text) => !/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/.test(text);

// Checks text `text` that `what` is, before it is copied anywhere.
function checkText(what, text, limit) {
  if (typeof text !== 'string') throw new TypeError(`${what} is a string, got ${kindOf(text)}`);
  if (text.length > limit)
    throw new RangeError(`${what} is at most ${limit} characters long, got ${text.length}: ${quoted(text)}`);
  if (text.includes('\0')) throw new RangeError(`${what} holds a NUL character: ${quoted(text)}`);
  if (!wellFormed(text)) throw new RangeError(`${what} holds a lone surrogate, which is no character: ${quoted(text)}`);
  return text;
}

const checkName = (what, name) => checkText(what, name, MAX_NAME_LENGTH);

// The answer of a call: an object, or the error the WebAssembly side named.
function answer(json) {
  const value = JSON.parse(json);
  if (value !== null && typeof value === 'object' && !Array.isArray(value)) {
    if ('misuse' in value) throw new ControlMisuse(value.misuse);
    if ('range' in value) throw new RangeError(value.range);
    if ('fault' in value) throw new Error(`talvex-rules: an internal fault: ${value.fault}`);
  }
  return value;
}

// Calls `call` with each of `texts` as a UTF-8 text on the heap, freed
// again however the call ends.
function withTexts(rules, texts, call) {
  const pointers = [];
  try {
    for (const text of texts) {
      const size = rules.lengthBytesUTF8(text) + 1;
      const pointer = rules._malloc(size);
      if (pointer === 0) throw new RangeError('talvex-rules: no memory left for a text');
      pointers.push(pointer);
      rules.stringToUTF8(text, pointer, size);
    }
    return call(...pointers);
  } finally {
    for (const pointer of pointers) rules._free(pointer);
  }
}

// Calls `call` with `bytes` copied onto the heap (their pointer and length),
// freed again however the call ends.
function withBytes(rules, bytes, call) {
  const pointer = rules._malloc(Math.max(bytes.length, 1));
  if (pointer === 0) throw new RangeError('talvex-rules: no memory left');
  try {
    rules.HEAPU8.set(bytes, pointer);
    return call(pointer, bytes.length);
  } finally {
    rules._free(pointer);
  }
}

let loading = null;
let loadedWith = null; // the options of the load that holds

const isBytes = (value) => value instanceof ArrayBuffer || ArrayBuffer.isView(value);

function checkLoadOptions({ wasmBinary, wasmModule }) {
  if (wasmBinary !== undefined) {
    if (!isBytes(wasmBinary)) throw new TypeError(`wasmBinary is a Uint8Array or ArrayBuffer, got ${kindOf(wasmBinary)}`);
    if (!WebAssembly.validate(wasmBinary)) throw new RangeError('wasmBinary: these bytes are no WebAssembly module');
  }
  if (wasmModule !== undefined && !(wasmModule instanceof WebAssembly.Module))
    throw new TypeError(`wasmModule is a WebAssembly.Module, got ${kindOf(wasmModule)}`);
}

// Node is handed the .wasm read from disk: its fetch() cannot read a file
// path. A browser fetches it from beside the module, unless the caller hands
// over the bytes or a module it compiled itself (a page can compile it as it
// downloads, while its own script still loads). A module that cannot start
// (bytes of another module) rejects with why, and prints nothing.
async function load({ wasmBinary, wasmModule }) {
  let loaded = false;
  let aborted = '';
  const options = {
    printErr: (text) => loaded && console.error(text),
    onAbort: (what) => (aborted = String(what)),
  };
  const started = () => {
    loaded = true;
  };
  const failed = (error) => {
    throw new Error(`talvex-rules: its WebAssembly did not start: ${aborted || error?.message || error}`, { cause: error });
  };
  if (wasmModule) {
    // The loader waits for the instance this hook hands back; a failure it
    // would never hear of rejects the load from here.
    let fail;
    const failure = new Promise((_, reject) => (fail = reject));
    options.instantiateWasm = (imports, receiveInstance) => {
      WebAssembly.instantiate(wasmModule, imports)
        .then((instance) => receiveInstance(instance, wasmModule))
        .catch(fail);
      return {};
    };
    return Promise.race([createRulesModule(options), failure]).then((rules) => (started(), rules), failed);
  }
  if (wasmBinary) {
    options.wasmBinary = wasmBinary;
  } else if (typeof process === 'object' && process.versions && process.versions.node) {
    const { readFile } = await import('node:fs/promises');
    options.wasmBinary = await readFile(new URL('./dist/talvex_rules.wasm', import.meta.url));
  }
  return createRulesModule(options).then((rules) => (started(), rules), failed);
}

/**
 * Loads the module once; later calls share it. `wasmBinary`: the .wasm's
 * bytes, or `wasmModule`: the .wasm compiled, when the caller has them.
 * Those count only for the load that holds: a later call that gives others
 * rejects.
 */
export function loadRules(options = {}) {
  try {
    if (options === null || typeof options !== 'object') throw new TypeError(`loadRules takes an object of options, got ${kindOf(options)}`);
    const { wasmBinary, wasmModule } = options;
    checkLoadOptions({ wasmBinary, wasmModule });
    if (loading) {
      const given = (wasmBinary !== undefined && wasmBinary !== loadedWith.wasmBinary) ||
        (wasmModule !== undefined && wasmModule !== loadedWith.wasmModule);
      if (given) throw new Error('talvex-rules is loaded already: wasmBinary and wasmModule count only for the first load');
      return loading;
    }
    loadedWith = { wasmBinary, wasmModule };
    // A load that failed is not kept: the next call tries again.
    loading = load({ wasmBinary, wasmModule }).catch((error) => {
      loading = null;
      loadedWith = null;
      throw error;
    });
    return loading;
  } catch (error) {
    return Promise.reject(error);
  }
}

// A session dropped without dispose() is freed when it is collected.
const unreclaimed = new FinalizationRegistry(({ rules, handle }) => rules._tv_destroy(handle));

// Only createSession makes sessions.
const creating = Symbol('createSession');

/** One player's session: the six tabs and their dice. */
export class Session {
  #rules;
  #handle;
  #separator;

  constructor(token, rules, handle, separator) {
    if (token !== creating) throw new TypeError('a Session comes from createSession()');
    this.#rules = rules;
    this.#handle = handle;
    this.#separator = separator;
    unreclaimed.register(this, { rules, handle }, this);
  }

  #disposedCheck() {
    if (this.#handle === 0) throw new SessionDisposed('this session was disposed of');
  }

  // Calls exported function `name` with the session, then `texts` as heap
  // texts, then `numbers`, and reads the answer it points to.
  #call(name, texts, ...numbers) {
    this.#disposedCheck();
    const rules = this.#rules;
    return answer(
      withTexts(rules, texts, (...pointers) => rules.UTF8ToString(rules[`_${name}`](this.#handle, ...pointers, ...numbers))),
    );
  }

  set(control, value) {
    this.#disposedCheck();
    checkName('set: the control name', control);
    switch (typeof value) {
      case 'string':
        return this.#call('tv_set_text', [control, checkText(`set: the text for ${control}`, value, MAX_TEXT_LENGTH)]);
      case 'number':
        // The WebAssembly side says what a number is for this control.
        return this.#call('tv_set_item', [control], value);
      case 'boolean':
        return this.#call('tv_set_box', [control], value ? 1 : 0);
      default:
        throw new TypeError(`set: the value for ${control} is text, an item position or true/false, got ${kindOf(value)}`);
    }
  }

  press(button) {
    this.#disposedCheck();
    return this.#call('tv_press', [checkName('press: the button name', button)]);
  }

  leave(control) {
    this.#disposedCheck();
    return this.#call('tv_leave', [checkName('leave: the control name', control)]);
  }

  step(spinner, delta) {
    this.#disposedCheck();
    checkName('step: the spinner name', spinner);
    if (typeof delta !== 'number') throw new TypeError(`step: the step for ${spinner} is a number, got ${kindOf(delta)}`);
    if (!Number.isInteger(delta) || delta < -0x80000000 || delta > 0x7fffffff)
      throw new RangeError(`step: the step for ${spinner} is a whole number from -2147483648 to 2147483647, got ${delta}`);
    return this.#call('tv_step', [spinner], delta);
  }

  editOf(spinner) {
    this.#disposedCheck();
    return this.#call('tv_edit_of', [checkName('editOf: the spinner name', spinner)]);
  }

  tabOf(control) {
    this.#disposedCheck();
    return this.#call('tv_tab_of', [checkName('tabOf: the control name', control)]);
  }

  snapshot(tab) {
    this.#disposedCheck();
    return this.#call('tv_snapshot', [checkName('snapshot: the tab', tab)]);
  }

  chances(tab) {
    this.#disposedCheck();
    return this.#call('tv_chances', [checkName('chances: the tab', tab)]);
  }

  chancesText(tab) {
    this.#disposedCheck();
    return this.#call('tv_chances_text', [checkName('chancesText: the tab', tab)]);
  }

  heading(tab) {
    this.#disposedCheck();
    return this.#call('tv_heading', [checkName('heading: the tab', tab)]);
  }

  /**
   * Seals the dice by `phrase`: the session starts again as a new one, its
   * dice seeded by the phrase, and keeps a record of every action.
   */
  seal(phrase) {
    this.#disposedCheck();
    this.#call('tv_seal', [checkText('seal: the phrase', phrase, MAX_PHRASE_LENGTH), this.#separator]);
  }

  /** The phrase the dice are sealed by, trimmed; '' when they are not. */
  sealedBy() {
    return this.#call('tv_sealed_by', []);
  }

  /** The record of the sealed session so far, for checkRecord; '' when not sealed. */
  record() {
    return this.#call('tv_record', []);
  }

  resultsText(tab) {
    this.#disposedCheck();
    return this.#call('tv_results_text', [checkName('resultsText: the tab', tab)]);
  }

  faces() {
    return this.#call('tv_faces', []);
  }

  /** Frees the session; any later call throws SessionDisposed. Calling it again does nothing. */
  dispose() {
    if (this.#handle === 0) return;
    unreclaimed.unregister(this);
    this.#rules._tv_destroy(this.#handle);
    this.#handle = 0;
  }
}

// `using session = await createSession(...)` disposes of it at the end of the block.
if (typeof Symbol.dispose === 'symbol') Session.prototype[Symbol.dispose] = Session.prototype.dispose;

const sessionOptions = new Set(['seed', 'clock', 'phrase', 'decimalSeparator', 'wasmBinary', 'wasmModule']);

function checkSessionOptions(options) {
  if (options === null || typeof options !== 'object') throw new TypeError(`createSession takes an object of options, got ${kindOf(options)}`);
  for (const key of Object.keys(options)) {
    if (!sessionOptions.has(key)) throw new TypeError(`createSession: no option is named ${quoted(key)}`);
  }
  const { seed, clock, phrase, decimalSeparator = '.' } = options;
  if ([seed, clock, phrase].filter((given) => given !== undefined).length !== 1)
    throw new RangeError('createSession: one of a seed, a clock or a phrase');
  if (phrase !== undefined) checkText('phrase', phrase, MAX_PHRASE_LENGTH);
  if (seed !== undefined) {
    if (typeof seed !== 'number') throw new TypeError(`seed is a number, got ${kindOf(seed)}`);
    if (!Number.isInteger(seed) || seed < 0 || seed > 0xffffffff) throw new RangeError(`seed: a whole number from 0 to 4294967295, got ${seed}`);
  }
  if (clock !== undefined) {
    if (typeof clock !== 'number') throw new TypeError(`clock is a number, got ${kindOf(clock)}`);
    if (!Number.isSafeInteger(clock)) throw new RangeError(`clock: whole milliseconds since the epoch, got ${clock}`);
  }
  if (typeof decimalSeparator !== 'string') throw new TypeError(`decimalSeparator is a string, got ${kindOf(decimalSeparator)}`);
  if (decimalSeparator !== '.' && decimalSeparator !== ',')
    throw new RangeError(`decimalSeparator is "." or ",", got ${quoted(decimalSeparator)}`);
}

/**
 * A new session. `seed` sets the dice (a whole number from 0 to 2^32 - 1);
 * or `clock`, a time in milliseconds since the epoch (Date.now()), seeds
 * them as the window does when it starts at that time. `decimalSeparator`
 * is how the player writes decimals ("." by default, or ","); `wasmBinary`
 * the module's bytes, for a bundle that carries them, or `wasmModule` the
 * module compiled.
 */
export async function createSession(options = {}) {
  checkSessionOptions(options);
  const { seed, clock, phrase, decimalSeparator = '.', wasmBinary, wasmModule } = options;
  const rules = await loadRules({ wasmBinary, wasmModule });
  const handle = withTexts(rules, [decimalSeparator], (separator) =>
    clock !== undefined ? rules._tv_create_at(clock, separator) : rules._tv_create(seed ?? 0, separator),
  );
  const session = new Session(creating, rules, handle, decimalSeparator);
  if (phrase !== undefined) {
    try {
      session.seal(phrase);
    } catch (error) {
      session.dispose();
      throw error;
    }
  }
  return session;
}

/**
 * Checks a dice record: every result follows from its phrase and its
 * actions (`ok`), or `step` is the line of the first action whose results
 * differ, with what the dice give (`expected`) and what the record says
 * (`recorded`); a text that is no record is not `readable`, `step` its line.
 */
export async function checkRecord(text) {
  if (typeof text !== 'string') throw new TypeError(`checkRecord takes the record's text, got ${kindOf(text)}`);
  const rules = await loadRules();
  if (!text.isWellFormed())
    return { ok: false, readable: false, step: 0, expected: '', recorded: '', message: 'The record cannot be read: it holds a lone surrogate, no text.' };
  return withBytes(rules, new TextEncoder().encode(text), (pointer, size) =>
    answer(rules.UTF8ToString(rules._tv_check_record(pointer, size))));
}

/**
 * A new phrase for an opponent to seal their dice with: four pronounceable
 * words from the platform's cryptographic random numbers.
 */
export async function newPhrase() {
  const rules = await loadRules();
  const words = globalThis.crypto.getRandomValues(new Uint32Array(64));
  return withBytes(rules, new Uint8Array(words.buffer), (pointer) =>
    answer(rules.UTF8ToString(rules._tv_new_phrase(pointer, words.length))));
}
