// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// At the table on a phone (360x740, touch): a result in view after the tap
// that made it, the Chances panel where the player looks, targets for
// fingers with number pads and hints, the Chances headings over their figures at every width, the Tab
// key never kept inside a tab, and a reload that keeps the game.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { Page } from 'playwright-core';
import { type Harness, startHarness } from './support/browser.js';
import { linesOf, showTab, textOf, totalRolls, typeInto } from './support/page.js';

const PHONE = { viewport: { width: 360, height: 740 }, touch: true };
const CAPTIONS = ['Turn', 'Ground', 'Barrage', 'Air', 'Misc.', 'Stats'];

let harness: Harness;
before(async () => (harness = await startHarness()));
after(() => harness.close());

/** The controls among `ids` not wholly on the screen, below the bar stuck at its top unless they stand above it (in a dialog). */
const outOfView = (page: Page, ids: readonly string[], aboveTheBar = false) =>
  page.evaluate(([names, above]) => {
    const covered = above ? 0 : Math.max(0, document.querySelector('[role=tablist]')!.getBoundingClientRect().bottom);
    return names
      .map((name) => [name, document.getElementById(name)!.getBoundingClientRect()] as const)
      .filter(([, box]) => box.top < covered || box.bottom > window.innerHeight)
      .map(([name, box]) => `${name} at ${box.top}-${box.bottom} of ${covered}-${window.innerHeight}`);
  }, [ids, aboveTheBar] as const);

