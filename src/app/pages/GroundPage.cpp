// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "pages/GroundPage.h"

#include "ui_GroundPage.h"

#include "controls/AccessibleNames.h"
#include "controls/ControlEvents.h"
#include "controls/DesignerForm.h"
#include "controls/FieldViews.h"
#include "controls/Fonts.h"
#include "controls/ResultField.h"
#include "controls/RunThenShow.h"
#include "controls/SystemColors.h"
#include "controls/TabConventions.h"
#include "controls/TextOf.h"
#include "pages/GroundLists.h"

#include <QCheckBox>
#include <QLabel>
#include <QScopedValueRollback>

#include <utility>

namespace talvex::app {

GroundPage::GroundPage(tabs::GroundTab& ground, ControlEvents& events, QWidget* parent)
    : OnDemandPage(QStringLiteral("TabSheet1"), parent), ground_(ground), events_(events)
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

    ui->udAttAR->associate(ui->tAttAR, &events_);
    ui->udDefAR->associate(ui->tDefAR, &events_);
    ui->udDefHog->associate(ui->tDefHog, &events_);

    // Every keystroke and spinner step goes into the tab.
    for (const auto& [edit, text] : edits()) {
        events_.onChange(edit, [this, edit = edit, text = text] {
            if (!showing_)
                ground_.*text = edit->text().toStdString();
        });
    }
    events_.onClick(ui->cbOverrun, [this] { ground_.overrun = ui->cbOverrun->isChecked(); });
    events_.onPick(ui->cbTerrain, [this] { ground_.terrain = ground::kTerrainList.chosen(ui->cbTerrain); });

    events_.onClick(ui->bResolveCombat,
                    [this] { RunThenShow([this] { ground_.resolveCombat(); }, [this] { showTab(); }); });
    events_.onClick(ui->bResetGroundCombat,
                    [this] { RunThenShow([this] { ground_.resetCombat(); }, [this] { showTab(); }); });
    BindTabConventions(this, tabs::TabId::Ground, events_);

    // The state start-up shows.
    showTab();
}

GroundPage::~GroundPage() = default;

std::array<GroundPage::EditOfTab, 5> GroundPage::edits() const
{
    return {{
        {ui->tAttCF, &tabs::GroundTab::attackerFactors},
        {ui->tAttAR, &tabs::GroundTab::attackerRating},
        {ui->tDefCF, &tabs::GroundTab::defenderFactors},
        {ui->tDefAR, &tabs::GroundTab::defenderRating},
        {ui->tDefHog, &tabs::GroundTab::hedgehog},
    }};
}

void GroundPage::showTab()
{
    const QScopedValueRollback following(showing_, true);
    for (const auto& [edit, text] : edits())
        events_.setText(edit, TextOf(ground_.*text));
    ui->cbOverrun->setChecked(ground_.overrun);
    ground::kTerrainList.choose(ui->cbTerrain, ground_.terrain);
    ShowFields({{ui->tSurpriseDR, ground_.surpriseRoll},
                {ui->tSurpriseResult, ground_.surprise, true},
                {ui->tCombatDR, ground_.combatRoll},
                {ui->tCombatOdds, ground_.odds},
                {ui->tColumn, ground_.column},
                {ui->tAttackerResult, ground_.attacker, true},
                {ui->tDefenderResult, ground_.defender, true}},
               shownUpTo_);
}

} // namespace talvex::app
