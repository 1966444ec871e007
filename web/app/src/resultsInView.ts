// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// After an action, its results in view: on a phone the window's columns
// stand one under the other, and a result can land a screen below the
// button that made it. The page scrolls as little as it can so that the
// results that changed stand between the bar stuck at the top (the tabs)
// and the bottom of the screen, the pressed control with them when all fit.

const MARGIN = 8;

/** How much of the screen's top the stuck bar covers. */
function coveredAtTop(): number {
  const bar = document.querySelector<HTMLElement>('[role=tablist]');
  if (!bar || getComputedStyle(bar).position !== 'sticky') return 0;
  return Math.max(0, bar.getBoundingClientRect().bottom);
}

function span(elements: Element[]): { top: number; bottom: number } {
  const boxes = elements.map((shown) => shown.getBoundingClientRect());
  return { top: Math.min(...boxes.map((box) => box.top)), bottom: Math.max(...boxes.map((box) => box.bottom)) };
}

export function bringIntoView(results: HTMLElement[], pressed: Element | null): void {
  const shown = results.filter((result) => result.checkVisibility());
  if (shown.length === 0) return;
  // A little room at either edge, and whole pixels: the page scrolls by whole pixels.
  const top = coveredAtTop() + MARGIN;
  const bottom = window.innerHeight - MARGIN;
  const withPressed = pressed ? span([...shown, pressed]) : span(shown);
  const wanted = withPressed.bottom - withPressed.top <= bottom - top ? withPressed : span(shown);
  let by = Math.max(0, Math.ceil(wanted.bottom - bottom));
  if (wanted.top - by < top) by = Math.floor(wanted.top - top);
  if (by !== 0) window.scrollBy({ top: by, behavior: 'instant' });
}
