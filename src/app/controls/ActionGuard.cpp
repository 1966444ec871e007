// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/ActionGuard.h"

#include "core/ActionError.h"
#include "core/InternalError.h"
#include "core/QuotedText.h"

#include <QMessageBox>

namespace talvex::app {

QString ErrorBoxText(const QString& message)
{
    // No message of ours holds a control character; one that came in with a
    // typed text shows by its name instead of cutting or garbling the box.
    QString text = QString::fromStdString(talvex::WithVisibleControls(message.toStdString()));
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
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
    try {
        std::rethrow_exception(error);
    } catch (const talvex::ActionError& e) {
        return QString::fromStdString(e.message());
    } catch (const talvex::InternalError& e) {
        return QStringLiteral("Internal error: ") + QString::fromStdString(e.message());
    } catch (...) {
        return QString::fromLatin1(kUnexpectedError);
    }
}

void ActionGuard::run(const Action& action)
{
    ++depth_;
    RunGuarded(window_, action);
    if (--depth_ == 0 && afterEachAction_)
        afterEachAction_();
}

} // namespace talvex::app
