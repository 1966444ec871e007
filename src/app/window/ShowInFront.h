// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QPointer>
#include <QWidget>

namespace talvex::app {

// Shows the window kept in `kept` in front and active, made by `make` the
// first time it is asked for and kept while it lives.
template <typename Window, typename Make>
void ShowInFront(QPointer<Window>& kept, Make&& make)
{
    if (!kept)
        kept = make();
    kept->show();
    kept->raise();
    kept->activateWindow();
}

} // namespace talvex::app
