#include "GroundPage.h"

#include "ui_GroundPage.h"

#include "DesignerForm.h"
#include "DiceService.h"
#include "EventRules.h"
#include "FloatOps.h"
#include "Fonts.h"
#include "GroundCombat.h"
#include "NumberFields.h"
#include "SystemColors.h"

#include <QPalette>

namespace talvex::app {

namespace {

// Result fields show white text on their colour.
void UseWhiteText(QWidget* field)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    field->setPalette(palette);
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

GroundPage::GroundPage(DiceService& dice, EventRules& rules, QWidget* parent)
    : QWidget(parent), ui(SetUpForm<Ui::GroundPage>(this)), dice_(dice), rules_(rules)
{
    QLabel* const attackerTitle = ui->Label1;
    QLabel* const defenderTitle = ui->Label2;
    QFrame* const attackerPanel = ui->Panel1;
    QFrame* const defenderPanel = ui->Panel2;
    attackerTitle->setFont(UiFont(16, true));
    defenderTitle->setFont(UiFont(16, true));
    for (QWidget* panel : {attackerPanel, defenderPanel, ui->pnlResults, ui->pnlDetails})
        PaintBackground(panel, clInfoBk());
    for (QWidget* field : {ui->tSurpriseResult, ui->tAttackerResult, ui->tDefenderResult}) {
        UseWhiteText(field);
        PaintBackground(field, clInfoBk());
    }
    // The design leaves the terrain unselected; the reset at start-up picks "Open".
    ui->cbTerrain->setCurrentIndex(-1);

    ui->udAttAR->associate(ui->tAttAR, -10, 10, &rules);
    ui->udDefAR->associate(ui->tDefAR, -10, 10, &rules);
    ui->udDefHog->associate(ui->tDefHog, 0, 4, &rules);

    // A click into a factor selects it, so typing replaces it.
    for (QLineEdit* factor : {ui->tAttCF, ui->tDefCF})
        rules.onClick(factor, [factor] { SelectFirst20(factor); });
    rules.onClick(ui->bResolveCombat, [this] { bResolveCombatClick(); });
    rules.onClick(ui->bResetGroundCombat, [this] { bResetGroundCombatClick(); });
    rules.setDefaultButton(this, ui->bResolveCombat);
}

GroundPage::~GroundPage() = default;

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
    ui->tSurpriseDR->setText(QString::number(surprise.roll));
    PaintBackground(ui->tSurpriseResult, clScrollBar());
    ui->tSurpriseResult->setText(QStringLiteral("none"));
    ui->tSurpriseDR->setText(ui->tSurpriseDR->text() + QLatin1Char('/')
                             + QString::number(qint64{surprise.modifiedRoll}));
    if (surprise.side != SurpriseSide::None) {
        PaintBackground(ui->tSurpriseResult, surprise.side == SurpriseSide::Attacker ? kResultGreen : kResultRed);
        ui->tSurpriseResult->setText(Text(SurpriseText(surprise.side, surprise.shiftRoll)));
    }

    const CombatRoll combat = RollCombat(dice_.roller(), ratings);
    ui->tCombatDR->setText(QString::number(combat.roll));
    ui->tCombatDR->setText(ui->tCombatDR->text() + QLatin1Char('/') + QString::number(qint64{combat.modifiedRoll}));

    // Rounding the odds can fail here, with the rolls above already shown.
    const CombatOutcome outcome = LookUpGroundCombat(ratio, ui->cbTerrain->currentIndex(), surprise.columnShift,
                                                     combat.row);
    ui->tCombatOdds->setText(Text(OddsText(outcome.odds)));
    ui->tColumn->setText(Text(ColumnText(outcome.rawColumn, outcome.finalColumn)));

    const CombatResult& result = outcome.result;
    PaintBackground(ui->tAttackerResult, AttackerHarmed(result) ? kResultRed : kResultGreen);
    PaintBackground(ui->tDefenderResult, DefenderHarmed(result) ? kResultRed : kResultGreen);
    ui->tAttackerResult->setText(Text(AttackerResultText(result, overrun)));
    ui->tDefenderResult->setText(Text(DefenderResultText(result)));
}

void GroundPage::bResetGroundCombatClick()
{
    rules_.setText(ui->tAttCF, QStringLiteral("1"));
    rules_.setText(ui->tDefCF, QStringLiteral("1"));
    rules_.setText(ui->tAttAR, QStringLiteral("3"));
    rules_.setText(ui->tDefAR, QStringLiteral("3"));
    rules_.setText(ui->tDefHog, QStringLiteral("0"));
    rules_.setChecked(ui->cbOverrun, false);
    ui->cbTerrain->setCurrentIndex(0);
    for (QLabel* field : {ui->tSurpriseResult, ui->tAttackerResult, ui->tDefenderResult, ui->tSurpriseDR,
                          ui->tCombatOdds, ui->tColumn, ui->tCombatDR})
        field->clear();
    for (QWidget* field : {ui->tSurpriseResult, ui->tAttackerResult, ui->tDefenderResult})
        PaintBackground(field, clInfoBk());
}

} // namespace talvex::app
