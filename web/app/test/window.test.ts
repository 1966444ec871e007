// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The window's keys, the error box, the Chances panel, Keys and About.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { type Harness, startHarness } from './support/browser.js';
import { showTab, textOf, typeInto } from './support/page.js';

let harness: Harness;
before(async () => (harness = await startHarness()));
after(() => harness.close());

const shownTab = (page: import('playwright-core').Page) => page.$eval('[role=tab][aria-selected=true]', (tab) => tab.textContent);

describe('window keys', () => {
  test('Alt+Page Down / Up cycle the tabs with wrap-around, from a field too', async () => {
    const page = await harness.open();
    await page.keyboard.press('Alt+PageUp');
    assert.equal(await shownTab(page), 'Stats');
    await page.keyboard.press('Alt+PageDown');
    await page.keyboard.press('Alt+PageDown');
    assert.equal(await shownTab(page), 'Ground');
    await page.locator('#tAttCF').focus();
    await page.keyboard.press('Alt+PageDown');
    assert.equal(await shownTab(page), 'Barrage');
    assert.equal(await textOf(page, 'tAttCF'), '1'); // nothing typed
  });

  test('the tab list: arrows, Home and End move and show; only the shown tab is a Tab stop', async () => {
    const page = await harness.open();
    await page.keyboard.press('ArrowLeft');
    assert.equal(await shownTab(page), 'Stats');
    await page.keyboard.press('Home');
    assert.equal(await shownTab(page), 'Turn');
    await page.keyboard.press('End');
    assert.equal(await shownTab(page), 'Stats');
    await page.keyboard.press('ArrowRight');
    assert.equal(await shownTab(page), 'Turn');
    assert.deepEqual(await page.$$eval('[role=tab]', (tabs) => tabs.map((t) => (t as HTMLElement).tabIndex)), [0, -1, -1, -1, -1, -1]);
    assert.equal(await page.getAttribute('#tab-turn', 'aria-controls'), 'TabSheet6');
  });

  test('Enter on the Barrage tab resolves; on Air it does nothing', async () => {
    const page = await harness.open({ dice: [4, 4, 3] });
    await showTab(page, 'Barrage');
    await page.locator('#tBarragePoints').focus();
    await page.keyboard.press('Enter');
    assert.equal(await textOf(page, 'tUBDefenderResult'), 'DG');
    await showTab(page, 'Air');
    await page.locator('#tAttAtA').focus();
    await page.keyboard.press('Enter');
    assert.equal(await textOf(page, 'tAtAResult'), '');
  });
});

describe('error box', () => {
  for (const key of ['Enter', 'Escape']) {
    test(`shows the message titled "Talvex Aide"; ${key} closes it and the focus goes back`, async () => {
      const page = await harness.open();
      await showTab(page, 'Ground');
      await typeInto(page, 'tAttCF', '12a');
      await page.locator('#tAttCF').focus();
      await page.keyboard.press('Enter');
      assert.equal(await page.isVisible('#errorBox'), true);
      assert.equal(await page.textContent('#errorTitle'), 'Talvex Aide');
      assert.equal(await page.textContent('#errorMessage'), "'12a' is not a valid floating point value.");
      assert.equal(await page.getAttribute('#errorBox', 'role'), 'alertdialog');
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'errorOk');
      await page.keyboard.press(key);
      assert.equal(await page.isVisible('#errorBox'), false);
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'tAttCF');
      assert.equal(await textOf(page, 'tAttCF'), '12a'); // nothing changed or cleared
    });
  }
});

