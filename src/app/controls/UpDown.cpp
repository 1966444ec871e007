// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/UpDown.h"

#include "controls/AccessibleNames.h"
#include "controls/ControlEvents.h"
#include "controls/SystemColors.h"
#include "core/errors/InternalError.h"
#include "tabs/Spinners.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <optional>

namespace talvex::app {

namespace {

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setIconSize(QSize(7, 7));
    PaintDesktop(button, DesktopColours::ButtonGlyph);
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(makeArrow(this, Qt::UpArrow)), down_(makeArrow(this, Qt::DownArrow))
{
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void UpDown::associate(QLineEdit* edit, int min, int max, ControlEvents* events)
{
    edit_ = edit;
    events_ = events;
    min_ = min;
    max_ = max;
    bool ok = false;
    const int typed = edit->text().toInt(&ok);
    position_ = tabs::SpinnerStart(ok ? std::optional<long long>(typed) : std::nullopt, {min, max});
    edit->installEventFilter(this); // Up and Down keys in the edit step too
    // The arrows are named after the field they step, so the field must be
    // named before it is associated.
    const QString field = AccessibleNameOf(edit);
    up_->setAccessibleName(QStringLiteral("Increase ") + field);
    down_->setAccessibleName(QStringLiteral("Decrease ") + field);
    for (QToolButton* arrow : {up_, down_})
        arrow->setAccessibleDescription(toolTip());
}

void UpDown::associate(QLineEdit* edit, ControlEvents* events)
{
    const tabs::Spinner* spinner = tabs::FindSpinner(objectName().toStdString());
    if (!spinner || edit->objectName() != QLatin1String(spinner->edit))
        throw InternalError("UpDown: no spinner " + objectName().toStdString() + " writes into "
                            + edit->objectName().toStdString());
    associate(edit, spinner->range.min, spinner->range.max, events);
}

void UpDown::stepBy(int delta)
{
    if (!edit_ || !isEnabled())
        return;
    bool ok = false;
    const long long typed = edit_->text().trimmed().toLongLong(&ok);
    position_ = tabs::SpinnerStep(ok ? std::optional(typed) : std::nullopt, position_, delta, {min_, max_});
    events_->setText(edit_, QString::number(position_));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace talvex::app
