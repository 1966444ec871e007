// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Misc. tab's buttons driven through the real window with known dice:
// each press logs its sentence, rolls exactly its dice and adds one line.
#include "TestSupport.h"

#include "core/misc/MiscRolls.h"
#include "tabs/MiscChoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace testsupport;

namespace {

// Splits the log's text through Lines, so the tests can count entries and compare each one whole.
// An empty log must give an empty list, as the start-up and Enter tests rely on.
QStringList LogLines(TfMain* window)
{
    return Lines(Find<QPlainTextEdit>(window, "tMiscResult")->toPlainText());
}

// Ticks or unticks the box called `name` by clicking it.
void SetBox(TfMain* window, const QString& name, bool checked)
{
    // The pointer from qPrintable lives only until the end of this full expression, so the lookup
    // has to happen inside the call.
    SetChecked(Find<QCheckBox>(window, qPrintable(name)), checked);
}

} // namespace

// Each test opens its own window on the Misc. page, so no log line, tick or dice count carries
// over from one test or data row to the next. Qt Test pairs a slot with the one of the same name
// ending in _data and runs it once per row, so the two names must change together.
class MiscTabTest : public QObject {
    Q_OBJECT

private slots:
    void startUpSelectsFirstAirDropType();
    void pressLogsSentenceAndRollsItsDice_data();
    void pressLogsSentenceAndRollsItsDice();
    void showDiceUncheckedDropsTheRoll();
    void enterDoesNothingOffAButton_data();
    void enterDoesNothingOffAButton();
    void enterOnAFocusedButtonPressesIt();
    void sectionsStayClearOfEachOtherAndTheLogRow();
};

// Pins the state the other tests start from: the first list entry, no modifier box ticked, Show
// Dice on and an empty log.
void MiscTabTest::startUpSelectsFirstAirDropType()
{
    auto window = OpenWindowOn(QStringLiteral("Misc."));
    auto* list = Find<QComboBox>(window.get(), "cbAirDropType");
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->currentText(), QStringLiteral("Paradrop, Friendly Clear"));
    QCOMPARE(list->isEditable(), false);
    // Every type of the rules has an item of its own.
    QCOMPARE(list->count(), talvex::kAirDropTypeCount);
    // Collects the distinct values behind the items. Two items sharing a value would leave the set
    // smaller than the type count, even though the list has the right length.
    QSet<int> types;
    for (const auto& item : talvex::tabs::kAirDropItems)
        types.insert(static_cast<int>(item.value));
    QCOMPARE(types.size(), talvex::kAirDropTypeCount);
    // These four boxes change totals (+3 for attrition, +2 for planes, -1 for each national box),
    // so one ticked at the start would shift rolls unasked.
    for (const char* name : {"cb5OOS", "cbSelfInflicted", "cbAirDropAllied", "cbAirDropSoviet"})
        QVERIFY2(!Find<QCheckBox>(window.get(), name)->isChecked(), name);
    // With this box ticked the log lines carry their "(dr: n)" ending, which the expected lines of
    // the data rows include.
    QVERIFY(Find<QCheckBox>(window.get(), "cbShowDice")->isChecked());
    QVERIFY(LogLines(window.get()).isEmpty());
}

