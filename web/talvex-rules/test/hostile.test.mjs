// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// A hostile caller: random calls with random arguments (long and odd texts,
// numbers at and past every limit, wrong types, calls after dispose, crowds
// of sessions) for a bounded time. Each call must answer or throw one of the
// documented errors, and a call that throws must change nothing: a twin
// session, given only the calls that answered, must show the same after
// every call. A bystander's combat and a new session's must come out as
// before.
//
// TALVEX_HOSTILE_SEED replays a run (each run prints its seed);
// TALVEX_HOSTILE_SECONDS sets how long it runs (default 15).
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { groundCombat } from './support/groundCombat.mjs';
import { rules } from './support/package.mjs';

const { ControlMisuse, MAX_NAME_LENGTH, MAX_TEXT_LENGTH, SessionDisposed, TABS, createSession } = rules;

const DOCUMENTED = [TypeError, RangeError, ControlMisuse, SessionDisposed];
const runSeed = Number(process.env.TALVEX_HOSTILE_SEED ?? Date.now() % 2 ** 32);
const seconds = Number(process.env.TALVEX_HOSTILE_SECONDS ?? 15);

// mulberry32: a small generator, so that a seed replays a run.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
  const below = (n) => Math.floor(next() * n);
  return { below, pick: (list) => list[below(list.length)], chance: (p) => next() < p };
}

const everything = (session) => [...TABS.map((tab) => session.snapshot(tab)), session.faces()];

