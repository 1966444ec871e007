// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Barrage tab driven as a user drives it: picks, clicks, keys, known dice.
#include "TestSupport.h"

#include "controls/SystemColors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace talvex::app;
using namespace testsupport;

namespace {

// The tab's controls in one place.
struct BarrageTab {
    // Owns every widget the raw pointers below refer to, so they are good only while this window
    // lives. Moving the struct hands on the ownership and leaves the widgets where they are.
    std::unique_ptr<TfMain> window;
    QWidget* page;
    QComboBox* attType;
    QComboBox* defType;
    QLineEdit* points;
    QComboBox* re;
    QComboBox* terrain;
    QComboBox* hog;
    QCheckBox* stratMode;
    QCheckBox* spotter;
    QComboBox* supplyPoints;
    QCheckBox* supplyHog;
    QComboBox* supplyTerrain;
    QComboBox* facility;
    QListWidget* columns;
    QPushButton* resolve;
    QPushButton* reset;
    QLabel* result;
    QLabel* column;
    QLabel* dice;
    QWidget* unitPanel;
    QWidget* shipPanel;
    QWidget* supplyPanel;
    QWidget* facilityPanel;

    // The cast lets QCOMPARE, which wants the same type on both sides, take a plain int literal.
    int diceCounted() const { return static_cast<int>(DiceCounted(window.get())); } // a few dice a test
    // Background of the result label: clInfoBk() while there is no result, kResultRed or
    // kResultGreen once a barrage has been resolved.
    QColor resultColour() const { return Background(result); }
    QStringList listLines() const { return Lines(columns); }
    // The three result fields as one string, to compare before and after.
    QString fields() const { return result->text() + " | " + column->text() + " | " + dice->text(); }
};

// Opens a fresh window, brings the tab to the front and looks each control up by its object name.
// Renaming a widget in the layout therefore means changing its name here too.
BarrageTab OpenBarrageTab()
{
    BarrageTab t;
    t.window = OpenWindow();
    // The page has to be showing before a test asks isVisible(), which is false for any widget
    // whose ancestor is hidden.
    ShowTab(t.window.get(), QStringLiteral("Barrage"));
    TfMain* w = t.window.get();
    t.page = Find<QWidget>(w, "TabSheet2");
    t.attType = Find<QComboBox>(w, "cbAttType");
    t.defType = Find<QComboBox>(w, "cbDefType");
    t.points = Find<QLineEdit>(w, "tBarragePoints");
    t.re = Find<QComboBox>(w, "cbDefRE");
    t.terrain = Find<QComboBox>(w, "cbDefTerrain");
    t.hog = Find<QComboBox>(w, "cbDefHog");
    t.stratMode = Find<QCheckBox>(w, "cbDefStratMode");
    t.spotter = Find<QCheckBox>(w, "cbSpotter");
    t.supplyPoints = Find<QComboBox>(w, "cbDefSupplyPoints");
    t.supplyHog = Find<QCheckBox>(w, "cbSupplyHog");
    t.supplyTerrain = Find<QComboBox>(w, "cbSupplyTerrain");
    t.facility = Find<QComboBox>(w, "cbFacility");
    t.columns = Find<QListWidget>(w, "lbColumns");
    t.resolve = Find<QPushButton>(w, "bResolveBarrage");
    t.reset = Find<QPushButton>(w, "bResetBarrage");
    t.result = Find<QLabel>(w, "tUBDefenderResult");
    t.column = Find<QLabel>(w, "tUBColumn");
    t.dice = Find<QLabel>(w, "tBarrageDR");
    t.unitPanel = Find<QWidget>(w, "pnlUnitBarrage");
    t.shipPanel = Find<QWidget>(w, "pnlShipBarrage");
    t.supplyPanel = Find<QWidget>(w, "pnlSupplyBarrage");
    t.facilityPanel = Find<QWidget>(w, "pnlInstallationBarrage");
    return t;
}

// Clicks line `row` of the column list.
void ClickLine(QListWidget* list, int row)
{
    // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and not
    // to the list itself. The row must exist and be in view, or the click lands on no line.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

const QStringList kUnitLines{"1 or less 1T", "2         1T", "3-4       2T", "5-7       2T",
                             "8-11      2T", "12-16     3T", "17-24     3T", "25-40     4T",
                             "41-68     5T", "69-116    8T", "117+      10T"};
const QStringList kSupplyLines{"1         1T", "2-4       1T", "5-8       1T", "9-12      2T",
                               "13-24     3T", "25-48     4T", "49-62     6T", "63+       8T"};
const QStringList kFacilityLines{"1-4       1T", "5-10      1T", "11-20     2T",
                                 "21-40     4T", "41-80     6T", "81+       8T"};

// One barrage against a ground unit or ship, set up through the controls.
// The rules' own cases live in the core tests; each row here proves that one
// control reaches the resolver (a row whose control were ignored would show
// another result) and that the three fields are written.
struct UnitCase {
    const char* name;
    std::vector<int> faces; // Barrage DR (two dice), then the kicker
    // This and the four list fields after it are positions in the drop-downs, not rule values.
    // Position 1 of the RE list, "1.1 to 3", is its default; the other lists start at 0.
    int attacker;
    int target;
    int re;
    int terrain;
    int hog;
    bool stratMode;
    bool spotter;
    // Kept as text because it is typed into the field as it stands, fractions included.
    const char* points;
    const char* result;
    // True in each row that has some effect on the target, false for "no effect", which shows
    // green.
    bool red;
    // Threshold of the column the points fall in, then of the column used after the modifiers. The
    // strategic move row reads "8/25": 8 points start on 8-11 and move three columns right, past
    // 12 and 17, to 25.
    const char* columns;
    // Sum of the first two faces, a slash, then the kicker: faces 4, 4, 3 read "8/3".
    const char* dice;
};

// Attacker: 0 Artillery, 1 Ship, 2 Air/Short. Target: 0 Ground Unit, 1 Ship.
// clang-format off
const UnitCase kUnitCases[] = {
    // name                         faces       att tgt re ter hog  strat  spot   points  result              red    columns    dice
    {"reset defaults",              {4, 4, 3},  0,  0,  1, 0,  0,   false, true,  "8",    "DG",               true,  "8/8",     "8/3"},
    {"points: 7.9 is column 4",     {4, 4, 1},  0,  0,  1, 0,  0,   false, true,  "7.9",  "no effect",        false, "5/5",     "8/1"},
    {"RE list",                     {4, 4, 1},  0,  0,  0, 0,  0,   false, true,  "8",    "no effect",        false, "8/5",     "8/1"},
    {"terrain list",                {4, 4, 1},  0,  0,  1, 1,  0,   false, true,  "8",    "no effect",        false, "8/5",     "8/1"},
    {"hedgehog list",               {4, 4, 4},  0,  0,  1, 0,  2,   false, true,  "25",   "DG",               true,  "25/17",   "8/4"},
    {"strategic move box",          {4, 5, 4},  0,  0,  1, 0,  0,   true,  true,  "8",    "Lose 1 Step, DG",  true,  "8/25",    "9/4"},
    {"spotter box",                 {4, 4, 6},  0,  0,  1, 0,  0,   false, false, "41",   "DG",               true,  "41/17",   "8/6"},
    {"attacker list: air short",    {3, 4, 1},  2,  0,  1, 0,  0,   false, true,  "8",    "DG",               true,  "8/12",    "7/1"},
    {"attacker list: ship",         {6, 6, 1},  1,  0,  5, 0,  0,   false, false, "117",  "Lose 2 Steps, DG", true,  "117/117", "12/1"},
    {"target list: ship",           {4, 4, 4},  0,  1,  1, 0,  0,   false, false, "41",   "Lose 1 Step, DG",  true,  "41/17",   "8/4"},
};
// clang-format on

// One barrage against supply or a facility: one die, the points and the
// target's own controls.
struct OneDieCase {
    const char* name;
    int target; // 2 Supply, 3 Facility
    int roll;
    int supplyPoints;
    int supplyTerrain;
    bool supplyHog;
    int facility; // 0 Air Base, 1 Port, 2 Railroad
    const char* points;
    // Result, column and die joined as BarrageTab::fields() joins them. Supply shows two columns:
    // "13/49" is two to the right for supply point position 2. With terrain 3 and the hedgehog
    // added it reads "13/5", two to the left, so those two together are worth four columns. A
    // facility shows a single column.
    const char* fields;
    bool red;
};

// clang-format off
const OneDieCase kOneDieCases[] = {
    // name                              tgt roll sp ter hog    fac points  fields
    {"supply points list",               2,  6,   2, 0,  false, 0,  "13",   "30% | 13/49 | 6",        true},
    {"supply terrain and hedgehog",      2,  1,   2, 3,  true,  0,  "13",   "no effect | 13/5 | 1",   false},
    {"facility list: air base",          3,  6,   0, 0,  false, 0,  "11",   "1 Hit & AB | 11 | 6",    true},
    {"facility list: port",              3,  5,   0, 0,  false, 1,  "21",   "2 Hits | 21 | 5",        true},
    {"facility list: railroad",          3,  6,   0, 0,  false, 2,  "11",   "Interdicted | 11 | 6",   true},
};
// clang-format on
} // namespace

// Each test opens its own window, so picks and results do not carry over from one to the next. The
// default locale belongs to the whole process and has to be put back by hand.
class BarrageTest : public QObject {
    Q_OBJECT

private slots:
    // The C locale makes the point the decimal separator on any machine, which texts such as "7.9"
    // rely on.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Qt Test runs this after every test function and data row, even a failed one, so the German
    // locale of the separator test cannot leak into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void startsWithTheResetDefaults();
    void layoutTextsAndHints();
    void unitBarrage_data();
    void unitBarrage();
    void oneDieBarrage_data();
    void oneDieBarrage();
    void columnListFollowsTheTargetType();
    void pickingALineSetsItsThreshold();
    void anUnselectedLineStaysUnselected();
    void attackerTypeSetsTheSpotter();
    void targetTypeNeutralisesOnlyTheUnitModifiers();
    void resetRestoresEveryDefault();
    void unreadablePointsStopAfterTheDice_data();
    void unreadablePointsStopAfterTheDice();
    void pointsUseTheRegionalDecimalSeparator();
    void enterInThePointsResolves();
    void clickIntoPointsSelectsTwentyCharacters();
};

// Checks a new window against the same defaults that resetRestoresEveryDefault() expects after a
// reset; a changed default has to be changed in both.
void BarrageTest::startsWithTheResetDefaults()
{
    BarrageTab t = OpenBarrageTab();
    QCOMPARE(t.attType->currentText(), QString("Artillery"));
    QCOMPARE(t.defType->currentText(), QString("Ground Unit"));
    QCOMPARE(t.points->text(), QString("8"));
    QVERIFY(t.unitPanel->isVisible());
    QVERIFY(!t.shipPanel->isVisible());
    QVERIFY(!t.supplyPanel->isVisible());
    QVERIFY(!t.facilityPanel->isVisible());
    QCOMPARE(t.re->currentText(), QString("1.1 to 3"));
    QCOMPARE(t.terrain->currentText(), QString("Open"));
    QCOMPARE(t.hog->currentText(), QString("None"));
    QVERIFY(!t.stratMode->isChecked());
    QVERIFY(t.spotter->isChecked() && t.spotter->isEnabled());
    QCOMPARE(t.supplyPoints->currentText(), QString("0 to 5 Points"));
    QCOMPARE(t.supplyTerrain->currentText(), QString("Open"));
    QVERIFY(!t.supplyHog->isChecked());
    QCOMPARE(t.facility->currentText(), QString("Air Base"));
    QCOMPARE(t.listLines(), kUnitLines);
    QVERIFY(t.columns->selectedItems().isEmpty());
    // Three empty labels joined by the separators, so no result is showing yet.
    QCOMPARE(t.fields(), QString(" |  | "));
    QCOMPARE(t.resultColour(), clInfoBk());
    QCOMPARE(t.diceCounted(), 0);
}

// Pins down texts, tool tips and geometry that the other tests would not notice changing.
void BarrageTest::layoutTextsAndHints()
{
    BarrageTab t = OpenBarrageTab();
    QCOMPARE(t.attType->toolTip(), QString("Attacker Unit Type"));
    QCOMPARE(t.defType->toolTip(), QString("Target Type"));
    QCOMPARE(t.supplyTerrain->toolTip(), QString("Defender's Terrain"));
    QCOMPARE(t.dice->toolTip(), QString("Actual Dice Rolls"));
    QCOMPARE(t.attType->count(), 5);
    QCOMPARE(t.attType->itemText(4), QString("Air / Long Range (opt.)"));
    QCOMPARE(t.re->itemText(5), QString("6.1 +"));
    QCOMPARE(t.supplyPoints->itemText(1), QString("5 to 14.9 Points"));
    QCOMPARE(t.facility->itemText(2), QString("Railroad"));
    // Being the default button is what lets Enter in the points field resolve, as
    // enterInThePointsResolves() relies on.
    QVERIFY(t.resolve->isDefault());

    // The label over the supply points shows one ampersand.
    bool supplyLabel = false;
    // The label is found by its text among all labels of the panel. The comparison is with the raw
    // text, so a doubled ampersand would not match.
    for (QLabel* label : t.supplyPanel->findChildren<QLabel*>())
        supplyLabel = supplyLabel || label->text() == QString("Supply & Transport Points:");
    QVERIFY(supplyLabel);
    // The ship panel is itself a label with a fixed text, unlike the panels that hold controls.
    auto* ship = qobject_cast<QLabel*>(t.shipPanel);
    QVERIFY(ship);
    QCOMPARE(ship->text(), QString("No Modifiers"));
    QCOMPARE(ship->alignment(), Qt::AlignCenter);

    // Captions left of their boxes.
    for (QCheckBox* box : {t.stratMode, t.spotter, t.supplyHog})
        QCOMPARE(box->layoutDirection(), Qt::RightToLeft);

    // The monospace list with 16-pixel lines, all lines in view.
    QVERIFY(QFontInfo(t.columns->font()).fixedPitch());
    QCOMPARE(t.columns->font().pixelSize(), 13);
    QCOMPARE(t.columns->visualItemRect(t.columns->item(0)).height(), 16);
    // Item 10 is the last of the eleven unit lines. That is the longest of the three tables, so
    // the supply and facility lists have room as well.
    QVERIFY(t.columns->viewport()->rect().contains(t.columns->visualItemRect(t.columns->item(10))));

    // Every modifier panel fills the sunken frame, one on top of the other.
    for (QWidget* panel : {t.shipPanel, t.supplyPanel, t.facilityPanel})
        QCOMPARE(panel->geometry(), t.unitPanel->geometry());
    // Buttons: resolve above reset; the result panel beside them on the right.
    QVERIFY(t.resolve->geometry().bottom() < t.reset->geometry().top());
    // geometry() is relative to a widget's parent, so the label's corner is mapped up to the page
    // before its x is compared with the button's edge.
    QVERIFY(t.result->mapTo(t.page, QPoint(0, 0)).x() > t.resolve->geometry().right());
}

// Passes just the index into kUnitCases, which spares UnitCase a metatype declaration; the case
// name labels the row in a failure report.
void BarrageTest::unitBarrage_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kUnitCases)); ++i)
        QTest::newRow(kUnitCases[i].name) << i;
}

