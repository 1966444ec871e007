// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The module as a script uses it: run by plain Node, without any flag.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { rules } from './support/package.mjs';

const { ControlMisuse, SessionDisposed, TABS, createSession } = rules;

async function groundCombat(seed) {
  const session = await createSession({ seed });
  for (const [control, value] of [['tAttCF', '9'], ['tAttAR', '6'], ['tDefCF', '4'], ['tDefAR', '2'],
    ['cbTerrain', 'Close'], ['cbOverrun', true]])
    assert.deepEqual(session.set(control, value), { error: '', carriedOn: [] }, control);
  assert.deepEqual(session.press('bResolveCombat'), { error: '', carriedOn: [] });
  return session;
}

test('a seed gives the same rolls, and the results show by control name', async () => {
  const first = (await groundCombat(12345)).snapshot('ground');
  const again = (await groundCombat(12345)).snapshot('ground');
  assert.deepEqual(again, first);
  assert.equal(first.tab, 'ground');
  const { tSurpriseResult, tCombatOdds, cbTerrain, cbOverrun } = first.controls;
  assert.equal(tCombatOdds.text, '2:1');
  assert.equal(tCombatOdds.tone, 'cleared');
  assert.ok(['good', 'bad', 'neutral'].includes(tSurpriseResult.tone));
  assert.deepEqual([cbTerrain.position, cbTerrain.text], [1, 'Close']);
  assert.equal(cbOverrun.checked, true);
  // Surprise 2d6, a shift die where surprise falls, combat 2d6.
  const rolled = first.faces.reduce((a, b) => a + b, 0);
  assert.ok(rolled === 4 || rolled === 5, `${rolled} dice`);
});

test('values by kind: text, item position or caption, tick', async () => {
  const session = await createSession({ seed: 1 });
  session.set('cbDefType', 3);
  session.set('cbFacility', 'Port');
  session.set('cbDefType', 2);
  session.set('cbSupplyHog', true);
  const { controls } = session.snapshot('barrage');
  assert.equal(controls.cbDefType.text, 'Supply');
  assert.equal(controls.pnlSupplyBarrage.visible, true);
  assert.equal(controls.pnlUnitBarrage.visible, false);
  assert.equal(controls.cbFacility.position, 1);
  assert.equal(controls.cbSupplyHog.checked, true);
  assert.equal(session.tabOf('lbColumns'), 'barrage');
});

test('misuse throws; the player\'s errors come back as the error box\'s text', async () => {
  const session = await createSession({ seed: 1, decimalSeparator: ',' });
  for (const misuse of [
    () => session.set('tNoSuchField', '1'),
    () => session.set('tAttCF', true),
    () => session.set('cbOverrun', 'yes'),
    () => session.press('tAttCF'),
    () => session.snapshot('naval'),
  ])
    assert.throws(misuse, ControlMisuse);

  session.set('tAttCF', '2.5');
  assert.deepEqual(session.press('bResolveCombat'),
    { error: "'2.5' is not a valid floating point value.", carriedOn: [] });
  assert.deepEqual(session.faces(), [0, 0, 0, 0, 0, 0]);
  session.set('tAttCF', '2,5');
  assert.equal(session.press('bResolveCombat').error, '');

  // Counts the total cannot read: the reset sets each back to 0, carrying on
  // after the total's error while the other is still unread.
  assert.equal(session.set('tQtyHqs', 'x').error, "'x' is not a valid integer value.");
  assert.equal(session.set('tShipFlak', 'y').error, "'x' is not a valid integer value.");
  assert.deepEqual(session.press('bResetFlak'), { error: '', carriedOn: ["'y' is not a valid integer value."] });
  assert.equal(session.snapshot('air').controls.tShipFlak.text, '0');

  session.dispose();
  assert.throws(() => session.faces(), SessionDisposed);
  await assert.rejects(createSession({ seed: -1 }), RangeError);
});

test('every tab\'s chances are exact fractions that sum to one where exclusive', async () => {
  const session = await groundCombat(7);
  for (const tab of TABS) {
    const chances = session.chances(tab);
    assert.equal(chances.heading, session.heading(tab));
    assert.equal(session.chancesText(tab).split('\n')[0], chances.heading);
    assert.ok(chances.sections.length > 0, tab);
    for (const section of chances.sections) {
      const cells = section.kind === 'rows' ? section.rows : section.kind === 'table' ? section.cells.flat() : [];
      for (const { numerator, denominator, fraction, percent } of cells) {
        assert.equal(fraction, `${numerator}/${denominator}`);
        assert.ok(Math.abs(percent - (100 * numerator) / denominator) <= 0.05 + 1e-9, `${tab} ${section.title}`);
      }
      if (section.kind === 'rows' && section.exclusive && section.rows.length > 0) {
        // Exact sum of the fractions, in integers.
        let [num, den] = [0n, 1n];
        for (const row of section.rows) {
          num = num * BigInt(row.denominator) + BigInt(row.numerator) * den;
          den *= BigInt(row.denominator);
        }
        assert.equal(num, den, `${tab}: ${section.title}`);
      }
    }
  }
  const ground = session.chances('ground');
  const losses = ground.sections.find((s) => s.title === 'Losses');
  assert.deepEqual(losses.rows[0].fraction, '3365/3888');
  assert.equal(losses.rows[0].percent, 86.5);
});

test('a clock seeds the dice as the window starting at that time: milliseconds since midnight UTC', async () => {
  const at = Date.UTC(2026, 11, 17, 21, 10, 2, 345);
  const byClock = await createSession({ clock: at });
  const bySeed = await createSession({ seed: 76_202_345 });
  const nextDay = await createSession({ clock: at + 86_400_000 });
  for (const session of [byClock, bySeed, nextDay]) session.press('bInitiative');
  const log = (session) => session.snapshot('turn').controls.tTurnResult.lines;
  assert.deepEqual(log(byClock), log(bySeed));
  assert.deepEqual(log(nextDay), log(bySeed));
  await assert.rejects(createSession({ seed: 1, clock: at }), RangeError);
  await assert.rejects(createSession({}), RangeError);
});

test('a spinner steps its edit within its range, from the typed number or its last position', async () => {
  const session = await createSession({ seed: 1 });
  const text = (name) => session.snapshot(session.tabOf(name)).controls[name].text;
  assert.equal(session.editOf('udDefHog'), 'tDefHog');
  for (let i = 0; i < 6; ++i) session.step('udDefHog', 1);
  assert.equal(text('tDefHog'), '4'); // 0..4, never wrapping
  session.set('tDefHog', ' 2 ');
  session.step('udDefHog', -1);
  assert.equal(text('tDefHog'), '1');
  session.set('tDefHog', 'x');
  session.step('udDefHog', 1);
  assert.equal(text('tDefHog'), '2'); // from the last position, 1
  session.step('UpDown1', -1);
  assert.equal(text('tQtyPlanes'), '1'); // planes 1..4
  // A step runs the edit's change: the flak total follows.
  session.step('UpDown2', 1);
  assert.equal(session.snapshot('air').controls.lblFlakPoints.text, '1 pts');
  assert.throws(() => session.step('tAttCF', 1), ControlMisuse);
});
