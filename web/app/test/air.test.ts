// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Air tab: air-to-air results, the flak header following picks,
// keystrokes and spinner steps, a field's exit check before a button's
// click, and errors carried on.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { Page } from 'playwright-core';
import { type Harness, startHarness } from './support/browser.js';
import { errorMessages, showTab, textOf, totalRolls, typeInto } from './support/page.js';

let harness: Harness;
before(async () => (harness = await startHarness()));
after(() => harness.close());

async function airWith(dice: number[] = [1]): Promise<Page> {
  const page = await harness.open({ dice });
  await showTab(page, 'Air');
  return page;
}

describe('Air', () => {
  for (const [name, dice, attacker, defender, diceText, result] of [
    ['default ratings', [4, 4, 6], '4', '4', 'AtA DR: 8 / Hit dr: 6', 'Attacker & Defender Hit & Abort'],
    ['rating fields move the band', [2, 2, 3], '7', '5', 'AtA DR: 6 / Hit dr: 3', 'Attacker & Defender Abort'],
    ['ratings far beyond the spinners', [6, 6, 1], '2147483647', '-2147483648', 'AtA DR: 4294967307 / Hit dr: 1', 'Defender Abort'],
  ] as const) {
    test(`air to air: ${name}`, async () => {
      const page = await airWith([...dice]);
      await typeInto(page, 'tAttAtA', attacker);
      await typeInto(page, 'tDefAtA', defender);
      await page.click('#bResolveAtA');
      assert.equal(await textOf(page, 'tAtADR'), diceText);
      assert.equal(await textOf(page, 'tAtAResult'), result);
      assert.equal(await textOf(page, 'tAttAtA'), attacker);
      await showTab(page, 'Stats');
      assert.equal(await totalRolls(page), 'Total Rolls : 3');
    });
  }

  test('a bad rating stops after the dice, with the error box', async () => {
    const page = await airWith([4, 4, 6, 1, 1, 1]);
    await page.click('#bResolveAtA');
    await typeInto(page, 'tAttAtA', '1.5');
    await typeInto(page, 'tDefAtA', 'abc');
    await page.click('#bResolveAtA');
    assert.deepEqual(await errorMessages(page), ["'1.5' is not a valid integer value."]);
    assert.equal(await textOf(page, 'tAtADR'), 'AtA DR: 8 / Hit dr: 6');
    await showTab(page, 'Stats');
    assert.equal(await totalRolls(page), 'Total Rolls : 6');
  });

  test('the header follows picks, keystrokes and spinner steps', async () => {
    const page = await airWith();
    const header = () => textOf(page, 'lblFlakPoints');
    assert.equal(await header(), '0 pts');
    await page.selectOption('#cbFlakAB', 'Level 3');
    assert.equal(await header(), '2 pts');
    await page.locator('#tQtyHqs').focus();
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    assert.equal(await header(), '4 pts');
    await page.click('#UpDown3 button[aria-label^="Increase"]');
    assert.equal(await textOf(page, 'tShipFlak'), '1');
    assert.equal(await header(), '5 pts');
    await page.click('#UpDown3 button[aria-label^="Increase"]');
    assert.equal(await header(), '5 pts'); // 7, capped
    await page.click('#cbStrategicBombers');
    assert.equal(await header(), '3 pts');
  });

  test('a negative count shows until the field is left, before the button acts', async () => {
    const page = await airWith();
    await typeInto(page, 'tQtyHqs', '-'); // "-" alone cannot be read
    assert.deepEqual(await errorMessages(page), ["'-' is not a valid integer value."]);
    await page.keyboard.press('2'); // the focus is back in the field
    assert.equal(await textOf(page, 'tQtyHqs'), '-2');
    assert.equal(await textOf(page, 'lblFlakPoints'), '-2 pts');
    await page.click('#bFlak'); // the exit check runs first
    assert.equal(await textOf(page, 'tQtyHqs'), '0');
    assert.equal(await textOf(page, 'lblFlakPoints'), '0 pts');
  });

  test('the patrol zone enables the CAP count and rewrites its caption', async () => {
    const page = await airWith();
    assert.equal(await page.isDisabled('#tQtyCAP'), true);
    await page.click('#cbCAPZone');
    assert.equal(await page.isEnabled('#tQtyCAP'), true);
    assert.equal(await page.isEnabled('#cbEscort'), true);
    await page.click('#cbEscort');
    assert.equal(await textOf(page, 'lblCAP'), '# CAP Units');
    await page.click('#cbEscort');
    assert.equal(await textOf(page, 'lblCAP'), '# CAP AtA >= Escort AtA');
  });

  test('the reset ends at the defaults, after the errors it carried on past, in order', async () => {
    const page = await airWith();
    await page.selectOption('#cbFlakAB', { index: 4 });
    await typeInto(page, 'tShipFlak', 'x');
    assert.deepEqual(await errorMessages(page), ["'x' is not a valid integer value."]);
    // Leaving the ship flak fails its exit check; the HQs recompute and fail on the ship flak.
    assert.deepEqual(await typeInto(page, 'tQtyHqs', '2'), ["'x' is not a valid integer value."]);
    assert.deepEqual(await errorMessages(page), ["'x' is not a valid integer value."]);
    await page.click('#bResetFlak');
    // Setting the HQs back recomputes and fails on the ship flak; the reset carries on.
    assert.deepEqual(await errorMessages(page), ["'x' is not a valid integer value."]);
    for (const [id, text] of [['tQtyHqs', '0'], ['tShipFlak', '0'], ['cbFlakAB', 'None'], ['lblFlakPoints', '0 pts']])
      assert.equal(await textOf(page, id), text, id);
  });
});
