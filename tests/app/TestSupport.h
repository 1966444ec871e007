// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// Helpers for driving the real window in tests: a shown, active TfMain with
// known dice, look-ups by objectName, typing and clicking as a user does, and
// a watcher that answers the error box.

#include "controls/DiceService.h"
#include "window/MainForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

// The window's next dice come up as `faces`, in order, until the next
// SeedDice. A die rolled past the end stops the test program at once with a
// message, so a re-rolling action cannot spin on.
void ScriptDice(TfMain* window, std::vector<int> faces);

// The window, shown and active, as after start-up.
std::unique_ptr<TfMain> OpenWindow();

// The control called `name`; fails the test when there is none.
template <typename T>
T* Find(QWidget* window, const char* name)
{
    T* widget = window->findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control named %s", name);
    return widget;
}

// Shows the tab whose caption is `caption` by clicking its tab.
void ShowTab(TfMain* window, const QString& caption);
// The window, shown and active, with the tab `caption` shown by a click.
std::unique_ptr<TfMain> OpenWindowOn(const QString& caption);
// Clicks every tab in turn, then the first again, as a player looking the
// window over: each page makes its controls when first shown.
void ShowEveryTab(TfMain* window);

// Makes `window` the active window again: the offscreen platform does not
// hand activation back by itself after an error box closes. Click and
// TypeInto call it before and after their input.
void EnsureActive(QWidget* window);

// Clicks a button with the mouse (the focus moves on press, the click comes on
// release).
void Click(QWidget* widget);
// Clicks the control of `window` called `name` the same way.
void Click(QWidget* window, const char* name);

// Ticks or unticks a check box by clicking it, when it is not so already.
void SetChecked(QCheckBox* box, bool checked);

// Picks item `index` of a drop-down with the keyboard (Home, then Down steps).
void PickWithKeys(QComboBox* list, int index);
// Picks item `index` of a drop-down with the mouse: open, move onto it, click.
void PickWithMouse(QComboBox* list, int index);

// Replaces an edit's text by typing, as a user selecting all and typing over.
void TypeInto(QLineEdit* edit, const QString& text);

// The last line of the Stats tab, "Total Rolls : n" once a die is rolled.
QString TotalRollsLine(TfMain* window);
// Every die the window has counted since start-up.
std::int64_t DiceCounted(const TfMain* window);

// The lines of a memo or list, without the trailing empty line.
QStringList Lines(const QString& text);
// The texts of a list's lines, top to bottom.
QStringList Lines(const QListWidget* list);

// The colour a field paints behind its text.
QColor Background(const QWidget* field);

// Answers every error box that opens while it lives, recording its message.
class ErrorBoxWatcher {
public:
    ErrorBoxWatcher();
    ~ErrorBoxWatcher();
    QStringList messages;
    QStringList titles;
    bool allCritical = true;

private:
    QTimer timer_;
};

// The pages' menu: a right click at `at` of `widget` opens it (its popup is
// returned); the point of `page` where no control stands; the texts of its
// entries (with their keys where shown); an entry by text; a click on an
// entry, which closes the menu; Esc.
QMenu* RightClick(QWidget* widget, QPoint at);
QPoint EmptySpot(const QWidget* page);
QStringList Entries(const QMenu* menu);
QAction* Entry(const QMenu* menu, const QString& text);
void Choose(QMenu* menu, const QString& text);
void CloseMenu(QMenu* menu);
// Chooses entry `text` of the menu of the shown page.
void ChooseOnPage(TfMain* window, const QString& text);

// Runs `answer` on the next modal dialog once it is open: for an action
// that opens one and waits for it, started after this.
void WhenModalOpens(std::function<void(QWidget*)> answer);

} // namespace testsupport
