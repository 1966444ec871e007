// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Ground tab driven as a user drives it: typing, clicks, keys, known dice.
#include "TestSupport.h"

#include "controls/SystemColors.h"
#include "controls/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <optional>

using namespace talvex::app;
using namespace testsupport;

namespace {

// The tab's controls in one place.
struct GroundTab {
    // The struct owns the window, and the raw pointers below point at controls inside it. They are
    // good as long as this window lives, which in these tests is until the GroundTab goes out of
    // scope at the end of the test.
    std::unique_ptr<TfMain> window;
    QLineEdit* attCF;
    QLineEdit* attAR;
    QCheckBox* overrun;
    QLineEdit* defCF;
    QLineEdit* defAR;
    QComboBox* terrain;
    QLineEdit* defHog;
    QPushButton* resolve;
    QPushButton* reset;
    QLabel* surprise;
    QLabel* attacker;
    QLabel* defender;
    QLabel* surpriseDR;
    QLabel* odds;
    QLabel* column;
    QLabel* combatDR;

    // Both counts are asked of the window at each call, not kept here, so a test may compare them
    // before and after a resolution.
    int diceCounted() const { return static_cast<int>(DiceCounted(window.get())); } // a few dice a test
    QString totalRollsLine() const { return TotalRollsLine(window.get()); }
    // Every output field, to compare before and after.
    QString outputs() const
    {
        // Seven texts joined by " | " give six separators, so a tab with no results reads " |  |
        // |  |  |  | ". Any field that changes, or whose text turns up in another field's place,
        // makes the string differ.
        QStringList texts;
        for (const QLabel* field : {surprise, attacker, defender, surpriseDR, odds, column, combatDR})
            texts << field->text();
        return texts.join(QStringLiteral(" | "));
    }
    // Types the factors and ratings; a field given no text keeps its own.
    using Entry = std::optional<QString>;
    // The order is both factors, both ratings, then the hedgehog level. An entry of {} holds no
    // value and leaves its field alone, while an empty string does hold one and is typed, which
    // empties the field.
    void type(const Entry& aCF, const Entry& dCF, const Entry& aAR = {}, const Entry& dAR = {}, const Entry& hog = {})
    {
        // The fields are filled in this order whatever the caller leaves out.
        const std::pair<QLineEdit*, Entry> fields[] = {
            {attCF, aCF}, {defCF, dCF}, {attAR, aAR}, {defAR, dAR}, {defHog, hog}};
        // The test is whether the optional holds a value, not whether the text is empty. The
        // failure rows rely on this to pass "" into a factor and into the hedgehog level.
        for (const auto& [edit, text] : fields)
            if (text)
                TypeInto(edit, *text);
    }
    void setOverrun(bool on) { SetChecked(overrun, on); }
    // Resolves with the next five dice known: surprise pair, shift die, combat pair.
    void resolveWith(const std::vector<int>& dice)
    {
        // The dice have to be set before the click, because the resolution rolls them while the
        // click is handled.
        ScriptDice(window.get(), dice);
        Click(resolve);
    }
};

// Opens a new window for each call, brings the Ground tab to the front and looks its controls up
// by object name. Tests therefore begin from the start-up state and share no inputs, results or
// dice count through the window.
GroundTab OpenGroundTab()
{
    // Returned by value: the window itself stays where it is on the heap when its unique_ptr
    // moves, so the control pointers collected here still hold in the caller.
    GroundTab t;
    t.window = OpenWindow();
    // The tab is shown before its controls are looked up and used, as clicks and keys need them
    // visible.
    ShowTab(t.window.get(), QStringLiteral("Ground"));
    TfMain* w = t.window.get();
    t.attCF = Find<QLineEdit>(w, "tAttCF");
    t.attAR = Find<QLineEdit>(w, "tAttAR");
    t.overrun = Find<QCheckBox>(w, "cbOverrun");
    t.defCF = Find<QLineEdit>(w, "tDefCF");
    t.defAR = Find<QLineEdit>(w, "tDefAR");
    t.terrain = Find<QComboBox>(w, "cbTerrain");
    t.defHog = Find<QLineEdit>(w, "tDefHog");
    t.resolve = Find<QPushButton>(w, "bResolveCombat");
    t.reset = Find<QPushButton>(w, "bResetGroundCombat");
    t.surprise = Find<QLabel>(w, "tSurpriseResult");
    t.attacker = Find<QLabel>(w, "tAttackerResult");
    t.defender = Find<QLabel>(w, "tDefenderResult");
    t.surpriseDR = Find<QLabel>(w, "tSurpriseDR");
    t.odds = Find<QLabel>(w, "tCombatOdds");
    t.column = Find<QLabel>(w, "tColumn");
    t.combatDR = Find<QLabel>(w, "tCombatDR");
    return t;
}

// Names for the expected backgrounds, so that data rows can be written with them and ColourOf
// turns them into real colours when the row is checked.
enum Colour { Green, Red, ScrollBar };

QColor ColourOf(Colour c)
{
    switch (c) {
    case Green:
        return kResultGreen;
    case Red:
        return kResultRed;
    // Leaves the switch for the return below it, which gives the function a result on every path.
    case ScrollBar:
        break;
    }
    return clScrollBar();
}

// No surprise (7 with the default ratings), shift die 1, combat roll 7.
const std::vector<int> kQuietDice{3, 4, 1, 3, 4};

} // namespace

