// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The page replays the script every front end replays
// (tests/replay/actions.txt) by clicks and keys, as the window's replay does
// (tests/app/test_replay_window.cpp): a fresh page per session with its clock
// set to the session's seed and the browser's locale giving the decimal
// separator; the tab clicked, the field focused, its text selected and
// typed over a key at a time, picks, ticks and clicks, Tab to leave, clicks
// on tabs and Alt+Page Down / Up, each error box answered with OK. After
// every step the page must show what the native session shows
// (tests/replay/expected.jsonl): the tab, every listed control read by its
// id, the dice counted on the Stats tab, the step's error boxes, and for a
// chances step the Chances panel.
//
// As in the window, the boxes of a step are its carried-on boxes, then the
// one that stopped it; and the boxes opened on the way to a control (the
// exit check of the field the focus leaves, a key before the last) are not
// the step's: the step's own are the last it opened, as many as the session
// shows; those before are answered and logged, and what they changed shows
// in the controls compared after the step.

import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import type { BrowserContext, Page } from 'playwright-core';
import { TABS } from 'talvex-rules';
import { type Harness, startHarness } from './support/browser.js';
import { errorMessages } from './support/page.js';

interface Step {
  line: number;
  source: string;
  verb: string;
  name: string;
  value: string;
}

type Json = null | boolean | number | string | Json[] | { [key: string]: Json };
type JsonObject = { [key: string]: Json };

/** tests/replay of the source tree: the tests run from a bundle inside it. */
function replayFolder(): string {
  for (let folder = dirname(fileURLToPath(import.meta.url)); ; folder = dirname(folder)) {
    if (existsSync(join(folder, 'tests/replay/actions.txt'))) return join(folder, 'tests/replay');
    if (dirname(folder) === folder) throw new Error('no tests/replay/actions.txt above the tests');
  }
}

/** A step a line, "VERB NAME VALUE" (the value is the rest of the line); '#' starts a comment. */
function readScript(text: string): Step[] {
  return text.split('\n').flatMap((source, index) => {
    if (source === '' || source.startsWith('#')) return [];
    const [verb, name, ...rest] = source.split(' ');
    return [{ line: index + 1, source, verb, name, value: rest.join(' ') }];
  });
}

/** What the controls listed show, in the fields of their kinds: read in the page. */
function readControls(listed: [string, string][]): JsonObject {
  const shown: JsonObject = {};
  const texts = (items: Iterable<Element>) => [...items].map((item) => item.textContent ?? '');
  for (const [name, kind] of listed) {
    const control = document.getElementById(name);
    if (!control) {
      shown[name] = 'no element with this id';
      continue;
    }
    const enabled = 'disabled' in control ? !(control as HTMLInputElement).disabled : !control.classList.contains('disabled');
    const read: JsonObject = { kind, enabled, visible: !control.hidden && getComputedStyle(control).display !== 'none' };
    if (kind === 'text') read.text = (control as HTMLInputElement).value;
    else if (kind === 'box') read.checked = (control as HTMLInputElement).checked;
    else if (kind === 'field') Object.assign(read, { text: control.textContent ?? '', tone: control.dataset.tone ?? '' });
    else if (kind === 'label') read.text = control.textContent ?? '';
    else if (kind === 'lines') read.lines = texts(control.querySelectorAll(':scope > li'));
    else if (kind === 'list' && control instanceof HTMLSelectElement) {
      Object.assign(read, {
        items: texts(control.options),
        position: control.selectedIndex < 0 ? null : control.selectedIndex,
        text: control.selectedOptions[0]?.text ?? '',
      });
    } else if (kind === 'list') {
      const lines = [...control.querySelectorAll(':scope > li')];
      const at = lines.findIndex((line) => line.getAttribute('aria-selected') === 'true');
      Object.assign(read, { items: texts(lines), position: at < 0 ? null : at, text: at < 0 ? '' : (lines[at].textContent ?? '') });
    }
    shown[name] = read;
  }
  return shown;
}

