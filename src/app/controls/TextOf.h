// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QString>

#include <string>

namespace talvex::app {

// A text of the rules library (UTF-8) as the controls show it.
inline QString TextOf(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace talvex::app