test('random hostile calls answer or throw a documented error, and change nothing when they throw', async (t) => {
  const random = generator(runSeed);
  t.diagnostic(`seed ${runSeed} (TALVEX_HOSTILE_SEED replays it)`);

  const reference = await groundCombat(await createSession({ seed: 4242 }));
  const bystander = await createSession({ seed: 4242 });

  // Names: every control and spinner, a few near misses and odd ones.
  const probe = await createSession({ seed: 1 });
  const controls = TABS.flatMap((tab) => Object.keys(probe.snapshot(tab).controls));
  const buttons = ['bInitiative', 'bRoll11to66', 'bReinforcements', 'bResolveCombat', 'bResetGroundCombat',
    'bResolveBarrage', 'bResetBarrage', 'bResolveAtA', 'bFlak', 'bResetFlak', 'bCaptureDump', 'Button3', 'bAirDrop',
    'bTurnClearResults', 'bSupplyClear'];
  const spinners = ['udAttAR', 'udDefAR', 'udDefHog', 'UpDown1', 'UpDown2', 'UpDown3', 'UpDown4', 'UpDown5', 'UpDown6'];
  const captions = TABS.flatMap((tab) => Object.values(probe.snapshot(tab).controls).flatMap((c) => c.items ?? []));
  probe.dispose();
  const huge = 'x'.repeat(2 << 20);
  const names = [...controls, ...buttons, ...spinners, ...TABS, 'tNoSuch', 'bResolveCombta', '', ' tAttCF',
    'tAttCF\u0000', '\uD800', 'n'.repeat(MAX_NAME_LENGTH), 'n'.repeat(MAX_NAME_LENGTH + 1), 'constructor', '__proto__'];
  const texts = ['', '0', '1', '9', '-3', '+2', '12.5', '2,5', '1e5', '8..5', '99999999999', '2147483648', ' 4 ',
    'x', '%s%n', '\u0000', '9\u0000junk', '\uD800', '\uDC00x', '😀', 'é', '\u202e12', 'x'.repeat(MAX_TEXT_LENGTH),
    '7'.repeat(MAX_TEXT_LENGTH + 1), huge, ...captions];
  const numbers = [0, 1, 2, 3, 5, -1, -0, 0.5, 1.5, NaN, Infinity, -Infinity, 2 ** 31 - 1, 2 ** 31, -(2 ** 31),
    -(2 ** 31) - 1, 2 ** 32 + 1, 2 ** 53, 1e308, Number.MIN_VALUE];
  const others = [true, false, null, undefined, {}, [], ['bResolveCombat'], Symbol('x'), 10n, () => 1,
    new String('tAttCF'), { toString: () => 'tAttCF' }];
  const anyValue = () => random.pick(random.pick([texts, numbers, others, names]));
  const aName = () => (random.chance(0.85) ? random.pick(names) : anyValue());

  // One random call: [method, arguments].
  const calls = [
    () => ['set', [aName(), anyValue()]],
    () => ['set', [random.pick(controls), random.pick(random.pick([texts, numbers, [true, false]]))]],
    () => ['press', [random.chance(0.7) ? random.pick(buttons) : aName()]],
    () => ['leave', [aName()]],
    () => ['step', [random.chance(0.7) ? random.pick(spinners) : aName(), random.chance(0.7) ? random.below(7) - 3 : anyValue()]],
    () => ['editOf', [aName()]],
    () => ['tabOf', [aName()]],
    () => ['snapshot', [random.chance(0.7) ? random.pick(TABS) : aName()]],
    () => ['chances', [random.chance(0.7) ? random.pick(TABS) : aName()]],
    () => ['chancesText', [random.pick(TABS)]],
    () => ['heading', [aName()]],
    () => ['faces', []],
  ];

  let seed = 1;
  let hostile = await createSession({ seed });
  let twin = await createSession({ seed });
  const deadline = Date.now() + seconds * 1000;
  let made = 0;
  let threw = 0;
  let sessions = 3;
  for (let step = 0; Date.now() < deadline; ++step) {
    const where = `step ${step} of seed ${runSeed}`;
    if (random.chance(0.002)) {
      // A crowd: many sessions, most dropped without dispose().
      for (let i = 0; i < 500; ++i) {
        const crowd = await createSession({ seed: random.below(2 ** 32) });
        crowd.press(random.pick(buttons));
        if (random.chance(0.3)) crowd.dispose();
      }
      sessions += 500;
      made += 1000;
      continue;
    }
    if (random.chance(0.003)) {
      // Disposed: every call throws SessionDisposed; then a new pair.
      hostile.dispose();
      twin.dispose();
      for (let i = 0; i < 20; ++i) {
        const [method, args] = random.pick(calls)();
        assert.throws(() => hostile[method](...args), SessionDisposed, where);
        ++made;
        ++threw;
      }
      seed = random.below(2 ** 32);
      hostile = await createSession({ seed });
      twin = await createSession({ seed });
      sessions += 2;
      continue;
    }
    if (random.chance(0.005)) {
      // Bad options.
      const options = random.pick([{ seed: anyValue() }, { clock: anyValue() }, { seed: 1, decimalSeparator: anyValue() },
        anyValue(), { seed: 1, [random.pick(names)]: 1 }]);
      try {
        (await createSession(options)).dispose();
      } catch (error) {
        assert.ok(DOCUMENTED.some((kind) => error instanceof kind), `${where}: createSession threw ${error}`);
        ++threw;
      }
      ++made;
      continue;
    }

    const [method, args] = random.pick(calls)();
    let answered;
    try {
      answered = { value: hostile[method](...args) };
    } catch (error) {
      assert.ok(DOCUMENTED.some((kind) => error instanceof kind), `${where}: ${method} threw ${error?.stack ?? error}`);
      ++threw;
    }
    ++made;
    if (answered) assert.deepEqual(twin[method](...args), answered.value, `${where}: ${method} answered otherwise`);
    assert.deepEqual(everything(hostile), everything(twin), `${where}: ${method} changed the session`);
  }

  assert.deepEqual(await groundCombat(bystander), reference, 'the bystander\'s combat');
  assert.deepEqual(await groundCombat(await createSession({ seed: 4242 })), reference, 'a new session\'s combat');
  t.diagnostic(`${made} calls, ${threw} of them thrown, over ${sessions} sessions`);
  console.log(`hostile calls: ${made} (${threw} thrown), ${sessions} sessions, seed ${runSeed}`);
});
