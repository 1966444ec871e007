// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "tabs/ControlTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex::tabs {

// An up-down spinner's position, the one place it is kept and its edit's
// number read. A step writes the new position into the edit: from the
// edit's number when the text holds one, else from the last position,
// within the range and never wrapping. It never limits what is typed.
class SpinnerModel {
public:
    // Starts where the edit's first text puts it: its number, or the
    // minimum, within the range.
    SpinnerModel(const SpinnerRow& row, std::string_view editText);

    // The text a step of `delta` leaves in the edit, now holding `editText`.
    std::string step(std::string_view editText, int delta);
    int position() const { return position_; }

    // The whole number a spinner reads in its edit: blanks around it, an
    // optional sign; nullopt for anything else.
    static std::optional<long long> ReadNumber(std::string_view text);

private:
    SpinnerRange range_;
    int position_;
};

} // namespace talvex::tabs
