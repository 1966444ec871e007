// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Air tab driven like a user: air-to-air results, the flak total as the
// player types, steps, picks and ticks, the patrol-zone, escort and reset
// sequences, the exit checks, partial failures and flak resolutions with
// known dice.
#include "TestSupport.h"

#include "tabs/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <limits>

using namespace testsupport;

namespace {

// The window with the Air tab shown and its controls at hand.
struct AirTab {
    std::unique_ptr<TfMain> window = OpenWindowOn(QStringLiteral("Air"));
    TfMain* w = window.get();
    QLineEdit* attAtA = Find<QLineEdit>(w, "tAttAtA");
    QLineEdit* defAtA = Find<QLineEdit>(w, "tDefAtA");
    QPushButton* resolveAtA = Find<QPushButton>(w, "bResolveAtA");
    QLabel* ataDR = Find<QLabel>(w, "tAtADR");
    QLabel* ataResult = Find<QLabel>(w, "tAtAResult");
    QLineEdit* planes = Find<QLineEdit>(w, "tQtyPlanes");
    QCheckBox* bombers = Find<QCheckBox>(w, "cbStrategicBombers");
    QComboBox* airBase = Find<QComboBox>(w, "cbFlakAB");
    QLineEdit* hqs = Find<QLineEdit>(w, "tQtyHqs");
    QLineEdit* shipFlak = Find<QLineEdit>(w, "tShipFlak");
    QCheckBox* patrolZone = Find<QCheckBox>(w, "cbCAPZone");
    QCheckBox* escort = Find<QCheckBox>(w, "cbEscort");
    QLabel* capLabel = Find<QLabel>(w, "lblCAP");
    QLineEdit* cap = Find<QLineEdit>(w, "tQtyCAP");
    QWidget* capSpinner = Find<QWidget>(w, "UpDown4");
    QPushButton* flak = Find<QPushButton>(w, "bFlak");
    QPushButton* resetFlak = Find<QPushButton>(w, "bResetFlak");
    QListWidget* flakResult = Find<QListWidget>(w, "lbFlakResult");
    QLabel* flakDR = Find<QLabel>(w, "lblFlakDR");
    QLabel* header = Find<QLabel>(w, "lblFlakPoints");
    QPlainTextEdit* diceStats = Find<QPlainTextEdit>(w, "memoDiceStats");

    void scriptDice(const std::vector<int>& faces) { ScriptDice(w, faces); }

    // A user's pick in the air base list, by keyboard.
    void pickAirBase(int position) { PickWithKeys(airBase, position); }

    // Tab to the next control: the focus leaves the edit.
    void leave(QLineEdit* edit)
    {
        EnsureActive(w);
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != edit);
    }

    QString totalRollsLine() const { return TotalRollsLine(w); }

    // The total a resolution uses; the header does not show it after a
    // count that could not be read.
    std::int32_t storedFlak() const { return w->session().air.flakPoints(); }

    QStringList flakLines() const { return Lines(flakResult); }
};

QString Pts(int points)
{
    return QString::number(points) + QStringLiteral(" pts");
}

} // namespace

class AirTabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // ---- Air to air ------------------------------------------------------

    // clang-format off
    void airToAirResults_data()
    {
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<QString>("attacker");
        QTest::addColumn<QString>("defender");
        QTest::addColumn<QString>("diceText");
        QTest::addColumn<QString>("result");

        // The bands and the 64-bit sums are the core's table; these rows show
        // the dice and both rating fields reaching the result, and the fields
        // written.
        QTest::newRow("default ratings") << QList<int>{4, 4, 6} << "4" << "4" << "AtA DR: 8 / Hit dr: 6"
                                         << "Attacker & Defender Hit & Abort";
        QTest::newRow("rating fields move the band") << QList<int>{2, 2, 3} << "7" << "5" << "AtA DR: 6 / Hit dr: 3"
                                                     << "Attacker & Defender Abort";
        QTest::newRow("ratings far beyond the spinners")
            << QList<int>{6, 6, 1} << "2147483647" << "-2147483648" << "AtA DR: 4294967307 / Hit dr: 1"
            << "Defender Abort";
    }
    // clang-format on

    void airToAirResults()
    {
        QFETCH(QList<int>, dice);
        QFETCH(QString, attacker);
        QFETCH(QString, defender);
        AirTab air;
        TypeInto(air.attAtA, attacker);
        TypeInto(air.defAtA, defender);
        air.scriptDice(std::vector<int>(dice.begin(), dice.end()));
        Click(air.resolveAtA);

        QTEST(air.ataDR->text(), "diceText");
        QTEST(air.ataResult->text(), "result");
        // Ratings typed outside the spinner's range stay as typed.
        QCOMPARE(air.attAtA->text(), attacker);
        QCOMPARE(air.defAtA->text(), defender);
        QCOMPARE(air.totalRollsLine(), QStringLiteral("Total Rolls : 3"));
        // Never coloured: black 13-pixel text on white, whatever the result.
        QCOMPARE(air.ataResult->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(air.ataResult->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(air.ataResult->autoFillBackground());
        QCOMPARE(air.ataResult->font().pixelSize(), 13);
    }

    void airToAirBadRatingStopsAfterTheDice()
    {
        AirTab air;
        air.scriptDice({4, 4, 6, 1, 1, 1, 1, 1, 1}); // three clicks of three dice
        Click(air.resolveAtA);
        QCOMPARE(air.ataResult->text(), QStringLiteral("Attacker & Defender Hit & Abort"));

        // The attacker's field fails: the defender's bad text is never read.
        TypeInto(air.attAtA, QStringLiteral("1.5"));
        TypeInto(air.defAtA, QStringLiteral("abc"));
        ErrorBoxWatcher watcher;
        Click(air.resolveAtA);
        QCOMPARE(watcher.messages, QStringList{"'1.5' is not a valid integer value."});
        QCOMPARE(air.ataDR->text(), QStringLiteral("AtA DR: 8 / Hit dr: 6"));
        QCOMPARE(air.ataResult->text(), QStringLiteral("Attacker & Defender Hit & Abort"));
        QCOMPARE(air.totalRollsLine(), QStringLiteral("Total Rolls : 6"));

        TypeInto(air.attAtA, QString());
        Click(air.resolveAtA);
        QCOMPARE(watcher.messages.last(), QStringLiteral("'' is not a valid integer value."));
        QCOMPARE(air.totalRollsLine(), QStringLiteral("Total Rolls : 9"));
    }

    // ---- The flak total ----------------------------------------------------

    void headerFollowsPicksKeystrokesAndSpinnerSteps()
    {
        AirTab air;
        QCOMPARE(air.header->text(), Pts(0));
        QCOMPARE(air.airBase->currentText(), QStringLiteral("None"));
        air.pickAirBase(2);
        QCOMPARE(air.header->text(), Pts(0)); // Level 1
        air.pickAirBase(3);
        QCOMPARE(air.header->text(), Pts(1));
        air.pickAirBase(4);
        QCOMPARE(air.header->text(), Pts(2));

        TypeInto(air.hqs, QStringLiteral("2"));
        QCOMPARE(air.header->text(), Pts(4));
        air.shipFlak->setFocus(Qt::TabFocusReason);
        QTest::keyClick(air.shipFlak, Qt::Key_Up); // a spinner step
        QCOMPARE(air.shipFlak->text(), QStringLiteral("1"));
        QCOMPARE(air.header->text(), Pts(5));
        QTest::keyClick(air.shipFlak, Qt::Key_Up);
        QTest::keyClick(air.shipFlak, Qt::Key_Up);
        QCOMPARE(air.header->text(), Pts(5)); // 7, capped

        Click(air.bombers);
        QVERIFY(air.bombers->isChecked());
        QCOMPARE(air.header->text(), Pts(3));

        // Keystroke by keystroke: "9" in the HQs stays, and the cap limits it.
        TypeInto(air.hqs, QStringLiteral("9"));
        air.leave(air.hqs);
        QCOMPARE(air.hqs->text(), QStringLiteral("9"));
        QCOMPARE(air.header->text(), Pts(3));
    }

    void negativeCountShowsUntilTheFieldIsLeft()
    {
        AirTab air;
        ErrorBoxWatcher watcher;
        TypeInto(air.hqs, QStringLiteral("-2")); // "-" alone cannot be read
        QCOMPARE(watcher.messages, QStringList{"'-' is not a valid integer value."});
        QCOMPARE(air.header->text(), Pts(-2));
        air.leave(air.hqs);
        QCOMPARE(air.hqs->text(), QStringLiteral("0"));
        QCOMPARE(air.header->text(), Pts(0));
    }

    void countsInTheBillionsNeverWrap()
    {
        AirTab air;
        TypeInto(air.hqs, QStringLiteral("2147483647"));
        TypeInto(air.shipFlak, QStringLiteral("2147483647"));
        QCOMPARE(air.header->text(), Pts(5));
        Click(air.patrolZone);
        Click(air.escort);
        TypeInto(air.cap, QStringLiteral("2147483647")); // counts twice without escort
        QCOMPARE(air.header->text(), Pts(5));

        // Twice the lowest count: the header shows it exactly, the stored
        // total holds the nearest 32-bit value, with the same (empty) flak band.
        TypeInto(air.hqs, QStringLiteral("0"));
        TypeInto(air.shipFlak, QStringLiteral("0"));
        ErrorBoxWatcher watcher; // "-" alone cannot be read
        TypeInto(air.cap, QStringLiteral("-2147483648"));
        QCOMPARE(air.header->text(), QStringLiteral("-4294967296 pts"));
        QCOMPARE(air.storedFlak(), std::numeric_limits<std::int32_t>::min());
        air.leave(air.cap);
        QCOMPARE(air.header->text(), Pts(0));
    }

    // ---- Patrol zone, escort, strategic bombers --------------------------------

    void patrolZoneAndEscortSequence()
    {
        AirTab air;
        QVERIFY(air.escort->isChecked() && !air.escort->isEnabled());
        QVERIFY(!air.capLabel->isEnabled() && !air.cap->isEnabled());
        QVERIFY(air.capSpinner->isEnabled());
        QCOMPARE(air.capLabel->text(), QStringLiteral("# CAP Units"));

        Click(air.patrolZone);
        QVERIFY(air.escort->isEnabled() && air.escort->isChecked());
        QVERIFY(air.capLabel->isEnabled() && air.cap->isEnabled());
        QCOMPARE(air.capLabel->text(), QStringLiteral("# CAP AtA >= Escort AtA"));

        TypeInto(air.cap, QStringLiteral("2"));
        QCOMPARE(air.header->text(), Pts(2));
        Click(air.escort);
        QVERIFY(!air.escort->isChecked());
        QCOMPARE(air.header->text(), Pts(4));
        QCOMPARE(air.capLabel->text(), QStringLiteral("# CAP Units"));
        TypeInto(air.cap, QStringLiteral("3"));
        QCOMPARE(air.header->text(), Pts(5)); // 6, capped

        // The bombers box runs the same action: escort ticked again, CAP "0".
        TypeInto(air.cap, QStringLiteral("2"));
        Click(air.bombers);
        QVERIFY(air.escort->isChecked() && air.escort->isEnabled());
        QCOMPARE(air.cap->text(), QStringLiteral("0"));
        QCOMPARE(air.capLabel->text(), QStringLiteral("# CAP AtA >= Escort AtA"));
        QCOMPARE(air.header->text(), Pts(0));

        TypeInto(air.cap, QStringLiteral("3"));
        QCOMPARE(air.header->text(), Pts(2)); // 3 halved up
        Click(air.patrolZone);
        QVERIFY(!air.patrolZone->isChecked());
        QVERIFY(air.escort->isChecked() && !air.escort->isEnabled());
        QVERIFY(!air.capLabel->isEnabled() && !air.cap->isEnabled());
        QVERIFY(air.capSpinner->isEnabled());
        QCOMPARE(air.cap->text(), QStringLiteral("0"));
        QCOMPARE(air.header->text(), Pts(0));
    }

    void capUnitsCountOnlyInAPatrolZone()
    {
        AirTab air;
        // The spinner stays enabled and writes into the disabled count; the
        // units are not read while the zone box is unticked.
        auto* spinner = air.capSpinner->findChildren<QToolButton*>().first();
        QCOMPARE(spinner->arrowType(), Qt::UpArrow);
        Click(spinner);
        QCOMPARE(air.cap->text(), QStringLiteral("1"));
        QCOMPARE(air.header->text(), Pts(0));
    }

    void resetRestoresEveryDefault()
    {
        AirTab air;
        air.pickAirBase(4);
        TypeInto(air.planes, QStringLiteral("3"));
        TypeInto(air.hqs, QStringLiteral("2"));
        TypeInto(air.shipFlak, QStringLiteral("1"));
        Click(air.patrolZone);
        Click(air.escort);
        TypeInto(air.cap, QStringLiteral("2"));
        Click(air.bombers);
        air.scriptDice({6, 6, 1, 1, 2, 3});
        Click(air.flak);
        QVERIFY(air.flakResult->count() > 0);

        Click(air.resetFlak);
        QCOMPARE(air.planes->text(), QStringLiteral("1"));
        QCOMPARE(air.airBase->currentText(), QStringLiteral("None"));
        QCOMPARE(air.hqs->text(), QStringLiteral("0"));
        QCOMPARE(air.shipFlak->text(), QStringLiteral("0"));
        QVERIFY(!air.patrolZone->isChecked() && !air.bombers->isChecked());
        QVERIFY(air.escort->isChecked() && !air.escort->isEnabled());
        QVERIFY(!air.capLabel->isEnabled() && !air.cap->isEnabled());
        QCOMPARE(air.cap->text(), QStringLiteral("0"));
        QCOMPARE(air.flakResult->count(), 0);
        QCOMPARE(air.flakDR->text(), QString());
        QCOMPARE(air.header->text(), Pts(0));
    }

    void resetEndsAtDefaultsDespiteErrors()
    {
        AirTab air;
        air.pickAirBase(4);
        ErrorBoxWatcher watcher;
        TypeInto(air.shipFlak, QStringLiteral("x"));
        TypeInto(air.hqs, QString());
        watcher.messages.clear();
        Click(air.resetFlak); // leaving the HQs first fails its exit check too
        // Setting the HQs recomputes and fails on the ship flak; the reset carries on.
        QCOMPARE(watcher.messages,
                 (QStringList{"'' is not a valid integer value.", "'x' is not a valid integer value."}));
        QCOMPARE(air.hqs->text(), QStringLiteral("0"));
        QCOMPARE(air.shipFlak->text(), QStringLiteral("0"));
        QCOMPARE(air.airBase->currentText(), QStringLiteral("None"));
        QCOMPARE(air.header->text(), Pts(0));
    }

    // An error the tab carries on after opens its box over what the action
    // wrote before it: setting the HQs fails on the ship flak, with the HQs
    // and the air base already reset and the header as it was.
    void carriedOnErrorShowsOverWhatTheActionWrote()
    {
        AirTab air;
        air.pickAirBase(4);
        TypeInto(air.hqs, QStringLiteral("2"));
        {
            ErrorBoxWatcher watcher;
            TypeInto(air.shipFlak, QStringLiteral("x"));
            air.attAtA->setFocus(Qt::TabFocusReason); // leaving the ship flak fails too
            QCOMPARE(watcher.messages.size(), 2);
        }
        QStringList shownUnderTheBox;
        QTimer look;
        look.setInterval(5);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            shownUnderTheBox << QStringList{box->text(), air.hqs->text(), air.shipFlak->text(),
                                            air.airBase->currentText(), air.header->text()}
                                    .join(QLatin1Char('|'));
            box->button(QMessageBox::Ok)->click();
        });
        look.start();
        Click(air.resetFlak);
        QCOMPARE(shownUnderTheBox, QStringList{"'x' is not a valid integer value.|0|x|None|4 pts"});
        QCOMPARE(air.shipFlak->text(), QStringLiteral("0"));
        QCOMPARE(air.header->text(), Pts(0));
    }

    // ---- Exit checks ---------------------------------------------------------

    // clang-format off
    void planesCountCorrectedOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("7") << "7" << "4";
        QTest::newRow("0") << "0" << "1";
        QTest::newRow("-3") << "-3" << "1";
        QTest::newRow("3 stays") << "3" << "3";
    }
    // clang-format on

    void planesCountCorrectedOnLeaving()
    {
        AirTab air;
        QFETCH(QString, typed);
        TypeInto(air.planes, typed);
        air.leave(air.planes);
        QTEST(air.planes->text(), "corrected");
    }

    void typingSevenPlanesAndResolvingGivesFourPlanes()
    {
        AirTab air;
        TypeInto(air.planes, QStringLiteral("7"));
        air.scriptDice({2, 2, 1});
        Click(air.flak); // the focus leaves the field before the click
        QCOMPARE(air.planes->text(), QStringLiteral("4"));
        QCOMPARE(air.flakLines(), (QStringList{"1. OK", "2. OK", "3. OK", "4. OK"}));
    }

    void countExitChecks()
    {
        AirTab air;
        ErrorBoxWatcher watcher; // "-" alone cannot be read
        TypeInto(air.shipFlak, QStringLiteral("-4"));
        QCOMPARE(air.header->text(), Pts(-4));
        air.leave(air.shipFlak);
        QCOMPARE(air.shipFlak->text(), QStringLiteral("0"));
        QCOMPARE(air.header->text(), Pts(0));

        Click(air.patrolZone);
        TypeInto(air.cap, QStringLiteral("-1"));
        QCOMPARE(air.header->text(), Pts(-1));
        // Leaving for a button: the check runs before the click.
        air.scriptDice({2, 2, 1});
        Click(air.flak);
        QCOMPARE(air.cap->text(), QStringLiteral("0"));
        QCOMPARE(air.header->text(), Pts(0));

        TypeInto(air.shipFlak, QStringLiteral("8"));
        air.leave(air.shipFlak);
        QCOMPARE(air.shipFlak->text(), QStringLiteral("8")); // no upper check
        QCOMPARE(air.header->text(), Pts(5));
    }

    void exitCheckOnTextThatIsNoNumberLeavesIt()
    {
        AirTab air;
        ErrorBoxWatcher watcher;
        TypeInto(air.planes, QStringLiteral("two"));
        air.leave(air.planes);
        QCOMPARE(watcher.messages, QStringList{"'two' is not a valid integer value."});
        QCOMPARE(air.planes->text(), QStringLiteral("two"));
    }

    // ---- Partial failures -----------------------------------------------------

    void unreadableCountLeavesAPartialTotal()
    {
        AirTab air;
        air.pickAirBase(4);
        TypeInto(air.hqs, QStringLiteral("9"));
        QCOMPARE(air.header->text(), Pts(5));
        ErrorBoxWatcher watcher;
        TypeInto(air.shipFlak, QString());
        QCOMPARE(watcher.messages, QStringList{"'' is not a valid integer value."});
        // Air base and HQs, neither capped nor halved; the header as it was.
        QCOMPARE(air.storedFlak(), 11);
        QCOMPARE(air.header->text(), Pts(5));

        // A resolution in between uses the partial value: 2 + 11 = 13, two aborts.
        air.scriptDice({1, 1, 1, 1, 2});
        Click(air.flak);
        QCOMPARE(air.flakDR->text(), QStringLiteral("Flak DR: 2 / Hit dr : 1"));
        TypeInto(air.planes, QStringLiteral("2"));
        air.scriptDice({1, 1, 1, 1, 2});
        Click(air.flak);
        QCOMPARE(air.flakLines(), (QStringList{"1. Abort", "2. Abort"}));

        TypeInto(air.shipFlak, QStringLiteral("1"));
        QCOMPARE(air.header->text(), Pts(5));

        // The CAP count fails last: air base, HQs and ship flak are kept.
        Click(air.patrolZone);
        TypeInto(air.cap, QString());
        QCOMPARE(air.storedFlak(), 12);
        QCOMPARE(air.header->text(), Pts(5));
    }

    void escortFailureKeepsTheCaption()
    {
        AirTab air;
        Click(air.patrolZone);
        TypeInto(air.cap, QStringLiteral("2"));
        QCOMPARE(air.header->text(), Pts(2));
        ErrorBoxWatcher watcher;
        TypeInto(air.hqs, QString());
        Click(air.escort); // leaving the HQs fails too, then the escort action
        QCOMPARE(watcher.messages.size(), 3);
        QVERIFY(!air.escort->isChecked());
        QCOMPARE(air.capLabel->text(), QStringLiteral("# CAP AtA >= Escort AtA"));
        QCOMPARE(air.header->text(), Pts(2));
    }

    void patrolZoneFailureKeepsTheCapControls()
    {
        AirTab air;
        ErrorBoxWatcher watcher;
        TypeInto(air.shipFlak, QStringLiteral("z"));
        watcher.messages.clear();
        Click(air.patrolZone);
        QCOMPARE(watcher.messages,
                 (QStringList{"'z' is not a valid integer value.", "'z' is not a valid integer value."}));
        QVERIFY(air.patrolZone->isChecked());
        QVERIFY(air.escort->isEnabled()); // step 1 ran
        QVERIFY(!air.capLabel->isEnabled() && !air.cap->isEnabled());
        QCOMPARE(air.capLabel->text(), QStringLiteral("# CAP Units"));

        // Unticking the zone with escort off fails inside ticking the escort
        // box: the CAP controls keep their state and the count its text.
        TypeInto(air.shipFlak, QStringLiteral("0"));
        Click(air.patrolZone);
        Click(air.patrolZone);
        Click(air.escort);
        TypeInto(air.cap, QStringLiteral("3"));
        TypeInto(air.shipFlak, QStringLiteral("z"));
        watcher.messages.clear();
        Click(air.patrolZone);
        QVERIFY(!air.patrolZone->isChecked());
        QVERIFY(air.escort->isChecked() && !air.escort->isEnabled());
        QVERIFY(air.capLabel->isEnabled() && air.cap->isEnabled());
        QCOMPARE(air.cap->text(), QStringLiteral("3"));
        QCOMPARE(air.capLabel->text(), QStringLiteral("# CAP Units"));
    }

    // ---- Resolution -------------------------------------------------------------

    void fullResultListCountsRejectedDice()
    {
        AirTab air;
        air.pickAirBase(4);
        TypeInto(air.hqs, QStringLiteral("3")); // 5 pts
        TypeInto(air.planes, QStringLiteral("4"));
        // 6+6+5 = 17: three aborts; hit die 4 + 1 = 5: a hit. Hit plane: 6
        // rejected, 3. Further aborts: 3 and 5 rejected, then 1 and 4.
        air.scriptDice({6, 6, 4, 6, 3, 3, 5, 1, 4});
        Click(air.flak);
        QCOMPARE(air.flakDR->text(), QStringLiteral("Flak DR: 12 / Hit dr : 4"));
        QCOMPARE(air.flakLines(), (QStringList{"1. Abort", "2. OK", "3. Hit & Abort", "4. Abort"}));
        QCOMPARE(air.totalRollsLine(), QStringLiteral("Total Rolls : 9"));
    }

    // clang-format off
    void flakOutcomes_data()
    {
        QTest::addColumn<int>("airBase");
        QTest::addColumn<QString>("planes");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<QString>("diceText");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("rolls");

        // The bands and the choice of planes are the core's; these rows show the
        // roll, the total and the planes count reaching the result, the dice
        // and every plane's line written.
        QTest::newRow("8: no abort, hit die ignored")
            << 0 << "3" << QList<int>{4, 4, 6} << "Flak DR: 8 / Hit dr : 6"
            << QStringList{"1. OK", "2. OK", "3. OK"} << 3;
        QTest::newRow("the air base's point makes 11: hit and two aborts")
            << 3 << "2" << QList<int>{5, 5, 4, 2, 1} << "Flak DR: 10 / Hit dr : 4"
            << QStringList{"1. Abort", "2. Hit & Abort"} << 5;
    }
    // clang-format on

    void flakOutcomes()
    {
        QFETCH(int, airBase);
        QFETCH(QString, planes);
        QFETCH(QList<int>, dice);
        AirTab air;
        air.pickAirBase(airBase);
        TypeInto(air.planes, planes);
        air.scriptDice(std::vector<int>(dice.begin(), dice.end()));
        Click(air.flak);
        QTEST(air.flakDR->text(), "diceText");
        QTEST(air.flakLines(), "lines");
        QFETCH(int, rolls);
        QCOMPARE(air.totalRollsLine(), QStringLiteral("Total Rolls : ") + QString::number(rolls));
    }

    void unreadablePlanesCountStopsBeforeAnyDie()
    {
        AirTab air;
        air.scriptDice({4, 4, 6});
        Click(air.flak);
        QCOMPARE(air.flakLines(), QStringList{"1. OK"});
        air.planes->setText(QStringLiteral("x")); // set while the field has no focus
        ErrorBoxWatcher watcher;
        Click(air.flak);
        QCOMPARE(watcher.messages, QStringList{"'x' is not a valid integer value."});
        QCOMPARE(air.flakResult->count(), 0);
        QCOMPARE(air.flakDR->text(), QStringLiteral("Flak DR: 8 / Hit dr : 6"));
        QCOMPARE(air.totalRollsLine(), QStringLiteral("Total Rolls : 3"));
    }

    // clang-format off
    void planesCountThatBypassedTheExitCheckIsCorrected_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("0") << "0" << "1" << QStringList{"1. Hit & Abort"};
        QTest::newRow("9") << "9" << "4"
                           << QStringList{"1. Hit & Abort", "2. Abort", "3. Abort", "4. OK"};
    }
    // clang-format on

    void planesCountThatBypassedTheExitCheckIsCorrected()
    {
        AirTab air;
        air.pickAirBase(4);
        TypeInto(air.hqs, QStringLiteral("3")); // 5 pts
        QFETCH(QString, text);
        air.planes->setText(text); // set while the field has no focus
        // 17: three aborts with a hit; then planes 1, 2 and 3.
        air.scriptDice({6, 6, 6, 1, 2, 3});
        Click(air.flak);
        QTEST(air.planes->text(), "corrected");
        QTEST(air.flakLines(), "lines");
    }

    void enterDoesNothingOnTheAirTab()
    {
        AirTab air;
        TypeInto(air.hqs, QStringLiteral("1"));
        QTest::keyClick(air.hqs, Qt::Key_Return);
        air.attAtA->setFocus(Qt::TabFocusReason);
        QTest::keyClick(air.attAtA, Qt::Key_Return);
        QCOMPARE(air.flakResult->count(), 0);
        QCOMPARE(air.ataResult->text(), QString());
        QCOMPARE(air.diceStats->toPlainText(), QStringLiteral("Total Rolls : 0"));
        // A focused button answers Enter: 4 + 4 + 1 pts = 9, hit die 6.
        air.scriptDice({4, 4, 6, 1});
        air.flak->setFocus(Qt::TabFocusReason);
        QTest::keyClick(air.flak, Qt::Key_Return);
        QCOMPARE(air.flakLines(), QStringList{"1. Hit & Abort"});
    }

    void look()
    {
        AirTab air;
        const QList<std::pair<const char*, QString>> hints = {
            {"tAttAtA", "Attacker's Modified Air to Air Rating"},
            {"UpDown6", "Attacker's Modified Air to Air Rating"},
            {"tDefAtA", "Defender's Modified Air to Air Rating"},
            {"UpDown5", "Defender's Modified Air to Air Rating"},
            {"tAtADR", "Actual Dice Rolls"},
            {"lblFlakDR", "Actual Dice Rolls"},
        };
        for (const auto& [name, hint] : hints)
            QCOMPARE(Find<QWidget>(air.w, name)->toolTip(), hint);
        for (QCheckBox* box : {air.bombers, air.patrolZone, air.escort})
            QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(air.header->palette().color(QPalette::WindowText), QColor(255, 0, 255));
        QVERIFY(air.header->font().bold());
        QCOMPARE(air.header->font().pixelSize(), 13);
        QCOMPARE(air.header->parentWidget()->objectName(), QStringLiteral("Panel12"));
        QCOMPARE(air.flakResult->focusPolicy() & Qt::TabFocus, 0);
        QCOMPARE(air.flakResult->font().pixelSize(), 13);
        QVERIFY(air.flakResult->viewport()->height() >= 5 * 16);
        QVERIFY(air.flakResult->viewport()->height() < 6 * 16);
        QCOMPARE(air.capLabel->wordWrap(), true);
    }
};

QTEST_MAIN(AirTabTest)
#include "test_air.moc"
