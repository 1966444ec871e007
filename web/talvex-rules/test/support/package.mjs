// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The package the tests try: the one the build assembled, as npm packs it, in
// the folder ctest names in TALVEX_RULES_PACKAGE. This folder holds only its
// sources, without the module, which is never built here.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const folder = process.env.TALVEX_RULES_PACKAGE;
if (!folder) throw new Error('TALVEX_RULES_PACKAGE names the package the build assembled: run the tests with ctest');

export const packageFolder = folder;
/** The path of a file of the package. */
export const packageFile = (path) => join(folder, path);
/** The URL of a file of the package, to import it. */
export const packageUrl = (path) => pathToFileURL(packageFile(path)).href;
/** The package's module, as a program importing 'talvex-rules' gets it. */
export const rules = await import(packageUrl('index.js'));
