// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "window/ProgramInfo.h"

namespace talvex::app {

// The build defines TALVEX_VERSION and TALVEX_SHORT_VERSION, both from the
// project's version, for this file alone: a new version then recompiles one
// file.
QString ProgramVersion()
{
    return QStringLiteral(TALVEX_VERSION);
}

QString ProgramShortVersion()
{
    return QStringLiteral(TALVEX_SHORT_VERSION);
}

QString ProgramTitle()
{
    return QStringLiteral("Talvex Aide v") + ProgramShortVersion();
}

} // namespace talvex::app
