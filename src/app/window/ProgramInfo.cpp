// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "window/ProgramInfo.h"

namespace talvex::app {

// The build defines TALVEX_VERSION for this file alone: a new version then
// recompiles one file.
QString ProgramVersion()
{
    return QStringLiteral(TALVEX_VERSION);
}

} // namespace talvex::app