// Plays one row of kUnitCases through the controls. The order of the picks matters, because a new
// attacker resets the spotter and a new target rewrites the points.
void BarrageTest::unitBarrage()
{
    QFETCH(int, row);
    const UnitCase& c = kUnitCases[row];
    BarrageTab t = OpenBarrageTab();

    // The attacker goes first: picking it ticks or unticks the spotter box and would overwrite a
    // state set earlier.
    PickWithKeys(t.attType, c.attacker);
    // The spotter box is on the unit panel: set before a ship target hides
    // it, it keeps its state and still counts.
    if (t.spotter->isEnabled())
        SetChecked(t.spotter, c.spotter);
    if (c.target != 0)
        PickWithKeys(t.defType, c.target);
    // With a ship target the row's RE, terrain, hedgehog and strategic move values are not used.
    if (c.target == 0) { // the unit panel is shown only for ground units
        PickWithKeys(t.re, c.re);
        PickWithKeys(t.terrain, c.terrain);
        PickWithKeys(t.hog, c.hog);
        SetChecked(t.stratMode, c.stratMode);
    }
    // Confirms the row's state got through. A ship attacker disables the box and leaves it
    // unticked, so such a row must say false.
    QCOMPARE(t.spotter->isChecked(), c.spotter);
    // Typed after the target is picked, since that pick puts the table's own default into the
    // field.
    TypeInto(t.points, QString::fromLatin1(c.points));

    ScriptDice(t.window.get(), c.faces);
    Click(t.resolve);

    QCOMPARE(t.result->text(), QString::fromLatin1(c.result));
    QCOMPARE(t.resultColour(), c.red ? kResultRed : kResultGreen);
    QCOMPARE(t.result->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(t.column->text(), QString::fromLatin1(c.columns));
    QCOMPARE(t.dice->text(), QString::fromLatin1(c.dice));
    // Two dice for the barrage roll and one for the kicker, whatever the modifiers.
    QCOMPARE(t.diceCounted(), 3);
}

void BarrageTest::oneDieBarrage_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kOneDieCases)); ++i)
        QTest::newRow(kOneDieCases[i].name) << i;
}

