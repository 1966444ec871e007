// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/numbers/Extended.h"

#include <QString>

#include <cstdint>

namespace talvex::app {

// What the player typed in a number field, read as the rules library reads
// it; an unreadable text throws ActionError. Decimal fields take the user's
// regional separator.
talvex::Extended ReadRealField(const QString& text);
std::int32_t ReadIntegerField(const QString& text);

} // namespace talvex::app
