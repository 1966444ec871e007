// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// On a narrow screen the banner's line stays at the top and the tabs stick
// under it: the style sheet places them by the line's height, which its
// wrapping decides, so the page keeps it in --top-bar-height.

import { byId } from './dom.js';

export function followTopBarHeight(): void {
  const bar = byId('pnlTop');
  const root = document.documentElement;
  new ResizeObserver(() => root.style.setProperty('--top-bar-height', `${bar.getBoundingClientRect().height}px`)).observe(bar);
}