// Supply and facility barrages roll one die and have no kicker, so a single scripted face settles
// the result.
void BarrageTest::oneDieBarrage()
{
    QFETCH(int, row);
    const OneDieCase& c = kOneDieCases[row];
    BarrageTab t = OpenBarrageTab();

    // Picked before anything else, because it brings up the panel with the target's own controls
    // and replaces the points.
    PickWithKeys(t.defType, c.target);
    if (c.target == 2) {
        QVERIFY(t.supplyPanel->isVisible());
        PickWithKeys(t.supplyPoints, c.supplyPoints);
        PickWithKeys(t.supplyTerrain, c.supplyTerrain);
        SetChecked(t.supplyHog, c.supplyHog);
    } else {
        QVERIFY(t.facilityPanel->isVisible());
        PickWithKeys(t.facility, c.facility);
    }
    TypeInto(t.points, QString::fromLatin1(c.points));

    ScriptDice(t.window.get(), {c.roll});
    Click(t.resolve);

    QCOMPARE(t.fields(), QString::fromLatin1(c.fields));
    QCOMPARE(t.resultColour(), c.red ? kResultRed : kResultGreen);
    QCOMPARE(t.diceCounted(), 1);
}

// Walks through the targets and checks that list, points and panel change together. Supply comes
// up twice, once after a ground unit and once after a ship, and the ship shares the unit table.
void BarrageTest::columnListFollowsTheTargetType()
{
    BarrageTab t = OpenBarrageTab();
    struct Step {
        int target;
        const QStringList* lines;
        // The default that the target change writes into the field: 8 for units and ships, 13 for
        // supply, 11 for a facility.
        const char* points;
        QWidget* panel;
    };
    // clang-format off
    const Step steps[] = {
        {2, &kSupplyLines, "13", t.supplyPanel},
        {3, &kFacilityLines, "11", t.facilityPanel},
        {1, &kUnitLines, "8", t.shipPanel},
        {2, &kSupplyLines, "13", t.supplyPanel},
        {0, &kUnitLines, "8", t.unitPanel},
    };
    // clang-format on
    for (const Step& s : steps) {
        ClickLine(t.columns, 0); // a selection the refill must drop
        // Each step picks a target other than the one showing, starting from Ground Unit, so every
        // pick is a real change.
        PickWithMouse(t.defType, s.target);
        QCOMPARE(t.listLines(), *s.lines);
        QVERIFY(t.columns->selectedItems().isEmpty());
        QCOMPARE(t.points->text(), QString::fromLatin1(s.points));
        for (QWidget* panel : {t.unitPanel, t.shipPanel, t.supplyPanel, t.facilityPanel})
            QCOMPARE(panel->isVisible(), panel == s.panel);
    }
}

