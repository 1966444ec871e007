// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/Spinners.h"

#include "core/air/Flak.h"

#include <algorithm>
#include <iterator>

namespace talvex::tabs {

namespace {

// Holds the spinner table and the arithmetic that goes with it. Lookups hand out views and
// pointers into this constant array, so they stay valid for the whole run. The two functions below
// keep no state: the caller passes in the position and stores the result.
constexpr Spinner kSpinners[] = {
    {"udAttAR", "tAttAR", {-10, 10}}, {"udDefAR", "tDefAR", {-10, 10}},
    {"udDefHog", "tDefHog", {0, 4}},  {"UpDown6", "tAttAtA", {-2, 15}},
    {"UpDown5", "tDefAtA", {-2, 15}}, {"UpDown1", "tQtyPlanes", {kMinPlanes, kMaxPlanes}},
    {"UpDown2", "tQtyHqs", {0, 5}},   {"UpDown3", "tShipFlak", {0, 5}},
    {"UpDown4", "tQtyCAP", {0, 5}},
};

} // namespace

std::span<const Spinner> Spinners()
{
    return kSpinners;
}

const Spinner* FindSpinner(std::string_view name)
{
    const auto found = std::find_if(std::begin(kSpinners), std::end(kSpinners),
                                    [name](const Spinner& spinner) { return name == spinner.name; });
    return found == std::end(kSpinners) ? nullptr : found;
}

int SpinnerStart(std::optional<long long> typed, SpinnerRange range)
{
    return static_cast<int>(std::clamp<long long>(typed.value_or(range.min), range.min, range.max));
}

int SpinnerStep(std::optional<long long> typed, int position, int delta, SpinnerRange range)
{
    // Clamping before the step makes it visible at once: in {0, 4}, a typed 9 stepped by -1 goes
    // 9, 4, 3, where clamping only afterwards would give 4.
    const long long from = std::clamp<long long>(typed.value_or(position), range.min, range.max);
    return static_cast<int>(std::clamp<long long>(from + delta, range.min, range.max));
}

} // namespace talvex::tabs
