// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The service worker that keeps the page's files for offline use. A page
// opened from its folder (file:) has none and needs none.

export function keepForOffline(): void {
  if (!('serviceWorker' in navigator) || !location.protocol.startsWith('http')) return;
  navigator.serviceWorker.register('sw.js').catch(() => {
    // Without it the page works as long as the network does.
  });
}