/** The Chances panel as lines of the window's copy: the heading, then facts, rows, cells and stops. */
function readChancesPanel(): string[] {
  const text = (element: Node | null | undefined) => element?.textContent ?? '';
  // A row's outcome: its parts without the blanks some results end in, as the copy joins them.
  const outcomeOf = (row: Element) => [...row.querySelectorAll('th .part')].map((part) => text(part).replace(/ +$/, '')).join(' / ');
  const lines = [text(document.getElementById('chancesHeading'))];
  for (const section of document.querySelectorAll('#chancesSections > .chance-section')) {
    const title = text(section.querySelector('h3'));
    for (const term of section.querySelectorAll('dl.facts > dt')) {
      const value = term.nextElementSibling!;
      const exact = text(value.querySelector('.exact')).replace(/^ \((.*)\)$/, '$1');
      lines.push(`${title}: ${text(term)}\t${text(value.firstChild)}${exact ? `\t${exact}` : ''}`);
    }
    const table = section.querySelector('table');
    const columns = [...(table?.querySelectorAll('thead th') ?? [])].map(text);
    const isRows = columns[0] === 'Outcome';
    for (const row of table?.querySelectorAll('tbody > tr') ?? []) {
      if (isRows) lines.push(`${title}: ${outcomeOf(row)}\t${text(row.querySelector('.percent'))}\t${text(row.querySelector('.fraction'))}`);
      else row.querySelectorAll('td.percent').forEach((cell, c) => lines.push(`${title}, ${columns[c]}: ${text(row.querySelector('th'))}\t${text(cell)}\t${cell.getAttribute('title')}`));
    }
    const stop = section.querySelector('.stop');
    if (stop) lines.push(`${title}: ${text(stop)}`);
  }
  return lines;
}

/** The lines the Chances panel must show for the chances of expected.jsonl, as the window copies them. */
function chancesLines(chances: JsonObject): string[] {
  const chance = (name: string, outcome: string, odds: JsonObject) =>
    `${name}: ${outcome}\t${odds.percentText as string}\t${odds.fraction as string}`;
  const lines = [chances.heading as string];
  for (const section of chances.sections as JsonObject[]) {
    const title = section.title as string;
    if (section.kind === 'rows') {
      for (const fact of section.facts as JsonObject[]) lines.push(`${title}: ${fact.label}\t${fact.value}${fact.exact ? `\t${fact.exact}` : ''}`);
      for (const row of section.rows as JsonObject[]) lines.push(chance(title, row.outcome as string, row));
    } else if (section.kind === 'table') {
      const cells = section.cells as JsonObject[][];
      (section.outcomes as string[]).forEach((outcome, r) =>
        (section.columns as string[]).forEach((column, c) => lines.push(chance(`${title}, ${column}`, outcome, cells[r][c]))),
      );
    } else {
      lines.push(`${title}: ${section.message}`);
    }
  }
  return lines;
}

/** Plays the steps on one fresh page after another, as a player would. */
class Player {
  page!: Page;
  #context: BrowserContext | null = null;

  constructor(readonly harness: Harness) {}

