// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers

/** The decimal separator of the browser's locale, as the window reads the regional setting ("." when none). */
export function localDecimalSeparator(): string {
  const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
  return part?.value || '.';
}
