// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Builds the page, over the talvex-rules package the build assembled, into
// a folder of plain static files: index.html, the script, the rules'
// WebAssembly (and a script carrying the same bytes, for a page opened from
// its folder), the style sheet, the icons, the manifest and the service
// worker. The script, style and WebAssembly are named after their content;
// the service worker's cache after all of it. The build hands over every
// option.
// Usage: node scripts/build.mjs --rules PACKAGE_DIR --out DIR --version 1.3.0.0 --short-version 1.30

import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import * as esbuild from 'esbuild';
import { PAGE_POLICY } from './policy.mjs';
import { readLayout } from './ui-layout.mjs';

const app = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const root = resolve(app, '../..');
const option = (name) => {
  const at = process.argv.indexOf(`--${name}`);
  if (at < 0 || at + 1 >= process.argv.length) throw new Error(`build.mjs: --${name} is needed (the build passes it)`);
  return process.argv[at + 1];
};
const rules = resolve(option('rules'));
const out = resolve(option('out'));
// The module's own table of controls, tabs and words.
const table = await import(pathToFileURL(join(rules, 'dist/table.js')).href);

const read = (path) => readFileSync(join(root, path), 'utf8');
const hashOf = (...contents) => {
  const hash = createHash('sha256');
  for (const content of contents) hash.update(content);
  return hash.digest('hex').slice(0, 12);
};

// What the program says about itself: its version as the build hands it
// over, its words from the module's table.
function aboutProgram() {
  // Each paragraph on one line, for the page to wrap at its own width.
  const licence = read('LICENSE')
    .replace(/\r/g, '')
    .trim()
    .split('\n\n')
    .map((paragraph) => paragraph.replace(/\n/g, ' '))
    .join('\n\n');
  return {
    title: 'Talvex Aide',
    shortVersion: option('short-version'),
    version: option('version'),
    description: table.PROGRAM.description,
    licenceName: table.PROGRAM.licence,
    sealedDice: table.PROGRAM.sealedDice,
    licence,
  };
}

const about = aboutProgram();
const layout = readLayout(join(root, 'resources'), table);
const rulesWasm = readFileSync(join(rules, 'dist/talvex_rules.wasm'));

// The layout, the program's words and the rules' bytes as modules of the bundle.
const generated = {
  name: 'talvex-generated',
  setup(build) {
    const modules = {
      'talvex:layout': { contents: JSON.stringify(layout), loader: 'json' },
      'talvex:about': { contents: JSON.stringify(about), loader: 'json' },
      'talvex:rules-wasm': { contents: rulesWasm, loader: 'binary' },
    };
    build.onResolve({ filter: /^talvex:/ }, (args) => ({ path: args.path, namespace: 'talvex' }));
    build.onLoad({ filter: /.*/, namespace: 'talvex' }, (args) => modules[args.path]);
  },
};

// A classic script, not a module: the page opens from its folder too, where module scripts may not load.
async function classicScript(entry, options) {
  const built = await esbuild.build({
    entryPoints: [join(app, entry)],
    bundle: true,
    write: false,
    format: 'iife',
    target: 'es2022',
    minify: true,
    logLevel: 'warning',
    // The package as a program that installed it imports it.
    alias: { 'talvex-rules': rules },
    plugins: [generated],
    ...options,
  });
  return built.outputFiles[0].contents;
}

const rulesWasmName = `rules.${hashOf(rulesWasm)}.wasm`;
const rulesWasmScriptText = await classicScript('src/rulesWasmScript.ts');
const rulesWasmScriptName = `rules-bytes.${hashOf(rulesWasmScriptText)}.js`;

const scriptText = await classicScript('src/main.ts', {
  legalComments: 'none',
  // The rules' loader asks where it was loaded from; the page hands it the module compiled, so only the page's address is asked for.
  define: {
    'import.meta.url': 'document.baseURI',
    RULES_WASM: JSON.stringify(rulesWasmName),
    RULES_WASM_SCRIPT: JSON.stringify(rulesWasmScriptName),
  },
  // Node's file reading, which the module uses only under Node, stays out.
  external: ['node:*'],
});
const style = await esbuild.build({
  entryPoints: [join(app, 'static/style.css')],
  bundle: true,
  write: false,
  minify: true,
  logLevel: 'warning',
});

rmSync(out, { recursive: true, force: true });
mkdirSync(join(out, 'icons'), { recursive: true });

const files = new Map(); // name in the folder → content
const styleText = style.outputFiles[0].contents;
const scriptName = `app.${hashOf(scriptText)}.js`;
const styleName = `style.${hashOf(styleText)}.css`;
files.set(scriptName, scriptText);
files.set(styleName, styleText);
files.set(rulesWasmName, rulesWasm);

const icons = [
  { from: 'packaging/icons/org.talvexaide.TalvexAide.svg', to: 'icons/talvex-aide.svg', type: 'image/svg+xml', sizes: 'any' },
  { from: 'packaging/icons/hicolor/256x256/apps/org.talvexaide.TalvexAide.png', to: 'icons/talvex-aide-256.png', type: 'image/png', sizes: '256x256' },
  { from: 'packaging/icons/hicolor/128x128/apps/org.talvexaide.TalvexAide.png', to: 'icons/talvex-aide-128.png', type: 'image/png', sizes: '128x128' },
  // A phone's home screen and splash screen; index.html's apple-touch-icon is the 192.
  { from: 'packaging/icons/web/talvex-aide-192.png', to: 'icons/talvex-aide-192.png', type: 'image/png', sizes: '192x192' },
  { from: 'packaging/icons/web/talvex-aide-512.png', to: 'icons/talvex-aide-512.png', type: 'image/png', sizes: '512x512' },
  { from: 'packaging/icons/web/talvex-aide-maskable-512.png', to: 'icons/talvex-aide-maskable-512.png', type: 'image/png', sizes: '512x512', purpose: 'maskable' },
];
for (const icon of icons) files.set(icon.to, readFileSync(join(root, icon.from)));

files.set(
  'manifest.webmanifest',
  JSON.stringify(
    {
      name: about.title,
      short_name: about.title,
      description: about.description,
      start_url: './',
      scope: './',
      display: 'standalone',
      background_color: '#f0f0f0',
      theme_color: '#ffffe1',
      icons: icons.map(({ to, type, sizes, purpose = 'any' }) => ({ src: to, type, sizes, purpose })),
    },
    null,
    2,
  ),
);

const fill = (template, values) => template.replace(/\{\{(\w+)\}\}/g, (_, key) => values[key]);
const escapeHtml = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
files.set(
  'index.html',
  fill(readFileSync(join(app, 'static/index.html'), 'utf8'), {
    csp: PAGE_POLICY,
    title: escapeHtml(`${about.title} v${about.shortVersion}`),
    appTitle: escapeHtml(about.title),
    banner: escapeHtml(layout.banner),
    script: scriptName,
    style: styleName,
    rulesWasm: rulesWasmName,
  }),
);

// The service worker: every file above, and the folder itself, in a cache
// named after them all. The bytes' script is for the folder only, where no
// service worker runs: it is written after.
const cached = ['./', ...[...files.keys()].map((name) => `./${name}`)];
const version = hashOf(...[...files.entries()].sort().flatMap(([name, content]) => [name, content]));
files.set('sw.js', await classicScript('src/sw.ts', { define: { FILES: JSON.stringify(cached), VERSION: JSON.stringify(version) } }));
files.set(rulesWasmScriptName, rulesWasmScriptText);

for (const [name, content] of files) writeFileSync(join(out, name), content);
console.log(`Built the page into ${out} (${[...files.keys()].length} files, cache ${version})`);