  async startSession(step: Step): Promise<void> {
    await this.#context?.close();
    this.#context = await this.harness.browser.newContext({
      locale: step.value === ',' ? 'de-DE' : 'en-US',
      viewport: { width: 1280, height: 800 },
      serviceWorkers: 'block',
    });
    this.page = await this.#context.newPage();
    // The seed is the milliseconds since midnight UTC: on the first day of the epoch, the time itself.
    await this.page.clock.setFixedTime(Number(step.name));
    await this.page.goto(this.harness.url);
    await this.page.waitForSelector('body[data-ready]');
  }

  async close(): Promise<void> {
    await this.#context?.close();
  }

  /**
   * The messages the error box shows, each answered with OK (by Enter, the
   * key it has the focus for: after a click on it, Chromium drops the keys
   * typed into the field the focus returns to, until the next click).
   */
  answerBoxes(): Promise<string[]> {
    return errorMessages(this.page);
  }

  /** Does what the step says, the way a player does it; returns the boxes it opened, in order. */
  async act(step: Step): Promise<string[]> {
    const page = this.page;
    const boxes: string[] = [];
    const control = page.locator(`#${step.name}`);
    const isFocused = () => control.evaluate((c) => c === document.activeElement);
    if (step.verb === 'tab') {
      await page.locator(`#tab-${step.name}`).click();
    } else if (step.verb === 'cycle') {
      await page.keyboard.press(step.name === 'next' ? 'Alt+PageDown' : 'Alt+PageUp');
    } else {
      await this.showTabOf(step.name);
      boxes.push(...(await this.answerBoxes()));
    }
    // The press that moves the focus onto the control runs the exit check of the field left.
    switch (step.verb) {
      case 'text': {
        // Focused rather than clicked: a click into some fields selects their text again once
        // the click is over, which the keys typed next would race.
        await control.focus();
        boxes.push(...(await this.answerBoxes()));
        await page.keyboard.press('ControlOrMeta+a');
        if (step.value === '') await page.keyboard.press('Delete');
        for (const key of step.value) {
          boxes.push(...(await this.answerBoxes()));
          await page.keyboard.type(key);
        }
        break;
      }
      case 'item':
      case 'caption': {
        const isSelect = await control.evaluate((c) => c instanceof HTMLSelectElement);
        if (isSelect) {
          await control.click(); // the list opens on the press, after the box
          boxes.push(...(await this.answerBoxes()));
          await control.selectOption(step.verb === 'item' ? { index: Number(step.value) } : { label: step.value });
        } else if (step.verb === 'item') await control.locator(`:scope > li >> nth=${Number(step.value)}`).click();
        else await control.getByText(step.value, { exact: true }).click();
        break;
      }
      case 'box':
        if ((await control.isChecked()) !== (step.value === 'true')) await control.click();
        break;
      case 'press':
        await control.click();
        break;
      case 'leave':
        if (!(await isFocused())) await control.click();
        boxes.push(...(await this.answerBoxes()));
        await page.keyboard.press('Tab');
        break;
      case 'tab':
      case 'cycle':
        break;
      default:
        throw new Error(`no action ${step.verb}`);
    }
    boxes.push(...(await this.answerBoxes()));
    return boxes;
  }

  /** Clicks the tab that holds control `name`, when it is not the one shown. */
  async showTabOf(name: string): Promise<void> {
    const tab = await this.page.evaluate((name) => {
      const control = document.getElementById(name);
      for (const tab of document.querySelectorAll('[role=tab]')) {
        if (document.getElementById(tab.getAttribute('aria-controls') ?? '')?.contains(control))
          return tab.getAttribute('aria-selected') === 'true' ? null : tab.id;
      }
      return null;
    }, name);
    if (tab) await this.page.locator(`#${tab}`).click();
  }

  /** The Chances panel for tab `key`, opened with F2 on that tab and closed again. */
  async chances(key: string): Promise<string[]> {
    await this.page.locator(`#tab-${key}`).click();
    await this.page.keyboard.press('F2');
    const lines = await this.page.evaluate(readChancesPanel);
    await this.page.keyboard.press('F2');
    return lines;
  }

  /** The six face counts of the Stats tab, which follows every die while another tab is shown. */
  async faces(): Promise<number[]> {
    const lines = await this.page.$$eval('#memoDiceStats > li', (items) => items.map((item) => item.textContent ?? ''));
    const faces = [0, 0, 0, 0, 0, 0];
    for (const line of lines) {
      const face = /^([1-6]) : (\d+) : /.exec(line);
      if (face) faces[Number(face[1]) - 1] = Number(face[2]);
    }
    return faces;
  }

  /** The key of the tab shown. */
  shownTab(): Promise<string> {
    return this.page.$eval('[role=tab][aria-selected=true]', (tab) => tab.id.replace(/^tab-/, ''));
  }
}

