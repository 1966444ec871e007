// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers

/**
 * The decimal separator of the browser's locale, as the window reads the
 * regional setting: "," where the locale writes one, else "." (the rules
 * read no other mark).
 */
export function localDecimalSeparator(): '.' | ',' {
  const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
  return part?.value === ',' ? ',' : '.';
}
