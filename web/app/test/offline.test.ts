// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Offline and self-contained: the service worker serves a reload with the
// network cut; the page asks no other host for anything, keeps nothing in
// cookies or storage, and is sent with its security policy.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { type Harness, startHarness } from './support/browser.js';
import { textOf } from './support/page.js';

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

  test('every request goes to the page\'s own server; nothing is stored', async () => {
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
    assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length), 0);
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
    const wasm = await page.request.head(`${harness.url}app.wasm`);
    assert.equal(wasm.status(), 404); // the WebAssembly is inside the script
    const blocked = await page.evaluate(() => {
      const script = document.createElement('script');
      script.textContent = 'window.inlineRan = true';
      document.head.append(script);
      return (window as unknown as { inlineRan?: boolean }).inlineRan === true;
    });
    assert.equal(blocked, false);
  });
});
