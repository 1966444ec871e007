// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Results read out as they appear, through a polite live region, without
// the spaces that end some of them.

import { byId } from './dom.js';

export function announce(lines: string[]): void {
  if (lines.length === 0) return;
  const region = byId('announcer');
  // Emptied first: the same words twice in a row are read again.
  region.textContent = '';
  requestAnimationFrame(() => (region.textContent = lines.map((line) => line.trim()).join('. ')));
}

/**
 * A modal box (the error box, Keys and About) makes the rest of the page
 * inert, and its closing brings the region back, which a screen reader
 * then reads again as if new: what was read is emptied as the box takes
 * the focus.
 */
export function forgetReadResultsAtDialogs(): void {
  document.addEventListener('focusin', (event) => {
    if (event.target instanceof Element && event.target.closest('dialog')) byId('announcer').textContent = '';
  });
}