// Goes through mouse and keyboard picks on all three tables, then separates a pick from mere
// focus.
void BarrageTest::pickingALineSetsItsThreshold()
{
    BarrageTab t = OpenBarrageTab();

    // A click replaces whatever the field held.
    TypeInto(t.points, "3.75");
    ClickLine(t.columns, 7);
    QCOMPARE(t.points->text(), QString("25"));
    // Keyboard moves pick too.
    QTest::keyClick(t.columns, Qt::Key_Down);
    QCOMPARE(t.points->text(), QString("41"));
    QTest::keyClick(t.columns, Qt::Key_End);
    QCOMPARE(t.points->text(), QString("117"));
    QTest::keyClick(t.columns, Qt::Key_Home);
    // "1 or less" has no lower bound to write, so it gives 1.
    QCOMPARE(t.points->text(), QString("1"));

    // Each table's own thresholds.
    PickWithKeys(t.defType, 2);
    ClickLine(t.columns, 4);
    QCOMPARE(t.points->text(), QString("13"));
    QTest::keyClick(t.columns, Qt::Key_Up);
    QCOMPARE(t.points->text(), QString("9"));
    PickWithKeys(t.defType, 3);
    ClickLine(t.columns, 5);
    QCOMPARE(t.points->text(), QString("81"));
    PickWithKeys(t.defType, 1);
    ClickLine(t.columns, 9);
    QCOMPARE(t.points->text(), QString("69"));

    // Tabbing into a freshly filled list marks a line without picking it.
    PickWithKeys(t.defType, 0);
    // 7 is not a threshold in the unit table, so a line picked by accident would change the field
    // and be seen below.
    TypeInto(t.points, "7");
    // Focus has to arrive by Tab and not by a click, because a click on the list would pick a
    // line.
    t.reset->setFocus(Qt::TabFocusReason);
    QTest::keyClick(t.reset, Qt::Key_Tab); // lbColumns is next in the tab order
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.columns));
    QCOMPARE(t.points->text(), QString("7"));

    // The picked points resolve on that column.
    ClickLine(t.columns, 4);
    ScriptDice(t.window.get(), {4, 4, 1});
    Click(t.resolve);
    QCOMPARE(t.column->text(), QString("8/8"));
}

