// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/errors/ValuePosition.h"

#include <cstdint>
#include <string>

namespace talvex::tabs {

// How a result field is painted: as cleared (the panel's background), green
// for no effect or an outcome good for the side it describes, red for losses
// or adverse effects, or the scroll-bar grey of "no surprise". Fields that
// are never coloured stay Cleared.
enum class FieldTone { Cleared, Good, Bad, Neutral };

// A result control: the text it shows, its tone, and when it was last
// written by an action (a clearing is no result, and takes no stamp).
class ResultField {
public:
    const std::string& text() const { return text_; }
    FieldTone tone() const { return tone_; }
    // The stamp of the last write (Stamp.h); 0 before the first.
    std::uint64_t written() const { return written_; }

    // An action shows a result.
    void show(std::string text, FieldTone tone = FieldTone::Cleared);
    // Empties it, back to its cleared colour.
    void clear();

private:
    std::string text_;
    FieldTone tone_ = FieldTone::Cleared;
    std::uint64_t written_ = 0;
};

} // namespace talvex::tabs

template <>
inline constexpr int talvex::kValueCount<talvex::tabs::FieldTone> = 4;
