// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// What the controls of a session show and what an action ended with, as JSON
// text: for a front end across a language or process boundary (the
// WebAssembly module), and for comparing two builds of the same session.

#include "core/chances/ChanceReport.h"
#include "core/dice/Dice.h"
#include "tabs/RecordCheck.h"
#include "tabs/SessionControls.h"

#include <string>
#include <string_view>

namespace talvex::tabs {

// `text` as a JSON string, quotes included.
std::string JsonString(std::string_view text);

// {"error": "...", "carriedOn": ["...", ...]}
std::string OutcomeJson(const ActionOutcome& outcome);

// {"tab": TAB, "controls": {NAME: {"kind": "text", "text": "9", ...}, ...},
//  "faces": [n1, ..., n6]}: each control by its name in the layout, with
//  what its kind shows.
std::string SnapshotJson(const TabSnapshot& snapshot);

// [n1, ..., n6]
std::string FacesJson(const FaceCounts& faces);

// {"ok", "readable", "step", "expected", "recorded", "message"}: what the
// check of a dice record says.
std::string RecordCheckJson(const RecordCheck& check);

// The controls' table, for a front end to bind and to type its calls:
// {"tabs": [{"key", "caption", "defaultButton"}], "controls": [{"name",
//  "tab", "kind", "selectsOnClick"}], "spinners": [{"name", "edit", "tab",
//  "min", "max"}], "selectedOnClick": 20, "program": {"description",
//  "licence"}, "kinds": [...], "tones": [...]}.
std::string ControlTableJson();

// {"heading": "...", "sections": [...]}: each section a "rows", "table" or
// "stop", every chance as its exact fraction ("numerator", "denominator",
// "fraction") and its percentage as the window rounds it ("percent").
std::string ChancesJson(const std::string& heading, const ChanceReport& report);

} // namespace talvex::tabs
