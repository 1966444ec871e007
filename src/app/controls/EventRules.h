// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The event rules the window's handlers rely on and Qt does not give by
// itself, kept in one place:
//  - errors end one event only: every handler entered from Qt runs guarded,
//    and an ActionError opens the error box instead of unwinding through Qt;
//  - setting a check box from code runs its click action inline (an error
//    stops the caller too); a user's click runs it as an event;
//  - setting an edit's text from code runs its change action, as an event of
//    its own, only when the text differs; keystrokes and spinner steps too;
//  - selecting a drop-down position from code runs nothing; a user's pick does;
//  - leaving an edit for another control runs its exit action, before the
//    click of a button that took the focus;
//  - Enter clicks the focused button, or else the shown tab's default button;
//    Ctrl+Tab and Ctrl+Shift+Tab cycle the tabs with wrap-around.

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

namespace talvex::app {

using Action = std::function<void()>;

// The error box's text for `message`: a full stop appended when it has none,
// any control character shown by its name.
QString ErrorBoxText(const QString& message);

// Shows `message` in the application's error box (title "Talvex Aide", stop
// icon, OK), with a full stop appended when it has none and any control
// character shown by its name.
void ShowErrorBox(QWidget* parent, const QString& message);

// The error box's message for a fault that is neither an ActionError nor an
// InternalError of the rules library.
inline constexpr const char* kUnexpectedError = "Internal error: an unexpected fault stopped this action";

// Runs `action`, catching whatever it throws into the error box: an
// ActionError shows its message, an InternalError "Internal error: " and its
// message, anything else kUnexpectedError.
void RunGuarded(QWidget* parent, const Action& action);

// Selects the first 20 characters of `edit` (all of a shorter text), caret at
// the selection's end: the next key typed replaces the entry.
void SelectFirst20(QLineEdit* edit);

class EventRules : public QObject {
public:
    EventRules(QWidget* window, QTabWidget* tabs);
    ~EventRules() override;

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

    // Runs `action` once after each action entered from Qt, when it and every
    // action it set off have ended, whether or not they failed.
    void setAfterEachAction(Action action) { afterEachAction_ = std::move(action); }

    // Enter on a non-button control of `page` clicks `button`.
    void setDefaultButton(QWidget* page, QPushButton* button);

    // Sets the box's state; when it changes, its click action runs inline and
    // whatever it throws reaches the caller.
    void setChecked(QCheckBox* box, bool checked);
    // Sets the edit's text; when it differs, its change action runs guarded,
    // so an error there is shown and the caller carries on.
    void setText(QLineEdit* edit, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QObject* watched, QEvent* event);
    void guarded(const Action& action);

    QWidget* window_;
    QTabWidget* tabs_;
    QHash<QObject*, Action> clickActions_;
    QHash<QObject*, Action> editClickActions_;
    QHash<QObject*, Action> exitActions_;
    QHash<QObject*, bool> selectionChangedByPress_; // by list viewport
    QHash<QWidget*, QPushButton*> defaultButtons_;
    Action afterEachAction_;
    int actionDepth_ = 0; // guarded actions running, the outermost first
};

} // namespace talvex::app
