// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/NumberFields.h"

#include "core/numbers/NumberReading.h"

#include <QLocale>

namespace talvex::app {

talvex::Extended ReadRealField(const QString& text)
{
    return ReadReal(text.toStdString(), QLocale().decimalPoint().toStdString());
}

std::int32_t ReadIntegerField(const QString& text)
{
    return ReadInteger(text.toStdString());
}

} // namespace talvex::app
