// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The window's conventions the Designer files do not hold: which button
// Enter presses on each tab, and which edits select their first 20
// characters on every click.

import type { TabName } from '../../talvex-rules/index.js';

/** The button Enter presses while the focus is on a control that is not a button; none on Air, Misc. and Stats. */
export const DEFAULT_BUTTONS: Readonly<Record<TabName, string | null>> = {
  turn: 'bInitiative',
  ground: 'bResolveCombat',
  barrage: 'bResolveBarrage',
  air: null,
  misc: null,
  stats: null,
};

/** A click into these selects their first 20 characters, so the next key typed replaces the entry. */
export const SELECT_ON_CLICK: ReadonlySet<string> = new Set(['tAttCF', 'tDefCF', 'tBarragePoints']);
export const SELECTED_ON_CLICK = 20;
