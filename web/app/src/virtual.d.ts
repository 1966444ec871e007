// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Modules the build makes (scripts/build.mjs): the layout read from the
// Designer files, what the program says about itself, and the rules' bytes
// (the .wasm of the talvex-rules package it builds the page over).

declare module 'talvex:layout' {
  const layout: import('./layoutTypes.js').Layout;
  export default layout;
}

declare module 'talvex:about' {
  const about: import('./layoutTypes.js').About;
  export default about;
}

declare module 'talvex:rules-wasm' {
  const bytes: Uint8Array;
  export default bytes;
}
