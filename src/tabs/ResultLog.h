// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace talvex::tabs {

// A tab's result log: the lines its actions append, and its "Show Dice" box.
// A line reads "> text (dr: n)" while the box is ticked, "> text" otherwise;
// the text is joined, never used as a format. Lines stay until Clear.
class ResultLog {
public:
    struct Line {
        std::string shown;         // as the log shows it, "> text (dr: n)"
        std::string spoken;        // what a screen reader hears: without the "> "
        std::uint64_t written = 0; // Stamp.h
    };

    // The "Show Dice" box, ticked at start-up; read at each append.
    bool showDice = true;

    // A line about a roll of `dr`.
    void append(const std::string& text, int dr);
    // A line that carries no roll.
    void appendWithoutRoll(const std::string& text);
    // "Clear": empties the log.
    void clear();
    // As start-up leaves it: empty (a clear a front end notices), "Show
    // Dice" ticked.
    void restart();

    const std::vector<Line>& lines() const { return lines_; }
    // How many times it was cleared: a front end that keeps a copy of the
    // lines starts it again when this changes.
    std::uint64_t clears() const { return clears_; }

private:
    void write(const std::string& text);

    std::vector<Line> lines_;
    std::uint64_t clears_ = 0;
};

} // namespace talvex::tabs
