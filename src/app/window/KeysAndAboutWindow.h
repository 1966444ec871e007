// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QDialog>

namespace talvex::app {

// The small window F1 opens: the keys of the main window, then what the
// program is, its version and its licence. It only shows text: nothing in
// the main window changes while it is open, and it does not hold the main
// window up. Esc, Enter or "Close" close it.
class KeysAndAboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit KeysAndAboutWindow(QWidget* mainWindow);
};

} // namespace talvex::app
