// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
import type { Server } from 'node:http';

/** Serves `root` on `port` of 127.0.0.1 (0: any free one); resolves once it listens. */
export function serve(root: string, port?: number | string): Promise<{ server: Server; url: string }>;
