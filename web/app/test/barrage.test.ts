// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Barrage tab: each list and box reaching the result, the panels each
// target shows, the column list, with known dice.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { Page } from 'playwright-core';
import { type Harness, startHarness } from './support/browser.js';
import { showTab, textOf, toneOf, totalRolls, typeInto } from './support/page.js';

let harness: Harness;
before(async () => (harness = await startHarness()));
after(() => harness.close());

async function barrageWith(dice: number[]): Promise<Page> {
  const page = await harness.open({ dice });
  await showTab(page, 'Barrage');
  return page;
}

const pick = (page: Page, id: string, position: number) => page.selectOption(`#${id}`, { index: position });

const fields = async (page: Page) =>
  [await textOf(page, 'tUBDefenderResult'), await textOf(page, 'tUBColumn'), await textOf(page, 'tBarrageDR')].join(' | ');

describe('Barrage', () => {
  // name, faces, attacker, target, RE, terrain, hedgehog, strategic move, spotter, points, result, red, columns, dice
  const unitCases = [
    ['reset defaults', [4, 4, 3], 0, 0, 1, 0, 0, false, true, '8', 'DG', true, '8/8', '8/3'],
    ['points: 7.9 is column 4', [4, 4, 1], 0, 0, 1, 0, 0, false, true, '7.9', 'no effect', false, '5/5', '8/1'],
    ['hedgehog list', [4, 4, 4], 0, 0, 1, 0, 2, false, true, '25', 'DG', true, '25/17', '8/4'],
    ['strategic move box', [4, 5, 4], 0, 0, 1, 0, 0, true, true, '8', 'Lose 1 Step, DG', true, '8/25', '9/4'],
    ['spotter box', [4, 4, 6], 0, 0, 1, 0, 0, false, false, '41', 'DG', true, '41/17', '8/6'],
    ['attacker list: ship', [6, 6, 1], 1, 0, 5, 0, 0, false, false, '117', 'Lose 2 Steps, DG', true, '117/117', '12/1'],
    ['target list: ship', [4, 4, 4], 0, 1, 1, 0, 0, false, false, '41', 'Lose 1 Step, DG', true, '41/17', '8/4'],
  ] as const;
  for (const [name, faces, attacker, target, re, terrain, hog, strat, spotter, points, result, red, columns, dice] of unitCases) {
    test(`against units and ships: ${name}`, async () => {
      const page = await barrageWith([...faces]);
      await pick(page, 'cbAttType', attacker);
      // The spotter box is on the ground unit's panel, which a ship target hides: set first.
      if (await page.isEnabled('#cbSpotter')) await page.setChecked('#cbSpotter', spotter);
      assert.equal(await page.isChecked('#cbSpotter'), spotter);
      if (target !== 0) await pick(page, 'cbDefType', target);
      if (target === 0) {
        await pick(page, 'cbDefRE', re);
        await pick(page, 'cbDefTerrain', terrain);
        await pick(page, 'cbDefHog', hog);
        await page.setChecked('#cbDefStratMode', strat);
      }
      await typeInto(page, 'tBarragePoints', points);
      await page.click('#bResolveBarrage');
      assert.equal(await fields(page), `${result} | ${columns} | ${dice}`);
      assert.equal(await toneOf(page, 'tUBDefenderResult'), red ? 'bad' : 'good');
      await showTab(page, 'Stats');
      assert.equal(await totalRolls(page), 'Total Rolls : 3');
    });
  }

  // name, target, roll, supply points, terrain, hedgehog, facility, points, fields, red
  const oneDieCases = [
    ['supply points list', 2, 6, 2, 0, false, 0, '13', '30% | 13/49 | 6', true],
    ['supply terrain and hedgehog', 2, 1, 2, 3, true, 0, '13', 'no effect | 13/5 | 1', false],
    ['facility list: port', 3, 5, 0, 0, false, 1, '21', '2 Hits | 21 | 5', true],
  ] as const;
  for (const [name, target, roll, supply, terrain, hog, facility, points, shown, red] of oneDieCases) {
    test(`against supply and facilities: ${name}`, async () => {
      const page = await barrageWith([roll]);
      await pick(page, 'cbDefType', target);
      if (target === 2) {
        assert.ok(await page.isVisible('#pnlSupplyBarrage'));
        assert.ok(await page.isHidden('#pnlUnitBarrage'));
        await pick(page, 'cbDefSupplyPoints', supply);
        await pick(page, 'cbSupplyTerrain', terrain);
        await page.setChecked('#cbSupplyHog', hog);
      } else {
        assert.ok(await page.isVisible('#pnlInstallationBarrage'));
        await pick(page, 'cbFacility', facility);
      }
      await typeInto(page, 'tBarragePoints', points);
      await page.click('#bResolveBarrage');
      assert.equal(await fields(page), shown);
      assert.equal(await toneOf(page, 'tUBDefenderResult'), red ? 'bad' : 'good');
    });
  }

  test('a line picked in the column list sets the points; keys move the pick', async () => {
    const page = await barrageWith([4, 4, 1]);
    const lines = page.locator('#lbColumns > li');
    assert.ok((await lines.count()) > 10);
    await lines.nth(4).click();
    assert.equal(await lines.nth(4).getAttribute('aria-selected'), 'true');
    const picked = await textOf(page, 'tBarragePoints');
    await page.click('#bResolveBarrage');
    assert.equal((await textOf(page, 'tUBColumn')).split('/')[0], picked);
    await page.locator('#lbColumns').focus();
    await page.keyboard.press('ArrowDown');
    assert.equal(await lines.nth(5).getAttribute('aria-selected'), 'true');
    assert.notEqual(await textOf(page, 'tBarragePoints'), picked);
  });

  test('the ship panel shows "No Modifiers"; a ship attacker clears and locks the spotter', async () => {
    const page = await barrageWith([4, 4, 1]);
    await pick(page, 'cbDefType', 1);
    assert.equal((await page.locator('#pnlShipBarrage').innerText()).trim(), 'No Modifiers');
    await pick(page, 'cbAttType', 1);
    assert.equal(await page.isChecked('#cbSpotter'), false);
    assert.equal(await page.isEnabled('#cbSpotter'), false);
    await pick(page, 'cbAttType', 3);
    assert.equal(await page.isChecked('#cbSpotter'), true);
  });
});
