// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The events of the controls that the handlers rely on and Qt does not give
// by itself. Each action runs through the window's ActionGuard.
//  - setting a check box from code runs its click action inline (an error
//    stops the caller too); a user's click runs it as an event;
//  - setting an edit's text from code runs its change action, as an event of
//    its own, only when the text differs; keystrokes and spinner steps too;
//  - selecting a drop-down position from code runs nothing; a user's pick does;
//  - leaving an edit for another control runs its exit action, before the
//    click of a button that took the focus (focus moves on the press, the
//    click comes on the release);
//  - a list box runs its action on every change of its selection by the user
//    and on a click on the line already selected.
// The filter is installed on the controls concerned, never on the application.

#include "controls/ActionGuard.h"

#include <QHash>
#include <QObject>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace talvex::app {

// Selects the first tabs::kSelectedOnClick characters of `edit` (all of a
// shorter text), caret at the selection's end: the next key typed replaces
// the entry.
void SelectStartOfEntry(QLineEdit* edit);

class ControlEvents : public QObject {
public:
    explicit ControlEvents(ActionGuard& guard) : guard_(guard) {}

    // A user's click (mouse or Space) on a button or check box.
    void onClick(QAbstractButton* button, Action action);
    // A mouse click into an edit.
    void onClick(QLineEdit* edit, Action action);
    // A user's pick in a drop-down list.
    void onPick(QComboBox* list, Action action);
    // A user's change of a list box's selection (mouse or keys), or a click on
    // its selected line.
    void onSelect(QListWidget* list, Action action);
    // Every change of an edit's text: typing, a spinner step, text set by code.
    void onChange(QLineEdit* edit, Action action);
    // The focus leaving an edit for another control of the window.
    void onExit(QLineEdit* edit, Action action);

    // Runs `action` as an event of its own, through the window's guard: for
    // a control whose own signal carries it (a spinner's step).
    void run(const Action& action) { guard_.run(action); }

    // Sets the box's state; when it changes, its click action runs inline and
    // whatever it throws reaches the caller.
    void setChecked(QCheckBox* box, bool checked);
    // Sets the edit's text; when it differs, its change action runs guarded,
    // so an error there is shown and the caller carries on.
    void setText(QLineEdit* edit, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ActionGuard& guard_;
    QHash<QObject*, Action> clickActions_;
    QHash<QObject*, Action> editClickActions_;
    QHash<QObject*, Action> exitActions_;
    QHash<QObject*, bool> selectionChangedByPress_; // by list viewport
};

} // namespace talvex::app