void MiscTabTest::pressLogsSentenceAndRollsItsDice_data()
{
    // The order of the columns is the order of the values streamed into every row, and names and
    // types must match the QFETCH lines of the test.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<int>("airDropType");
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<QString>("line");

    // Every face, rating, type and box is the core's table; each row here
    // shows one button or box reaching its roll: a button wired to another
    // action, rating or type would log another sentence.
    const QStringList none;
    // clang-format off
    // Supply capture and dump destruction: one die.
    QTest::newRow("Blow Dump")      << "bBlowDump"      << none << 0 << QList<int>{3}
                                    << "> 50% of Supplies Destroyed. (dr: 3)";
    QTest::newRow("Capture Dump")   << "bCaptureDump"   << none << 0 << QList<int>{6}
                                    << "> 75% of Supply Dump is Captured.  The remainder is destroyed. (dr: 6)";
    QTest::newRow("Capture Trucks") << "bCaptureTrucks" << none << 0 << QList<int>{2}
                                    << "> None of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes. (dr: 2)";
    // The same face, 6, gives 75% for the dump and 100% here, so a mix-up of these two capture
    // buttons shows in the percentage as well as in the wording.
    QTest::newRow("Capture Other")  << "bCaptureOther"  << none << 0 << QList<int>{6}
                                    << "> 100% of Transport (and Supply) is Captured. (dr: 6)";

    // Attrition: 2d6, +3 with "5+ Steps". Each roll gives another result with
    // the neighbouring ratings.
    const QStringList fivePlus{"cb5OOS"};
    QTest::newRow("AR 0 button")          << "Button1" << none     << 0 << QList<int>{1, 1} << "> 1 Step Lost to Attrition. (dr: 2)";
    QTest::newRow("AR 1 button")          << "Button2" << none     << 0 << QList<int>{3, 3} << "> 2 Steps Lost to Attrition. (dr: 6)";
    // 3 + 3 + 3 for the box = 9. The total in the line shows that the box was counted.
    QTest::newRow("AR 2 button, 5+ box")  << "Button3" << fivePlus << 0 << QList<int>{3, 3} << "> 4 Steps Lost to Attrition. (dr: 9)";
    QTest::newRow("AR 3 button")          << "Button4" << none     << 0 << QList<int>{4, 4} << "> 2 Steps Lost to Attrition. (dr: 8)";
    QTest::newRow("AR 4+ button")         << "Button5" << none     << 0 << QList<int>{6, 6} << "> 4 Steps Lost to Attrition. (dr: 12)";

    // Air unit reduction: "By Barrage" one die, the planes 2d6 (+2 with the box).
    const QStringList advance{"cbSelfInflicted"};
    QTest::newRow("By Barrage")                << "bAirUnitReduction" << none    << 0 << QList<int>{5}    << "> Reduce Air Unit (dr: 5)";
    QTest::newRow("Active plane")              << "bActAirUnit"       << none    << 0 << QList<int>{2, 3} << "> No Effect on Air Unit (dr: 5)";
    // 1 + 1 + 2 for the box = 4, which still reduces the unit, while the unmodified 5 of the row
    // above has no effect.
    QTest::newRow("Active plane, Advance box")  << "bActAirUnit"       << advance << 0 << QList<int>{1, 1} << "> Reduce Air Unit (dr: 4)";
    QTest::newRow("Inactive plane")            << "bInactAirUnit"     << none    << 0 << QList<int>{3, 3} << "> Reduce Air Unit (dr: 6)";
    // The same faces as the row above: the box lifts 6 to 8 and turns the reduction into no
    // effect.
    QTest::newRow("Inactive plane, Advance box") << "bInactAirUnit"   << advance << 0 << QList<int>{3, 3} << "> No Effect on Air Unit (dr: 8)";

    // Air drop: 2d6, -1 for each national box, the type from the list.
    QTest::newRow("air drop, both boxes")        << "bAirDrop" << QStringList{"cbAirDropAllied", "cbAirDropSoviet"} << 0
                                                 << QList<int>{1, 1} << "> Paradrop Failed (dr: 0)";
    // 4 + 3 - 1 = 6. With both boxes ticked, as in the row above, 1 + 1 - 1 - 1 gives 0, so a
    // modified total can fall below the lowest 2d6 roll.
    QTest::newRow("air drop list, Soviet box")  << "bAirDrop" << QStringList{"cbAirDropSoviet"} << 1
                                                 << QList<int>{4, 3} << "> Paradrop Success (dr: 6)";
    // 3 + 3 - 1 = 5. List position 7 is a glider type, so the first word of the sentence shows
    // that the picked type reached the roll.
    QTest::newRow("air drop list, Allied box")  << "bAirDrop" << QStringList{"cbAirDropAllied"} << 7
                                                 << QList<int>{3, 3} << "> Glider Failed (dr: 5)";
    // clang-format on
}

void MiscTabTest::pressLogsSentenceAndRollsItsDice()
{
    QFETCH(QString, button);
    QFETCH(QStringList, ticks);
    QFETCH(int, airDropType);
    QFETCH(QList<int>, faces);
    QFETCH(QString, line);

    auto window = OpenWindowOn(QStringLiteral("Misc."));
    // A line already in the log, so the press must add to it.
    Click(Find<QPushButton>(window.get(), "bBlowDump"));
    QCOMPARE(LogLines(window.get()).size(), 1);
    // The press above has already rolled a die, so the check at the end compares against this
    // count and not against zero.
    const std::int64_t rollsBefore = DiceCounted(window.get());

    for (const QString& box : ticks)
        SetBox(window.get(), box, true);
    PickWithKeys(Find<QComboBox>(window.get(), "cbAirDropType"), airDropType);

    // Scripted only now, after the first press, which would otherwise use up the first face meant
    // for the button under test.
    ScriptDice(window.get(), std::vector<int>(faces.begin(), faces.end()));
    Click(Find<QPushButton>(window.get(), qPrintable(button)));

    const QStringList lines = LogLines(window.get());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.last(), line);
    // Catches an action that rolls too many or too few dice even when its sentence is right: an
    // attrition row must raise the count by 2, a capture row by 1.
    QCOMPARE(DiceCounted(window.get()), rollsBefore + faces.size());
}

