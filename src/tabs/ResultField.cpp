// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/ResultField.h"

#include "tabs/Stamp.h"

#include <utility>

namespace talvex::tabs {

void ResultField::show(std::string text, FieldTone tone)
{
    text_ = std::move(text);
    tone_ = tone;
    written_ = NextStamp();
}

void ResultField::clear()
{
    text_.clear();
    tone_ = FieldTone::Cleared;
}

} // namespace talvex::tabs