// Ctrl and a click unselect the picked line, and change nothing else; the
// next action leaves it unselected.
void BarrageTest::anUnselectedLineStaysUnselected()
{
    BarrageTab t = OpenBarrageTab();
    ClickLine(t.columns, 7);
    const QPoint line = t.columns->visualItemRect(t.columns->item(7)).center();
    // Ctrl with a click toggles the line that is already selected, leaving none.
    QTest::mouseClick(t.columns->viewport(), Qt::LeftButton, Qt::ControlModifier, line);
    QVERIFY(t.columns->selectedItems().isEmpty());
    QCOMPARE(t.points->text(), QString("25"));

    // Resolving reads the points field, not the selection, so 25 still leads to column 25 with no
    // line marked.
    ScriptDice(t.window.get(), {4, 4, 1});
    Click(t.resolve);
    QCOMPARE(t.column->text(), QString("25/25"));
    QVERIFY(t.columns->selectedItems().isEmpty());
}

void BarrageTest::attackerTypeSetsTheSpotter()
{
    BarrageTab t = OpenBarrageTab();
    // 40 is not a default, so an attacker change that also reset the points would show up in the
    // check at the end.
    TypeInto(t.points, "40");
    ScriptDice(t.window.get(), {3, 3, 3});
    Click(t.resolve);
    // A real result is taken first; comparing empty fields would not show that the attacker change
    // leaves them alone.
    const QString fields = t.fields();

    PickWithMouse(t.attType, 1); // Ship
    QVERIFY(!t.spotter->isChecked());
    QVERIFY(!t.spotter->isEnabled());
    PickWithMouse(t.attType, 3); // Air / Normal Range
    QVERIFY(t.spotter->isChecked());
    QVERIFY(t.spotter->isEnabled());

    Click(t.spotter); // the user's own uncheck ...
    QVERIFY(!t.spotter->isChecked());
    PickWithKeys(t.attType, 0); // ... is undone by any non-ship attacker
    QVERIFY(t.spotter->isChecked() && t.spotter->isEnabled());

    // Nothing else moves.
    QCOMPARE(t.defType->currentIndex(), 0);
    QCOMPARE(t.points->text(), QString("40"));
    QCOMPARE(t.fields(), fields);
}

