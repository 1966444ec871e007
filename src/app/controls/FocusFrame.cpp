// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/FocusFrame.h"

#include <QApplication>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace talvex::app {

namespace {

// How far inside the button's edge the frame runs: inside the bevel, around
// the caption.
constexpr int kInset = 3;

// The frame: every other pixel of the rectangle's edge, in a chequer so the
// corners meet. Filled as squares rather than stroked with a dotted pen, so a
// scaled screen draws each dot larger instead of a solid line.
QList<QRect> Dots(const QRect& frame)
{
    QList<QRect> dots;
    const auto dot = [&dots](int x, int y) {
        if (((x + y) & 1) == 0)
            dots.append(QRect(x, y, 1, 1));
    };
    for (int x = frame.left(); x <= frame.right(); ++x) {
        dot(x, frame.top());
        dot(x, frame.bottom());
    }
    for (int y = frame.top() + 1; y < frame.bottom(); ++y) {
        dot(frame.left(), y);
        dot(frame.right(), y);
    }
    return dots;
}

class FocusFrameStyle final : public QProxyStyle {
public:
    // Takes ownership of `base`; without one, QProxyStyle picks the desktop's.
    explicit FocusFrameStyle(QStyle* base) : QProxyStyle(base) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        constexpr State kFocusFromKeys = State_HasFocus | State_KeyboardFocusChange;
        if (element != CE_PushButton || (option->state & kFocusFromKeys) != kFocusFromKeys)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::NoPen);
        painter->setBrush(option->palette.color(QPalette::ButtonText));
        const QList<QRect> dots = Dots(option->rect.adjusted(kInset, kInset, -kInset - 1, -kInset - 1));
        painter->drawRects(dots.constData(), static_cast<int>(dots.size()));
        painter->restore();
    }
};

// A style of the same kind as the application's, owned by the proxy: the
// application deletes its own style when another replaces it. Null when the
// factory does not know it, and QProxyStyle then takes the desktop's.
QStyle* CopyOfApplicationStyle()
{
    return QStyleFactory::create(QApplication::style()->name());
}

QPointer<FocusFrameStyle>& Shared()
{
    static QPointer<FocusFrameStyle> style;
    return style;
}

FocusFrameStyle* SharedStyle()
{
    QPointer<FocusFrameStyle>& style = Shared();
    if (!style) {
        style = new FocusFrameStyle(CopyOfApplicationStyle());
        style->setParent(QCoreApplication::instance()); // goes with the application
    }
    return style;
}

} // namespace

void ShowButtonFocus(QWidget* root)
{
    FocusFrameStyle* style = SharedStyle();
    for (QPushButton* button : root->findChildren<QPushButton*>())
        button->setStyle(style);
}

void FollowApplicationStyle()
{
    FocusFrameStyle* style = Shared();
    if (!style)
        return; // no button wears it yet
    style->setBaseStyle(CopyOfApplicationStyle());
    // Setting it again polishes each button for the new style, lays it out
    // and paints it again.
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->style() == style)
            widget->setStyle(style);
}

} // namespace talvex::app
