// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Sealed dice in the page: the opponent's phrase seals the game from the
// Sealed Dice sheet, and what the page then shows and records follows from
// the phrase by the module's own check; a pasted record holds, or the page
// names its first differing line with both texts; a refused phrase says why
// and leaves the game as it was; a reload keeps the sealed game and its
// record; the open sheet passes axe, and on a phone it covers the screen
// with targets for fingers.

import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { checkRecord, createSession } from 'talvex-rules';
import { axeViolations } from './support/axe.js';
import { type Harness, startHarness } from './support/browser.js';
import { linesOf, showTab, textOf, totalRolls, typeInto } from './support/page.js';
import { loadRulesForTests } from './support/rules.js';

const PHRASE = 'amber fox 42';
const SEALED = `Dice sealed by “${PHRASE}”`;
const CAPTIONS = ['Turn', 'Ground', 'Barrage', 'Air', 'Misc.', 'Stats'];

let harness: Harness;
before(async () => {
  await loadRulesForTests();
  harness = await startHarness();
});
after(() => harness.close());

const focused = (page: Page) => page.evaluate(() => document.activeElement?.id ?? '');

/** The record a game in the window makes (tests/replay/sealed.record). */
function sampleRecord(): string {
  for (let folder = dirname(fileURLToPath(import.meta.url)); dirname(folder) !== folder; folder = dirname(folder)) {
    if (existsSync(join(folder, 'tests/replay/sealed.record'))) return readFileSync(join(folder, 'tests/replay/sealed.record'), 'utf8');
  }
  throw new Error('tests/replay/sealed.record is not found above the test');
}

/** The record with its first "| Attacker: ..." result changed; the line of the press it belongs to, and the two lines. */
function withAttackerChanged(record: string): { text: string; step: number; was: string; now: string } {
  const lines = record.split('\n');
  const at = lines.findIndex((line) => line.startsWith('| Attacker: '));
  assert.ok(at > 0, 'the record holds a ground combat');
  const was = lines[at];
  const now = '| Attacker: Lose 9';
  assert.notEqual(was, now);
  lines[at] = now;
  let action = at - 1;
  while (lines[action].startsWith('| ')) --action;
  return { text: lines.join('\n'), step: action + 1, was, now };
}

async function sealByClicks(page: Page, phrase: string): Promise<void> {
  await page.click('#bSealedDice');
  await page.fill('#sealPhrase', phrase);
  await page.click('#bSeal');
}

/** What a copy button puts on the clipboard, once its status says so (both by selector). */
async function copiedBy(page: Page, button: string, status: string): Promise<string> {
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.$eval(status, (shown) => (shown.textContent = ''));
  await page.click(button);
  await page.locator(status, { hasText: 'Copied' }).waitFor();
  return page.evaluate(() => navigator.clipboard.readText());
}

/** The record as Copy Record copies it, the sheet opened for it and closed again. */
async function copiedRecord(page: Page): Promise<string> {
  await page.click('#bSealedDice');
  const record = await copiedBy(page, '#bCopyRecord', '#recordCopied');
  await page.keyboard.press('Escape');
  return record;
}

async function checkInSheet(page: Page, text: string): Promise<void> {
  await page.fill('#recordText', text);
  await page.click('#bCheckRecord');
  await page.locator('#verdictMessage:not(:empty)').waitFor();
}

