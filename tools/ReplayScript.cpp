// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "ReplayScript.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace talvex::replay {
namespace {

// clang-format off
const std::pair<const char*, Verb> kVerbs[] = {
    {"session", Verb::Session}, {"text", Verb::Text},   {"item", Verb::Item},   {"caption", Verb::Caption},
    {"box", Verb::Box},         {"press", Verb::Press}, {"leave", Verb::Leave}, {"tab", Verb::Tab},
    {"cycle", Verb::Cycle},     {"chances", Verb::Chances},
};
// clang-format on

Step ReadStep(const std::string& line, int number)
{
    std::istringstream in(line);
    std::string verb;
    Step step;
    step.line = number;
    step.source = line;
    in >> verb >> step.name;
    // The value is the rest of the line, blanks included, so "caption cbTerrain Very Close" gives
    // "Very Close". Without a third part it stays empty, and nothing is refused here.
    std::getline(in >> std::ws, step.value);
    for (const auto& [word, known] : kVerbs) {
        if (verb == word) {
            step.verb = known;
            return step;
        }
    }
    throw ScriptError("no action " + verb);
}

} // namespace

int Step::position() const
{
    // "3" gives 3; "3x" is refused because stoi() used one character of two. Text without a number
    // and numbers too large for an int throw, and end with `used` at 0. A negative number passes.
    std::size_t used = 0;
    int item = -1;
    try {
        item = std::stoi(value, &used);
    } catch (const std::logic_error&) {
        used = 0;
    }
    if (used == 0 || used != value.size())
        throw ScriptError("line " + std::to_string(line) + ": no item position: " + value);
    return item;
}

bool Step::ticked() const
{
    if (value != "true" && value != "false")
        throw ScriptError("line " + std::to_string(line) + ": a box is true or false, not " + value);
    return value == "true";
}

int Step::cycleBy() const
{
    // The word after the verb lands in `name`, so the direction is read from there and not from
    // `value`.
    if (name != "next" && name != "previous")
        throw ScriptError("line " + std::to_string(line) + ": a cycle is next or previous, not " + name);
    return name == "next" ? 1 : -1;
}

std::vector<Step> ReadScript(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw ScriptError("cannot read " + path);
    std::vector<Step> steps;
    std::string line;
    // Skipped lines are counted too, so the number matches the file.
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        try {
            steps.push_back(ReadStep(line, number));
        } catch (const ScriptError& e) {
            throw ScriptError(path + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    // One unknown verb means that no steps are returned at all; values are checked later, when
    // position() or ticked() is called.
    return steps;
}

} // namespace talvex::replay
