// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The keys of the window as a whole:
//  - Ctrl+Tab and Ctrl+Shift+Tab cycle the tabs with wrap-around. QTabWidget
//    does this by itself only while the key reaches it, which a focused
//    drop-down prevents; as shortcuts they work from every control.
//  - Ctrl+Q and the platform's close key close the window.
//  - Enter clicks the focused button, or else the shown tab's default button
//    (when enabled). Qt gives default buttons only in dialogs; here each page
//    names its own through setDefaultButton.

#include <QObject>

class QPushButton;
class QTabWidget;
class QWidget;

namespace talvex::app {

class WindowKeys : public QObject {
public:
    WindowKeys(QWidget* window, QTabWidget* tabs);

    // Enter on a non-button control of `page` clicks `button`, which takes
    // the default look. The page keeps the choice, so a page made later
    // needs no access to the window's keys.
    static void setDefaultButton(QWidget* page, QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cycleTabs(int step);

    QWidget* window_;
    QTabWidget* tabs_;
};

} // namespace talvex::app
