// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <string>
#include <vector>

namespace talvex::tabs {

// How an action ended: the error box that stopped it (empty when it ran
// through), and the boxes shown while it carried on, in the order shown.
struct ActionOutcome {
    std::string error;
    std::vector<std::string> carriedOn;
};

} // namespace talvex::tabs