// Lets addColumn and QFETCH carry these two types through QVariant. The macro has to stand outside
// any namespace, so it comes after the anonymous one that holds Colour.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(Colour)

class GroundTest : public QObject {
    Q_OBJECT

private slots:
    // The tests type and expect numbers with a decimal point, such as "12.5", so the machine's own
    // regional settings must not decide how they are read.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Runs after each test, also after one that stopped at a failed check, so the German locale
    // set by one of them does not reach the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void startUpShowsTheResetDefaults()
    {
        GroundTab t = OpenGroundTab();
        QCOMPARE(t.attCF->text(), QStringLiteral("1"));
        QCOMPARE(t.defCF->text(), QStringLiteral("1"));
        QCOMPARE(t.attAR->text(), QStringLiteral("3"));
        QCOMPARE(t.defAR->text(), QStringLiteral("3"));
        QCOMPARE(t.defHog->text(), QStringLiteral("0"));
        QVERIFY(!t.overrun->isChecked());
        QCOMPARE(t.terrain->currentIndex(), 0);
        QCOMPARE(t.terrain->currentText(), QStringLiteral("Open"));
        // All seven output fields are empty before the first resolution.
        QCOMPARE(t.outputs(), QStringLiteral(" |  |  |  |  |  | "));
        for (const QLabel* field : {t.surprise, t.attacker, t.defender}) {
            QCOMPARE(Background(field), clInfoBk());
            QVERIFY(field->autoFillBackground());
            QCOMPARE(field->palette().color(QPalette::WindowText), QColor(Qt::white));
        }
        // The four detail fields are written in the desktop's window text colour, unlike the three
        // result fields checked above, whose text is white on a coloured ground.
        for (const QLabel* field : {t.surpriseDR, t.odds, t.column, t.combatDR})
            QCOMPARE(field->palette().color(QPalette::WindowText), clWindowText());
        QCOMPARE(t.totalRollsLine(), QStringLiteral("Total Rolls : 0"));
    }

