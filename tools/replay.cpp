// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Replays a script of control actions (tests/replay/actions.txt) on the
// session and writes what every step shows, a JSON line a step: the
// action's outcome with its tab's snapshot, or the tab's chances. The
// talvex-rules module under Node replays the same script and must show the
// same, line by line.
//
// The session has no focus; the replay keeps the player's, as the window and
// the page have it: the tab shown and the field typed into last. A step on
// another control, or a change of tab, leaves that field first, running its
// exit check on the way (its boxes are not the step's).
//
//   talvex_replay ACTIONS              writes the lines
//   talvex_replay ACTIONS EXPECTED     compares them with EXPECTED's
#include "ReplayScript.h"
#include "tabs/SessionControls.h"
#include "tabs/SessionJson.h"
#include "tabs/TabChances.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace talvex::tabs;
using talvex::replay::Step;
using talvex::replay::Verb;

// Where the player stands: the tab shown, and the field typed into last
// whose exit check has not run ("" for none).
struct Player {
    TabId tab = TabId::Turn;
    std::string field;
};

// The tab a step shows: its control's, the tab it names, or the next or
// previous one.
TabId TabShownBy(const SessionControls& session, const Player& player, const Step& step)
{
    switch (step.verb) {
    case Verb::Tab:
    case Verb::Chances:
        if (const auto tab = TabFromKey(step.name))
            return *tab;
        throw ControlMisuse("no tab " + step.name);
    case Verb::Cycle:
        return TabAt((static_cast<int>(player.tab) + step.cycleBy() + kTabCount) % kTabCount);
    default:
        return session.tabOf(step.name);
    }
}

// Leaves the field typed into when the step moves the focus away from it:
// to another control, or to another tab.
void MoveTo(SessionControls& session, Player& player, const Step& step)
{
    const TabId tab = TabShownBy(session, player, step);
    const bool onControl = step.verb != Verb::Tab && step.verb != Verb::Cycle && step.verb != Verb::Chances;
    const bool away = onControl ? step.name != player.field : tab != player.tab;
    if (!player.field.empty() && away) {
        static_cast<void>(session.leave(player.field)); // on the way
        player.field.clear();
    }
    player.tab = tab;
    if (onControl)
        player.field = step.verb == Verb::Text ? step.name : "";
}

ActionOutcome Act(SessionControls& session, const Step& step)
{
    switch (step.verb) {
    case Verb::Text:
    case Verb::Caption:
        return session.set(step.name, step.value);
    case Verb::Item:
        return session.set(step.name, step.position());
    case Verb::Box:
        return session.set(step.name, step.ticked());
    case Verb::Press:
        return session.press(step.name);
    case Verb::Leave:
        return session.leave(step.name);
    case Verb::Tab:
    case Verb::Cycle:
        return {}; // a change of tab runs no action
    case Verb::Session:
    case Verb::Chances:
        break;
    }
    throw ControlMisuse("no control action");
}

// What the step shows, as its line of the expected file; empty for a session.
std::string Shown(std::unique_ptr<SessionControls>& session, Player& player, const Step& step)
{
    if (step.verb == Verb::Session) {
        session = std::make_unique<SessionControls>(static_cast<std::uint32_t>(std::stoul(step.name)), step.value);
        player = Player{};
        return {};
    }
    if (!session)
        throw ControlMisuse("a session first");
    MoveTo(*session, player, step);
    const std::string head = "{\"line\":" + std::to_string(step.line) + ",";
    if (step.verb == Verb::Chances) {
        return head + "\"chances\":"
               + ChancesJson(TabHeading(session->session(), player.tab), TabChances(session->session(), player.tab))
               + "}";
    }
    const ActionOutcome outcome = Act(*session, step);
    return head + "\"outcome\":" + OutcomeJson(outcome) + ",\"snapshot\":" + SnapshotJson(session->snapshot(player.tab))
           + "}";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: talvex_replay ACTIONS [EXPECTED]\n";
        return 2;
    }
    std::vector<Step> steps;
    try {
        steps = talvex::replay::ReadScript(argv[1]);
    } catch (const talvex::replay::ScriptError& e) {
        std::cerr << "talvex_replay: " << e.what() << "\n";
        return 2;
    }
    std::vector<std::string> shown;
    std::unique_ptr<SessionControls> session;
    Player player;
    for (const Step& step : steps) {
        try {
            if (std::string line = Shown(session, player, step); !line.empty())
                shown.push_back(std::move(line));
        } catch (const std::exception& e) {
            std::cerr << argv[1] << ":" << step.line << ": " << e.what() << "\n";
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
    std::string line;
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
