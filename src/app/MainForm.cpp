/*
 * Builds the window and brings it to its starting state. The constructor lays out the pages,
 * creates the event rules and lets each tab connect its handlers; FormCreate then seeds the dice
 * and runs the resets that fill the fields. The tabs share the one dice service and the one set of
 * event rules held by the window, and read their numbers through its two readers.
 */
#include "MainForm.h"

#include "ui_AirPage.h"
#include "ui_BarragePage.h"
#include "ui_GroundPage.h"
#include "ui_MainForm.h"
#include "ui_MiscPage.h"
#include "ui_StatsPage.h"
#include "ui_TurnPage.h"

#include "EventRules.h"
#include "Fonts.h"
#include "NumberReading.h"
#include "SystemColors.h"

#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QTabBar>

using namespace talvex::app;

TfMain::TfMain(QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::MainForm>()),
      turn(std::make_unique<Ui::TurnPage>()),
      ground(std::make_unique<Ui::GroundPage>()),
      barrage(std::make_unique<Ui::BarragePage>()),
      air(std::make_unique<Ui::AirPage>()),
      misc(std::make_unique<Ui::MiscPage>()),
      stats(std::make_unique<Ui::StatsPage>())
{
    setFont(UiFont(11));
    ui->setupUi(this);
    turn->setupUi(ui->TabSheet6);
    ground->setupUi(ui->TabSheet1);
    barrage->setupUi(ui->TabSheet2);
    air->setupUi(ui->TabSheet4);
    misc->setupUi(ui->TabSheet3);
    stats->setupUi(ui->TabSheet5);

    // A fixed frame: minimise and close, no resizing, no maximising.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(359, 467);
    setWindowIcon(QIcon(QStringLiteral(":/icons/talvex-aide.png")));
    PaintBackground(this, clBtnFace());
    ui->Label26->setFont(UiFont(19, true));

    // Must come after the pages are laid out and before the setup calls, which connect their
    // handlers through rules().
    rules_ = std::make_unique<EventRules>(this, ui->Charts);
    setupLogs();
    setupStatsTab();
    setupTurnTab();
    setupGroundTab();
    setupBarrageTab();
    setupAirTab();
    setupMiscTab();

    FormCreate();
}

TfMain::~TfMain() = default;

void TfMain::FormCreate()
{
    RunGuarded(this, [this] {
        SeedDice(talvex::SeedFromClock());
        bResetGroundCombatClick();
        bResetBarrageClick();
        bResetFlakClick();
        selectFirstAirDropType();
    });
    ui->Charts->setCurrentIndex(0); // the layout leaves "Air" shown
}

void TfMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events can come more than once; the flag keeps a later one from moving a window the
    // player has placed.
    if (!shownOnce_) {
        shownOnce_ = true;
        if (const QScreen* shownOn = screen())
            move(shownOn->availableGeometry().center() - rect().center());
        ui->Charts->tabBar()->setFocus(Qt::OtherFocusReason); // Enter then rolls initiative
    }
}

talvex::RollDiceFn TfMain::diceRoller()
{
    return dice_.roller();
}

long double TfMain::readReal(const QString& text) const
{
    return talvex::ReadReal(text.toStdString(), QLocale().decimalPoint().toStdString());
}

std::int32_t TfMain::readInteger(const QString& text) const
{
    return talvex::ReadInteger(text.toStdString());
}