    void controlsCarryTheirItemsHintsAndRanges()
    {
        GroundTab t = OpenGroundTab();
        TfMain* w = t.window.get();
        QCOMPARE(t.terrain->count(), 4);
        QStringList items;
        for (int i = 0; i < t.terrain->count(); ++i)
            items << t.terrain->itemText(i);
        QCOMPARE(items, (QStringList{"Open", "Close", "Very Close", "Extr. Close"}));
        QVERIFY(!t.terrain->isEditable());

        // The names belong to check boxes, line edits, a combo box and labels, so the loop below
        // finds them as plain QWidget, where the tooltip lives.
        const std::pair<const char*, const char*> hints[] = {
            {"cbOverrun", "Overrun Attack?"},
            {"tAttCF", "Modified Attack Factors.  Apply terrain, DG, supply effects to Attack strength."},
            {"tAttAR", "Attacker's designated Action Rating"},
            {"tDefCF", "Modified Defense Factors.  Apply terrain, DG, supply effects to Defense strength."},
            {"tDefAR", "Defender's Best Action Rating"},
            {"cbTerrain", "Defender's Terrain"},
            {"tDefHog", "Hedge Hog Level.  (0 is None)"},
            {"tSurpriseDR", "Actual Dice Rolls"},
            {"tColumn", "Ordinal Column"},
            {"tCombatDR", "Actual Dice Rolls"},
        };
        for (const auto& [name, hint] : hints)
            QCOMPARE(Find<QWidget>(w, name)->toolTip(), QString::fromUtf8(hint));

        // Each spinner's arrows stop at its range's ends, never wrapping.
        const std::tuple<const char*, QLineEdit*, int, int> ranges[] = {
            {"udAttAR", t.attAR, -10, 10}, {"udDefAR", t.defAR, -10, 10}, {"udDefHog", t.defHog, 0, 4}};
        // 25 clicks are more than the widest range, the 20 steps from -10 to 10, needs. They also
        // tell stopping from wrapping: at one step a click, a wrapping rating would go from 3 to 7
        // instead of resting at 10, and a wrapping hedgehog level would come back to 0 instead of
        // resting at 4.
        for (const auto& [name, edit, min, max] : ranges) {
            // The checks take the first button as the one that raises the value and the last as
            // the one that lowers it, so they depend on the order in which the spinner's buttons
            // are listed as its children.
            const QList<QToolButton*> arrows = Find<UpDown>(w, name)->findChildren<QToolButton*>();
            for (int i = 0; i < 25; ++i)
                Click(arrows.first());
            QCOMPARE(edit->text(), QString::number(max));
            for (int i = 0; i < 25; ++i)
                Click(arrows.last());
            QCOMPARE(edit->text(), QString::number(min));
        }
        // The spinner does not limit typing: a level of 7 stays as typed.
        TypeInto(t.defHog, QStringLiteral("7"));
        QCOMPARE(t.defHog->text(), QStringLiteral("7"));

        QCOMPARE(t.overrun->text(), QStringLiteral("Overrun"));
        QCOMPARE(t.overrun->layoutDirection(), Qt::RightToLeft); // caption left of the box
        for (const char* title : {"Label1", "Label2"}) {
            const QFont font = Find<QLabel>(w, title)->font();
            QVERIFY(font.bold());
            // pixelSize() is -1 for a font set in points, so this also holds the titles to a size
            // given in pixels.
            QCOMPARE(font.pixelSize(), 16);
        }
    }

