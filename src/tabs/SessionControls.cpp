// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/SessionControls.h"

#include "core/errors/ErrorBox.h"
#include "tabs/AirChoices.h"
#include "tabs/BarrageChoices.h"
#include "tabs/MiscChoices.h"
#include "tabs/Spinners.h"
#include "tabs/TerrainChoices.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace talvex::tabs {
namespace {

// One control of the tables: its name, its tab and kind, how it shows, and
// what setting, pressing or leaving it runs (empty where it has none); the
// panel it sits on, where a panel shows only at times.
struct Control {
    const char* name;
    TabId tab;
    ControlKind kind;
    std::function<void(const Session&, ControlSnapshot&)> show;
    std::function<void(Session&, const ControlValue&)> set;
    std::function<void(Session&)> press;
    std::function<void(Session&)> leave;
    const char* panel = nullptr;
    bool selectsOnClick = false;
    bool isDefault = false;
    const char* resultName = nullptr;
};

// A result with no caption of its own, named `name` in copies and speech.
Control NamedResult(const char* name, Control control)
{
    control.resultName = name;
    return control;
}

// A text field a click into selects the start of, so the next key typed
// replaces the entry.
Control SelectedOnClick(Control control)
{
    control.selectsOnClick = true;
    return control;
}

// The button Enter presses on its tab.
Control DefaultButtonOf(Control control)
{
    control.isDefault = true;
    return control;
}

// The tab a table is about, as a member of the session.
template <typename Tab>
using TabOf = Tab Session::*;

// A tab's action, named only once its tab is known (nullptr for none).
template <typename Tab>
using ActionOf = std::type_identity_t<void (Tab::*)()>;

[[noreturn]] void Misuse(const std::string& what)
{
    throw ControlMisuse(what);
}

const std::string& TextValue(const char* name, const ControlValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    Misuse(std::string(name) + " is a text field: it takes text");
}

bool BoxValue(const char* name, const ControlValue& value)
{
    if (const auto* ticked = std::get_if<bool>(&value))
        return *ticked;
    Misuse(std::string(name) + " is a check box: it takes true or false");
}

// The item a list value names among `items`: a position, or a caption.
int ItemValue(const char* name, const ControlValue& value, const std::vector<std::string>& items)
{
    if (const auto* position = std::get_if<int>(&value)) {
        if (*position < 0 || *position >= static_cast<int>(items.size()))
            throw ControlValueOutOfRange(std::string(name) + " has no item " + std::to_string(*position)
                                         + ": its items are 0 to " + std::to_string(items.size() - 1));
        return *position;
    }
    if (const auto* caption = std::get_if<std::string>(&value)) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == *caption)
                return static_cast<int>(i);
        }
        Misuse(std::string(name) + " has no item \"" + *caption + "\"");
    }
    Misuse(std::string(name) + " is a list: it takes an item's position or caption");
}

template <typename Items>
std::vector<std::string> Captions(const Items& items)
{
    std::vector<std::string> captions;
    for (const auto& item : items)
        captions.emplace_back(item.caption);
    return captions;
}

// A text field; `change` runs when its text changes, `exit` when the focus
// leaves it.
template <typename Tab>
Control Text(const char* name, TabId tab, TabOf<Tab> of, std::string Tab::*text, ActionOf<Tab> change = nullptr,
             ActionOf<Tab> exit = nullptr, std::type_identity_t<bool Tab::*> enabled = nullptr)
{
    Control control{name, tab, ControlKind::Text, {}, {}, {}, {}};
    control.show = [of, text, enabled](const Session& s, ControlSnapshot& shown) {
        shown.text = s.*of.*text;
        if (enabled)
            shown.enabled = s.*of.*enabled;
    };
    control.set = [name, of, text, change](Session& s, const ControlValue& value) {
        const std::string& typed = TextValue(name, value);
        if (s.*of.*text == typed)
            return;
        s.*of.*text = typed;
        if (change)
            (s.*of.*change)();
    };
    if (exit)
        control.leave = [of, exit](Session& s) { (s.*of.*exit)(); };
    return control;
}

