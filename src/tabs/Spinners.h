// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace talvex::tabs {

// The positions an up-down spinner steps within.
struct SpinnerRange {
    int min;
    int max;
};

// One of the window's spinners: its name, the edit it writes into, its range.
struct Spinner {
    const char* name;
    const char* edit;
    SpinnerRange range;
};

// Every spinner of the window (udAttAR, UpDown1...), for every front end.
std::span<const Spinner> Spinners();
// The spinner named `name`, or nullptr.
const Spinner* FindSpinner(std::string_view name);

// Where a spinner starts: the number its edit first holds (`typed`, nullopt
// when the text is none), or its minimum, within its range.
int SpinnerStart(std::optional<long long> typed, SpinnerRange range);
// Where a step of `delta` takes a spinner at `position`: from the number its
// edit holds when it holds one, else from the position; within the range,
// never wrapping.
int SpinnerStep(std::optional<long long> typed, int position, int delta, SpinnerRange range);

} // namespace talvex::tabs
