// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// talvex-rules: the six tabs of Talvex Aide driven by the names of the
// window's controls. The WebAssembly side does everything; this side turns
// its JSON answers into objects and a misused name into an exception.

import createRulesModule from './dist/talvex_rules.mjs';

/** The tabs, in the window's order. */
export const TABS = Object.freeze(['turn', 'ground', 'barrage', 'air', 'misc', 'stats']);

/** A control name that does not exist, or a value of the wrong kind for it. */
export class ControlMisuse extends Error {
  constructor(message) {
    super(message);
    this.name = 'ControlMisuse';
  }
}

let loading = null;

// Node is handed the .wasm read from disk: its fetch() cannot read a file
// path. A browser fetches it from beside the module, unless the caller hands
// over the bytes or a module it compiled itself (a page can compile it as it
// downloads, while its own script still loads).
async function load({ wasmBinary, wasmModule }) {
  const options = {};
  if (wasmModule) {
    // The loader waits for the instance this hook hands back; a failure it
    // would never hear of rejects the load from here.
    let fail;
    const failed = new Promise((_, reject) => (fail = reject));
    options.instantiateWasm = (imports, receiveInstance) => {
      WebAssembly.instantiate(wasmModule, imports)
        .then((instance) => receiveInstance(instance, wasmModule))
        .catch(fail);
      return {};
    };
    return Promise.race([createRulesModule(options), failed]);
  }
  if (wasmBinary) {
    options.wasmBinary = wasmBinary;
  } else if (typeof process === 'object' && process.versions && process.versions.node) {
    const { readFile } = await import('node:fs/promises');
    options.wasmBinary = await readFile(new URL('./dist/talvex_rules.wasm', import.meta.url));
  }
  return createRulesModule(options);
}

/**
 * Loads the module once; later calls share it. `wasmBinary`: the .wasm's
 * bytes, or `wasmModule`: the .wasm compiled, when the caller has them.
 */
export function loadRules({ wasmBinary, wasmModule } = {}) {
  // A load that failed is not kept: the next call tries again.
  loading ??= load({ wasmBinary, wasmModule }).catch((error) => {
    loading = null;
    throw error;
  });
  return loading;
}

function answer(json) {
  const value = JSON.parse(json);
  if (value !== null && typeof value === 'object' && 'misuse' in value) throw new ControlMisuse(value.misuse);
  return value;
}

/** One player's session: the six tabs and their dice. */
export class Session {
  #rules;
  #handle;

  constructor(rules, { seed, clock }, decimalSeparator) {
    this.#rules = rules;
    this.#handle =
      seed !== undefined
        ? rules.ccall('tv_create', 'number', ['number', 'string'], [seed, decimalSeparator])
        : rules.ccall('tv_create_at', 'number', ['number', 'string'], [clock, decimalSeparator]);
  }

  #call(name, types, args) {
    if (this.#handle === 0) throw new ControlMisuse('this session was disposed of');
    return answer(this.#rules.ccall(name, 'string', ['number', ...types], [this.#handle, ...args]));
  }

  set(control, value) {
    switch (typeof value) {
      case 'string':
        return this.#call('tv_set_text', ['string', 'string'], [control, value]);
      case 'number':
        if (!Number.isInteger(value)) throw new ControlMisuse(`${control}: an item position is a whole number`);
        return this.#call('tv_set_item', ['string', 'number'], [control, value]);
      case 'boolean':
        return this.#call('tv_set_box', ['string', 'number'], [control, value ? 1 : 0]);
      default:
        throw new ControlMisuse(`${control}: a value is text, an item position or true/false`);
    }
  }

  press(button) {
    return this.#call('tv_press', ['string'], [button]);
  }

  leave(control) {
    return this.#call('tv_leave', ['string'], [control]);
  }

  step(spinner, delta) {
    if (!Number.isInteger(delta)) throw new ControlMisuse(`${spinner}: a step is a whole number`);
    return this.#call('tv_step', ['string', 'number'], [spinner, delta]);
  }

  editOf(spinner) {
    return this.#call('tv_edit_of', ['string'], [spinner]);
  }

  tabOf(control) {
    return this.#call('tv_tab_of', ['string'], [control]);
  }

  snapshot(tab) {
    return this.#call('tv_snapshot', ['string'], [tab]);
  }

  chances(tab) {
    return this.#call('tv_chances', ['string'], [tab]);
  }

  chancesText(tab) {
    return this.#call('tv_chances_text', ['string'], [tab]);
  }

  heading(tab) {
    return this.#call('tv_heading', ['string'], [tab]);
  }

  faces() {
    return this.#call('tv_faces', [], []);
  }

  dispose() {
    if (this.#handle !== 0) this.#rules.ccall('tv_destroy', null, ['number'], [this.#handle]);
    this.#handle = 0;
  }
}

/**
 * A new session. `seed` sets the dice (a whole number from 0 to 2^32 - 1);
 * or `clock`, a time in milliseconds since the epoch (Date.now()), seeds
 * them as the window does when it starts at that time. `decimalSeparator`
 * is how the player writes decimals (default "."); `wasmBinary` the
 * module's bytes, for a bundle that carries them, or `wasmModule` the
 * module compiled.
 */
export async function createSession({ seed, clock, decimalSeparator = '.', wasmBinary, wasmModule } = {}) {
  if ((seed === undefined) === (clock === undefined)) throw new RangeError('either a seed or a clock');
  if (seed !== undefined && (!Number.isInteger(seed) || seed < 0 || seed > 0xffffffff))
    throw new RangeError('seed: a whole number from 0 to 4294967295');
  if (clock !== undefined && !Number.isSafeInteger(clock))
    throw new RangeError('clock: whole milliseconds since the epoch');
  if (typeof decimalSeparator !== 'string' || decimalSeparator.length === 0)
    throw new RangeError('decimalSeparator: a non-empty text');
  return new Session(await loadRules({ wasmBinary, wasmModule }), { seed, clock }, decimalSeparator);
}
