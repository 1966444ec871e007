// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QString>

namespace talvex::app {

// What the program says about itself, in --help, --version and the Keys and
// About window alike.
inline constexpr char kProgramDescription[] = "Dice and result tables for the Talvex V.3.0 wargame rules.";
inline constexpr char kProgramLicence[] = "MIT License";

// The version of the build, as in the executable's version block.
QString ProgramVersion();

} // namespace talvex::app
