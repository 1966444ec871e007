// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// How the page looks: no horizontal scrolling at a phone's 320 pixels,
// touch targets of 24 pixels, colours that follow the dark scheme with
// 4.5:1 contrast, and no violation axe-core finds on any tab, light or
// dark, with the Chances panel, the error box, and Keys and About open.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { axeViolations } from './support/axe.js';
import { type Harness, startHarness } from './support/browser.js';
import { colourOf, contrast, errorMessages, showTab, typeInto } from './support/page.js';

const CAPTIONS = ['Turn', 'Ground', 'Barrage', 'Air', 'Misc.', 'Stats'];

let harness: Harness;
before(async () => (harness = await startHarness()));
after(() => harness.close());

describe('look', () => {
  test('at 320 pixels no tab scrolls sideways, and every control is at least 24 pixels', async () => {
    const page = await harness.open({ viewport: { width: 320, height: 640 } });
    for (const caption of CAPTIONS) {
      await showTab(page, caption);
      await page.keyboard.press('F2');
      const [scroll, client] = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
      assert.ok(scroll <= client, `${caption}: ${scroll} > ${client}`);
      const small = await page.$$eval('button, select, input, [role=tab]', (controls) =>
        controls
          .filter((c) => (c as HTMLElement).checkVisibility())
          .map((c) => [c.id || c.textContent, c.getBoundingClientRect()] as const)
          .filter(([, box]) => box.width < 24 || box.height < 24)
          .map(([name]) => name),
      );
      assert.deepEqual(small, [], caption);
      // The Chances panel covers the tabs here: closed to reach the next.
      await page.keyboard.press('Escape');
    }
  });

  test('the dark scheme changes the colours, each result readable at 4.5:1', async () => {
    const shown: Record<string, number[][]> = {};
    for (const colorScheme of ['light', 'dark'] as const) {
      // Surprise 10: green; flak points fuchsia.
      const page = await harness.open({ colorScheme, dice: [4, 6, 1, 3, 4] });
      await showTab(page, 'Ground');
      await page.click('#bResolveCombat');
      const surprise = [await colourOf(page, 'tSurpriseResult', 'color'), await colourOf(page, 'tSurpriseResult', 'background-color')];
      const odds = [await colourOf(page, 'tCombatOdds', 'color'), await colourOf(page, 'tCombatOdds', 'background-color')];
      await showTab(page, 'Air');
      const points = [await colourOf(page, 'lblFlakPoints', 'color'), await colourOf(page, 'Panel12', 'background-color')];
      const body = await colourOf(page, 'pnlBottom', 'color');
      for (const [name, [text, back]] of Object.entries({ surprise, odds, points }))
        assert.ok(contrast(text, back) >= 4.5, `${colorScheme} ${name}: ${contrast(text, back).toFixed(2)}`);
      shown[colorScheme] = [body, odds[1]];
    }
    assert.notDeepEqual(shown.light[0], shown.dark[0]);
    assert.notDeepEqual(shown.light[1], shown.dark[1]);
  });

  for (const colorScheme of ['light', 'dark'] as const) {
    test(`axe finds no violation on any tab, ${colorScheme}, with the panels and dialogs open`, async () => {
      const page = await harness.open({ colorScheme, dice: [4, 6, 1, 3, 4, 2, 2, 2] });
      const found: string[] = [];
      await page.keyboard.press('F2');
      for (const caption of CAPTIONS) {
        await showTab(page, caption);
        if (caption === 'Ground') await page.click('#bResolveCombat');
        if (caption === 'Turn') await page.click('#bInitiative');
        found.push(...(await axeViolations(page)).map((v) => `${caption}: ${v}`));
      }
      await showTab(page, 'Ground');
      await typeInto(page, 'tAttAR', 'x');
      await page.click('#bResolveCombat');
      found.push(...(await axeViolations(page)).map((v) => `error box: ${v}`));
      await errorMessages(page);
      await page.keyboard.press('F1');
      found.push(...(await axeViolations(page)).map((v) => `Keys and About: ${v}`));
      assert.deepEqual(found, []);
    });
  }
});
