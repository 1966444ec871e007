// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

namespace talvex::tabs {

// What the program says about itself, in the window's --help, --version and
// Keys and About, and in the browser edition's, alike.
inline constexpr char kProgramDescription[] = "Dice and result tables for the Talvex V.3.0 wargame rules.";
inline constexpr char kProgramLicence[] = "MIT";

} // namespace talvex::tabs
