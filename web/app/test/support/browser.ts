// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The built page served by our own server and opened in Debian's Chromium,
// headless, through playwright-core; with its clock set, its dice known.

import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { type Browser, type Page, chromium } from 'playwright-core';
import { serve } from '../../scripts/static-server.mjs';
import { clockRolling } from './dice.js';

// scripts/test.mjs says where the built page is.
const PAGE_FOLDER = process.env.TALVEX_WEB_PAGE ?? '';
if (!PAGE_FOLDER) throw new Error('TALVEX_WEB_PAGE names the built page: run the tests with scripts/test.mjs');

export interface PageOptions {
  /** The first faces the page's dice roll. */
  dice?: number[];
  /** The page's clock (ms since the epoch), when no dice are asked for. */
  clock?: number;
  colorScheme?: 'light' | 'dark';
  viewport?: { width: number; height: number };
  /** Let the page install its service worker (offline tests). */
  serviceWorkers?: boolean;
  /** Open index.html from the built folder (file:), not from the server. */
  fromFolder?: boolean;
  /** A phone's touch screen: taps, and a coarse pointer. */
  touch?: boolean;
}

export interface Harness {
  url: string;
  browser: Browser;
  open(options?: PageOptions): Promise<Page>;
  close(): Promise<void>;
}

// Each launch runs on a fresh temporary profile of Playwright's making.
export async function startHarness(): Promise<Harness> {
  const { server, url } = await serve(PAGE_FOLDER, 0);
  const browser = await chromium.launch({
    executablePath: process.env.TALVEX_CHROMIUM ?? '/usr/bin/chromium',
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  return {
    url,
    browser,
    async open(options: PageOptions = {}) {
      const context = await browser.newContext({
        viewport: options.viewport ?? { width: 1280, height: 800 },
        colorScheme: options.colorScheme ?? 'light',
        serviceWorkers: options.serviceWorkers ? 'allow' : 'block',
        locale: 'en-US',
        hasTouch: options.touch ?? false,
        isMobile: options.touch ?? false,
      });
      const page = await context.newPage();
      const time = options.dice ? clockRolling(options.dice) : (options.clock ?? Date.UTC(2026, 0, 2, 12));
      await page.clock.setFixedTime(time);
      await page.goto(options.fromFolder ? pathToFileURL(resolve(PAGE_FOLDER, 'index.html')).href : url);
      await page.waitForSelector('body[data-ready]');
      return page;
    },
    async close() {
      await browser.close();
      server.close();
    },
  };
}