// A check box; `click` runs when the player changes it.
template <typename Tab>
Control Box(const char* name, TabId tab, TabOf<Tab> of, bool Tab::*box, ActionOf<Tab> click = nullptr,
            std::function<bool(const Tab&)> enabled = {})
{
    Control control{name, tab, ControlKind::Box, {}, {}, {}, {}};
    control.show = [of, box, enabled](const Session& s, ControlSnapshot& shown) {
        shown.ticked = s.*of.*box;
        if (enabled)
            shown.enabled = enabled(s.*of);
    };
    control.set = [name, of, box, click](Session& s, const ControlValue& value) {
        const bool ticked = BoxValue(name, value);
        if (s.*of.*box == ticked)
            return;
        s.*of.*box = ticked;
        if (click)
            (s.*of.*click)();
    };
    return control;
}

// A drop-down list of `items` whose pick sets `member`, then runs `picked`;
// or, with `pick`, runs the tab's own pick.
template <typename Tab, typename Items, typename Value>
Control List(const char* name, TabId tab, TabOf<Tab> of, const Items& items, Value Tab::*member,
             ActionOf<Tab> picked = nullptr, std::type_identity_t<void (Tab::*)(Value)> pick = nullptr)
{
    Control control{name, tab, ControlKind::List, {}, {}, {}, {}};
    control.show = [of, &items, member](const Session& s, ControlSnapshot& shown) {
        shown.lines = Captions(items);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].value == s.*of.*member) {
                shown.position = static_cast<int>(i);
                shown.text = items[i].caption;
            }
        }
    };
    control.set = [name, of, &items, member, picked, pick](Session& s, const ControlValue& value) {
        const Value chosen = items[static_cast<std::size_t>(ItemValue(name, value, Captions(items)))].value;
        if (pick) {
            (s.*of.*pick)(chosen);
            return;
        }
        s.*of.*member = chosen;
        if (picked)
            (s.*of.*picked)();
    };
    return control;
}

template <typename Tab>
Control Button(const char* name, TabId tab, TabOf<Tab> of, std::function<void(Tab&)> action)
{
    Control control{name, tab, ControlKind::Button, {}, {}, {}, {}};
    control.press = [of, action = std::move(action)](Session& s) { action(s.*of); };
    return control;
}

template <typename Tab>
Control Button(const char* name, TabId tab, TabOf<Tab> of, void (Tab::*action)())
{
    return Button<Tab>(name, tab, of, [action](Tab& t) { (t.*action)(); });
}

template <typename Tab>
Control Field(const char* name, TabId tab, TabOf<Tab> of, ResultField Tab::*field)
{
    Control control{name, tab, ControlKind::Field, {}, {}, {}, {}};
    control.show = [of, field](const Session& s, ControlSnapshot& shown) {
        const ResultField& result = s.*of.*field;
        shown.text = result.text();
        shown.tone = result.tone();
        shown.written = result.written(); // a stamp, ranked by snapshot()
    };
    return control;
}

Control Lines(const char* name, TabId tab, std::function<std::vector<std::string>(const Session&)> lines)
{
    Control control{name, tab, ControlKind::Lines, {}, {}, {}, {}};
    control.show = [lines = std::move(lines)](const Session& s, ControlSnapshot& shown) { shown.lines = lines(s); };
    return control;
}

// A log, its "Show Dice" box and its "Clear" button.
template <typename Tab>
void Log(std::vector<Control>& controls, TabId tab, TabOf<Tab> of, const char* memo, const char* showDice,
         const char* clear)
{
    controls.push_back(Lines(memo, tab, [of](const Session& s) {
        std::vector<std::string> lines;
        for (const ResultLog::Line& line : (s.*of).log.lines())
            lines.push_back(line.shown);
        return lines;
    }));
    Control box{showDice, tab, ControlKind::Box, {}, {}, {}, {}};
    box.show = [of](const Session& s, ControlSnapshot& shown) { shown.ticked = (s.*of).log.showDice; };
    box.set = [showDice, of](Session& s, const ControlValue& value) {
        (s.*of).log.showDice = BoxValue(showDice, value);
    };
    controls.push_back(std::move(box));
    controls.push_back(Button<Tab>(clear, tab, of, [](Tab& t) { t.log.clear(); }));
}

void TurnControls(std::vector<Control>& c)
{
    constexpr TabId tab = TabId::Turn;
    constexpr TabOf<TurnTab> of = &Session::turn;
    c.push_back(DefaultButtonOf(Button("bInitiative", tab, of, &TurnTab::rollInitiative)));
    c.push_back(Button("bRoll11to66", tab, of, &TurnTab::rollWeatherFlight));
    c.push_back(Button("bReinforcements", tab, of, &TurnTab::rollReinforcements));
    Log(c, tab, of, "tTurnResult", "cbTurnShowDice", "bTurnClearResults");
}