/** The boxes of the step's own action, as the session shows them: those it carried on past, then the one that stopped it. */
function ownBoxes(expected: JsonObject): string[] {
  const outcome = expected.outcome as JsonObject;
  return [...(outcome.carriedOn as string[]), ...(outcome.error ? [outcome.error as string] : [])];
}

/** Every difference between what a step should show and what the page shows. */
async function differences(player: Player, expected: JsonObject, boxes: string[]): Promise<string[]> {
  const found: string[] = [];
  const differ = (what: string, want: Json, shown: Json | undefined) => {
    if (JSON.stringify(want) !== JSON.stringify(shown)) found.push(`${what}: expected ${JSON.stringify(want)}, shown ${JSON.stringify(shown)}`);
  };
  differ('error boxes', ownBoxes(expected), boxes);
  const snapshot = expected.snapshot as JsonObject;
  differ('tab', snapshot.tab, await player.shownTab());
  const controls = snapshot.controls as { [name: string]: JsonObject };
  const listed = Object.entries(controls).map(([name, control]): [string, string] => [name, control.kind as string]);
  const shown = await player.page.evaluate(readControls, listed);
  for (const [name, want] of Object.entries(controls)) {
    const read = shown[name];
    if (typeof read !== 'object' || read === null || Array.isArray(read)) {
      found.push(`${name}: ${JSON.stringify(read)}`);
      continue;
    }
    for (const [field, value] of Object.entries(want))
      if (field !== 'written') differ(`${name} ${field}`, value, read[field]); // the order results were written in is heard, not shown
  }
  differ('die faces on the Stats tab', snapshot.faces, await player.faces());
  return found;
}

let harness: Harness;
before(async () => (harness = await startHarness()));
after(() => harness.close());

test('the page shows what the session shows after every step of the script, driven by clicks and keys', async () => {
  const folder = replayFolder();
  const steps = readScript(readFileSync(join(folder, 'actions.txt'), 'utf8'));
  const expected = readFileSync(join(folder, 'expected.jsonl'), 'utf8').trimEnd().split('\n').map((line) => JSON.parse(line) as JsonObject);
  const player = new Player(harness);
  let next = 0;
  try {
    for (const step of steps) {
      if (step.verb === 'session') {
        await player.startSession(step);
        continue;
      }
      const where = `actions.txt:${step.line} (${step.source})`;
      const want = expected[next++];
      assert.ok(want, `${where}: expected.jsonl has no line for it`);
      assert.equal(want.line, step.line, `${where}: expected.jsonl is at another line`);
      let found: string[];
      if (step.verb === 'chances') {
        assert.ok((TABS as readonly string[]).includes(step.name), `${where}: no tab ${step.name}`);
        const copy = chancesLines(want.chances as JsonObject);
        const shown = await player.chances(step.name);
        found = [];
        for (let i = 0; i < Math.max(copy.length, shown.length); ++i) {
          if (copy[i] !== shown[i]) found.push(`Chances line ${i + 1}: expected ${JSON.stringify(copy[i])}, shown ${JSON.stringify(shown[i])}`);
        }
      } else {
        const own = await player.act(step);
        const onTheWay = own.splice(0, Math.max(0, own.length - ownBoxes(want).length));
        if (onTheWay.length > 0) console.log(`${where}: boxes on the way: ${onTheWay.join(' | ')}`);
        found = await differences(player, want, own);
      }
      assert.deepEqual(found, [], `${where}:\n  ${found.join('\n  ')}`);
    }
    assert.equal(next, expected.length, 'expected.jsonl has lines past the script');
  } finally {
    await player.close();
  }
});