// Show Dice affects only the text: the ending with the roll disappears, while the dice are still
// rolled and counted.
void MiscTabTest::showDiceUncheckedDropsTheRoll()
{
    auto window = OpenWindowOn(QStringLiteral("Misc."));
    SetBox(window.get(), QStringLiteral("cbShowDice"), false);
    // The trucks take the first die, 1. The air drop takes 2 and 1, which the two national boxes
    // lower from 3 to 1, a failure. The fourth face stays unused, as the count of 3 at the end
    // confirms.
    ScriptDice(window.get(), {1, 2, 1, 1});
    Click(Find<QPushButton>(window.get(), "bCaptureTrucks"));
    SetBox(window.get(), QStringLiteral("cbAirDropAllied"), true);
    SetBox(window.get(), QStringLiteral("cbAirDropSoviet"), true);
    Click(Find<QPushButton>(window.get(), "bAirDrop"));

    QCOMPARE(LogLines(window.get()),
             QStringList({"> None of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes.",
                          "> Paradrop Failed"}));
    QCOMPARE(DiceCounted(window.get()), std::int64_t{3});
}

void MiscTabTest::enterDoesNothingOffAButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("5+ Steps") << "cb5OOS";
    QTest::newRow("Advance / Self") << "cbSelfInflicted";
    QTest::newRow("Soviet") << "cbAirDropSoviet";
    QTest::newRow("Show Dice") << "cbShowDice";
    QTest::newRow("air-drop list") << "cbAirDropType";
}

// Return and the keypad's Enter are separate keys in Qt, so both are sent. Neither may run an
// action, toggle the box or move the list.
void MiscTabTest::enterDoesNothingOffAButton()
{
    QFETCH(QString, focus);
    auto window = OpenWindowOn(QStringLiteral("Misc."));
    auto* control = Find<QWidget>(window.get(), qPrintable(focus));
    control->setFocus(Qt::TabFocusReason);
    QVERIFY(control->hasFocus());
    auto* box = qobject_cast<QCheckBox*>(control);
    // The air-drop list is not a check box, so the cast gives null there and the comparison of
    // ticks further down is skipped.
    const bool checked = box && box->isChecked();

    QTest::keyClick(control, Qt::Key_Return);
    QTest::keyClick(control, Qt::Key_Enter);

    QVERIFY(LogLines(window.get()).isEmpty());
    // The Turn log is checked too, since a key passed on to a button of another page would leave
    // no trace in this one.
    QVERIFY(Lines(Find<QPlainTextEdit>(window.get(), "tTurnResult")->toPlainText()).isEmpty());
    QCOMPARE(DiceCounted(window.get()), std::int64_t{0});
    if (box)
        QCOMPARE(box->isChecked(), checked);
    QCOMPARE(Find<QComboBox>(window.get(), "cbAirDropType")->currentIndex(), 0);
}

void MiscTabTest::enterOnAFocusedButtonPressesIt()
{
    auto window = OpenWindowOn(QStringLiteral("Misc."));
    auto* button = Find<QPushButton>(window.get(), "Button5");
    button->setFocus(Qt::TabFocusReason);
    ScriptDice(window.get(), {6, 6});
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(LogLines(window.get()), QStringList{"> 4 Steps Lost to Attrition. (dr: 12)"});
    QCOMPARE(DiceCounted(window.get()), std::int64_t{2});
}

