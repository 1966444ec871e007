// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Talvex Aide in the browser: the six tabs built from the window's layout,
// driven by the tab models of the talvex-rules module. The dice are seeded
// from the clock as the window seeds them when it starts, or from a phrase
// that seals them (sealedDice.ts); a reload of the browser tab resumes its
// game (keptGame.ts).

import about from 'talvex:about';
import layout from 'talvex:layout';
import { createSession, type Session } from 'talvex-rules';
import { forgetReadResultsAtDialogs } from './announcer.js';
import { buildTab } from './buildTab.js';
import { ChancesPanel } from './chancesPanel.js';
import { Controls, type Tab } from './controls.js';
import { addCopyResults } from './copyResults.js';
import { localDecimalSeparator } from './decimalSeparator.js';
import { byId, element } from './dom.js';
import { ErrorBox } from './errorBox.js';
import { ExitChecks } from './exitChecks.js';
import { setUpKeysAndAbout } from './keysAndAbout.js';
import { KeptGame } from './keptGame.js';
import { keepForOffline } from './offline.js';
import { startCompilingRules } from './rulesModule.js';
import { SealedDice } from './sealedDice.js';
import { TabFocus } from './tabFocus.js';
import { followTabStops } from './tabOrder.js';
import { TabStrip } from './tabStrip.js';
import { followTopBarHeight } from './topBar.js';
import { listenToWindowKeys } from './windowKeys.js';

// Before anything else: the rules download while the script runs.
const compiling = startCompilingRules();

/** A session where `game` left off, or null when it no longer replays. */
async function resumed(game: KeptGame, sessionOf: (game: KeptGame) => Promise<Session>): Promise<Session | null> {
  let session: Session | null = null;
  try {
    session = await sessionOf(game);
    if (game.replay(session)) return session;
  } catch (error) {
    console.error(error);
  }
  session?.dispose();
  return null;
}

async function start(): Promise<void> {
  const { compiled } = await compiling;
  // While the rules compile: the browser's number formats take a while to load the first time.
  const decimalSeparator = localDecimalSeparator();
  const wasmModule = await compiled;
  const sessionOf = ({ phrase, clock, decimalSeparator }: KeptGame) =>
    createSession({ ...(phrase ? { phrase } : { clock }), decimalSeparator, wasmModule });
  // The game this browser tab played before a reload, else a new one.
  let game = KeptGame.kept(about.version);
  let session = game && (await resumed(game, sessionOf));
  if (!game || !session) {
    game = KeptGame.fresh(about.version, Date.now(), decimalSeparator);
    session = await sessionOf(game);
  }
  game.record(session);
  byId('banner').textContent = layout.banner;

  const tabs: Tab[] = layout.tabs.map((tab) => ({ layout: tab, built: buildTab(tab, session.snapshot(tab.key)) }));
  const windowElement = byId(layout.window);
  const errorBox = new ErrorBox();
  const controls = new Controls(session, tabs, errorBox);
  const exits = new ExitChecks(controls, windowElement, errorBox);
  const tabFocus = new TabFocus(controls);
  const strip = new TabStrip(layout.pages, layout.tabs, (index) => {
    tabFocus.show(index);
    game.tab = index;
  });
  byId('pages').replaceChildren(strip.list, element('div', { class: 'sheets' }, ...tabs.map((tab) => tab.built.panel)));

  const chances = new ChancesPanel(controls);
  new SealedDice(controls);
  const openKeysAndAbout = setUpKeysAndAbout();
  listenToWindowKeys({ controls, exits, strip, windowElement, toggleChances: () => chances.toggle(), openKeysAndAbout });
  addCopyResults(controls, tabs);
  followTabStops(controls);
  forgetReadResultsAtDialogs();

  followTopBarHeight();

  // Start-up shows the Turn tab with the focus on the tab list, so Enter rolls
  // initiative; its ring waits for a key, as no key brought it there.
  document.body.dataset.untouched = 'true';
  for (const first of ['keydown', 'pointerdown'])
    document.addEventListener(first, () => delete document.body.dataset.untouched, { once: true, capture: true });
  strip.select(game.tab);
  strip.focusSelected();
  document.body.dataset.ready = 'true';
  keepForOffline();
}

start().catch((error: unknown) => {
  byId('pages').replaceChildren(); // no longer loading
  byId('startFailure').hidden = false;
  console.error(error);
});
