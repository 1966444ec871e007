// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "window/FontConfigPreload.h"

#include <system_error>

#ifdef TALVEX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace talvex::app {

FontConfigPreload::FontConfigPreload()
{
#ifdef TALVEX_HAVE_FONTCONFIG
    try {
        // FcInit is safe from any thread; Qt's own call returns at once when
        // this one is done.
        worker_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself, as usual.
    }
#endif
}

FontConfigPreload::~FontConfigPreload()
{
    wait();
}

void FontConfigPreload::wait()
{
    if (worker_.joinable())
        worker_.join();
}

} // namespace talvex::app
