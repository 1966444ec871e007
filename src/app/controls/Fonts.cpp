// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/Fonts.h"

#include <QApplication>
#include <QStringList>

namespace talvex::app {

namespace {

// The faces the layout was drawn with come first where they live; elsewhere
// their metric-compatible stand-ins lead, so no missing family is searched
// for at start-up.
QStringList sansFamilies()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")};
#else
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
            QStringLiteral("MS Sans Serif")};
#endif
}

QStringList monoFamilies()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("Courier New")};
#else
    return {QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono")};
#endif
}

} // namespace

QFont UiFont(int pixels, bool bold)
{
    QFont font;
    font.setFamilies(sansFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont MonoFont(int pixels)
{
    QFont font;
    font.setFamilies(monoFamilies());
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    return font;
}

ScopedApplicationFont::ScopedApplicationFont(const QFont& font) : previous_(QApplication::font())
{
    QApplication::setFont(font);
}

ScopedApplicationFont::~ScopedApplicationFont()
{
    QApplication::setFont(previous_);
}

} // namespace talvex::app