void GroundControls(std::vector<Control>& c)
{
    constexpr TabId tab = TabId::Ground;
    constexpr TabOf<GroundTab> of = &Session::ground;
    c.push_back(SelectedOnClick(Text("tAttCF", tab, of, &GroundTab::attackerFactors)));
    c.push_back(Text("tAttAR", tab, of, &GroundTab::attackerRating));
    c.push_back(SelectedOnClick(Text("tDefCF", tab, of, &GroundTab::defenderFactors)));
    c.push_back(Text("tDefAR", tab, of, &GroundTab::defenderRating));
    c.push_back(Text("tDefHog", tab, of, &GroundTab::hedgehog));
    c.push_back(List("cbTerrain", tab, of, kTerrainItems, &GroundTab::terrain));
    c.push_back(Box("cbOverrun", tab, of, &GroundTab::overrun));
    c.push_back(DefaultButtonOf(Button("bResolveCombat", tab, of, &GroundTab::resolveCombat)));
    c.push_back(Button("bResetGroundCombat", tab, of, &GroundTab::resetCombat));
    c.push_back(Field("tSurpriseResult", tab, of, &GroundTab::surprise));
    c.push_back(Field("tAttackerResult", tab, of, &GroundTab::attacker));
    c.push_back(Field("tDefenderResult", tab, of, &GroundTab::defender));
    c.push_back(Field("tSurpriseDR", tab, of, &GroundTab::surpriseRoll));
    c.push_back(Field("tCombatOdds", tab, of, &GroundTab::odds));
    c.push_back(Field("tColumn", tab, of, &GroundTab::column));
    c.push_back(Field("tCombatDR", tab, of, &GroundTab::combatRoll));
}

// `control`, on `panel`.
Control OnPanel(const char* panel, Control control)
{
    control.panel = panel;
    return control;
}

void BarrageControls(std::vector<Control>& c)
{
    constexpr TabId tab = TabId::Barrage;
    constexpr TabOf<BarrageTab> of = &Session::barrage;
    using B = BarrageTab;
    c.push_back(List("cbAttType", tab, of, kAttackerItems, &B::attacker, nullptr, &B::pickAttacker));
    c.push_back(List("cbDefType", tab, of, kTargetItems, &B::target, nullptr, &B::pickTarget));
    c.push_back(SelectedOnClick(Text("tBarragePoints", tab, of, &B::points)));
    constexpr const char* unit = "pnlUnitBarrage";
    c.push_back(OnPanel(unit, List("cbDefRE", tab, of, kReItems, &B::re)));
    c.push_back(OnPanel(unit, List("cbDefTerrain", tab, of, kTerrainItems, &B::unitTerrain)));
    c.push_back(OnPanel(unit, List("cbDefHog", tab, of, kHedgehogItems, &B::hedgehog)));
    c.push_back(OnPanel(unit, Box("cbDefStratMode", tab, of, &B::strategicMove)));
    c.push_back(OnPanel(
        unit, Box<B>("cbSpotter", tab, of, &B::spotter, nullptr, [](const B& b) { return b.spotterEnabled(); })));
    constexpr const char* supply = "pnlSupplyBarrage";
    c.push_back(OnPanel(supply, List("cbDefSupplyPoints", tab, of, kSupplyPointsItems, &B::supplyPoints)));
    c.push_back(OnPanel(supply, List("cbSupplyTerrain", tab, of, kTerrainItems, &B::supplyTerrain)));
    c.push_back(OnPanel(supply, Box("cbSupplyHog", tab, of, &B::supplyHedgehog)));
    c.push_back(OnPanel("pnlInstallationBarrage", List("cbFacility", tab, of, kFacilityItems, &B::facility)));

    // The column list: its lines come from the target's table.
    Control columns{"lbColumns", tab, ControlKind::List, {}, {}, {}, {}};
    columns.show = [](const Session& s, ControlSnapshot& shown) {
        shown.lines = s.barrage.columnLines();
        shown.position = s.barrage.pickedLine();
        if (shown.position)
            shown.text = shown.lines[static_cast<std::size_t>(*shown.position)];
    };
    columns.set = [](Session& s, const ControlValue& value) {
        s.barrage.pickLine(ItemValue("lbColumns", value, s.barrage.columnLines()));
    };
    c.push_back(std::move(columns));

    // The panel of modifiers each target shows.
    const std::pair<const char*, BarrageTarget> panels[] = {
        {"pnlUnitBarrage", BarrageTarget::GroundUnit},
        {"pnlShipBarrage", BarrageTarget::Ship},
        {"pnlSupplyBarrage", BarrageTarget::Supply},
        {"pnlInstallationBarrage", BarrageTarget::Facility},
    };
    for (const auto& [name, target] : panels) {
        Control panel{name, tab, ControlKind::Panel, {}, {}, {}, {}};
        panel.show = [target = target](const Session& s, ControlSnapshot& shown) {
            shown.visible = s.barrage.panel() == target;
        };
        c.push_back(std::move(panel));
    }
    c.push_back(DefaultButtonOf(Button("bResolveBarrage", tab, of, &B::resolveBarrage)));
    c.push_back(Button("bResetBarrage", tab, of, &B::resetBarrage));
    c.push_back(Field("tUBDefenderResult", tab, of, &B::result));
    c.push_back(Field("tUBColumn", tab, of, &B::column));
    c.push_back(Field("tBarrageDR", tab, of, &B::roll));
}