// Moves every modifier off its default, then returns to Ground Unit. The unit panel's RE, terrain,
// hedgehog and strategic move go back to their defaults, while the spotter, the supply and
// facility picks and the last result stay.
void BarrageTest::targetTypeNeutralisesOnlyTheUnitModifiers()
{
    BarrageTab t = OpenBarrageTab();
    PickWithKeys(t.re, 5);
    PickWithKeys(t.terrain, 3);
    PickWithKeys(t.hog, 2);
    SetChecked(t.stratMode, true);
    // Unticked on purpose: ticked is the default, so a target change that reset the spotter would
    // be caught.
    SetChecked(t.spotter, false);
    PickWithKeys(t.defType, 2);
    PickWithKeys(t.supplyPoints, 2);
    PickWithKeys(t.supplyTerrain, 1);
    SetChecked(t.supplyHog, true);
    PickWithKeys(t.defType, 3);
    PickWithKeys(t.facility, 2);
    ScriptDice(t.window.get(), {6});
    Click(t.resolve);
    const QString fields = t.fields();
    QCOMPARE(fields, QString("Interdicted | 11 | 6"));
    // Any value other than 8 will do here; the return to Ground Unit has to replace it.
    TypeInto(t.points, "99");

    PickWithMouse(t.defType, 0);
    QCOMPARE(t.re->currentText(), QString("1.1 to 3"));
    QCOMPARE(t.terrain->currentText(), QString("Open"));
    QCOMPARE(t.hog->currentText(), QString("None"));
    QVERIFY(!t.stratMode->isChecked());
    QVERIFY(!t.spotter->isChecked());
    QCOMPARE(t.supplyPoints->currentIndex(), 2);
    QCOMPARE(t.supplyTerrain->currentIndex(), 1);
    QVERIFY(t.supplyHog->isChecked());
    QCOMPARE(t.facility->currentIndex(), 2);
    QCOMPARE(t.fields(), fields);
    QCOMPARE(t.resultColour(), kResultRed);
    QCOMPARE(t.points->text(), QString("8"));
    // The one die is from the facility barrage; changing the target rolls none.
    QCOMPARE(t.diceCounted(), 1);
}