describe('sealing', () => {
  test('from the keyboard: the game starts again from the phrase, every tab says so, and the record of a combat checks out', async () => {
    const page = await harness.open();
    await page.click('#bInitiative');
    assert.notDeepEqual(await linesOf(page, 'tTurnResult'), []);

    await page.focus('#bSealedDice');
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), 'sealedTitle');
    await page.keyboard.press('Tab'); // Close
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'sealPhrase');
    await page.keyboard.type(PHRASE);
    await page.keyboard.press('Enter');
    assert.ok(await page.isHidden('#sealedDice'));
    assert.equal(await focused(page), 'bSealedDice');

    // As at start-up: the logs empty and no die counted.
    assert.deepEqual(await linesOf(page, 'tTurnResult'), []);
    for (const caption of CAPTIONS) {
      await showTab(page, caption);
      assert.ok(await page.isVisible('#sealedNote'), caption);
      assert.equal(await textOf(page, 'sealedNote'), SEALED);
    }
    assert.equal(await totalRolls(page), 'Total Rolls : 0');

    await showTab(page, 'Ground');
    await typeInto(page, 'tAttCF', '9');
    await page.click('#bResolveCombat');
    const results = await copiedBy(page, '.sheet-ground .copy-results', '.sheet-ground .copied');
    const record = await copiedRecord(page);
    assert.ok(record.startsWith(`Talvex Aide dice record, format 1\nphrase ${PHRASE}\n`), record);
    const verdict = await checkRecord(record);
    assert.ok(verdict.ok, verdict.message);
    // What the page showed is what the record holds for the press.
    assert.ok(results.startsWith('Ground: attacker 9 CF'), results);
    assert.ok(record.includes(`press bResolveCombat\n${results.split('\n').map((line) => `| ${line}`).join('\n')}\n`), record);
  });

  for (const [refused, phrase] of [
    ['an empty phrase', ''],
    ['a phrase of 201 bytes', 'x'.repeat(201)],
  ]) {
    test(`${refused} is refused with its reason, and the game goes on unsealed`, async () => {
      const probe = await createSession({ seed: 1 });
      const reason = (() => {
        try {
          probe.seal(phrase);
        } catch (error) {
          return (error as Error).message;
        }
        assert.fail('the module seals it');
      })();
      probe.dispose();

      const page = await harness.open();
      await page.click('#bInitiative');
      const turn = await linesOf(page, 'tTurnResult');
      await page.click('#bSealedDice');
      await page.fill('#sealPhrase', phrase);
      await page.press('#sealPhrase', 'Enter');
      assert.ok((await textOf(page, 'sealRefused')).includes(reason), await textOf(page, 'sealRefused'));
      assert.equal(await page.getAttribute('#sealPhrase', 'aria-invalid'), 'true');
      assert.equal(await focused(page), 'sealPhrase');
      assert.ok(await page.isDisabled('#bCopyRecord'));
      await page.keyboard.press('Escape');
      assert.equal(await focused(page), 'bSealedDice');
      assert.ok(await page.isHidden('#sealedNote'));
      assert.deepEqual(await linesOf(page, 'tTurnResult'), turn);
    });
  }

  test('a reload keeps the sealed game: its phrase, its record, and the dice that follow', async () => {
    const page = await harness.open();
    // Before the seal: not the sealed game's.
    await page.click('#bInitiative');
    await sealByClicks(page, PHRASE);
    await showTab(page, 'Ground');
    await page.click('#bResolveCombat');
    const kept = await copiedRecord(page);

    await page.reload();
    await page.waitForSelector('body[data-ready]');
    assert.equal(await textOf(page, 'sealedNote'), SEALED);
    assert.equal(await page.getAttribute('#tab-ground', 'aria-selected'), 'true');
    assert.equal(await copiedRecord(page), kept);
    await page.click('#bResolveCombat');
    const longer = await copiedRecord(page);
    assert.ok(longer.startsWith(kept) && longer.length > kept.length, longer);
    const verdict = await checkRecord(longer);
    assert.ok(verdict.ok, verdict.message);
  });

  test('New Phrase shows a fresh phrase of four words and copies it', async () => {
    const page = await harness.open();
    await page.click('#bSealedDice');
    const drawn: string[] = [];
    for (let i = 0; i < 2; ++i) {
      const copied = await copiedBy(page, '#bNewPhrase', '#newPhraseCopied');
      assert.match(copied, /^\p{Ll}+( \p{Ll}+){3}$/u);
      assert.equal(await textOf(page, 'newPhrase'), copied);
      drawn.push(copied);
    }
    assert.notEqual(drawn[0], drawn[1]);
  });
});

