// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Offline and self-contained: the service worker serves a reload with the
// network cut; the page opens from its folder too; it asks no other host
// for anything, keeps nothing in cookies or storage, and is sent with its
// security policy.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { type Harness, startHarness } from './support/browser.js';
import { linesOf, textOf } from './support/page.js';

let harness: Harness;
before(async () => (harness = await startHarness()));
after(() => harness.close());

describe('offline', () => {
  test('a reload with the network cut is served by the service worker, and works', async () => {
    const page = await harness.open({ serviceWorkers: true, dice: [3, 4, 5, 1] });
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await page.context().setOffline(true);
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    await page.click('#tab-ground');
    await page.click('#bResolveCombat');
    assert.notEqual(await textOf(page, 'tCombatOdds'), '');
    // Its address with a query is still the page.
    await page.goto(`${harness.url}?from=home-screen`);
    await page.waitForSelector('body[data-ready]');
  });

  test('opened from its folder, with no server, it rolls the same dice', async () => {
    const page = await harness.open({ fromFolder: true, dice: [3, 4, 5, 1] });
    await page.click('#bInitiative');
    assert.deepEqual(await linesOf(page, 'tTurnResult'), ['> Allies (dr: 7)', '> Axis (dr: 6)', '> Allies win Initiative!']);
  });

  test('when the rules cannot be fetched, the page says it could not start', async () => {
    const context = await harness.browser.newContext({ serviceWorkers: 'block' });
    await context.route('**/*.wasm', (route) => route.abort());
    const page = await context.newPage();
    await page.goto(harness.url);
    await page.waitForSelector('#startFailure', { state: 'visible' });
    assert.match(await textOf(page, 'startFailure'), /could not start: its rules did not load/);
    assert.equal(await page.$('body[data-ready]'), null);
    assert.equal(await page.$('.loading'), null);
    await context.close();
  });

  test('every request goes to the page\'s own server; nothing is stored but the game, for this tab only', async () => {
    const requested: string[] = [];
    const page = await harness.open();
    page.on('request', (request) => requested.push(request.url()));
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    await page.click('#tab-ground');
    await page.click('#bResolveCombat');
    await page.keyboard.press('F2');
    assert.ok(requested.length > 0);
    for (const url of requested) assert.ok(url.startsWith(harness.url), url);
    // Once loaded, the page fetches nothing more.
    const loaded = requested.length;
    await page.click('#tab-barrage');
    await page.click('#bResolveBarrage');
    assert.equal(requested.length, loaded);
    assert.deepEqual(await page.context().cookies(), []);
    assert.equal(await page.evaluate(() => localStorage.length), 0);
    assert.deepEqual(await page.evaluate(() => Object.keys(sessionStorage)), ['talvex-aide:game']);
  });

  test('the policy forbids inline scripts and other origins, in the page and the header', async () => {
    const page = await harness.open();
    const response = await page.request.get(harness.url);
    const header = response.headers()['content-security-policy'];
    const meta = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
    for (const policy of [header, meta!]) {
      assert.match(policy, /default-src 'none'/);
      assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'(;|$)/);
    }
    // The rules' WebAssembly as its own type, so that the browser compiles it as it arrives.
    const wasmFile = await page.getAttribute('link[rel="preload"]', 'href');
    const wasm = await page.request.head(`${harness.url}${wasmFile}`);
    assert.equal(wasm.headers()['content-type'], 'application/wasm');
    const blocked = await page.evaluate(() => {
      const script = document.createElement('script');
      script.textContent = 'window.inlineRan = true';
      document.head.append(script);
      return (window as unknown as { inlineRan?: boolean }).inlineRan === true;
    });
    assert.equal(blocked, false);
  });
});