// Sets every control to something other than its default, resolves once, then expects a single
// click on reset to undo it all, the result fields and their colour included.
void BarrageTest::resetRestoresEveryDefault()
{
    BarrageTab t = OpenBarrageTab();
    PickWithKeys(t.re, 0);
    PickWithKeys(t.terrain, 2);
    PickWithKeys(t.hog, 1);
    SetChecked(t.stratMode, true);
    PickWithKeys(t.defType, 2);
    PickWithKeys(t.supplyPoints, 1);
    PickWithKeys(t.supplyTerrain, 3);
    SetChecked(t.supplyHog, true);
    PickWithKeys(t.defType, 3);
    PickWithKeys(t.facility, 1);
    // A ship attacker unticks and disables the spotter, so the reset has to enable the box as well
    // as tick it.
    PickWithKeys(t.attType, 1);
    // Leaves a line selected for the reset to clear.
    ClickLine(t.columns, 2);
    QCOMPARE(t.points->text(), QString("11"));
    ScriptDice(t.window.get(), {5});
    Click(t.resolve);
    QCOMPARE(t.fields(), QString("1 Hit | 11 | 5"));

    Click(t.reset);
    QCOMPARE(t.attType->currentIndex(), 0);
    QVERIFY(t.spotter->isChecked() && t.spotter->isEnabled());
    QCOMPARE(t.defType->currentIndex(), 0);
    QCOMPARE(t.listLines(), kUnitLines);
    QVERIFY(t.columns->selectedItems().isEmpty());
    QCOMPARE(t.points->text(), QString("8"));
    QVERIFY(t.unitPanel->isVisible());
    QVERIFY(!t.shipPanel->isVisible() && !t.supplyPanel->isVisible() && !t.facilityPanel->isVisible());
    // The RE default is position 1, "1.1 to 3"; the other lists go back to position 0.
    QCOMPARE(t.re->currentIndex(), 1);
    QCOMPARE(t.terrain->currentIndex(), 0);
    QCOMPARE(t.hog->currentIndex(), 0);
    QVERIFY(!t.stratMode->isChecked());
    QCOMPARE(t.supplyPoints->currentIndex(), 0);
    QCOMPARE(t.supplyTerrain->currentIndex(), 0);
    QVERIFY(!t.supplyHog->isChecked());
    QCOMPARE(t.facility->currentIndex(), 0);
    QCOMPARE(t.fields(), QString(" |  | "));
    QCOMPARE(t.resultColour(), clInfoBk());
    QCOMPARE(t.diceCounted(), 1); // the reset rolls nothing
}

