// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "pages/GroundPage.h"

#include "ui_GroundPage.h"

#include "controls/AccessibleNames.h"
#include "controls/ControlEvents.h"
#include "controls/DesignerForm.h"
#include "controls/DiceService.h"
#include "controls/Fonts.h"
#include "controls/NumberFields.h"
#include "controls/ResultField.h"
#include "controls/SystemColors.h"
#include "controls/TextOf.h"
#include "controls/WindowKeys.h"
#include "core/FloatOps.h"
#include "core/GroundCombat.h"
#include "pages/GroundLists.h"

#include <QLabel>

#include <utility>

namespace talvex::app {

GroundPage::GroundPage(DiceService& dice, ControlEvents& events, QWidget* parent)
    : OnDemandPage(QStringLiteral("TabSheet1"), parent), dice_(dice), events_(events)
{}

void GroundPage::build()
{
    ui = SetUpForm<Ui::GroundPage>(this);
    QLabel* const attackerTitle = ui->Label1;
    QLabel* const defenderTitle = ui->Label2;
    QFrame* const attackerPanel = ui->Panel1;
    QFrame* const defenderPanel = ui->Panel2;
    attackerTitle->setFont(UiFont(16, true));
    defenderTitle->setFont(UiFont(16, true));
    for (QWidget* panel : {attackerPanel, defenderPanel, ui->pnlResults, ui->pnlDetails})
        PaintDesktop(panel, DesktopColours::Panel);
    // Result fields show white text on their colour.
    for (QWidget* field : {ui->tSurpriseResult, ui->tAttackerResult, ui->tDefenderResult}) {
        PaintFixedText(field, Qt::white);
        PaintDesktop(field, DesktopColours::PanelBackground);
    }
    // The design leaves the terrain unselected; the reset at start-up picks "Open".
    ui->cbTerrain->setCurrentIndex(-1);

    // The factor and rating captions are the same on both sides: the names
    // tell the sides apart. No link to the caption, which a screen reader
    // would say instead of the name.
    ui->tAttCF->setAccessibleName(QStringLiteral("Attacker Combat Factors"));
    ui->tAttAR->setAccessibleName(QStringLiteral("Attacker Action Rating"));
    ui->tDefCF->setAccessibleName(QStringLiteral("Defender Combat Factors"));
    ui->tDefAR->setAccessibleName(QStringLiteral("Defender Action Rating"));
    LinkCaption(ui->Label8, ui->cbTerrain);
    LinkCaption(ui->Label5, ui->tDefHog);
    const std::pair<QLabel*, QLabel*> results[] = {
        {ui->tSurpriseResult, ui->Label9}, {ui->tAttackerResult, ui->Label10}, {ui->tDefenderResult, ui->Label11},
        {ui->tSurpriseDR, ui->Label12},    {ui->tCombatOdds, ui->Label14},     {ui->tColumn, ui->Label13},
        {ui->tCombatDR, ui->Label15},
    };
    for (const auto& [field, caption] : results)
        MarkResultField(field, caption);

    ui->udAttAR->associate(ui->tAttAR, -10, 10, &events_);
    ui->udDefAR->associate(ui->tDefAR, -10, 10, &events_);
    ui->udDefHog->associate(ui->tDefHog, 0, 4, &events_);

    // A click into a factor selects it, so typing replaces it.
    for (QLineEdit* factor : {ui->tAttCF, ui->tDefCF})
        events_.onClick(factor, [factor] { SelectFirst20(factor); });
    events_.onClick(ui->bResolveCombat, [this] { bResolveCombatClick(); });
    events_.onClick(ui->bResetGroundCombat, [this] { bResetGroundCombatClick(); });
    WindowKeys::setDefaultButton(this, ui->bResolveCombat);

    // The state start-up shows.
    RunGuarded(this, [this] { bResetGroundCombatClick(); });
}

GroundPage::~GroundPage() = default;

Terrain GroundPage::terrain() const
{
    return ui ? ground::kTerrainList.chosen(ui->cbTerrain) : ground::kStartTerrain;
}

void GroundPage::bResolveCombatClick()
{
    // Factors in single precision, then the ratio: a zero divisor or an
    // overflow stops here, before the ratings are read.
    const float attackerFactor = ToSingle(ReadRealField(ui->tAttCF->text()));
    const float defenderFactor = ToSingle(ReadRealField(ui->tDefCF->text()));
    const float ratio = GroundOddsRatio(attackerFactor, defenderFactor);

    GroundRatings ratings{};
    ratings.attacker = ReadIntegerField(ui->tAttAR->text());
    ratings.defender = ReadIntegerField(ui->tDefAR->text());
    ratings.hedgehog = ReadIntegerField(ui->tDefHog->text());
    const bool overrun = ui->cbOverrun->isChecked();

    const Surprise surprise = RollSurprise(dice_.roller(), ratings, overrun);
    ShowResult(ui->tSurpriseDR,
               QString::number(surprise.roll) + QLatin1Char('/') + QString::number(qint64{surprise.modifiedRoll}));
    if (surprise.side == SurpriseSide::None) {
        PaintDesktop(ui->tSurpriseResult, DesktopColours::ScrollBarBackground);
        ShowResult(ui->tSurpriseResult, QStringLiteral("none"));
    } else {
        PaintFixed(ui->tSurpriseResult, surprise.side == SurpriseSide::Attacker ? kResultGreen : kResultRed);
        ShowResult(ui->tSurpriseResult, TextOf(SurpriseText(surprise.side, surprise.shiftRoll)));
    }

    const CombatRoll combat = RollCombat(dice_.roller(), ratings);
    ShowResult(ui->tCombatDR,
               QString::number(combat.roll) + QLatin1Char('/') + QString::number(qint64{combat.modifiedRoll}));

    // Rounding the odds can fail here, with the rolls above already shown.
    const CombatOutcome outcome = LookUpGroundCombat(ratio, terrain(), surprise.columnShift, combat.row);
    ShowResult(ui->tCombatOdds, TextOf(OddsText(outcome.odds)));
    ShowResult(ui->tColumn, TextOf(ColumnText(outcome.rawColumn, outcome.finalColumn)));

    const CombatResult& result = outcome.result;
    PaintFixed(ui->tAttackerResult, AttackerHarmed(result) ? kResultRed : kResultGreen);
    PaintFixed(ui->tDefenderResult, DefenderHarmed(result) ? kResultRed : kResultGreen);
    ShowResult(ui->tAttackerResult, TextOf(AttackerResultText(result, overrun)));
    ShowResult(ui->tDefenderResult, TextOf(DefenderResultText(result)));
}

void GroundPage::bResetGroundCombatClick()
{
    events_.setText(ui->tAttCF, QStringLiteral("1"));
    events_.setText(ui->tDefCF, QStringLiteral("1"));
    events_.setText(ui->tAttAR, QStringLiteral("3"));
    events_.setText(ui->tDefAR, QStringLiteral("3"));
    events_.setText(ui->tDefHog, QStringLiteral("0"));
    events_.setChecked(ui->cbOverrun, false);
    ground::kTerrainList.choose(ui->cbTerrain, ground::kStartTerrain);
    for (QLabel* field : {ui->tSurpriseResult, ui->tAttackerResult, ui->tDefenderResult, ui->tSurpriseDR,
                          ui->tCombatOdds, ui->tColumn, ui->tCombatDR})
        field->clear();
    for (QWidget* field : {ui->tSurpriseResult, ui->tAttackerResult, ui->tDefenderResult})
        PaintDesktop(field, DesktopColours::PanelBackground);
}

} // namespace talvex::app
