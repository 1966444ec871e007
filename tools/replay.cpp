// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Replays a script of control actions (tests/replay/actions.txt) on the
// session and writes what every step shows, a JSON line a step: the
// action's outcome with its tab's snapshot, or the tab's chances. The
// talvex-rules module under Node replays the same script and must show the
// same, line by line.
//
//   talvex_replay ACTIONS              writes the lines
//   talvex_replay ACTIONS EXPECTED     compares them with EXPECTED's
#include "tabs/SessionControls.h"
#include "tabs/SessionJson.h"
#include "tabs/TabChances.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace talvex::tabs;

std::string Step(std::unique_ptr<SessionControls>& session, const std::string& line, int number)
{
    std::istringstream in(line);
    std::string verb, name;
    in >> verb >> name;
    std::string rest;
    std::getline(in >> std::ws, rest);
    const std::string head = "{\"line\":" + std::to_string(number) + ",";
    if (verb == "session") {
        session = std::make_unique<SessionControls>(static_cast<std::uint32_t>(std::stoul(name)), rest);
        return {};
    }
    if (!session)
        throw ControlMisuse("a session first");
    if (verb == "chances") {
        const auto tab = TabFromKey(name);
        if (!tab)
            throw ControlMisuse("no tab " + name);
        return head + "\"chances\":"
               + ChancesJson(TabHeading(session->session(), *tab), TabChances(session->session(), *tab)) + "}";
    }
    ActionOutcome outcome;
    if (verb == "text" || verb == "caption")
        outcome = session->set(name, rest);
    else if (verb == "item")
        outcome = session->set(name, std::stoi(rest));
    else if (verb == "box")
        outcome = session->set(name, rest == "true");
    else if (verb == "press")
        outcome = session->press(name);
    else if (verb == "leave")
        outcome = session->leave(name);
    else
        throw ControlMisuse("no action " + verb);
    return head + "\"outcome\":" + OutcomeJson(outcome)
           + ",\"snapshot\":" + SnapshotJson(session->snapshot(session->tabOf(name))) + "}";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: talvex_replay ACTIONS [EXPECTED]\n";
        return 2;
    }
    std::ifstream actions(argv[1]);
    if (!actions) {
        std::cerr << "talvex_replay: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::vector<std::string> shown;
    std::unique_ptr<SessionControls> session;
    std::string line;
    for (int number = 1; std::getline(actions, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        try {
            if (std::string step = Step(session, line, number); !step.empty())
                shown.push_back(std::move(step));
        } catch (const std::exception& e) {
            std::cerr << argv[1] << ":" << number << ": " << e.what() << "\n";
            return 2;
        }
    }
    if (argc == 2) {
        for (const std::string& step : shown)
            std::cout << step << "\n";
        return 0;
    }
    std::ifstream expectedFile(argv[2]);
    std::vector<std::string> expected;
    while (std::getline(expectedFile, line))
        expected.push_back(line);
    for (std::size_t i = 0; i < std::max(shown.size(), expected.size()); ++i) {
        const std::string got = i < shown.size() ? shown[i] : "(none)";
        const std::string want = i < expected.size() ? expected[i] : "(none)";
        if (got != want) {
            std::cerr << argv[2] << ":" << i + 1 << " differs; written again by: talvex_replay " << argv[1] << " > "
                      << argv[2] << "\n expected: " << want << "\n shown:    " << got << "\n";
            return 1;
        }
    }
    std::cout << shown.size() << " steps as expected\n";
    return 0;
}
