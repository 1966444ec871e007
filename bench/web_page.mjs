// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The browser edition as a player meets it, in Debian's Chromium, headless,
// with the built page served from 127.0.0.1 by the page's own server. Figures
// to read, never a pass/fail test:
//   node bench/web_page.mjs PAGE   (PAGE: the page the wasm build made, build-wasm/web/app)
// - first load to a usable Turn tab, cold cache: the median of 15 fresh
//   browser contexts, each with its window already open, from the
//   navigation's start to the moment the page marks itself ready with
//   "Roll Initiative" enabled (a click on it must then write the log);
// - everything a first load transfers, raw and gzip -9;
// - one click on "Resolve Combat" to its results painted: from the pointer
//   event that makes the click (its release) to the next animation frame
//   after the results are in the page, the median of 200;
// - a keystroke in the attacker's factors with the Chances panel open to
//   the panel refreshed: from the key's event to the next animation frame,
//   the median of 200.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const app = join(root, 'web', 'app');
const pageFolder = process.argv[2];
if (!pageFolder) {
  console.error('usage: node bench/web_page.mjs PAGE   (PAGE: e.g. build-wasm/web/app)');
  process.exit(2);
}
// The browser driver of the page's tests (web/app's dependencies).
const { chromium } = createRequire(join(app, 'package.json'))('playwright-core');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const kB = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;
const ms = (value) => `${value.toFixed(2)} ms`;

// The page's own server, in a process of its own so that the driver's work here never delays a file.
const server = spawn(process.execPath, [join(app, 'scripts', 'serve.mjs'), '--root', pageFolder, '--port', '0'],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
const [url] = await new Promise((resolve, reject) => {
  server.once('exit', (code) => reject(new Error(`the page's server stopped (${code})`)));
  createInterface({ input: server.stdout }).on('line', (line) => {
    const served = line.match(/http:\/\/127\.0\.0\.1:\d+\//);
    if (served) resolve(served);
  });
});
// On a fresh temporary profile of Playwright's making.
const browser = await chromium.launch({
  executablePath: process.env.TALVEX_CHROMIUM ?? '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

// A fresh context per page: its own empty cache, no service worker. Its
// new window first loads the browser's own pages (the address bar's popup)
// for a few hundred ms on the same two cores; a player's browser did that
// long before they typed the address, so the page is opened once it is done.
async function freshPage(setUp) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await new Promise((settled) => setTimeout(settled, 1000));
  if (setUp) await page.addInitScript(setUp);
  return { context, page };
}

// Records when the page is ready with "Roll Initiative" enabled, in ms since the navigation began.
function watchUsable() {
  new MutationObserver((_, observer) => {
    const roll = document.getElementById('bInitiative');
    if (document.body?.dataset.ready === 'true' && roll && !roll.disabled) {
      window.talvexUsableAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { subtree: true, childList: true, attributes: true });
}

// Times from the event that starts an action to the next animation frame
// after it ran, and to the end of its handlers alone, in the page.
function watchActions() {
  window.talvexSamples = [];
  let started = null;
  addEventListener('pointerup', (event) => (started = event.timeStamp), true);
  addEventListener('keydown', (event) => {
    if (event.key.length === 1 && !event.ctrlKey && !event.metaKey) started = event.timeStamp;
  }, true);
  // After the control's own handlers: bubbling up to the window.
  const painted = () => {
    if (started === null) return;
    const from = started;
    const handled = performance.now() - from;
    started = null;
    requestAnimationFrame(() => window.talvexSamples.push({ painted: performance.now() - from, handled }));
  };
  addEventListener('click', painted);
  addEventListener('input', painted);
}

// The medians of `count` actions, each once its frame has come.
async function timesOf(page, count, act) {
  await page.evaluate(() => (window.talvexSamples = []));
  for (let i = 0; i < count; ++i) {
    await act(i);
    await page.waitForFunction((n) => window.talvexSamples.length > n, i);
  }
  const samples = await page.evaluate(() => window.talvexSamples);
  return { painted: median(samples.map((s) => s.painted)), handled: median(samples.map((s) => s.handled)) };
}

try {
  // What a first load transfers, on a load of its own: reading the bodies
  // back through the driver would slow the timed loads.
  let raw = 0;
  let zipped = 0;
  {
    const { context, page } = await freshPage();
    const bodies = [];
    page.on('response', (response) => bodies.push(response.body().catch(() => Buffer.alloc(0))));
    await page.goto(url);
    await page.waitForSelector('body[data-ready]');
    for (const body of await Promise.all(bodies)) {
      raw += body.length;
      zipped += gzipSync(body, { level: 9 }).length;
    }
    await context.close();
  }

  // First load, 15 times.
  const loads = [];
  for (let i = 0; i < 15; ++i) {
    const { context, page } = await freshPage(watchUsable);
    await page.goto(url);
    await page.waitForFunction(() => window.talvexUsableAt !== undefined);
    loads.push(await page.evaluate(() => window.talvexUsableAt));
    await page.locator('#bInitiative').click();
    await page.waitForSelector('#tTurnResult > li');
    await context.close();
  }
  console.log(`first load to a usable Turn tab, cold cache: ${ms(median(loads))} median of 15 (target 300 ms); `
              + `fastest ${ms(Math.min(...loads))}, slowest ${ms(Math.max(...loads))}`);
  console.log(`transferred by that load: ${kB(raw)} raw (target 500 kB), ${kB(zipped)} gzip -9 (target 200 kB)`);

  const { context, page } = await freshPage(watchActions);
  await page.goto(url);
  await page.waitForSelector('body[data-ready]');

  // Resolve Combat, 200 times after 20 to warm up.
  await page.locator('#tab-ground').click();
  const resolve = page.locator('#bResolveCombat');
  for (let i = 0; i < 20; ++i) await resolve.click();
  const clicks = await timesOf(page, 200, () => resolve.click());
  if (!(await page.locator('#tAttackerResult').textContent()))
    throw new Error('Resolve Combat showed no result');
  console.log(`one click on Resolve Combat to its results painted: ${ms(clicks.painted)} median of 200 (target 16 ms); `
              + `its handlers alone: ${ms(clicks.handled)}`);

  // A keystroke in the attacker's factors with the Chances panel open.
  await page.keyboard.press('F2');
  await page.waitForSelector('#chancesPanel:not([hidden])');
  const attacker = page.locator('#tAttCF');
  await attacker.focus();
  const type = async (i) => {
    await attacker.press('ControlOrMeta+a');
    await page.keyboard.type(String(2 + (i % 8)));
  };
  for (let i = 0; i < 20; ++i) await type(i);
  const keys = await timesOf(page, 200, type);
  const heading = await page.locator('#chancesHeading').textContent();
  if (!heading.includes(`attacker ${2 + (199 % 8)} CF`))
    throw new Error(`the Chances panel did not follow the keystrokes: ${heading}`);
  console.log(`a keystroke in tAttCF to the Chances panel refreshed: ${ms(keys.painted)} median of 200 (target 16 ms); `
              + `its handlers alone: ${ms(keys.handled)}`);
  await context.close();
} finally {
  await browser.close();
  server.kill();
}