// One row per resolver: the dice are counted, then the points fail; the
// fields keep the last result.
void BarrageTest::unreadablePointsStopAfterTheDice_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("text");
    // Dice one resolve rolls: three for a unit or ship, one for supply or a facility.
    QTest::addColumn<int>("dice");
    QTest::newRow("ground unit") << 0 << "abc" << 3;
    QTest::newRow("ship, empty") << 1 << "" << 3;
    // A number with something after it is refused whole; the leading 12 is not used.
    QTest::newRow("supply") << 2 << "12a" << 1;
    // The comma fails because the C locale is the default here;
    // pointsUseTheRegionalDecimalSeparator() shows it accepted in a German one.
    QTest::newRow("facility, comma") << 3 << "1,5" << 1;
}

// Resolves once with the target's default points and once with unreadable text, then checks that
// the second try used up its dice but left the first result standing.
void BarrageTest::unreadablePointsStopAfterTheDice()
{
    QFETCH(int, target);
    QFETCH(QString, text);
    QFETCH(int, dice);
    BarrageTab t = OpenBarrageTab();
    if (target != 0)
        PickWithKeys(t.defType, target);
    // Enough sixes for both resolves, so six faces for a ground unit. The round brackets matter:
    // braces would make a vector of two elements, the count and a 6.
    ScriptDice(t.window.get(), std::vector<int>(2 * static_cast<std::size_t>(dice), 6));
    Click(t.resolve);
    const QString fields = t.fields();
    const QColor colour = t.resultColour();
    // Makes sure the first resolve wrote a result; otherwise "unchanged" below would be true of
    // empty fields too.
    QVERIFY(!fields.startsWith(" |"));

    TypeInto(t.points, text);
    // Created before the click, so that it is already in place when the error box opens.
    ErrorBoxWatcher watcher;
    Click(t.resolve);
    QCOMPARE(watcher.messages, QStringList{QString("'%1' is not a valid floating point value.").arg(text)});
    QCOMPARE(watcher.titles, QStringList{"Talvex Aide"});
    QVERIFY(watcher.allCritical);
    // Twice the dice of one resolve: the roll comes before the points are read, so the failed try
    // counts as well.
    QCOMPARE(t.diceCounted(), 2 * dice);
    QCOMPARE(t.fields(), fields);
    QCOMPARE(t.resultColour(), colour);
    // The text stays as typed, ready for the player to correct.
    QCOMPARE(t.points->text(), text);
}

void BarrageTest::pointsUseTheRegionalDecimalSeparator()
{
    // Set before the window opens, so everything in it starts under the German locale; cleanup()
    // puts the C locale back.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    BarrageTab t = OpenBarrageTab();
    TypeInto(t.points, "7,9");
    ErrorBoxWatcher watcher;
    ScriptDice(t.window.get(), {4, 4, 1});
    Click(t.resolve);
    // No error box means the comma was read as a decimal separator.
    QVERIFY(watcher.messages.isEmpty());
    QCOMPARE(t.column->text(), QString("5/5")); // 7.9 points: column 4
}

// Enter in the points field presses the tab's default button.
void BarrageTest::enterInThePointsResolves()
{
    BarrageTab t = OpenBarrageTab();
    PickWithKeys(t.defType, 1);
    TypeInto(t.points, "3");
    // 6 and 5 make the 11 in "11/2", and 2 is the kicker.
    ScriptDice(t.window.get(), {6, 5, 2});
    QTest::keyClick(t.points, Qt::Key_Return);
    QCOMPARE(t.fields(), QString("DG | 3/3 | 11/2"));
    QCOMPARE(t.diceCounted(), 3);
}

// The select-on-click rule itself is tested with the event layer; here, that
// the points field has it.
void BarrageTest::clickIntoPointsSelectsTwentyCharacters()
{
    BarrageTab t = OpenBarrageTab();
    const QString longText = "1234567890123456789012345";
    TypeInto(t.points, longText);
    // Moves the focus off the points field, so that the click below enters it afresh.
    t.resolve->setFocus();
    Click(t.points);
    QCOMPARE(t.points->selectedText(), longText.left(20));
    // The key replaces the twenty selected characters and leaves the last five, "12345", behind
    // the 9.
    QTest::keyClick(t.points, Qt::Key_9);
    QCOMPARE(t.points->text(), QString("912345"));
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(BarrageTest)
#include "test_barrage.moc"
