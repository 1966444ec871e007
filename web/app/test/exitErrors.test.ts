// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// An exit check that shows the error box on the way to another control: the
// box takes the focus, Enter or Esc closes it, and then the press, tick,
// pick or change of tab the player made still happens, with its own boxes.
// The page plays the table the window's test plays
// (tests/replay/exit-errors.json, tests/app/test_exit_errors.cpp) with the
// mouse and keys, and must show after every step the boxes it opened, in
// order, the tab, the focus and the controls the row lists; each box is
// closed with the row's key, which it must have the focus for.

import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { type Harness, startHarness } from './support/browser.js';
import { errorMessages, showTab } from './support/page.js';

type Shown = string | boolean | string[];

interface Step {
  type?: string;
  text?: string;
  key?: 'Tab';
  keys?: string;
  click?: string;
  pick?: string;
  position?: number;
  spin?: string;
  by?: number;
  clickTab?: string;
  tabKey?: 'next' | 'previous';
  messages: string[];
  tab: string;
  focus?: string;
  shows?: Record<string, Shown>;
}

interface Row {
  name: string;
  dice: number[];
  answer?: 'Enter' | 'Escape';
  steps: Step[];
}

function table(): Row[] {
  for (let folder = dirname(fileURLToPath(import.meta.url)); ; folder = dirname(folder)) {
    const file = join(folder, 'tests/replay/exit-errors.json');
    if (existsSync(file)) return JSON.parse(readFileSync(file, 'utf8')) as Row[];
    if (dirname(folder) === folder) throw new Error('no tests/replay/exit-errors.json above the tests');
  }
}

/** What the page shows of a step: the tab, the focus and the controls listed. */
function readShown(names: string[]): { tab: string; focus: string; shows: Record<string, Shown> } {
  const keyOf = (tab: Element | null) => tab?.id.replace(/^tab-/, '') ?? '';
  const focused = document.activeElement;
  const focus = focused?.getAttribute('role') === 'tab' ? `tab:${keyOf(focused)}` : focused?.id || '(none)';
  const shows: Record<string, Shown> = {};
  for (const name of names) {
    const control = document.getElementById(name);
    if (control instanceof HTMLInputElement) shows[name] = control.type === 'checkbox' ? control.checked : control.value;
    else if (control instanceof HTMLSelectElement) shows[name] = control.selectedOptions[0]?.text ?? '';
    else if (control instanceof HTMLUListElement || control instanceof HTMLOListElement) shows[name] = [...control.children].map((line) => line.textContent ?? '');
    else shows[name] = control?.textContent ?? '(no such control)';
  }
  return { tab: keyOf(document.querySelector('[role=tab][aria-selected=true]')), focus, shows };
}

async function act(page: Page, step: Step, answer: (messages: string[]) => Promise<void>, messages: string[]): Promise<void> {
  if (step.type !== undefined) {
    await page.locator(`#${step.type}`).click();
    await answer(messages);
    await page.keyboard.press('ControlOrMeta+a');
    if (step.text === '') await page.keyboard.press('Delete');
    for (const key of step.text ?? '') {
      await answer(messages);
      await page.keyboard.type(key);
    }
  } else if (step.key !== undefined) {
    await page.keyboard.press(step.key);
  } else if (step.keys !== undefined) {
    for (const key of step.keys) {
      await answer(messages);
      await page.keyboard.type(key);
    }
  } else if (step.click !== undefined) {
    await page.locator(`#${step.click}`).click();
  } else if (step.pick !== undefined) {
    // The list opens on the press; the item is chosen after the box.
    await page.locator(`#${step.pick}`).click();
    await answer(messages);
    await page.locator(`#${step.pick}`).selectOption({ index: step.position });
  } else if (step.spin !== undefined) {
    await page.locator(`#${step.spin} button[data-step="${step.by}"]`).click();
  } else if (step.clickTab !== undefined) {
    await page.locator(`#tab-${step.clickTab}`).click();
  } else if (step.tabKey !== undefined) {
    await page.keyboard.press(step.tabKey === 'next' ? 'Alt+PageDown' : 'Alt+PageUp');
  } else {
    throw new Error(`a step that does nothing: ${JSON.stringify(step)}`);
  }
  await answer(messages);
}

let harness: Harness;
before(async () => (harness = await startHarness()));
after(() => harness.close());

describe('an exit check that shows the error box on the way to another control', () => {
  for (const row of table()) {
    test(row.name, async () => {
      const page = await harness.open({ dice: row.dice.length > 0 ? row.dice : undefined });
      await showTab(page, 'Air');
      const answer = async (messages: string[]) => void messages.push(...(await errorMessages(page, row.answer)));
      for (const [i, step] of row.steps.entries()) {
        const messages: string[] = [];
        await act(page, step, answer, messages);
        const shown = await page.evaluate(readShown, Object.keys(step.shows ?? {}));
        const want = { messages: step.messages, tab: step.tab, focus: step.focus ?? shown.focus, shows: step.shows ?? {} };
        assert.deepEqual({ messages, tab: shown.tab, focus: shown.focus, shows: shown.shows }, want, `step ${i + 1}`);
      }
    });
  }
});