    // Follows the focus itself: every press goes to whichever control holds the focus at that
    // moment, so one wrong step shows in all the names after it.
    void tabKeyVisitsTheInputsInOrder()
    {
        GroundTab t = OpenGroundTab();
        t.attCF->setFocus(Qt::MouseFocusReason);
        // The starting field is put in first, so eight presses make the nine names compared below.
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"tAttCF", "tAttAR", "cbOverrun", "tDefCF", "tDefAR", "cbTerrain", "tDefHog",
                                       "bResolveCombat", "bResetGroundCombat"}));
    }

    // clang-format off
    void factorsAndTerrainReachTheOdds_data()
    {
        // The column text has two parts, the raw column and the column after the surprise shift.
        // Both are equal in these rows because they are resolved with dice that give no surprise.
        QTest::addColumn<QString>("attackerFactor");
        QTest::addColumn<QString>("defenderFactor");
        QTest::addColumn<int>("terrain");
        QTest::addColumn<QString>("odds");
        QTest::addColumn<QString>("column");

        // The rounding and every terrain's columns are the core's tables; these
        // rows show each factor and the terrain list reaching them.
        QTest::newRow("factors: 3 against 2") << "3" << "2" << 0 << "2:1" << "6/6";
        // The defender is the stronger side here, so the ratio is turned round: 3 / 2 is 1.5 and
        // becomes 1:2.
        QTest::newRow("factors: 2 against 3") << "2" << "3" << 0 << "1:2" << "4/4";
        // Index 2 is the third item of the list. The same 2:1 that gives column 6 in the open
        // gives column 4 here, so the row would not pass if the terrain choice were ignored.
        QTest::newRow("terrain list: Very Close") << "2" << "1" << 2 << "2:1" << "4/4";
    }
    // clang-format on

    void factorsAndTerrainReachTheOdds()
    {
        QFETCH(QString, attackerFactor);
        QFETCH(QString, defenderFactor);
        QFETCH(int, terrain);
        QFETCH(QString, odds);
        QFETCH(QString, column);
        GroundTab t = OpenGroundTab();
        t.type(attackerFactor, defenderFactor);
        PickWithKeys(t.terrain, terrain);
        t.resolveWith(kQuietDice);
        // Checked first because a surprise would shift the column, and the second number of the
        // column text would then no longer follow from the odds and terrain alone.
        QCOMPARE(t.surprise->text(), QStringLiteral("none"));
        QCOMPARE(t.odds->text(), odds);
        QCOMPARE(t.column->text(), column);
    }

    // The bands are the core's table; these rows show the overrun box reaching
    // the judgement, the roll written, the colour of each side and the shift
    // moving the column (1 against 1: raw column 5).
    // clang-format off
    void surpriseBands_data()
    {
        // In each row the first two dice make the surprise roll, the third is the size of the
        // shift and the last two make the combat roll. Ratings and hedgehog level stay at their
        // defaults, so the rolled and the modified surprise are the same number.
        QTest::addColumn<std::vector<int>>("dice");
        QTest::addColumn<bool>("overrun");
        QTest::addColumn<QString>("surpriseDR");
        QTest::addColumn<QString>("surprise");
        QTest::addColumn<Colour>("colour");
        QTest::addColumn<QString>("column");

        using V = std::vector<int>;
        // clang-format off
        QTest::newRow("10: attacker")          << V{4, 6, 1, 3, 4} << false << "10/10" << "Up 1 Column"    << Green     << "5/6";
        // The shift die shows 4 but is not applied, as there is no surprise: the column stays 5/5.
        QTest::newRow("9: none")               << V{4, 5, 4, 3, 4} << false << "9/9"   << "none"           << ScrollBar << "5/5";
        // The same dice as the row before; the overrun box alone turns 9 into a surprise for the
        // attacker, and the column goes from 5 to 5 + 4 = 9.
        QTest::newRow("9 with the overrun box") << V{4, 5, 4, 3, 4} << true  << "9/9"   << "Up 4 Columns"   << Green     << "5/9";
        // Here the surprise goes to the defender, and the column falls from 5 to 5 - 4 = 1.
        QTest::newRow("6 with the overrun box") << V{3, 3, 4, 3, 4} << true  << "6/6"   << "Down 4 Columns" << Red       << "5/1";
        // clang-format on
    }
    // clang-format on

    void surpriseBands()
    {
        QFETCH(std::vector<int>, dice);
        QFETCH(bool, overrun);
        QFETCH(QString, surpriseDR);
        QFETCH(QString, surprise);
        QFETCH(Colour, colour);
        QFETCH(QString, column);
        GroundTab t = OpenGroundTab();
        // The box is set before resolving, because the judgement of the surprise roll depends on
        // it.
        t.setOverrun(overrun);
        t.resolveWith(dice);
        QCOMPARE(t.surpriseDR->text(), surpriseDR);
        QCOMPARE(t.surprise->text(), surprise);
        QCOMPARE(Background(t.surprise), ColourOf(colour));
        QCOMPARE(t.column->text(), column);
        QCOMPARE(t.totalRollsLine(), QStringLiteral("Total Rolls : 5")); // the shift die is always rolled
    }

    // Ratings and levels far outside the spinners are used as typed; the
    // details show the unlimited rolls, the row is limited to 1..15.
    // clang-format off
    void modifiersAndRowLimits_data()
    {
        // Each roll is written as the sum of the dice, a slash, and the sum after the modifiers.
        QTest::addColumn<QString>("attackerRating");
        QTest::addColumn<QString>("defenderRating");
        QTest::addColumn<QString>("hedgehog");
        QTest::addColumn<QString>("surpriseDR");
        QTest::addColumn<QString>("combatDR");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("attacker");
        QTest::addColumn<QString>("defender");

        // Dice 3+4, 1, 3+4 at 1 against 1 (raw column 5). The sums and the row
        // limits are the core's; these rows show each field reaching both rolls
        // and the 64-bit sums written as they are.
        QTest::newRow("hedgehog field") << "3" << "3" << "3" << "7/6" << "7/4" << "5/5" << "Lose 1 Option 1 "
                                        << "no effect"; // row 4, column 5
        // The ratings are the ends of the 32-bit range. Their difference is 2147483647 +
        // 2147483648 = 4294967295, and with the 7 rolled the sum is 4294967302, which 32 bits
        // cannot hold.
        QTest::newRow("rating fields far outside the spinners")
            << "2147483647" << "-2147483648" << "0" << "7/4294967302" << "7/4294967302" << "5/6" << "Exploit 3"
            << "Lose 2 Option 2 DG"; // up 1: row 15, column 6
    }
    // clang-format on

    void modifiersAndRowLimits()
    {
        QFETCH(QString, attackerRating);
        QFETCH(QString, defenderRating);
        QFETCH(QString, hedgehog);
        QFETCH(QString, surpriseDR);
        QFETCH(QString, combatDR);
        QFETCH(QString, column);
        QFETCH(QString, attacker);
        QFETCH(QString, defender);
        GroundTab t = OpenGroundTab();
        // The empty entries leave both factors at 1, which gives the raw column 5 that the rows
        // count on.
        t.type({}, {}, attackerRating, defenderRating, hedgehog);
        t.resolveWith(kQuietDice);
        QCOMPARE(t.surpriseDR->text(), surpriseDR);
        QCOMPARE(t.combatDR->text(), combatDR);
        QCOMPARE(t.column->text(), column);
        QCOMPARE(t.attacker->text(), attacker);
        QCOMPARE(t.defender->text(), defender);
    }

    // clang-format off
    void resultTextsAndColours_data()
    {
        // The expected texts are compared exactly, including the space that ends the loss texts.
        QTest::addColumn<QString>("attackerFactor");
        QTest::addColumn<QString>("attackerRating");
        QTest::addColumn<QString>("defenderRating");
        QTest::addColumn<bool>("overrun");
        QTest::addColumn<std::vector<int>>("dice");
        QTest::addColumn<QString>("attacker");
        QTest::addColumn<Colour>("attackerColour");
        QTest::addColumn<QString>("defender");
        QTest::addColumn<Colour>("defenderColour");

        using V = std::vector<int>;
        // Every record's texts and colours are the core's table; these rows show
        // both fields and their colours written, and the overrun box reaching
        // the attacker's text. Rating 6 against 3: surprise 2+2 = 4 -> 7
        // (none); combat 6+6 -> 15.
        QTest::newRow("e4/L1o2") << "1" << "6" << "3" << false << V{2, 2, 1, 6, 6} << "Exploit 4" << Green
                                 << "Lose 1 Option 2 " << Red;
        // The entries and dice are those of the row before, and a surprise of 7 is none with the
        // box ticked as well. What changes is the attacker's text, while its green ground stays.
        QTest::newRow("e4/L1o2 overrun hides the exploit")
            << "1" << "6" << "3" << true << V{2, 2, 1, 6, 6} << "no effect" << Green << "Lose 1 Option 2 " << Red;
        // 1 against 1, defaults: combat 1+2 -> 3, column 5: L2/-.
        QTest::newRow("L2/-") << "1" << "3" << "3" << false << V{3, 4, 1, 1, 2} << "Lose 2 " << Red << "no effect"
                              << Green;
    }
    // clang-format on

    void resultTextsAndColours()
    {
        QFETCH(QString, attackerFactor);
        QFETCH(QString, attackerRating);
        QFETCH(QString, defenderRating);
        QFETCH(bool, overrun);
        QFETCH(std::vector<int>, dice);
        QFETCH(QString, attacker);
        QFETCH(Colour, attackerColour);
        QFETCH(QString, defender);
        QFETCH(Colour, defenderColour);
        GroundTab t = OpenGroundTab();
        // The defender's factor is left at its default of 1.
        t.type(attackerFactor, {}, attackerRating, defenderRating);
        t.setOverrun(overrun);
        t.resolveWith(dice);
        // Every row is built to give no surprise, so that no shift moves the column from which the
        // expected result was taken.
        QCOMPARE(t.surprise->text(), QStringLiteral("none"));
        QCOMPARE(Background(t.surprise), clScrollBar());
        QCOMPARE(t.attacker->text(), attacker);
        QCOMPARE(Background(t.attacker), ColourOf(attackerColour));
        QCOMPARE(t.defender->text(), defender);
        QCOMPARE(Background(t.defender), ColourOf(defenderColour));
    }

    // Failures before the rolls: the box names the fault, nothing changes and
    // no die is rolled.
    // clang-format off
    void failuresBeforeTheRolls_data()
    {
        // Each row is typed over a tab that already shows results. The defender's rating has no
        // column, as it keeps its default throughout.
        QTest::addColumn<QString>("attackerFactor");
        QTest::addColumn<QString>("defenderFactor");
        QTest::addColumn<QString>("attackerRating");
        QTest::addColumn<QString>("hedgehog");
        QTest::addColumn<QString>("message");

        QTest::newRow("attacker factor") << "12a" << "1" << "3" << "0" << "'12a' is not a valid floating point value.";
        QTest::newRow("empty defender factor") << "1" << "" << "3" << "0" << "'' is not a valid floating point value.";
        // Two faults at once show the order of work: the factors are divided before the ratings
        // are read, so the message is about the zero and not about the "x".
        QTest::newRow("zero divisor before a bad rating") << "5" << "0" << "x" << "0"
                                                          << "Floating point division by zero.";
        // The largest single-precision number is about 3.4e38, so 1e39 is a well-formed number
        // that is out of range, with a message of its own.
        QTest::newRow("factor beyond single") << "1e39" << "1" << "3" << "0" << "Floating point overflow.";
        // The ratings are whole numbers; "3.5" would pass as a factor but not here.
        QTest::newRow("attacker rating") << "1" << "1" << "3.5" << "0" << "'3.5' is not a valid integer value.";
        QTest::newRow("empty hedgehog") << "1" << "1" << "3" << "" << "'' is not a valid integer value.";
    }
    // clang-format on

    void failuresBeforeTheRolls()
    {
        QFETCH(QString, attackerFactor);
        QFETCH(QString, defenderFactor);
        QFETCH(QString, attackerRating);
        QFETCH(QString, hedgehog);
        QFETCH(QString, message);
        GroundTab t = OpenGroundTab();
        // A successful resolution first fills the outputs. On a new tab they are empty, and
        // results wiped by the failure could not be told from results left alone.
        t.resolveWith(kQuietDice);
        const QString before = t.outputs();
        const QColor attackerBefore = Background(t.attacker);
        t.type(attackerFactor, defenderFactor, attackerRating, {}, hedgehog);
        // Has to be in place before the click, since the message is raised while the click is
        // handled.
        ErrorBoxWatcher watcher;
        // These dice differ from the first five, so a resolution that went ahead would show 12 as
        // its rolls.
        t.resolveWith({6, 6, 6, 6, 6});
        QCOMPARE(watcher.messages, QStringList{message});
        QCOMPARE(watcher.titles, QStringList{QStringLiteral("Talvex Aide")});
        QVERIFY(watcher.allCritical);
        QCOMPARE(t.outputs(), before);
        QCOMPARE(Background(t.attacker), attackerBefore);
        // The five are those of the first, successful resolution.
        QCOMPARE(t.diceCounted(), 5);
        QCOMPARE(t.totalRollsLine(), QStringLiteral("Total Rolls : 5"));
        QCOMPARE(t.attCF->text(), attackerFactor); // inputs stay as typed
    }

    // Odds beyond 64 bits fail after the rolls: the surprise and the combat
    // roll are shown, the five dice counted, the rest as before.
    void invalidOddsFailAfterTheRolls()
    {
        GroundTab t = OpenGroundTab();
        t.resolveWith(kQuietDice);
        // Fixes the starting point: the odds kept below are real ones, not an empty field.
        QCOMPARE(t.odds->text(), QStringLiteral("1:1"));
        const QString odds = t.odds->text();
        const QString column = t.column->text();
        const QString attacker = t.attacker->text();
        const QString defender = t.defender->text();
        const QColor attackerColour = Background(t.attacker);

        // 1e19 fits a single-precision number and so gets past the reading of the factors, but it
        // is more than the largest signed 64-bit integer, about 9.22e18, which the odds have to
        // fit.
        t.type(QStringLiteral("1e19"), QStringLiteral("1"));
        ErrorBoxWatcher watcher;
        // 5 + 5 = 10 surprises the defender, the 2 is the shift, and 2 + 3 = 5 is the combat roll.
        // All differ from the first resolution, so the checks can tell which fields were written
        // again.
        t.resolveWith({5, 5, 2, 2, 3});
        QCOMPARE(watcher.messages, QStringList{QStringLiteral("Invalid floating point operation.")});
        QCOMPARE(t.surpriseDR->text(), QStringLiteral("10/10"));
        QCOMPARE(t.surprise->text(), QStringLiteral("Up 2 Columns"));
        QCOMPARE(Background(t.surprise), kResultGreen);
        QCOMPARE(t.combatDR->text(), QStringLiteral("5/5"));
        QCOMPARE(t.odds->text(), odds);
        QCOMPARE(t.column->text(), column);
        QCOMPARE(t.attacker->text(), attacker);
        QCOMPARE(t.defender->text(), defender);
        QCOMPARE(Background(t.attacker), attackerColour);
        QCOMPARE(t.totalRollsLine(), QStringLiteral("Total Rolls : 10"));
    }

    // The factors are read with the regional decimal separator, and only with it.
    void factorsUseTheRegionalDecimalSeparator()
    {
        // Set before the window opens, as the default applies to QLocale objects made without
        // arguments from then on. The cleanup after the test puts the C locale back.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        GroundTab t = OpenGroundTab();
        ErrorBoxWatcher watcher;
        t.type(QStringLiteral("2,5"), QStringLiteral("1"));
        t.resolveWith(kQuietDice);
        QCOMPARE(watcher.messages, QStringList{});
        // 2.5 is written as 3:1, which also shows that the part after the comma was read.
        QCOMPARE(t.odds->text(), QStringLiteral("3:1"));

        t.type(QStringLiteral("2.5"), {});
        t.resolveWith(kQuietDice);
        // The watcher saw no message for "2,5", so the list holds just this one. In German the
        // point separates groups of digits, and it is refused here rather than skipped to give 25.
        QCOMPARE(watcher.messages, QStringList{QStringLiteral("'2.5' is not a valid floating point value.")});
    }

    void everyResolutionCountsFiveDiceAndResetNone()
    {
        GroundTab t = OpenGroundTab();
        t.resolveWith(kQuietDice);
        t.resolveWith(kQuietDice);
        QCOMPARE(t.totalRollsLine(), QStringLiteral("Total Rolls : 10"));
        Click(t.reset);
        // Reset neither rolls dice nor clears the count, which is of the whole window and not of
        // the last result.
        QCOMPARE(t.totalRollsLine(), QStringLiteral("Total Rolls : 10"));
    }

    void resetRestoresTheDefaults()
    {
        GroundTab t = OpenGroundTab();
        // Every input is moved off its default, here and in the next two steps, so each check
        // after the reset can fail on its own.
        t.type(QStringLiteral("7"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("-1"),
               QStringLiteral("2"));
        t.setOverrun(true);
        PickWithKeys(t.terrain, 2);
        t.resolveWith({6, 6, 3, 4, 4});
        // Makes sure there was a result for the reset to clear.
        QVERIFY(!t.attacker->text().isEmpty());
        Click(t.reset);
        QCOMPARE(t.attCF->text(), QStringLiteral("1"));
        QCOMPARE(t.defCF->text(), QStringLiteral("1"));
        QCOMPARE(t.attAR->text(), QStringLiteral("3"));
        QCOMPARE(t.defAR->text(), QStringLiteral("3"));
        QCOMPARE(t.defHog->text(), QStringLiteral("0"));
        QVERIFY(!t.overrun->isChecked());
        QCOMPARE(t.terrain->currentText(), QStringLiteral("Open"));
        QCOMPARE(t.outputs(), QStringLiteral(" |  |  |  |  |  | "));
        for (const QLabel* field : {t.surprise, t.attacker, t.defender})
            QCOMPARE(Background(field), clInfoBk());
    }

    void enterInTheAttackerFactorResolves()
    {
        GroundTab t = OpenGroundTab();
        // The dice are set directly, because resolveWith would also click the button, and here the
        // Return key has to start the resolution.
        ScriptDice(t.window.get(), {4, 6, 2, 2, 3});
        Click(t.attCF);
        QCOMPARE(QApplication::focusWidget(), t.attCF);
        QTest::keyClick(t.attCF, Qt::Key_Return);
        QCOMPARE(t.surprise->text(), QStringLiteral("Up 2 Columns"));
        QCOMPARE(t.combatDR->text(), QStringLiteral("5/5"));
        // 4 + 6 = 10 gives the attacker the surprise, and the shift die of 2 moves the column from
        // 5 to 7.
        QCOMPARE(t.column->text(), QStringLiteral("5/7"));
        QCOMPARE(t.totalRollsLine(), QStringLiteral("Total Rolls : 5"));
    }

    // The select-on-click rule itself is tested with the event layer; here,
    // that both factor fields have it.
    void clickSelectsTheFirstTwentyCharacters()
    {
        GroundTab t = OpenGroundTab();
        // 25 digits, five more than a click selects; the 12.5 in the other field is shorter than
        // the limit and is selected whole.
        const QString longEntry = QStringLiteral("1234567890123456789012345");
        TypeInto(t.attCF, longEntry);
        TypeInto(t.defCF, QStringLiteral("12.5"));
        Click(t.attCF);
        QCOMPARE(t.attCF->selectedText(), longEntry.left(20));
        Click(t.defCF);
        QCOMPARE(t.defCF->selectedText(), QStringLiteral("12.5"));
        // Typing then replaces the selection.
        QTest::keyClicks(t.defCF, QStringLiteral("9"));
        QCOMPARE(t.defCF->text(), QStringLiteral("9"));
    }
};

// Supplies main() with the QApplication the widgets need and runs the test slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(GroundTest)
#include "test_ground.moc"