describe('Copy Results', () => {
  // The window's own cases (its test of Copy Results), with the same dice: the same text.
  const cases: [string, number[], string[], string][] = [
    ['Ground', [5, 5, 2, 2, 3], ['bResolveCombat'],
      'Ground: attacker 1 CF, AR 3; defender 1 CF, AR 3, hedgehog 0; Open; no overrun\n' +
      'Surprise: Up 2 Columns\nAttacker: Lose 1\nDefender: Option 1\nSurprise DR (Original/Modified): 10/10\n' +
      'Combat Odds: 1:1\nColumn (Original/Final): 5/7\nCombat DR (Original/Modified): 5/5'],
    ['Barrage', [4, 4, 1], ['bResolveBarrage'],
      'Barrage: Artillery at Ground Unit, 8 points; 1.1 to 3 RE\'s, Open, hedgehog None; no strategic move; spotter\n' +
      'Barrage Result: DG\nColumn (Original/Final): 8/8\nBarrage DR / Kicker: 8/1'],
    ['Air', [4, 4, 6, 2, 3, 1], ['bResolveAtA', 'bFlak'],
      'Air: AtA 4 against 4; flak 0 pts, 1 plane\nAir to Air Dice: AtA DR: 8 / Hit dr: 6\n' +
      'Air to Air Result: Attacker & Defender Hit & Abort\nFlak Points: 0 pts\nPlanes (Top to Bottom):\n1. OK\n' +
      'Flak Dice: Flak DR: 5 / Hit dr : 1'],
    ['Misc.', [3, 4], ['Button3'],
      'Misc.: no 5+ steps; no Advance / Self; Paradrop, Friendly Clear, no Allied, no Soviet\n> 2 Steps Lost to Attrition. (dr: 7)'],
    ['Turn', [3, 4, 5, 1], ['bInitiative'], 'Turn\n> Allies (dr: 7)\n> Axis (dr: 6)\n> Allies win Initiative!'],
  ];
  for (const [tab, dice, buttons, expected] of cases) {
    test(`on ${tab}: the inputs, then each result as the window copies it, and it says so`, async () => {
      const page = await harness.open({ dice });
      await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
      await showTab(page, tab);
      const copy = page.locator('.copy-results:visible');
      assert.equal(await copy.isDisabled(), tab !== 'Air', 'nothing to copy yet, but the flak total');
      for (const button of buttons) await page.click(`#${button}`);
      await copy.click();
      await page.locator('.copied:visible', { hasText: 'Copied' }).waitFor();
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), expected);
    });
  }
});

describe('Chances and Keys and About', () => {
  test('F2 opens Chances for the shown tab; it follows every keystroke and tab; Copy copies its text and says so', async () => {
    const page = await harness.open();
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await showTab(page, 'Ground');
    await page.locator('#tAttCF').focus();
    await page.keyboard.press('F2');
    assert.equal(await page.isVisible('#chancesPanel'), true);
    assert.equal(await page.textContent('#chancesTitle'), 'Chances: Ground');
    const before = await page.textContent('#chancesHeading');
    await typeInto(page, 'tAttCF', '9');
    const after = await page.textContent('#chancesHeading');
    assert.notEqual(after, before);
    assert.ok(after!.includes('9'), after!);
    assert.ok((await page.locator('#chancesSections h3').count()) > 0);
    await page.click('#chancesCopy');
    // It says so, in a status the screen reader reads too.
    await page.locator('#chancesCopied[role=status]', { hasText: 'Copied' }).waitFor();
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.ok(copied.startsWith(`${after}\n`), copied);
    assert.match(copied, /\t\d+(\.\d)?%\t\d+\/\d+\n/);
    await page.keyboard.press('Alt+PageDown');
    assert.equal(await page.textContent('#chancesTitle'), 'Chances: Barrage');
    await page.locator('#chancesCopy').focus();
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#chancesPanel'), false);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'bChances');
  });

  test('F1 opens Keys and About: the keys, the version, the licence', async () => {
    const page = await harness.open();
    await page.keyboard.press('F1');
    assert.equal(await page.isVisible('#keysAbout'), true);
    const keys = await page.$$eval('#keysList dt', (terms) => terms.map((t) => t.textContent));
    for (const key of ['Enter', 'Alt+Page Down / Alt+Page Up', 'F1', 'F2', 'Esc']) assert.ok(keys.includes(key), key);
    assert.equal(await page.textContent('#aboutVersion'), 'Version 1.30 (1.3.0.0)');
    assert.match((await page.textContent('#aboutLicence'))!, /^MIT License/);
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#keysAbout'), false);
    await page.click('#bKeysAbout');
    assert.equal(await page.isVisible('#keysAbout'), true);
  });
});
