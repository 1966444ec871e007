// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Whatever a caller hands the module, each call answers or throws a
// documented error, and no other session notices.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';

import { groundCombat } from './support/groundCombat.mjs';
import { packageUrl, rules } from './support/package.mjs';

const { ControlMisuse, MAX_TEXT_LENGTH, Session, SessionDisposed, createSession, loadRules } = rules;
const moduleUrl = packageUrl('index.js');

test('a bad argument gets the error a JavaScript caller expects, naming what was wrong', async () => {
  const session = await createSession({ seed: 1 });
  const disposed = await createSession({ seed: 1 });
  disposed.dispose();
  // [call, error, part of its message]
  const cases = [
    [() => session.press(42), TypeError, 'the button name is a string, got number'],
    [() => session.press(null), TypeError, 'got null'],
    [() => session.press(['bResolveCombat']), TypeError, 'got an array'],
    [() => session.snapshot(1), TypeError, 'the tab is a string, got number'],
    [() => session.set('tAttCF', {}), TypeError, 'got object'],
    [() => session.set('tAttCF', undefined), TypeError, 'got undefined'],
    [() => session.step('udAttAR', '1'), TypeError, 'got string'],
    [() => new Session(), TypeError, 'createSession'],
    [() => session.set('tAttCF', NaN), ControlMisuse, 'tAttCF is a text field: it takes text'],
    [() => session.set('cbTerrain', 1e308), RangeError, 'cbTerrain has no item 1e+308'],
    [() => session.set('cbTerrain', 2 ** 32 + 1), RangeError, 'cbTerrain has no item 4294967297'],
    [() => session.set('cbTerrain', 2 ** 31), RangeError, 'cbTerrain has no item 2147483648'],
    [() => session.set('cbTerrain', -1), RangeError, 'cbTerrain has no item -1: its items are 0 to'],
    [() => session.set('cbTerrain', 1.5), RangeError, 'cbTerrain has no item 1.5'],
    [() => session.set('cbTerrain', 99), RangeError, 'cbTerrain has no item 99'],
    [() => session.step('udAttAR', 2 ** 32 + 1), RangeError, 'from -2147483648 to 2147483647'],
    [() => session.step('udAttAR', 0.5), RangeError, 'got 0.5'],
    [() => session.set('tAttCF', 'x'.repeat(MAX_TEXT_LENGTH + 1)), RangeError, 'the text for tAttCF is at most 32767 characters'],
    [() => session.press('b'.repeat(2 << 20)), RangeError, 'the button name is at most 64 characters'],
    [() => session.set('tAttCF', '9\u0000junk'), RangeError, 'NUL'],
    [() => session.set('tAttCF', '\uD800'), RangeError, 'lone surrogate'],
    [() => session.press('bResolveCombat\u0000x'), RangeError, 'NUL'],
    [() => session.set('tNoSuchField', '1'), ControlMisuse, 'no control is named "tNoSuchField"'],
    // Out of the player's reach now: no CAP zone, a target without facilities.
    [() => session.set('cbEscort', true), ControlMisuse, 'cbEscort is disabled now'],
    [() => session.set('tQtyCAP', '2'), ControlMisuse, 'tQtyCAP is disabled now'],
    [() => session.step('tQtyCAP', 1), ControlMisuse, 'no spinner is named "tQtyCAP"'],
    [() => session.set('cbFacility', 'Port'), ControlMisuse, 'cbFacility is hidden now'],
    [() => session.set('cbSupplyHog', true), ControlMisuse, 'cbSupplyHog is hidden now'],
    [() => disposed.faces(), SessionDisposed, 'disposed'],
    [() => disposed.press(42), SessionDisposed, 'disposed'],
  ];
  const before = session.snapshot('air');
  for (const [call, error, message] of cases)
    assert.throws(call, (thrown) => thrown instanceof error && thrown.message.includes(message), `${call}`);
  assert.deepEqual(session.snapshot('air'), before);
  assert.deepEqual(session.faces(), [0, 0, 0, 0, 0, 0]);

  // Options, checked before anything loads.
  for (const [options, error, message] of [
    [null, TypeError, 'an object of options, got null'],
    [{ sead: 1 }, TypeError, 'no option is named "sead"'],
    [{ seed: '1' }, TypeError, 'seed is a number, got string'],
    [{ seed: 2 ** 32 }, RangeError, 'seed: a whole number'],
    [{ seed: 1, decimalSeparator: 5 }, TypeError, 'decimalSeparator is a string'],
    ...['ab', '9', '-', 'e', ''].map((separator) => [{ seed: 1, decimalSeparator: separator }, RangeError, 'decimalSeparator is "." or ","']),
    [{ seed: 1, wasmBinary: 'bytes' }, TypeError, 'wasmBinary is a Uint8Array or ArrayBuffer'],
    [{ seed: 1, wasmBinary: new Uint8Array([1, 2, 3]) }, RangeError, 'no WebAssembly module'],
    [{ seed: 1, wasmModule: {} }, TypeError, 'wasmModule is a WebAssembly.Module'],
    // Valid bytes, but the module is loaded already from its own.
    [{ seed: 1, wasmBinary: new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]) }, Error, 'loaded already'],
  ])
    await assert.rejects(createSession(options), (thrown) => thrown instanceof error && thrown.message.includes(message), JSON.stringify(options));
});

