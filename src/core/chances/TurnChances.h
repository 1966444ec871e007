// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/chances/ChanceReport.h"

namespace talvex {

// The Turn tab's three buttons: initiative (ties rolled again, exactly), the
// weather/flight roll and the reinforcement roll.
ChanceReport TurnChances();

} // namespace talvex