void MiscTabTest::sectionsStayClearOfEachOtherAndTheLogRow()
{
    auto window = OpenWindowOn(QStringLiteral("Misc."));
    QWidget* page = Find<QWidget>(window.get(), "TabSheet3");
    // A widget's geometry is relative to its parent, so two of these rectangles can be compared
    // directly only when both widgets share a parent.
    const auto geometry = [&](const char* name) { return Find<QWidget>(window.get(), name)->geometry(); };

    struct Section {
        const char* header;
        const char* body;
        QSize headerSize;
        QSize bodySize;
    };
    const Section sections[] = {
        {"Panel8", "Panel7", {105, 25}, {105, 89}},
        {"Panel9", "Panel10", {185, 25}, {185, 89}},
        {"Panel14", "Panel15", {121, 25}, {121, 137}},
        {"Panel16", "Panel17", {185, 25}, {185, 113}},
    };
    // The bounding rectangle of the box and the Clear button stands for the whole row, including
    // the gap between them.
    const QRect logRow = geometry("cbShowDice").united(geometry("bSupplyClear"));
    const QRect log = geometry("tMiscResult");
    QCOMPARE(log, QRect(16, 296, 321, 89));
    QVERIFY(logRow.top() >= 262);

    // Holds the sections already passed. Testing each new one against these compares every pair
    // once.
    QList<QRect> areas;
    for (const Section& s : sections) {
        const QRect header = geometry(s.header);
        const QRect body = geometry(s.body);
        QCOMPARE(header.size(), s.headerSize);
        QCOMPARE(body.size(), s.bodySize);
        // QRect's bottom is the last row inside it, top + height - 1. A header 25 high at top 0
        // ends at 24, so its body must start at 25.
        QCOMPARE(body.topLeft(), header.bottomLeft() + QPoint(0, 1)); // directly below
        const QRect area = header.united(body);
        QVERIFY2(page->rect().contains(area), s.header);
        QVERIFY2(!area.intersects(logRow) && !area.intersects(log), s.header);
        for (const QRect& other : areas)
            QVERIFY2(!area.intersects(other), s.header);
        areas << area;

        auto* caption = Find<QLabel>(window.get(), s.header);
        QVERIFY(caption->font().bold());
        QCOMPARE(caption->font().pixelSize(), 11);
        QCOMPARE(caption->alignment(), Qt::AlignCenter);
        QCOMPARE(caption->frameShadow(), QFrame::Sunken);
    }
    // The sections of the right half end above the log row.
    QVERIFY(geometry("Panel10").bottom() < 262);
    QVERIFY(geometry("Panel17").bottom() < 262);

    // Every control lies wholly inside its body panel.
    const char* const bodies[] = {"Panel7", "Panel10", "Panel15", "Panel17"};
    for (const char* bodyName : bodies) {
        QWidget* body = Find<QWidget>(window.get(), bodyName);
        // Direct children only: a deeper widget's geometry is relative to its own parent and could
        // not be compared with this panel's contents.
        for (QWidget* child : body->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(body->contentsRect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    const struct {
        const char* name;
        QSize size;
    } buttons[] = {
        {"bCaptureDump", {89, 25}}, {"bCaptureTrucks", {89, 25}}, {"bCaptureOther", {89, 25}},
        {"bBlowDump", {81, 25}},    {"Button1", {75, 25}},        {"Button5", {75, 25}},
        {"bActAirUnit", {105, 25}}, {"bInactAirUnit", {105, 25}}, {"bAirUnitReduction", {105, 25}},
        {"bAirDrop", {97, 25}},
    };
    for (const auto& b : buttons) {
        QCOMPARE(geometry(b.name).size(), b.size);
        // A default button would answer Enter pressed in other controls, against what
        // enterDoesNothingOffAButton requires.
        QVERIFY2(!Find<QPushButton>(window.get(), b.name)->isDefault(), b.name);
    }
    // The capture buttons stand one below the other without gaps.
    QCOMPARE(geometry("bCaptureTrucks").top(), geometry("bCaptureDump").bottom() + 1);
    QCOMPARE(geometry("bCaptureOther").top(), geometry("bCaptureTrucks").bottom() + 1);
    // "Blow Dump" at the top right of its panel, above the air-drop list.
    QVERIFY(geometry("bBlowDump").bottom() < geometry("cbAirDropType").top());
    QCOMPARE(geometry("cbAirDropType").width(), 169);

    // Right-to-left layout puts the tick box to the right of its caption; the two national boxes
    // below keep it on the left.
    QCOMPARE(Find<QCheckBox>(window.get(), "cb5OOS")->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Find<QCheckBox>(window.get(), "cbSelfInflicted")->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Find<QCheckBox>(window.get(), "cbAirDropAllied")->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(Find<QCheckBox>(window.get(), "cbAirDropSoviet")->layoutDirection(), Qt::LeftToRight);
    QVERIFY(Find<QLabel>(window.get(), "Label36")->font().bold());
}

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MiscTabTest)
#include "test_misc.moc"
