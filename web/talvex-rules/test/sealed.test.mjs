// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Sealed dice in the module: a session sealed by a phrase keeps a record that
// checks, here and wherever the record was made (the window's record,
// tests/replay/sealed.record, holds in the module as in the window).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import { rules } from './support/package.mjs';

const { checkRecord, createSession, newPhrase } = rules;
const windowRecord = readFileSync(new URL('../../../tests/replay/sealed.record', import.meta.url), 'utf8');

test('a sealed ground combat: its record holds, one changed result names its line', async () => {
  const session = await createSession({ phrase: 'amber fox 42' });
  assert.equal(session.sealedBy(), 'amber fox 42');
  for (const [control, value] of [['attackerFactors', '9'], ['defenderFactors', '4'], ['terrain', 'Close']])
    session.set(control, value);
  session.press('resolveCombat');
  const record = session.record();
  assert.match(record, /^Talvex Aide dice record, format 1\nphrase amber fox 42\nseparator \.\n/);
  assert.match(record, /\npress bResolveCombat\n\| Ground: attacker 9 CF/);
  const holds = await checkRecord(record);
  assert.equal(holds.ok, true, holds.message);
  assert.equal(holds.readable, true);

  const changed = record.replace(/\| Combat Odds: .*\n/, '| Combat Odds: 99:1\n');
  assert.notEqual(changed, record);
  const differs = await checkRecord(changed);
  assert.deepEqual([differs.ok, differs.readable, differs.step], [false, true, 7]);
  assert.match(differs.expected, /\| Combat Odds: /);
  assert.match(differs.recorded, /\| Combat Odds: 99:1/);
  assert.match(differs.message, /^Line 7 \(press bResolveCombat\)/);
  session.dispose();
});

test("the window's record holds; a changed result, input or phrase or a dropped action fails at its line", async () => {
  assert.equal((await checkRecord(windowRecord)).ok, true);
  for (const [what, from, to, step] of [
    ['a changed result', '| Combat Odds: 2:1\n', '| Combat Odds: 3:1\n', 14],
    ['a changed input', 'text tDefCF 4\n', 'text tDefCF 5\n', 14],
    ['a dropped action', 'step udAttAR 1\n', '', 13],
    ['another phrase', 'phrase amber fox 42\n', 'phrase amber fox 43\n', 4],
  ]) {
    assert.ok(windowRecord.includes(from), what);
    const check = await checkRecord(windowRecord.replace(from, to));
    assert.deepEqual([check.ok, check.step], [false, step], `${what}: ${check.message}`);
  }
});

test('a text that is no record is unreadable, with its line; a NUL is not cut short', async () => {
  for (const [text, step] of [
    ['', 0],
    ['Talvex Aide dice record, format 1\nphrase amber fox 42\nseparator .\njump tAttCF\n', 4],
    [windowRecord.replace('press bFlak', 'press bFlak\u0000'), 0],
    ['Talvex Aide dice record, format 1\nphrase \uD800\n', 0],
  ]) {
    const check = await checkRecord(text);
    assert.deepEqual([check.ok, check.readable], [false, false], check.message);
    if (step) assert.equal(check.step, step);
  }
  await assert.rejects(checkRecord(42), TypeError);
});

test('a new phrase seals; a phrase that cannot seal is a RangeError and changes nothing', async () => {
  const phrase = await newPhrase();
  assert.match(phrase, /^([bdfgjklmnprstvz][aeiou]){2}( ([bdfgjklmnprstvz][aeiou]){2}){3}$/);
  assert.notEqual(await newPhrase(), phrase);
  const session = await createSession({ seed: 7 });
  session.press('rollInitiative');
  for (const refused of ['', ' \t', 'a'.repeat(201), 'bell\u0007'])
    assert.throws(() => session.seal(refused), RangeError, JSON.stringify(refused));
  assert.equal(session.sealedBy(), '');
  assert.equal(session.record(), '');
  assert.equal(session.faces().reduce((a, b) => a + b), 4);
  session.seal(phrase);
  assert.equal(session.faces().reduce((a, b) => a + b), 0);
  assert.equal(session.sealedBy(), phrase);
  await assert.rejects(createSession({ phrase: '' }), RangeError);
  await assert.rejects(createSession({ phrase: 'x', seed: 1 }), RangeError);
  session.dispose();
});