test('a text up to the limit goes through whole, in any script', async () => {
  const session = await createSession({ seed: 1 });
  for (const text of ['x'.repeat(MAX_TEXT_LENGTH), '€'.repeat(MAX_TEXT_LENGTH), '😀'.repeat(MAX_TEXT_LENGTH / 2 - 1) + 'é']) {
    assert.equal(session.set('tAttCF', text).error, '');
    assert.equal(session.snapshot('ground').controls.tAttCF.text, text);
  }
});

test('a 2 MiB string and 400,000 caught misuses leave another session\'s combat as it was', async () => {
  const expected = await groundCombat(await createSession({ seed: 12345 }));
  const hostile = await createSession({ seed: 1 });
  const bystander = await createSession({ seed: 12345 });
  const huge = 'x'.repeat(2 << 20);
  assert.throws(() => hostile.set('tAttCF', huge), RangeError);
  assert.throws(() => hostile.press(huge), RangeError);
  assert.throws(() => hostile.set(huge, '1'), RangeError);
  // Misuses refused on this side, and misuses that cross and come back.
  const misuses = [
    [() => hostile.press(['bResolveCombat']), TypeError],
    [() => hostile.press('bNoSuchButton'), ControlMisuse],
    [() => hostile.set('cbTerrain', 99), RangeError],
  ];
  for (let i = 0; i < 400_000; ++i) {
    const [misuse, error] = misuses[i % misuses.length];
    try {
      misuse();
      assert.fail(`misuse ${i} answered`);
    } catch (thrown) {
      if (!(thrown instanceof error)) throw thrown;
    }
  }
  assert.deepEqual(await groundCombat(bystander), expected);
  assert.deepEqual(await groundCombat(await createSession({ seed: 12345 })), expected);
});

test('dispose() and `using` free a session; one never disposed is freed when collected', async () => {
  const session = await createSession({ seed: 1 });
  session[Symbol.dispose]();
  assert.throws(() => session.faces(), SessionDisposed);
  session.dispose(); // again: nothing

  // 20,000 sessions dropped without dispose(), collected between batches:
  // the WebAssembly memory stays within a few MiB of where it began.
  const script = `
    import { createSession, loadRules } from ${JSON.stringify(moduleUrl)};
    const rules = await loadRules();
    (await createSession({ seed: 1 })).dispose();
    const start = rules.HEAPU8.length;
    for (let batch = 0; batch < 20; ++batch) {
      for (let i = 0; i < 1000; ++i) (await createSession({ seed: i })).press('bInitiative');
      globalThis.gc();
      await new Promise((resolve) => setTimeout(resolve, 0)); // the finalizers run
    }
    console.log(rules.HEAPU8.length - start);`;
  const grown = Number(execFileSync(process.execPath, ['--expose-gc', '--input-type=module', '-e', script], { encoding: 'utf8' }));
  assert.ok(grown <= 8 << 20, `the memory grew by ${grown} bytes`);
});

test('bytes that are no talvex-rules module reject the load with why, and print nothing', () => {
  // A fresh process: this one has loaded the module already.
  const script = `
    import { loadRules, createSession } from ${JSON.stringify(moduleUrl)};
    try {
      await loadRules({ wasmBinary: new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]) });
      console.log('loaded');
    } catch (error) {
      console.log(error.constructor.name + ': ' + error.message);
    }
    // The failed load is not kept: the module's own loads next.
    const session = await createSession({ seed: 1 });
    console.log(session.press('bInitiative').error === '' ? 'then loaded' : 'then failed');`;
  const run = spawnSync(process.execPath, ['--input-type=module', '-e', script], { encoding: 'utf8' });
  assert.equal(run.stderr, '');
  const [first, second] = run.stdout.trim().split('\n');
  assert.match(first, /^Error: talvex-rules: its WebAssembly did not start: /);
  assert.equal(second, 'then loaded');
});

test('loadRules answers the module that sessions share', async () => {
  assert.equal(await loadRules(), await loadRules({}));
  await assert.rejects(loadRules(7), TypeError);
});
