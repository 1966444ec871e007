// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

namespace talvex::tabs {

// What the program says about itself, in the window's --help, --version and
// Keys and About, and in the browser edition's, alike.
inline constexpr char kProgramDescription[] = "Dice and result tables for the Talvex V.3.0 wargame rules.";
inline constexpr char kProgramLicence[] = "MIT";
// What sealed dice prove, and what they cannot.
inline constexpr char kSealedDiceLimit[]
    = "Sealed dice: your opponent sends a phrase, you seal your dice with it, and your record shows every action "
      "and what it rolled. Anyone can check that every result follows from the phrase and the actions the record "
      "lists. It cannot show that you did not try other actions first with the same phrase: ask for a fresh phrase "
      "for each turn or each combat, and take only a record that starts from it.";

} // namespace talvex::tabs
