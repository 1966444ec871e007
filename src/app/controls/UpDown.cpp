// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/UpDown.h"

#include "controls/AccessibleNames.h"
#include "controls/SystemColors.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace talvex::app {

namespace {

// Two arrow buttons and the Up and Down keys of the attached edit all lead to step(), which emits
// stepped() with +1 or -1. No number is kept or written here; whoever is connected to the signal
// does that. Until attach() is called, only the arrows work and they have no accessible names.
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
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::attach(QLineEdit* edit)
{
    edit_ = edit;
    edit->installEventFilter(this); // Up and Down keys in the edit step too
    const QString field = AccessibleNameOf(edit);
    up_->setAccessibleName(QStringLiteral("Increase ") + field);
    down_->setAccessibleName(QStringLiteral("Decrease ") + field);
    // The tooltip is copied once, so it must be set before attach().
    for (QToolButton* arrow : {up_, down_})
        arrow->setAccessibleDescription(toolTip());
}

void UpDown::step(int delta)
{
    // Needed for the keys, which arrive through the edit even when the spinner itself is disabled.
    if (isEnabled())
        emit stepped(delta);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? 1 : -1);
            // Consumes the key, even when step() emitted nothing.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The lower arrow takes the odd pixel: a height of 21 gives 10 and 11.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace talvex::app
