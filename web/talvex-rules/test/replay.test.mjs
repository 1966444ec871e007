// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The module replays the script the native build replays (tools/replay.cpp)
// and must show the same after every step: tests/replay/expected.jsonl, which
// the native build checks too.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import { createSession } from '../index.js';

const folder = new URL('../../../tests/replay/', import.meta.url);
const actions = readFileSync(new URL('actions.txt', folder), 'utf8').split('\n');
const expected = readFileSync(new URL('expected.jsonl', folder), 'utf8').trimEnd().split('\n').map(JSON.parse);

test('the module shows what the native build shows, step by step', async () => {
  let session = null;
  const shown = [];
  for (const [index, line] of actions.entries()) {
    if (line === '' || line.startsWith('#')) continue;
    const [verb, name, ...words] = line.split(' ');
    const rest = words.join(' ');
    if (verb === 'session') {
      session?.dispose();
      session = await createSession({ seed: Number(name), decimalSeparator: rest });
      continue;
    }
    const step = { line: index + 1 };
    if (verb === 'chances') {
      step.chances = session.chances(name);
    } else {
      const act = {
        text: () => session.set(name, rest),
        caption: () => session.set(name, rest),
        item: () => session.set(name, Number(rest)),
        box: () => session.set(name, rest === 'true'),
        press: () => session.press(name),
        leave: () => session.leave(name),
      }[verb];
      assert.ok(act, `line ${index + 1}: no action ${verb}`);
      step.outcome = act();
      step.snapshot = session.snapshot(session.tabOf(name));
    }
    const want = expected[shown.length];
    assert.deepStrictEqual(step, want, `line ${index + 1}: ${line}`);
    shown.push(step);
  }
  assert.equal(shown.length, expected.length);
});
