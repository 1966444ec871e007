// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Start-up, the Turn log and the Misc. log with known dice: the lines the
// window writes, the newest one marked, Enter where it presses and where
// it does nothing.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { type Harness, startHarness } from './support/browser.js';
import { linesOf, showTab, textOf, totalRolls } from './support/page.js';

let harness: Harness;
before(async () => (harness = await startHarness()));
after(() => harness.close());

describe('start-up and Turn', () => {
  test('start-up shows Turn with the focus on the tabs; Enter there rolls initiative', async () => {
    const page = await harness.open({ dice: [3, 4, 5, 1] });
    assert.equal(await page.title(), 'Talvex Aide v1.30');
    assert.equal(await page.locator('#banner').textContent(), 'Talvex V.3.0 Combat Aide');
    assert.equal(await page.getAttribute('#tab-turn', 'aria-selected'), 'true');
    assert.ok(await page.isVisible('#TabSheet6'));
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'tab-turn');
    assert.deepEqual(await linesOf(page, 'tTurnResult'), []);
    assert.equal(await textOf(page, 'cbAirDropType'), 'Paradrop, Friendly Clear');
    await page.keyboard.press('Enter');
    assert.deepEqual(await linesOf(page, 'tTurnResult'), ['> Allies (dr: 7)', '> Axis (dr: 6)', '> Allies win Initiative!']);
    assert.deepEqual(
      await page.$$eval('#tTurnResult > li', (lines) => lines.map((l) => l.getAttribute('aria-selected'))),
      ['false', 'false', 'true'],
    );
    await showTab(page, 'Stats');
    assert.equal(await totalRolls(page), 'Total Rolls : 4');
  });

  test('the Stats tab starts at "Total Rolls : 0"', async () => {
    const page = await harness.open();
    await showTab(page, 'Stats');
    assert.equal(await totalRolls(page), 'Total Rolls : 0');
  });
});

describe('Misc.', () => {
  // button, boxes ticked, air-drop type, faces, line
  for (const [button, ticks, airDrop, faces, line] of [
    ['bAirUnitReduction', [], 0, [5], '> Reduce Air Unit (dr: 5)'],
    ['bActAirUnit', ['cbSelfInflicted'], 0, [1, 1], '> Reduce Air Unit (dr: 4)'],
    ['bInactAirUnit', ['cbSelfInflicted'], 0, [3, 3], '> No Effect on Air Unit (dr: 8)'],
    ['bAirDrop', ['cbAirDropAllied', 'cbAirDropSoviet'], 0, [1, 1], '> Paradrop Failed (dr: 0)'],
    ['bAirDrop', ['cbAirDropSoviet'], 1, [4, 3], '> Paradrop Success (dr: 6)'],
    ['bAirDrop', ['cbAirDropAllied'], 7, [3, 3], '> Glider Failed (dr: 5)'],
  ] as const) {
    test(`${button} with ${ticks.join(', ') || 'no box'} writes ${line}`, async () => {
      const page = await harness.open({ dice: [...faces] });
      await showTab(page, 'Misc.');
      for (const box of ticks) await page.check(`#${box}`);
      await page.selectOption('#cbAirDropType', { index: airDrop });
      await page.click(`#${button}`);
      assert.deepEqual(await linesOf(page, 'tMiscResult'), [line]);
    });
  }

  test('"Show Dice" unticked drops the roll from the line', async () => {
    const page = await harness.open({ dice: [1, 2, 1, 1] });
    await showTab(page, 'Misc.');
    await page.uncheck('#cbShowDice');
    await page.click('#bCaptureTrucks');
    await page.check('#cbAirDropAllied');
    await page.check('#cbAirDropSoviet');
    await page.click('#bAirDrop');
    assert.deepEqual(await linesOf(page, 'tMiscResult'), [
      '> None of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes.',
      '> Paradrop Failed',
    ]);
    // On screen as written: both spaces after "Captured.", not one.
    assert.match(await page.locator('#tMiscResult > li').first().innerText(), /Captured\.  The/);
    await page.keyboard.press('F2');
    assert.match(await page.locator('#chancesPanel th[scope=row]', { hasText: 'None of Trucks' }).innerText(), /Captured\.  The/);
  });

  test('Enter does nothing off a button; on a focused button it presses it', async () => {
    const page = await harness.open({ dice: [6, 6] });
    await showTab(page, 'Misc.');
    for (const id of ['cb5OOS', 'cbShowDice', 'cbAirDropType']) {
      await page.locator(`#${id}`).focus();
      await page.keyboard.press('Enter');
    }
    assert.deepEqual(await linesOf(page, 'tMiscResult'), []);
    assert.equal(await page.isChecked('#cb5OOS'), false);
    await page.locator('#Button5').focus();
    await page.keyboard.press('Enter');
    assert.deepEqual(await linesOf(page, 'tMiscResult'), ['> 4 Steps Lost to Attrition. (dr: 12)']);
  });
});