void AirControls(std::vector<Control>& c)
{
    constexpr TabId tab = TabId::Air;
    constexpr TabOf<AirTab> of = &Session::air;
    using A = AirTab;
    c.push_back(Text("tAttAtA", tab, of, &A::attackerRating));
    c.push_back(Text("tDefAtA", tab, of, &A::defenderRating));
    c.push_back(Button("bResolveAtA", tab, of, &A::resolveAtA));
    // The Air results have no captions: their sections name them.
    c.push_back(NamedResult("Air to Air Dice", Field("tAtADR", tab, of, &A::ataDice)));
    c.push_back(NamedResult("Air to Air Result", Field("tAtAResult", tab, of, &A::ataResult)));

    c.push_back(Text("tQtyPlanes", tab, of, &A::planes, nullptr, &A::leavePlanes));
    c.push_back(Box("cbStrategicBombers", tab, of, &A::strategicBombers, &A::clickStrategicBombers));
    c.push_back(List("cbFlakAB", tab, of, kAirBaseItems, &A::airBase, &A::updateFlak));
    c.push_back(Text("tQtyHqs", tab, of, &A::hqs, &A::updateFlak, &A::leaveHqs));
    c.push_back(Text("tShipFlak", tab, of, &A::shipFlak, &A::updateFlak, &A::leaveShipFlak));
    c.push_back(Box("cbCAPZone", tab, of, &A::capZone, &A::clickCapZone));
    c.push_back(Box<A>("cbEscort", tab, of, &A::escort, &A::clickEscort, [](const A& a) { return a.escortEnabled; }));
    Control capCaption{"lblCAP", tab, ControlKind::Label, {}, {}, {}, {}};
    capCaption.show = [](const Session& s, ControlSnapshot& shown) {
        shown.text = s.air.capCaption;
        shown.enabled = s.air.capEnabled;
    };
    c.push_back(std::move(capCaption));
    c.push_back(Text("tQtyCAP", tab, of, &A::cap, &A::updateFlak, &A::leaveCap, &A::capEnabled));
    c.push_back(Button("bFlak", tab, of, &A::resolveFlak));
    c.push_back(Button("bResetFlak", tab, of, &A::resetFlak));
    c.push_back(NamedResult("Flak Points", Field("lblFlakPoints", tab, of, &A::flakTotal)));
    c.push_back(NamedResult("Flak Dice", Field("lblFlakDR", tab, of, &A::flakDice)));
    c.push_back(Lines("lbFlakResult", tab, [](const Session& s) {
        std::vector<std::string> lines;
        for (const ResultLine& line : s.air.flakPlanes)
            lines.push_back(line.text);
        return lines;
    }));
}

