// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The example's output for one fixed case per tab, a stop and the chances.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { packageFile } from './support/package.mjs';

// The example as the package holds it, loading the package beside it.
const example = packageFile('examples/resolve.mjs');

// [case, arguments, what it prints]
const cases = [
  ["turn", "turn --seed 3 --press rollInitiative --press rollWeatherFlight --press rollReinforcements",
    "Turn\n" +
    "turnLog:\n" +
    "  > Allies (dr: 5)\n" +
    "  > Axis (dr: 9)\n" +
    "  > Axis win Initiative!\n" +
    "  > Weather/Flight Roll: 34 (dr: 34)\n" +
    "  > Reinforcement Roll: 11 (dr: 11)\n" +
    "Dice: 1 0 2 2 1 2\n"],
  ["ground", "ground --seed 12345 --attacker-factors 9 --attacker-rating 6 --defender-factors 4 --defender-rating 2 --terrain Close --overrun",
    "Ground: attacker 9 CF, AR 6; defender 4 CF, AR 2, hedgehog 0; Close; overrun\n" +
    "terrain: Close\n" +
    "surprise: Up 1 Column (good)\n" +
    "attackerResult: Option 1  (bad)\n" +
    "defenderResult: Lose 1 Option 1  (bad)\n" +
    "surpriseRoll: 5/9\n" +
    "odds: 2:1\n" +
    "column: 5/6\n" +
    "combatRoll: 8/12\n" +
    "Dice: 1 1 1 2 0 0\n"],
  ["barrage", "barrage --seed 5 --barrage-target Supply --set lbColumns=#2",
    "Barrage: Artillery at Supply, 5 points; 0 to 5 Points, Open; no hedgehog\n" +
    "barrageTarget: Supply\n" +
    "barrageColumns: 5-8       1T\n" +
    "barrageResult: no effect (good)\n" +
    "barrageColumn: 5/5\n" +
    "barrageRoll: 1\n" +
    "Dice: 1 0 0 0 0 0\n"],
  ["air", "air --seed 7 --hqs 2 --air-base #3 --planes 3 --press resolveAtA --press resolveFlak",
    "Air: AtA 4 against 4; flak 3 pts, 3 planes\n" +
    "ataDice: AtA DR: 8 / Hit dr: 2\n" +
    "ataResult: Attacker & Defender Abort\n" +
    "airBase: Level 2\n" +
    "flakPoints: 3 pts\n" +
    "flakPlanes:\n" +
    "  1. OK\n" +
    "  2. Abort\n" +
    "  3. OK\n" +
    "flakDice: Flak DR: 6 / Hit dr : 2\n" +
    "Dice: 1 4 0 0 1 1\n"],
  ["misc", "misc --seed 9 --five-plus-steps --press attritionAr2 --press airDrop",
    "Misc.: 5+ steps; no Advance / Self; Paradrop, Friendly Clear, no Allied, no Soviet\n" +
    "miscLog:\n" +
    "  > 4 Steps Lost to Attrition. (dr: 8)\n" +
    "  > Paradrop Success (dr: 12)\n" +
    "Dice: 0 1 1 0 0 2\n"],
  ["stats", "stats --seed 4 --press rollReinforcements --press rollWeatherFlight",
    "Stats\n" +
    "diceCounts:\n" +
    "  1 : 1 : 25.0%\n" +
    "  2 : 1 : 25.0%\n" +
    "  3 : 2 : 50.0%\n" +
    "  4 : 0 : 0.0%\n" +
    "  5 : 0 : 0.0%\n" +
    "  6 : 0 : 0.0%\n" +
    "  Total Rolls : 4\n" +
    "Dice: 1 1 2 0 0 0\n"],
  ["a stop", "ground --attacker-factors 12a --defender-factors 4",
    "Ground: attacker 12a CF, AR 3; defender 4 CF, AR 3, hedgehog 0; Open; no overrun\n" +
    "Error: '12a' is not a valid floating point value.\n" +
    "surprise: \n" +
    "attackerResult: \n" +
    "defenderResult: \n" +
    "surpriseRoll: \n" +
    "odds: \n" +
    "column: \n" +
    "combatRoll: \n" +
    "Dice: 0 0 0 0 0 0\n"],
  ["chances", "barrage --barrage-target Supply --chances",
    "Barrage: Artillery at Supply, 13 points; 0 to 5 Points, Open; no hedgehog\n" +
    "Barrage: Column\t13/13\n" +
    "Barrage: 5%\t33.3%\t1/3\n" +
    "Barrage: 10%\t33.3%\t1/3\n" +
    "Barrage: 15%\t16.7%\t1/6\n" +
    "Barrage: 20%\t16.7%\t1/6\n"],
];

for (const [name, args, printed] of cases) {
  test(`resolve.mjs: ${name}`, () => {
    assert.equal(execFileSync(process.execPath, [example, ...args.split(' ')], { encoding: 'utf8' }), printed);
  });
}

test('resolve.mjs: a mistaken argument is one line and exit status 2', () => {
  for (const [args, said] of [
    [['naval'], 'the first argument is a tab'],
    [['ground', '--bogus', '1'], 'unknown option --bogus'],
    [['ground', '--seed', 'abc'], '--seed takes a whole number from 0 to 4294967295, not "abc"'],
    [['ground', '--seed', '4294967296'], '--seed takes a whole number'],
    [['ground', '--set', 'tNoSuch=1'], 'no control is named "tNoSuch"'],
    [['ground', '--set', 'cbOverrun=yes'], 'cbOverrun is a check box: it takes true or false, not "yes"'],
    [['ground', '--decimal', ';'], 'decimalSeparator is "." or ","'],
    [['air', '--set', 'tQtyCAP=2'], 'tQtyCAP is disabled now'],
  ]) {
    const run = spawnSync(process.execPath, [example, ...args], { encoding: 'utf8' });
    assert.equal(run.status, 2, args.join(' '));
    assert.equal(run.stdout, '');
    assert.equal(run.stderr.split('\n').filter(Boolean).length, 1, run.stderr);
    assert.ok(run.stderr.startsWith(`resolve.mjs: ${said}`), run.stderr);
  }
});
