// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Reading and driving the page by the window's control names.

import type { Page } from 'playwright-core';

/** What a result field, edit, list or log shows. */
export const textOf = (page: Page, id: string) =>
  page.$eval(`#${id}`, (control) =>
    control instanceof HTMLInputElement || control instanceof HTMLSelectElement
      ? control instanceof HTMLSelectElement
        ? control.selectedOptions[0]?.text ?? ''
        : control.value
      : control.textContent ?? '',
  );

export const toneOf = (page: Page, id: string) => page.$eval(`#${id}`, (field) => (field as HTMLElement).dataset.tone);

export const linesOf = (page: Page, id: string) => page.$$eval(`#${id} > li`, (lines) => lines.map((line) => line.textContent ?? ''));

/** The last line of the Stats tab: "Total Rolls : n". */
export const totalRolls = (page: Page) => page.$$eval('#memoDiceStats > li', (lines) => lines.at(-1)?.textContent ?? '');

/**
 * Replaces an edit's text as typing does: selected, then typed over, key by
 * key. Reaching it runs the exit check of the edit left: the messages that
 * shows are closed first, and returned.
 */
export async function typeInto(page: Page, id: string, text: string): Promise<string[]> {
  const edit = page.locator(`#${id}`);
  await edit.focus();
  const onTheWay = await errorMessages(page);
  await edit.press('ControlOrMeta+a');
  if (text === '') await edit.press('Delete');
  else await edit.pressSequentially(text);
  return onTheWay;
}

export async function showTab(page: Page, caption: string): Promise<void> {
  await page.getByRole('tab', { name: caption, exact: true }).click();
}

/**
 * The messages the error box shows, each closed with `key` (Enter on OK, or
 * Esc) as a player at the keyboard does, until it stays shut. Each time it
 * waits for the page to handle the closing, which comes as an event of its
 * own: the next message shown, the focus back where it was, and the event
 * that waited for the box. A box without the focus, or one the key has not
 * closed within two seconds, fails the test.
 */
export async function errorMessages(page: Page, key: 'Enter' | 'Escape' = 'Enter'): Promise<string[]> {
  const messages: string[] = [];
  while (await page.locator('#errorBox[open]').count()) {
    const message = (await page.locator('#errorMessage').textContent()) ?? '';
    messages.push(message);
    const focus = await page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);
    if (focus !== 'errorOk') throw new Error(`the box for "${message}" has no focus: ${focus} has it`);
    await page.evaluate(() => {
      const box = document.getElementById('errorBox')!;
      (window as { boxClosed?: Promise<void> }).boxClosed = new Promise((closed) => box.addEventListener('close', () => closed(), { once: true }));
    });
    await page.keyboard.press(key);
    const closed = await page.evaluate(() =>
      Promise.race([(window as { boxClosed?: Promise<void> }).boxClosed!.then(() => true), new Promise<boolean>((timedOut) => setTimeout(() => timedOut(false), 2000))]),
    );
    if (!closed) throw new Error(`${key} left the box for "${message}" open`);
  }
  return messages;
}

/** A colour as the page paints it, as [r, g, b]. */
export const colourOf = (page: Page, id: string, property: 'color' | 'background-color') =>
  page.$eval(
    `#${id}`,
    (control, which) => {
      const probe = document.createElement('canvas').getContext('2d')!;
      probe.fillStyle = getComputedStyle(control).getPropertyValue(which);
      probe.fillRect(0, 0, 1, 1);
      const [r, g, b] = probe.getImageData(0, 0, 1, 1).data;
      return [r, g, b];
    },
    property,
  );

/** The contrast ratio of two colours, as WCAG computes it. */
export function contrast(a: number[], b: number[]): number {
  const luminance = (rgb: number[]) => {
    const [r, g, b2] = rgb.map((c) => {
      const s = c / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b2;
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}
