#pragma once

// TfMain: the one window of Talvex Aide.
//
// Data flow: the player types or picks on a tab -> a handler of TfMain reads
// that tab's controls -> a resolver of the rules library (src/core) rolls
// through RollDice and reads the rule tables -> the handler writes the tab's
// result fields, or appends a line to the tab's log. RollDice counts every
// face in DieFaceCounts and refreshes the Stats tab after each call.
//
// Each tab's layout is its own Designer file (resources/*Page.ui) and its
// handlers live in their own source file (TurnTab.cpp, GroundTab.cpp, ...).
// Every entry from Qt into a handler goes through EventRules, which gives the
// event rules the handlers rely on (errors end one event, check boxes and
// edits set from code run their actions, exit before click, Enter).

#include "DiceService.h"

#include <QWidget>

#include <cstdint>
#include <memory>

namespace Ui {
class MainForm;
class TurnPage;
class GroundPage;
class BarragePage;
class AirPage;
class MiscPage;
class StatsPage;
} // namespace Ui

namespace talvex {
struct LoggedRoll;
}

class QPlainTextEdit;

namespace talvex::app {
class EventRules;
}
using talvex::app::EventRules;

class TfMain : public QWidget {
    Q_OBJECT

public:
    explicit TfMain(QWidget* parent = nullptr);
    ~TfMain() override;

    // Rolls `count` dice through the window's dice and returns the sum.
    int RollDice(int count) { return dice_.roll(count); }

    // The generator's state; start-up seeds it from the clock, tests set it
    // to make the dice known.
    void SeedDice(std::uint32_t state) { dice_.seed(state); }

    // The window's dice: the generator and every face counted since start-up.
    talvex::app::DiceService& dice() { return dice_; }
    const talvex::app::DiceService& dice() const { return dice_; }

    // The flak total kept between events; written only by UpdateFlak.
    std::int32_t FlakPoints = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    EventRules& rules() { return *rules_; }
    // RollDice as the rules library takes it.
    talvex::RollDiceFn diceRoller();
    // Reading the rule engine's input: decimal fields use the regional separator.
    long double readReal(const QString& text) const;
    std::int32_t readInteger(const QString& text) const;

    // Stats tab and the logs
    void setupLogs();
    void setupStatsTab();
    void UpdateDiceStats();
    void TurnResult(const QString& text, int dr);
    void MiscResult(const QString& text, int dr);
    void bTurnClearResultsClick();
    void bSupplyClearClick();

    // Turn tab
    void setupTurnTab();
    void bInitiativeClick();
    void bRoll11to66Click();
    void bReinforcementsClick();

    // Ground tab
    void setupGroundTab();
    void bResolveCombatClick();
    void bResetGroundCombatClick();
    void tAttCFClick();
    void tDefCFClick();
    // -- ground tab private members --

    // Barrage tab
    void setupBarrageTab();
    void bResetBarrageClick();
    void cbAttTypeChange();
    void cbDefTypeChange();
    void ResetBarrageTable(int targetType);
    void lbColumnsClick();
    void bResolveBarrageClick();
    void ResolveUnitBarrage();
    void ResolveSupplyBarrage();
    void ResolveFacilityBarrage();
    void tBarragePointsClick();
    // -- barrage tab private members --

    // Air tab: air-to-air combat and flak
    void setupAirTab();
    void bResolveAtAClick();
    void UpdateFlak();
    void cbFlakABChange();
    void tQtyHqsChange();
    void tShipFlakChange();
    void tQtyCAPChange();
    void cbCAPZoneClick();
    void cbEscortClick();
    void bResetFlakClick();
    void bFlakClick();
    void tQtyPlanesExit();
    void tQtyHqsExit();
    void tShipFlakExit();
    void tQtyCAPExit();
    // -- air tab private members --

    // Misc. tab: supply capture, attrition, air unit reduction, air drop
    void setupMiscTab();
    void bBlowDumpClick();
    void bCaptureDumpClick();
    void bCaptureTrucksClick();
    void bCaptureOtherClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void CheckAttrition(int rating, bool fivePlus);
    void bAirUnitReductionClick();
    void bActAirUnitClick();
    void bInactAirUnitClick();
    void bAirDropClick();
    void selectFirstAirDropType();
    // -- misc tab private members --
    // Logs a roll of the rules library with the roll it shows.
    void MiscResult(const talvex::LoggedRoll& result);

    std::unique_ptr<Ui::MainForm> ui;
    std::unique_ptr<Ui::TurnPage> turn;
    std::unique_ptr<Ui::GroundPage> ground;
    std::unique_ptr<Ui::BarragePage> barrage;
    std::unique_ptr<Ui::AirPage> air;
    std::unique_ptr<Ui::MiscPage> misc;
    std::unique_ptr<Ui::StatsPage> stats;
    std::unique_ptr<EventRules> rules_;
    talvex::app::DiceService dice_;
    bool shownOnce_ = false;
};
