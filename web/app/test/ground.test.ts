// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Ground tab driven by clicks and keys with known dice: the window's
// texts, colours, tab order, select on click, Enter, and what a screen
// reader hears of the results.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { Page } from 'playwright-core';
import { type Harness, startHarness } from './support/browser.js';
import { errorMessages, linesOf, showTab, textOf, toneOf, totalRolls, typeInto } from './support/page.js';

let harness: Harness;
before(async () => (harness = await startHarness()));
after(() => harness.close());

const FIELDS = ['tSurpriseResult', 'tAttackerResult', 'tDefenderResult', 'tSurpriseDR', 'tCombatOdds', 'tColumn', 'tCombatDR'];
// No surprise (7 with the default ratings), shift die 1, combat roll 7.
const QUIET = [3, 4, 1, 3, 4];

async function groundWith(dice: number[] = QUIET): Promise<Page> {
  const page = await harness.open({ dice });
  await showTab(page, 'Ground');
  return page;
}

describe('Ground', () => {
  test('starts at the reset defaults, with the hints, items and captions of the window', async () => {
    const page = await groundWith();
    for (const [id, text] of [['tAttCF', '1'], ['tDefCF', '1'], ['tAttAR', '3'], ['tDefAR', '3'], ['tDefHog', '0'], ['cbTerrain', 'Open']])
      assert.equal(await textOf(page, id), text, id);
    assert.equal(await page.isChecked('#cbOverrun'), false);
    for (const id of FIELDS) assert.equal(await textOf(page, id), '', id);
    assert.deepEqual(await page.$$eval('#cbTerrain option', (o) => o.map((x) => x.textContent)), ['Open', 'Close', 'Very Close', 'Extr. Close']);
    assert.equal(await page.getAttribute('#tAttCF', 'title'), 'Modified Attack Factors.  Apply terrain, DG, supply effects to Attack strength.');
    assert.equal(await page.getAttribute('#tDefHog', 'title'), 'Hedge Hog Level.  (0 is None)');
    assert.equal(await page.getAttribute('#tColumn', 'title'), 'Ordinal Column');
    // Labels name their controls; the spinners name their edits.
    await page.locator('#TabSheet1').getByLabel('Terrain', { exact: true }).selectOption('Close');
    assert.equal(await textOf(page, 'cbTerrain'), 'Close');
    assert.equal(await page.locator('#udDefHog button').first().getAttribute('aria-label'), 'Increase Hedge Hog');
  });

  test('the Tab key visits the inputs in the window order', async () => {
    const page = await groundWith();
    await page.locator('#tAttCF').focus();
    const visited = [await page.evaluate(() => document.activeElement!.id)];
    for (let i = 0; i < 8; ++i) {
      await page.keyboard.press('Tab');
      visited.push(await page.evaluate(() => document.activeElement!.id));
    }
    assert.deepEqual(visited, ['tAttCF', 'tAttAR', 'cbOverrun', 'tDefCF', 'tDefAR', 'cbTerrain', 'tDefHog', 'bResolveCombat', 'bResetGroundCombat']);
    // A field reached by Tab has its text selected.
    await page.locator('#tAttCF').focus();
    await page.locator('#tAttCF').fill('12');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Tab');
    assert.deepEqual(await page.evaluate(() => [document.activeElement!.id, (document.activeElement as HTMLInputElement).selectionStart, (document.activeElement as HTMLInputElement).selectionEnd]), ['tAttCF', 0, 2]);
  });

  for (const [name, attacker, defender, terrain, odds, column] of [
    ['factors: 3 against 2', '3', '2', 'Open', '2:1', '6/6'],
    ['factors: 2 against 3', '2', '3', 'Open', '1:2', '4/4'],
    ['terrain list: Very Close', '2', '1', 'Very Close', '2:1', '4/4'],
  ]) {
    test(`factors and terrain reach the odds (${name})`, async () => {
      const page = await groundWith();
      await typeInto(page, 'tAttCF', attacker);
      await typeInto(page, 'tDefCF', defender);
      await page.selectOption('#cbTerrain', terrain);
      await page.click('#bResolveCombat');
      assert.equal(await textOf(page, 'tSurpriseResult'), 'none');
      assert.equal(await textOf(page, 'tCombatOdds'), odds);
      assert.equal(await textOf(page, 'tColumn'), column);
    });
  }

  for (const [name, dice, overrun, roll, surprise, tone, column] of [
    ['10: attacker', [4, 6, 1, 3, 4], false, '10/10', 'Up 1 Column', 'good', '5/6'],
    ['9: none', [4, 5, 4, 3, 4], false, '9/9', 'none', 'neutral', '5/5'],
    ['9 with the overrun box', [4, 5, 4, 3, 4], true, '9/9', 'Up 4 Columns', 'good', '5/9'],
    ['6 with the overrun box', [3, 3, 4, 3, 4], true, '6/6', 'Down 4 Columns', 'bad', '5/1'],
  ] as const) {
    test(`surprise bands: ${name}`, async () => {
      const page = await groundWith([...dice]);
      if (overrun) await page.click('#cbOverrun');
      await page.click('#bResolveCombat');
      assert.equal(await textOf(page, 'tSurpriseDR'), roll);
      assert.equal(await textOf(page, 'tSurpriseResult'), surprise);
      assert.equal(await toneOf(page, 'tSurpriseResult'), tone);
      assert.equal(await textOf(page, 'tColumn'), column);
      await showTab(page, 'Stats');
      assert.equal(await totalRolls(page), 'Total Rolls : 5'); // the shift die is always rolled
    });
  }

  test('ratings far outside the spinners are used as typed', async () => {
    const page = await groundWith();
    await typeInto(page, 'tAttAR', '2147483647');
    await typeInto(page, 'tDefAR', '-2147483648');
    await page.click('#bResolveCombat');
    assert.equal(await textOf(page, 'tSurpriseDR'), '7/4294967302');
    assert.equal(await textOf(page, 'tCombatDR'), '7/4294967302');
    assert.equal(await textOf(page, 'tColumn'), '5/6');
    assert.equal(await textOf(page, 'tAttackerResult'), 'Exploit 3');
    assert.equal(await textOf(page, 'tDefenderResult'), 'Lose 2 Option 2 DG');
  });

  test('a cleared field stops the resolution with the error box, and nothing changes', async () => {
    const page = await groundWith();
    await typeInto(page, 'tAttAR', '');
    await page.click('#bResolveCombat');
    assert.deepEqual(await errorMessages(page), ["'' is not a valid integer value."]);
    for (const id of ['tCombatOdds', 'tColumn', 'tCombatDR']) assert.equal(await textOf(page, id), '', id);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'bResolveCombat'); // the focus is back
  });

  test('a click into the factors selects their first 20 characters, every click', async () => {
    const page = await groundWith();
    const selected = () => page.$eval('#tAttCF', (e) => [(e as HTMLInputElement).selectionStart, (e as HTMLInputElement).selectionEnd]);
    await typeInto(page, 'tAttCF', '12.5');
    await page.click('#tDefCF');
    await page.click('#tAttCF');
    assert.deepEqual(await selected(), [0, 4]);
    await typeInto(page, 'tAttCF', '1234567890123456789012345');
    for (let click = 0; click < 2; ++click) {
      await page.click('#tAttCF', { position: { x: 5, y: 5 } });
      assert.deepEqual(await selected(), [0, 20], `click ${click + 1}`);
    }
    // Keys typed the moment the click is over replace the selection, every one of them.
    await page.click('#tAttCF', { position: { x: 30, y: 5 } });
    await page.keyboard.type('12');
    assert.equal(await page.$eval('#tAttCF', (e) => (e as HTMLInputElement).value), '1212345');
  });

  test('Enter in a field resolves; a spinner steps its edit', async () => {
    const page = await groundWith();
    await page.click('#udAttAR button[aria-label^="Increase"]');
    assert.equal(await textOf(page, 'tAttAR'), '4');
    await page.locator('#tDefHog').focus();
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    assert.equal(await textOf(page, 'tDefHog'), '2');
    await page.locator('#tAttCF').focus();
    await page.keyboard.press('Enter');
    assert.equal(await textOf(page, 'tCombatOdds'), '1:1');
    assert.deepEqual(await linesOf(page, 'tTurnResult'), []);
  });

  test('a screen reader hears the results once, in the order they were written, without their trailing spaces', async () => {
    const page = await harness.open(); // the harness's own clock: surprise 6, combat roll 5
    await showTab(page, 'Ground');
    await page.click('#bResolveCombat');
    await page.waitForFunction(() => document.getElementById('announcer')!.textContent !== '');
    assert.equal(
      await textOf(page, 'announcer'),
      'Surprise DR (Original/Modified): 6/6. Surprise: none. Combat DR (Original/Modified): 5/5. Combat Odds: 1:1. ' +
        'Column (Original/Final): 5/5. Attacker: Lose 1 Option 1. Defender: Option 1',
    );
    // The announcer is the one voice: the fields are no live regions of their own.
    assert.deepEqual(await page.$$eval('output', (fields) => fields.filter((field) => field.getAttribute('aria-live') !== 'off').map((f) => f.id)), []);
  });
});