describe('on a phone', () => {
  // tab, button, the results it writes, whether the button fits on the screen with them
  for (const [tab, button, results, withButton] of [
    ['ground', 'bResolveCombat', ['tSurpriseResult', 'tAttackerResult', 'tDefenderResult', 'tSurpriseDR', 'tCombatOdds', 'tColumn', 'tCombatDR'], true],
    ['barrage', 'bResolveBarrage', ['tUBDefenderResult', 'tUBColumn', 'tBarrageDR'], true],
    // The log's newest line: the buttons above it take more than a screen.
    ['misc', 'bAirUnitReduction', ['tMiscResult-0'], false],
  ] as const) {
    test(`a tap on ${button} from the top of the page brings its results into view${withButton ? ', the button with them' : ''}`, async () => {
      const page = await harness.open({ ...PHONE, dice: [4, 6, 1, 3, 4] });
      await page.tap(`#tab-${tab}`);
      await page.evaluate(() => window.scrollTo(0, 0));
      await page.tap(`#${button}`);
      assert.notEqual(await textOf(page, results[0]), '');
      assert.deepEqual(await outOfView(page, withButton ? [...results, button] : results), []);
      // The tabs stay in view for the next tab.
      assert.ok(await page.$eval('#tab-turn', (tab) => tab.getBoundingClientRect().top >= 0));
    });
  }

  test('the tabs stand on one row at 320 pixels', async () => {
    const page = await harness.open({ viewport: { width: 320, height: 640 }, touch: true });
    const tops = await page.$$eval('[role=tab]', (tabs) => tabs.map((tab) => tab.getBoundingClientRect().top));
    assert.equal(new Set(tops).size, 1, `tops ${tops.join(', ')}`);
  });

  test('a tapped Chances covers the screen with the focus in it; Esc closes it and the focus goes back', async () => {
    const page = await harness.open(PHONE);
    await page.tap('#tab-ground');
    await page.tap('#bChances');
    const shown = await page.$eval('#chancesPanel', (panel) => {
      const box = panel.getBoundingClientRect();
      return { top: box.top, bottom: box.bottom, focused: panel.contains(document.activeElement) };
    });
    assert.deepEqual(shown, { top: 0, bottom: 740, focused: true });
    assert.equal(await textOf(page, 'chancesTitle'), 'Chances: Ground');
    await page.keyboard.press('Escape');
    assert.ok(await page.isHidden('#chancesPanel'));
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'bChances');
  });

  test('Esc closes the Chances panel wherever the focus is: F2 from the tabs on a desktop', async () => {
    const page = await harness.open();
    await page.keyboard.press('F2');
    assert.ok(await page.isVisible('#chancesPanel'));
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'tab-turn');
    await page.keyboard.press('Escape');
    assert.ok(await page.isHidden('#chancesPanel'));
  });

  test('Keys and About opens at its top, Close in view, and says what a tap does', async () => {
    const page = await harness.open(PHONE);
    await page.tap('#bKeysAbout');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'keysAboutClose');
    assert.deepEqual(await outOfView(page, ['keysTitle', 'keysAboutClose'], true), []);
    assert.match(await textOf(page, 'touchList'), /Tap a tab/);
  });

  test('on a coarse pointer every control is at least 44 by 44 pixels, and the resets stand apart from the resolves', async () => {
    const page = await harness.open(PHONE);
    const small: string[] = [];
    for (const caption of CAPTIONS) {
      await showTab(page, caption);
      small.push(
        ...(await page.$$eval('button, select, input, [role=tab], .pickable li', (controls) =>
          controls
            // A check box is tapped through its label.
            .map((control) => [control, control.matches('[type=checkbox]') ? control.closest('label')! : control] as const)
            .filter(([control]) => (control as HTMLElement).checkVisibility())
            .map(([control, target]) => [control.id || control.getAttribute('aria-label') || control.textContent, target.getBoundingClientRect()] as const)
            .filter(([, box]) => box.width < 44 || box.height < 44)
            .map(([name, box]) => `${name} ${box.width}x${box.height}`),
        )).map((name) => `${caption}: ${name}`),
      );
    }
    assert.deepEqual(small, []);
    for (const [caption, resolve, reset] of [
      ['Ground', 'bResolveCombat', 'bResetGroundCombat'],
      ['Barrage', 'bResolveBarrage', 'bResetBarrage'],
    ]) {
      await showTab(page, caption);
      const gap = await page.evaluate(
        ([a, b]) => document.getElementById(b)!.getBoundingClientRect().top - document.getElementById(a)!.getBoundingClientRect().bottom,
        [resolve, reset],
      );
      assert.ok(gap >= 32, `${caption}: ${gap} px between ${resolve} and ${reset}`);
    }
  });

  test('a field brings up a number pad, whole or decimal as it reads, and Enter says what it does', async () => {
    const page = await harness.open(PHONE);
    const fields = await page.$$eval('[role=tabpanel] input[type=text]', (edits) => (edits as HTMLInputElement[]).map((edit) => `${edit.id} ${edit.inputMode} ${edit.enterKeyHint}`));
    assert.equal(fields.length, 12);
    for (const expected of ['tAttCF decimal go', 'tAttAR numeric go', 'tBarragePoints decimal go', 'tQtyPlanes numeric done'])
      assert.ok(fields.includes(expected), `${expected} in ${fields.join(', ')}`);
  });

  test("a tapped field shows its hint under it, which touch shows as no tooltip", async () => {
    const page = await harness.open(PHONE);
    await page.tap('#tab-ground');
    assert.ok(await page.isHidden('#tAttCF-hint'));
    await page.tap('#tAttCF');
    assert.ok(await page.isVisible('#tAttCF-hint'));
    assert.match(await textOf(page, 'tAttCF-hint'), /^Modified Attack Factors\./);
    await page.tap('#tDefCF');
    assert.ok(await page.isHidden('#tAttCF-hint'));
  });

  for (const width of [360, 1280]) {
    test(`at ${width} pixels every Chances table's headings stand over their figures`, async () => {
      const page = await harness.open({ viewport: { width, height: 740 }, touch: width < 400 });
      const misplaced: string[] = [];
      for (const caption of CAPTIONS) {
        await showTab(page, caption);
        await page.keyboard.press('F2');
        misplaced.push(
          ...(await page.$$eval('#chancesSections table', (tables) =>
            tables.flatMap((table, t) => {
              const columns = (row: Element | null) =>
                [...(row?.children ?? [])].filter((cell) => (cell as HTMLElement).checkVisibility()).map((cell) => cell.getBoundingClientRect());
              const heads = columns(table.querySelector('thead tr'));
              const figures = columns(table.querySelector('tbody tr'));
              if (heads.length !== figures.length) return [`table ${t}: ${heads.length} headings over ${figures.length} columns`];
              return heads.flatMap((head, i) => (Math.abs(head.left - figures[i].left) > 1 || Math.abs(head.right - figures[i].right) > 1 ? [`table ${t} column ${i}`] : []));
            }),
          )).map((fault) => `${caption}: ${fault}`),
        );
        await page.keyboard.press('Escape');
      }
      assert.deepEqual(misplaced, []);
      // The tables are there to be checked.
      await showTab(page, 'Ground');
      await page.keyboard.press('F2');
      assert.ok((await page.locator('#chancesSections table').count()) >= 2);
    });
  }
});

