// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The module replays the script the native build replays (tools/replay.cpp)
// and must show the same after every step: tests/replay/expected.jsonl, which
// the native build checks too. As the native replay does, it keeps the
// player's focus: the tab shown and the field typed into last, which a step
// on another control or a change of tab leaves first, on the way.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import { rules } from './support/package.mjs';

const { TABS, createSession } = rules;

const folder = new URL('../../../tests/replay/', import.meta.url);
const actions = readFileSync(new URL('actions.txt', folder), 'utf8').split('\n');
const expected = readFileSync(new URL('expected.jsonl', folder), 'utf8').trimEnd().split('\n').map(JSON.parse);

/** The tab a step shows: its control's, the tab it names, or the next or previous one. */
function tabShownBy(session, player, verb, name) {
  if (verb === 'tab' || verb === 'chances') return name;
  if (verb === 'cycle') return TABS[(TABS.indexOf(player.tab) + (name === 'next' ? 1 : -1) + TABS.length) % TABS.length];
  return session.tabOf(name);
}

/** Leaves the field typed into when the step moves the focus away from it: to another control, or to another tab. */
function moveTo(session, player, verb, name) {
  const tab = tabShownBy(session, player, verb, name);
  const onControl = !['tab', 'cycle', 'chances'].includes(verb);
  const away = onControl ? name !== player.field : tab !== player.tab;
  if (player.field && away) {
    session.leave(player.field); // on the way
    player.field = '';
  }
  player.tab = tab;
  if (onControl) player.field = verb === 'text' ? name : '';
}

test('the module shows what the native build shows, step by step', async () => {
  let session = null;
  let player = null;
  const shown = [];
  for (const [index, line] of actions.entries()) {
    if (line === '' || line.startsWith('#')) continue;
    const [verb, name, ...words] = line.split(' ');
    const rest = words.join(' ');
    if (verb === 'session') {
      session?.dispose();
      session = await createSession({ seed: Number(name), decimalSeparator: rest });
      player = { tab: 'turn', field: '' };
      continue;
    }
    const step = { line: index + 1 };
    moveTo(session, player, verb, name);
    if (verb === 'chances') {
      step.chances = session.chances(player.tab);
    } else {
      const act = {
        text: () => session.set(name, rest),
        caption: () => session.set(name, rest),
        item: () => session.set(name, Number(rest)),
        box: () => session.set(name, rest === 'true'),
        press: () => session.press(name),
        leave: () => session.leave(name),
        // A change of tab runs no action.
        tab: () => ({ error: '', carriedOn: [] }),
        cycle: () => ({ error: '', carriedOn: [] }),
      }[verb];
      assert.ok(act, `line ${index + 1}: no action ${verb}`);
      step.outcome = act();
      step.snapshot = session.snapshot(player.tab);
    }
    const want = expected[shown.length];
    assert.deepStrictEqual(step, want, `line ${index + 1}: ${line}`);
    shown.push(step);
  }
  assert.equal(shown.length, expected.length);
});
