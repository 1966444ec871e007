// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QString>

namespace talvex::app {

// What the program says about itself, in --help, --version and the Keys and
// About window alike.
inline constexpr char kProgramDescription[] = "Dice and result tables for the Talvex V.3.0 wargame rules.";
inline constexpr char kProgramLicence[] = "MIT";

// The version of the build, as in the executable's version block: "1.3.0.0".
QString ProgramVersion();
// The same version as the window's title shows it: "1.30".
QString ProgramShortVersion();
// The main window's title: "Talvex Aide v1.30".
QString ProgramTitle();

} // namespace talvex::app
