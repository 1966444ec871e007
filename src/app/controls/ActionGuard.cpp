// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/ActionGuard.h"

#include "core/errors/ErrorBox.h"

#include <QMessageBox>

namespace talvex::app {

QString ErrorBoxText(const QString& message)
{
    return QString::fromStdString(talvex::ErrorBoxText(message.toStdString()));
}

void ShowErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Talvex Aide"), ErrorBoxText(message), QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText); // the typed text is shown as it stands
    box.exec();
}

void RunGuarded(QWidget* parent, const Action& action)
{
    // Only our own messages reach the player: a library's text (an
    // "array::at: ..." or "std::bad_alloc") would tell them nothing.
    try {
        action();
    } catch (...) {
        ShowErrorBox(parent, ErrorMessage(std::current_exception()));
    }
}

QString ErrorMessage(const std::exception_ptr& error)
{
    return QString::fromStdString(talvex::ErrorMessage(error));
}

void ActionGuard::run(const Action& action)
{
    ++depth_;
    RunGuarded(window_, action);
    if (--depth_ == 0 && afterEachAction_)
        afterEachAction_();
}

} // namespace talvex::app
