// The Ground tab: ground combat with surprise.
#include "MainForm.h"

#include "ui_GroundPage.h"
#include "ui_MainForm.h"

#include "EventRules.h"
#include "Fonts.h"
#include "FloatOps.h"
#include "GroundCombat.h"
#include "SystemColors.h"

#include <QPalette>

using namespace talvex::app;

namespace {

// Result fields show white text on their colour.
void UseWhiteText(QWidget* field)
{
    QPalette palette = field->palette();
    // WindowText is the role a label draws its text with; the background is painted separately.
    palette.setColor(QPalette::WindowText, Qt::white);
    field->setPalette(palette);
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// Styles the page, ties the up-down controls to their edits and connects the handlers. It needs
// rules_ to exist, and leaves the starting values to bResetGroundCombatClick, which FormCreate
// runs afterwards.
void TfMain::setupGroundTab()
{
    ground->Label1->setFont(UiFont(16, true));
    ground->Label2->setFont(UiFont(16, true));
    for (QWidget* panel : {ground->Panel1, ground->Panel2, ground->pnlResults, ground->pnlDetails})
        PaintBackground(panel, clInfoBk());
    for (QWidget* field : {ground->tSurpriseResult, ground->tAttackerResult, ground->tDefenderResult}) {
        UseWhiteText(field);
        PaintBackground(field, clInfoBk());
    }
    // The design leaves the terrain unselected; the reset at start-up picks "Open".
    ground->cbTerrain->setCurrentIndex(-1);

    // Both ratings get the range -10 to 10 and the hedgehog level 0 to 4. Resolving reads the text
    // of the edits, not these controls.
    ground->udAttAR->associate(ground->tAttAR, -10, 10, &rules());
    ground->udDefAR->associate(ground->tDefAR, -10, 10, &rules());
    ground->udDefHog->associate(ground->tDefHog, 0, 4, &rules());

    rules().onClick(ground->tAttCF, [this] { tAttCFClick(); });
    rules().onClick(ground->tDefCF, [this] { tDefCFClick(); });
    rules().onClick(ground->bResolveCombat, [this] { bResolveCombatClick(); });
    rules().onClick(ground->bResetGroundCombat, [this] { bResetGroundCombatClick(); });
    rules().setDefaultButton(ui->TabSheet1, ground->bResolveCombat);
}

void TfMain::tAttCFClick()
{
    SelectFirst20(ground->tAttCF);
}

void TfMain::tDefCFClick()
{
    SelectFirst20(ground->tDefCF);
}

// Resolves one combat in a fixed order: odds, ratings, surprise roll, combat roll, table lookup.
// Fields are written as each step finishes, so an error midway leaves the later fields showing the
// previous combat.
void TfMain::bResolveCombatClick()
{
    // Factors in single precision, then the ratio: a zero divisor or an
    // overflow stops here, before the ratings are read.
    const float attackerFactor = talvex::ToSingle(readReal(ground->tAttCF->text()));
    const float defenderFactor = talvex::ToSingle(readReal(ground->tDefCF->text()));
    const float ratio = talvex::GroundOddsRatio(attackerFactor, defenderFactor);

    talvex::GroundRatings ratings{};
    // The ratings are read before the first roll, so text that can't be read ends the action with
    // no dice counted.
    ratings.attacker = readInteger(ground->tAttAR->text());
    ratings.defender = readInteger(ground->tDefAR->text());
    ratings.hedgehog = readInteger(ground->tDefHog->text());
    // Read once because it is used twice: for the surprise roll and for the wording of the
    // attacker's result.
    const bool overrun = ground->cbOverrun->isChecked();

    const talvex::Surprise surprise = talvex::RollSurprise(diceRoller(), ratings, overrun);
    ground->tSurpriseDR->setText(QString::number(surprise.roll));
    // Starts from a neutral colour and "none", which also wipes the previous combat's surprise;
    // the branch below replaces both when a side gains surprise.
    PaintBackground(ground->tSurpriseResult, clScrollBar());
    ground->tSurpriseResult->setText(QStringLiteral("none"));
    // Shows the roll and then the modified roll: a 7 modified to 9 reads "7/9". The combat roll
    // below uses the same form.
    ground->tSurpriseDR->setText(ground->tSurpriseDR->text() + QLatin1Char('/')
                                 + QString::number(qint64{surprise.modifiedRoll}));
    if (surprise.side != talvex::SurpriseSide::None) {
        // The colour takes the attacker's view: green when the attacker has surprise, red when the
        // defender has it.
        PaintBackground(ground->tSurpriseResult,
                        surprise.side == talvex::SurpriseSide::Attacker ? kResultGreen : kResultRed);
        ground->tSurpriseResult->setText(Text(talvex::SurpriseText(surprise.side, surprise.shiftRoll)));
    }

    // Rolled after surprise, from the same ratings. Its row and the column shift from surprise
    // meet in the lookup below.
    const talvex::CombatRoll combat = talvex::RollCombat(diceRoller(), ratings);
    ground->tCombatDR->setText(QString::number(combat.roll));
    ground->tCombatDR->setText(ground->tCombatDR->text() + QLatin1Char('/')
                               + QString::number(qint64{combat.modifiedRoll}));

    // Rounding the odds can fail here, with the rolls above already shown.
    const talvex::CombatOutcome outcome = talvex::LookUpGroundCombat(
        ratio, ground->cbTerrain->currentIndex(), surprise.columnShift, combat.row);
    ground->tCombatOdds->setText(Text(talvex::OddsText(outcome.odds)));
    ground->tColumn->setText(Text(talvex::ColumnText(outcome.rawColumn, outcome.finalColumn)));

    const talvex::CombatResult& result = outcome.result;
    // Each field is judged for its own side, so red here means harm to the side named, unlike the
    // surprise field.
    PaintBackground(ground->tAttackerResult, talvex::AttackerHarmed(result) ? kResultRed : kResultGreen);
    PaintBackground(ground->tDefenderResult, talvex::DefenderHarmed(result) ? kResultRed : kResultGreen);
    ground->tAttackerResult->setText(Text(talvex::AttackerResultText(result, overrun)));
    ground->tDefenderResult->setText(Text(talvex::DefenderResultText(result)));
}

void TfMain::bResetGroundCombatClick()
{
    // The defender's factor is the divisor of the odds, so it starts at 1 and not 0; combat can
    // then be resolved straight after a reset.
    rules().setText(ground->tAttCF, QStringLiteral("1"));
    rules().setText(ground->tDefCF, QStringLiteral("1"));
    rules().setText(ground->tAttAR, QStringLiteral("3"));
    rules().setText(ground->tDefAR, QStringLiteral("3"));
    rules().setText(ground->tDefHog, QStringLiteral("0"));
    rules().setChecked(ground->cbOverrun, false);
    ground->cbTerrain->setCurrentIndex(0);
    // Clears what the last combat wrote. The face counts of the dice are not touched.
    for (QLabel* field : {ground->tSurpriseResult, ground->tAttackerResult, ground->tDefenderResult, ground->tSurpriseDR,
                          ground->tCombatOdds, ground->tColumn, ground->tCombatDR})
        field->clear();
    for (QWidget* field : {ground->tSurpriseResult, ground->tAttackerResult, ground->tDefenderResult})
        PaintBackground(field, clInfoBk());
}
