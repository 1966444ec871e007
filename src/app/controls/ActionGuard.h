// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// Errors end one event only: every handler entered from Qt runs through the
// guard, which catches whatever the handler throws and shows it in the error
// box instead of letting it unwind through Qt (which is not exception-safe
// in signal emissions and the event loop).

#include "core/errors/ErrorBox.h"

#include <QString>

#include <exception>
#include <functional>
#include <utility>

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

using talvex::kUnexpectedError; // core/errors/ErrorBox.h

// Runs `action`, catching whatever it throws into the error box: an
// ActionError shows its message, an InternalError "Internal error: " and its
// message, anything else kUnexpectedError.
void RunGuarded(QWidget* parent, const Action& action);

// The message the error box shows for `error`, as RunGuarded gives it.
QString ErrorMessage(const std::exception_ptr& error);

// The guard of one window's actions, which also knows when an action and
// every action it set off have ended.
class ActionGuard {
public:
    explicit ActionGuard(QWidget* window) : window_(window) {}

    // Runs `action` guarded; when the outermost action ends, whether or not
    // it failed, the after-each-action hook runs.
    void run(const Action& action);

    void setAfterEachAction(Action action) { afterEachAction_ = std::move(action); }

private:
    QWidget* window_;
    Action afterEachAction_;
    int depth_ = 0; // guarded actions running, the outermost first
};

} // namespace talvex::app