void MiscControls(std::vector<Control>& c)
{
    constexpr TabId tab = TabId::Misc;
    constexpr TabOf<MiscTab> of = &Session::misc;
    const std::pair<const char*, MiscButton> buttons[] = {
        {"bCaptureDump", MiscButton::CaptureDump},   {"bCaptureTrucks", MiscButton::CaptureTrucks},
        {"bCaptureOther", MiscButton::CaptureOther}, {"bBlowDump", MiscButton::BlowDump},
        {"Button1", MiscButton::Attrition0},         {"Button2", MiscButton::Attrition1},
        {"Button3", MiscButton::Attrition2},         {"Button4", MiscButton::Attrition3},
        {"Button5", MiscButton::Attrition4},         {"bAirUnitReduction", MiscButton::AirUnitByBarrage},
        {"bActAirUnit", MiscButton::ActivePlane},    {"bInactAirUnit", MiscButton::InactivePlane},
        {"bAirDrop", MiscButton::AirDrop},
    };
    for (const auto& [name, button] : buttons)
        c.push_back(Button<MiscTab>(name, tab, of, [button = button](MiscTab& m) { m.press(button); }));
    c.push_back(Box("cb5OOS", tab, of, &MiscTab::fivePlusSteps));
    c.push_back(Box("cbSelfInflicted", tab, of, &MiscTab::advanceSelf));
    c.push_back(List("cbAirDropType", tab, of, kAirDropItems, &MiscTab::airDropType));
    c.push_back(Box("cbAirDropAllied", tab, of, &MiscTab::allied));
    c.push_back(Box("cbAirDropSoviet", tab, of, &MiscTab::soviet));
    Log(c, tab, of, "tMiscResult", "cbShowDice", "bSupplyClear");
}

void StatsControls(std::vector<Control>& c)
{
    c.push_back(Lines("memoDiceStats", TabId::Stats, [](const Session& s) { return s.stats.lines(); }));
}

const std::vector<Control>& Controls()
{
    static const std::vector<Control> controls = [] {
        std::vector<Control> all;
        TurnControls(all);
        GroundControls(all);
        BarrageControls(all);
        AirControls(all);
        MiscControls(all);
        StatsControls(all);
        return all;
    }();
    return controls;
}

const Control& Find(const std::string& name)
{
    for (const Control& control : Controls()) {
        if (name == control.name)
            return control;
    }
    Misuse("no control is named \"" + name + "\"");
}

// A misuse unless the player can reach `control` now: it is enabled, and its
// panel, if it has one, shows.
void CheckReachable(const Session& session, const Control& control)
{
    ControlSnapshot shown;
    if (control.show)
        control.show(session, shown);
    if (!shown.enabled)
        Misuse(std::string(control.name) + " is disabled now");
    if (control.panel) {
        ControlSnapshot panel;
        Find(control.panel).show(session, panel);
        if (!panel.visible)
            Misuse(std::string(control.name) + " is hidden now: " + control.panel + " does not show");
    }
}

std::size_t SpinnerAt(const std::string& name)
{
    const Spinner* spinner = FindSpinner(name);
    if (!spinner)
        Misuse("no spinner is named \"" + name + "\"");
    return static_cast<std::size_t>(spinner - Spinners().data());
}

// The whole number a spinner reads in its edit: blanks around it, an
// optional sign; nullopt for anything else.
std::optional<long long> SpinnerNumber(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string EditText(const Session& session, const char* edit)
{
    ControlSnapshot shown;
    Find(edit).show(session, shown);
    return shown.text;
}

} // namespace

SessionControls::SessionControls(std::uint32_t seed, std::string decimalSeparator)
    : session_(seed, NumberFormat{std::move(decimalSeparator)},
               [this](const std::exception_ptr& error) { carriedOn_.push_back(ErrorBoxText(ErrorMessage(error))); })
{
    // Each spinner starts where its edit's first text puts it.
    for (const Spinner& spinner : Spinners())
        spinnerPositions_.push_back(SpinnerStart(SpinnerNumber(EditText(session_, spinner.edit)), spinner.range));
}

template <typename Action>
ActionOutcome SessionControls::run(Action&& action)
{
    carriedOn_.clear();
    ActionOutcome outcome;
    try {
        action();
    } catch (const ControlMisuse&) {
        carriedOn_.clear();
        throw;
    } catch (...) {
        outcome.error = ErrorBoxText(ErrorMessage(std::current_exception()));
    }
    outcome.carriedOn = std::exchange(carriedOn_, {});
    return outcome;
}