describe('Check a Record', () => {
  test("says a record holds; with a result changed, names the action's line and shows both texts, the change marked", async () => {
    const sample = sampleRecord();
    const page = await harness.open();
    await page.click('#bSealedDice');

    await checkInSheet(page, sample);
    assert.match(await textOf(page, 'verdictMessage'), /^The record holds: \d+ actions/);
    assert.equal(await page.getAttribute('#verdictMessage', 'data-verdict'), 'holds');
    assert.ok(await page.isHidden('#verdictTexts'));

    const changed = withAttackerChanged(sample);
    await checkInSheet(page, changed.text);
    const message = await textOf(page, 'verdictMessage');
    assert.ok(message.startsWith(`Line ${changed.step} (press bResolveCombat)`), message);
    assert.equal(await page.getAttribute('#verdictMessage', 'data-verdict'), 'differs');
    const verdict = await checkRecord(changed.text);
    assert.ok(await page.isVisible('#verdictTexts'));
    assert.equal(await textOf(page, 'verdictExpected'), verdict.expected);
    assert.equal(await textOf(page, 'verdictRecorded'), verdict.recorded);
    assert.deepEqual(await page.$$eval('#verdictExpected mark', (marks) => marks.map((mark) => mark.textContent)), [changed.was]);
    assert.deepEqual(await page.$$eval('#verdictRecorded mark', (marks) => marks.map((mark) => mark.textContent)), [changed.now]);

    // Text that is no record: the reason, and no texts left from before.
    await checkInSheet(page, 'Dear opponent, I rolled a six.');
    assert.match(await textOf(page, 'verdictMessage'), /^The record cannot be read/);
    assert.ok(await page.isHidden('#verdictTexts'));
    // Checking seals nothing.
    await page.keyboard.press('Escape');
    assert.ok(await page.isHidden('#sealedNote'));
  });
});

describe('the sheet', () => {
  /** Every part of the sheet shown: sealed, a refusal, and a verdict that differs. */
  async function openedInFull(page: Page, tap: boolean): Promise<void> {
    const press = (selector: string) => (tap ? page.tap(selector) : page.click(selector));
    await press('#bSealedDice');
    await page.fill('#sealPhrase', PHRASE);
    await press('#bSeal');
    await press('#bSealedDice');
    await press('#bSeal');
    await page.locator('#sealRefused:not(:empty)').waitFor();
    await page.fill('#recordText', withAttackerChanged(sampleRecord()).text);
    await press('#bCheckRecord');
    await page.locator('#verdictTexts:visible').waitFor();
  }

  for (const colorScheme of ['light', 'dark'] as const) {
    test(`axe finds no violation with it open, ${colorScheme}`, async () => {
      const page = await harness.open({ colorScheme });
      await openedInFull(page, false);
      assert.deepEqual(await axeViolations(page), []);
    });
  }

  test('on a phone it covers the screen with the focus in it, fits its width, keeps Close at hand, and every target is 44 pixels', async () => {
    const page = await harness.open({ viewport: { width: 360, height: 740 }, touch: true });
    await page.tap('#bSealedDice');
    assert.equal(await focused(page), 'sealedTitle');
    await page.keyboard.press('Escape');
    await openedInFull(page, true);
    const box = await page.$eval('#sealedDice', (sheet) => {
      const { top, left, width, height } = sheet.getBoundingClientRect();
      return { top, left, width, height, sideways: sheet.scrollWidth > sheet.clientWidth };
    });
    assert.deepEqual(box, { top: 0, left: 0, width: 360, height: 740, sideways: false });
    const small = await page.$$eval('#sealedDice :is(button, input, textarea)', (controls) =>
      controls
        .filter((control) => (control as HTMLElement).checkVisibility())
        .map((control) => [control.id, control.getBoundingClientRect()] as const)
        .filter(([, target]) => target.width < 44 || target.height < 44)
        .map(([id, target]) => `${id} ${target.width}x${target.height}`),
    );
    assert.deepEqual(small, []);
    await page.$eval('#sealedDice', (sheet) => (sheet.scrollTop = sheet.scrollHeight));
    const close = await page.$eval('#sealedClose', (button) => button.getBoundingClientRect());
    assert.ok(close.top >= 0 && close.bottom <= 740, `Close at ${close.top}-${close.bottom}`);

    // Sealed, under the bar stuck at the top: the phrase in view down the page, the tabs under it.
    await page.tap('#sealedClose');
    await page.tap('#tab-ground');
    await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
    const stuck = await page.evaluate(() => ({
      note: document.getElementById('sealedNote')!.getBoundingClientRect(),
      tabs: document.querySelector('[role=tablist]')!.getBoundingClientRect(),
    }));
    assert.ok(stuck.note.top >= 0 && stuck.note.bottom <= stuck.tabs.top + 1, JSON.stringify(stuck));
    assert.equal(await textOf(page, 'sealedNote'), SEALED);
  });
});
