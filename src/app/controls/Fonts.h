#pragma once

#include <QFont>

namespace talvex::app {

// The window's plain sans-serif face at a pixel height (the layout is in
// pixels at 96 dots per inch: 11 pixels is the 8-point default).
QFont UiFont(int pixels, bool bold = false);
// The monospace face of the barrage column list.
QFont MonoFont(int pixels);

} // namespace talvex::app
