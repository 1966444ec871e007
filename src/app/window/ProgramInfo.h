// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "tabs/ProgramWords.h"

#include <QString>

namespace talvex::app {

using tabs::kProgramDescription;
using tabs::kProgramLicence;
using tabs::kSealedDiceLimit;

// The version of the build, as in the executable's version block: "1.3.0.0".
QString ProgramVersion();
// The same version as the window's title shows it: "1.30".
QString ProgramShortVersion();
// The main window's title: "Talvex Aide v1.30".
QString ProgramTitle();

} // namespace talvex::app