ActionOutcome SessionControls::set(const std::string& name, const ControlValue& value)
{
    const Control& control = Find(name);
    if (!control.set)
        Misuse(name + " cannot be set");
    CheckReachable(session_, control);
    return run([&] { control.set(session_, value); });
}

ActionOutcome SessionControls::press(const std::string& name)
{
    const Control& control = Find(name);
    if (!control.press)
        Misuse(name + " is no button");
    CheckReachable(session_, control);
    return run([&] { control.press(session_); });
}

ActionOutcome SessionControls::leave(const std::string& name)
{
    const Control& control = Find(name);
    if (control.kind != ControlKind::Text)
        Misuse(name + " is no text field");
    if (!control.leave)
        return {};
    return run([&] { control.leave(session_); });
}

ActionOutcome SessionControls::step(const std::string& spinner, int delta)
{
    const std::size_t at = SpinnerAt(spinner);
    const Spinner& shown = Spinners()[at];
    CheckReachable(session_, Find(shown.edit));
    spinnerPositions_[at] = SpinnerStep(SpinnerNumber(EditText(session_, shown.edit)), spinnerPositions_[at], delta,
                                        shown.range);
    return set(shown.edit, std::to_string(spinnerPositions_[at]));
}

const char* SessionControls::editOf(const std::string& spinner) const
{
    return Spinners()[SpinnerAt(spinner)].edit;
}

namespace {

// The fields' write stamps, shared by every session of the process, become
// their order within the tab: the same for twin sessions.
void RankWrites(std::vector<ControlSnapshot>& controls)
{
    std::vector<ControlSnapshot*> written;
    for (ControlSnapshot& shown : controls)
        if (shown.kind == ControlKind::Field && shown.written != 0)
            written.push_back(&shown);
    std::sort(written.begin(), written.end(),
              [](const ControlSnapshot* a, const ControlSnapshot* b) { return a->written < b->written; });
    std::uint64_t order = 0;
    for (ControlSnapshot* shown : written)
        shown->written = ++order;
}

} // namespace

TabSnapshot SessionControls::snapshot(TabId tab) const
{
    TabSnapshot snapshot;
    snapshot.tab = tab;
    snapshot.faces = session_.dice.faceCounts();
    for (const Control& control : Controls()) {
        if (control.tab != tab || !control.show)
            continue;
        ControlSnapshot shown;
        shown.name = control.name;
        shown.kind = control.kind;
        control.show(session_, shown);
        snapshot.controls.push_back(std::move(shown));
    }
    RankWrites(snapshot.controls);
    return snapshot;
}

TabId SessionControls::tabOf(const std::string& name) const
{
    return Find(name).tab;
}

ControlKind SessionControls::kindOf(const std::string& name) const
{
    return Find(name).kind;
}

std::vector<ControlEntry> ControlTable()
{
    std::vector<ControlEntry> table;
    for (const Control& control : Controls())
        table.push_back(
            {control.name, control.tab, control.kind, control.selectsOnClick, control.isDefault, control.resultName});
    return table;
}

const char* DefaultButton(TabId tab)
{
    for (const Control& control : Controls()) {
        if (control.tab == tab && control.isDefault)
            return control.name;
    }
    return nullptr;
}

const char* ResultName(std::string_view name)
{
    for (const Control& control : Controls()) {
        if (name == control.name)
            return control.resultName;
    }
    return nullptr;
}

const char* TabKey(TabId tab)
{
    static constexpr const char* keys[] = {"turn", "ground", "barrage", "air", "misc", "stats"};
    return keys[CheckedPosition("TabKey", "tab", static_cast<int>(tab), 0, kTabCount - 1)];
}

std::optional<TabId> TabFromKey(const std::string& key)
{
    for (int position = 0; position < kTabCount; ++position) {
        if (key == TabKey(TabAt(position)))
            return TabAt(position);
    }
    return std::nullopt;
}

const char* ToneName(FieldTone tone)
{
    switch (tone) {
    case FieldTone::Good:
        return "Good";
    case FieldTone::Bad:
        return "Bad";
    case FieldTone::Neutral:
        return "Neutral";
    case FieldTone::Cleared:
        break;
    }
    return "Cleared";
}

const char* KindName(ControlKind kind)
{
    static constexpr const char* names[] = {"text", "list", "box", "button", "field", "lines", "label", "panel"};
    return names[static_cast<std::size_t>(kind)];
}

} // namespace talvex::tabs
