// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "SystemColors.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace talvex::app {

namespace {

// The widget property that remembers how a widget wears the desktop colours.
constexpr char kDesktopColours[] = "talvexDesktopColours";

constexpr QPalette::ColorGroup kEnabledGroups[] = {QPalette::Active, QPalette::Inactive};

QColor desktop(QPalette::ColorRole role)
{
    return QApplication::palette().color(role);
}

void setBackground(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    palette.setColor(role, colour);
}

// Text colours are set for the enabled states only: a disabled text keeps the
// desktop's dimmed colour.
void setText(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    for (const auto group : kEnabledGroups)
        palette.setColor(group, role, colour);
}

void apply(QWidget* widget, DesktopColours kind)
{
    QPalette palette = widget->palette();
    switch (kind) {
    case DesktopColours::Face:
        setBackground(palette, QPalette::Window, desktop(QPalette::Button));
        setText(palette, QPalette::WindowText, desktop(QPalette::ButtonText));
        break;
    case DesktopColours::Panel:
        setBackground(palette, QPalette::Window, desktop(QPalette::ToolTipBase));
        setText(palette, QPalette::WindowText, desktop(QPalette::ToolTipText));
        break;
    case DesktopColours::PanelList:
    case DesktopColours::Log:
        // The text area only: the frame and the scroll bars keep the window's colours.
        setBackground(palette, QPalette::Base, desktop(QPalette::ToolTipBase));
        setText(palette, QPalette::Text, desktop(QPalette::ToolTipText));
        if (kind == DesktopColours::Log) {
            for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
                palette.setColor(QPalette::Inactive, role, QApplication::palette().color(QPalette::Active, role));
        }
        break;
    case DesktopColours::ReadOnlyMemo:
        palette.setColor(QPalette::Disabled, QPalette::Text,
                         QApplication::palette().color(QPalette::Active, QPalette::Text));
        palette.setColor(QPalette::Disabled, QPalette::Base, desktop(QPalette::Button));
        break;
    case DesktopColours::PanelBackground:
        setBackground(palette, QPalette::Window, desktop(QPalette::ToolTipBase));
        break;
    case DesktopColours::ScrollBarBackground:
        setBackground(palette, QPalette::Window, desktop(QPalette::Midlight));
        break;
    case DesktopColours::ButtonGlyph:
        // The style draws the arrow in the window-text colour, which a panel
        // sets to the tooltip text: dark on a dark button face.
        setText(palette, QPalette::WindowText, desktop(QPalette::ButtonText));
        break;
    }
    widget->setPalette(palette);
    // A list or memo fills its text area itself.
    if (kind != DesktopColours::ReadOnlyMemo && kind != DesktopColours::PanelList && kind != DesktopColours::Log
        && kind != DesktopColours::ButtonGlyph)
        widget->setAutoFillBackground(true);
}

} // namespace

QColor clBtnFace()
{
    return desktop(QPalette::Button);
}
QColor clInfoBk()
{
    return desktop(QPalette::ToolTipBase);
}
QColor clScrollBar()
{
    return desktop(QPalette::Midlight);
}
QColor clWindowText()
{
    return desktop(QPalette::WindowText);
}

void PaintDesktop(QWidget* widget, DesktopColours kind)
{
    widget->setProperty(kDesktopColours, static_cast<int>(kind));
    apply(widget, kind);
}

void PaintFixed(QWidget* widget, const QColor& background, const QColor& text)
{
    widget->setProperty(kDesktopColours, QVariant());
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    if (text.isValid())
        setText(palette, QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void PaintFixedText(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    setText(palette, QPalette::WindowText, text);
    widget->setPalette(palette);
}

void ReapplyDesktopColours(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const QVariant kind = widget->property(kDesktopColours);
        if (kind.isValid())
            apply(widget, static_cast<DesktopColours>(kind.toInt()));
    }
}

} // namespace talvex::app