describe('the Tab key', () => {
  for (const caption of CAPTIONS) {
    test(`goes from the ${caption} tab's controls on to the rest of the page, and Shift+Tab back`, async () => {
      const page = await harness.open();
      await showTab(page, caption);
      await page.keyboard.press('Tab'); // into the tab's first control
      const focused = () => page.evaluate(() => document.activeElement?.id ?? '');
      const visited: string[] = [];
      for (let i = 0; i < 60 && (await focused()) !== 'bChances'; ++i) {
        visited.push(await focused());
        await page.keyboard.press('Tab');
      }
      assert.equal(await focused(), 'bChances', `stuck in ${visited.join(', ')}`);
      for (let i = 0; i < 60 && !(await focused()).startsWith('tab-'); ++i) await page.keyboard.press('Shift+Tab');
      assert.equal(await focused(), `tab-${await page.$eval('[role=tab][aria-selected=true]', (tab) => tab.id.slice(4))}`);
    });
  }
});

describe('a reload', () => {
  const play = async (page: Page) => {
    await page.click('#bInitiative');
    await showTab(page, 'Ground');
    await typeInto(page, 'tAttCF', '3');
    await page.click('#bResolveCombat');
    await showTab(page, 'Misc.');
    await page.click('#bAirUnitReduction');
  };

  test('keeps the tab, the logs, the fields, the counts and the dice; a new tab starts afresh', async () => {
    // Both pages' clocks are the same fixed time: the same dice.
    const reloaded = await harness.open();
    await play(reloaded);
    const before = {
      turn: await linesOf(reloaded, 'tTurnResult'),
      misc: await linesOf(reloaded, 'tMiscResult'),
      odds: await textOf(reloaded, 'tCombatOdds'),
    };
    await reloaded.reload();
    await reloaded.waitForSelector('body[data-ready]');
    assert.equal(await reloaded.getAttribute('#tab-misc', 'aria-selected'), 'true');
    assert.deepEqual(await linesOf(reloaded, 'tMiscResult'), before.misc);
    await reloaded.click('#bAirUnitReduction');
    await showTab(reloaded, 'Turn');
    assert.deepEqual(await linesOf(reloaded, 'tTurnResult'), before.turn);
    await showTab(reloaded, 'Ground');
    assert.equal(await textOf(reloaded, 'tAttCF'), '3');
    assert.equal(await textOf(reloaded, 'tCombatOdds'), before.odds);

    // The same game never reloaded: the roll after the reload is the one it rolls next.
    const straight = await harness.open();
    await play(straight);
    await straight.click('#bAirUnitReduction');
    await showTab(reloaded, 'Misc.');
    assert.equal((await linesOf(reloaded, 'tMiscResult')).length, 2);
    assert.deepEqual(await linesOf(reloaded, 'tMiscResult'), await linesOf(straight, 'tMiscResult'));
    await showTab(reloaded, 'Stats');
    await showTab(straight, 'Stats');
    assert.equal(await totalRolls(reloaded), await totalRolls(straight));

    const fresh = await reloaded.context().newPage();
    await fresh.goto(harness.url);
    await fresh.waitForSelector('body[data-ready]');
    assert.deepEqual(await linesOf(fresh, 'tTurnResult'), []);
    await showTab(fresh, 'Stats');
    assert.equal(await totalRolls(fresh), 'Total Rolls : 0');
  });
});
