// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Known dice for the page: it seeds its dice from the clock (milliseconds
// since midnight UTC), so a test sets the page's clock to a time whose seed
// rolls the faces it wants first. The generator is the window's: a 32-bit
// linear congruential one, a die being the high half of state * 6, plus 1.

const MULTIPLIER = 134775813;
const MS_PER_DAY = 86_400_000;
/** The day the tests' clocks stand on: any day gives the same dice. */
const DAY = Date.UTC(2026, 0, 2);

/** The first `count` faces a seed rolls. */
export function facesOf(seed: number, count: number): number[] {
  let state = seed >>> 0;
  const faces: number[] = [];
  for (let i = 0; i < count; ++i) {
    state = (Math.imul(state, MULTIPLIER) + 1) >>> 0;
    faces.push(Math.floor((state * 6) / 2 ** 32) + 1);
  }
  return faces;
}

/** A time of day (ms since the epoch) at which a page's first dice are `faces`. */
export function clockRolling(faces: number[]): number {
  for (let seed = 0; seed < MS_PER_DAY; ++seed) {
    let state = seed;
    let matched = 0;
    for (; matched < faces.length; ++matched) {
      state = (Math.imul(state, MULTIPLIER) + 1) >>> 0;
      if (Math.floor((state * 6) / 2 ** 32) + 1 !== faces[matched]) break;
    }
    if (matched === faces.length) return DAY + seed;
  }
  throw new Error(`no time of day rolls ${faces.join(', ')} first`);
}
