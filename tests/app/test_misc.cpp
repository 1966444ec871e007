// The Misc. tab's buttons driven through the real window with known dice:
// each press logs its sentence, rolls exactly its dice and adds one line.
#include "TestSupport.h"

#include "MiscRolls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace testsupport;

namespace {

int TotalRolls(TfMain* window)
{
    const QString last = TotalRollsLine(window);
    if (!last.startsWith(QStringLiteral("Total Rolls : ")))
        qFatal("unexpected stats line %s", qPrintable(last));
    return last.mid(14).toInt();
}

QStringList LogLines(TfMain* window)
{
    return Lines(Find<QPlainTextEdit>(window, "tMiscResult")->toPlainText());
}

// Clicks the box as a user does and checks that it took the click.
void Tick(TfMain* window, const QString& name)
{
    auto* box = Find<QCheckBox>(window, qPrintable(name));
    const bool before = box->isChecked();
    Click(box);
    QVERIFY2(box->isChecked() != before, qPrintable(name + QStringLiteral(" did not toggle")));
}

// Picks a position in the air-drop list with the keyboard, from the top.
void PickAirDropType(TfMain* window, int position)
{
    auto* list = Find<QComboBox>(window, "cbAirDropType");
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < position; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), position);
}

std::unique_ptr<TfMain> OpenOnMiscTab()
{
    auto window = OpenWindow();
    ShowTab(window.get(), QStringLiteral("Misc."));
    return window;
}

} // namespace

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

void MiscTabTest::startUpSelectsFirstAirDropType()
{
    auto window = OpenWindow();
    auto* list = Find<QComboBox>(window.get(), "cbAirDropType");
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->currentText(), QStringLiteral("Paradrop, Friendly Clear"));
    QCOMPARE(list->isEditable(), false);
    // The listed items are the rules' types, in their order.
    QCOMPARE(list->count(), talvex::kAirDropTypeCount);
    for (int i = 0; i < list->count(); ++i)
        QCOMPARE(list->itemText(i), QString::fromUtf8(talvex::kAirDropTypes[i].item.data(),
                                                      static_cast<int>(talvex::kAirDropTypes[i].item.size())));
    for (const char* name : {"cb5OOS", "cbSelfInflicted", "cbAirDropAllied", "cbAirDropSoviet"})
        QVERIFY2(!Find<QCheckBox>(window.get(), name)->isChecked(), name);
    QVERIFY(Find<QCheckBox>(window.get(), "cbShowDice")->isChecked());
    QVERIFY(LogLines(window.get()).isEmpty());
}

void MiscTabTest::pressLogsSentenceAndRollsItsDice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<int>("airDropType");
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<QString>("line");

    const QStringList none;
    // Supply capture and dump destruction: one die.
    QTest::newRow("Blow Dump 1") << "bBlowDump" << none << 0 << QList<int>{1}
                                 << "> 25% of Supplies Destroyed. (dr: 1)";
    QTest::newRow("Blow Dump 3") << "bBlowDump" << none << 0 << QList<int>{3}
                                 << "> 50% of Supplies Destroyed. (dr: 3)";
    QTest::newRow("Capture Dump 1") << "bCaptureDump" << none << 0 << QList<int>{1}
                                    << "> None of Supply Dump is Captured.  The remainder is destroyed. (dr: 1)";
    QTest::newRow("Capture Dump 6") << "bCaptureDump" << none << 0 << QList<int>{6}
                                    << "> 75% of Supply Dump is Captured.  The remainder is destroyed. (dr: 6)";
    QTest::newRow("Capture Trucks 2")
        << "bCaptureTrucks" << none << 0 << QList<int>{2}
        << "> None of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes. (dr: 2)";
    QTest::newRow("Capture Trucks 6")
        << "bCaptureTrucks" << none << 0 << QList<int>{6}
        << "> 75% of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes. (dr: 6)";
    QTest::newRow("Capture Other 5")
        << "bCaptureOther" << none << 0 << QList<int>{5}
        << "> 75% of Transport (and Supply) is Captured.  The remainder displace up to 5 hexes. (dr: 5)";
    QTest::newRow("Capture Other 6") << "bCaptureOther" << none << 0 << QList<int>{6}
                                     << "> 100% of Transport (and Supply) is Captured. (dr: 6)";

    // Attrition: 2d6, +3 with "5+ Steps", the modified roll shown.
    const QStringList fivePlus{"cb5OOS"};
    QTest::newRow("AR 0 natural 2") << "Button1" << none << 0 << QList<int>{1, 1}
                                    << "> 1 Step Lost to Attrition. (dr: 2)";
    QTest::newRow("AR 1 roll 5") << "Button2" << none << 0 << QList<int>{2, 3}
                                 << "> 2 Steps Lost to Attrition. (dr: 5)";
    QTest::newRow("AR 2 roll 6 + 5+") << "Button3" << fivePlus << 0 << QList<int>{3, 3}
                                      << "> 4 Steps Lost to Attrition. (dr: 9)";
    QTest::newRow("AR 3 roll 5") << "Button4" << none << 0 << QList<int>{1, 4}
                                 << "> No Steps Lost to Attrition. (dr: 5)";
    QTest::newRow("AR 4+ roll 12") << "Button5" << none << 0 << QList<int>{6, 6}
                                   << "> 4 Steps Lost to Attrition. (dr: 12)";
    QTest::newRow("AR 4+ roll 10 + 5+") << "Button5" << fivePlus << 0 << QList<int>{4, 6}
                                        << "> All Steps Lost to Attrition. (dr: 13)";

    // Air unit reduction: "By Barrage" one die without modifier, the planes 2d6 +2.
    const QStringList advance{"cbSelfInflicted"};
    QTest::newRow("By Barrage 5") << "bAirUnitReduction" << none << 0 << QList<int>{5}
                                  << "> Reduce Air Unit (dr: 5)";
    QTest::newRow("By Barrage 4 ignores Advance") << "bAirUnitReduction" << advance << 0 << QList<int>{4}
                                                  << "> No Effect on Air Unit (dr: 4)";
    QTest::newRow("Active 2 + Advance") << "bActAirUnit" << advance << 0 << QList<int>{1, 1}
                                        << "> Reduce Air Unit (dr: 4)";
    QTest::newRow("Active 5") << "bActAirUnit" << none << 0 << QList<int>{2, 3}
                              << "> No Effect on Air Unit (dr: 5)";
    QTest::newRow("Inactive 6") << "bInactAirUnit" << none << 0 << QList<int>{3, 3}
                                << "> Reduce Air Unit (dr: 6)";
    QTest::newRow("Inactive 6 + Advance") << "bInactAirUnit" << advance << 0 << QList<int>{3, 3}
                                          << "> No Effect on Air Unit (dr: 8)";

    // Air drop: 2d6, -1 for each national box.
    const QStringList both{"cbAirDropAllied", "cbAirDropSoviet"};
    QTest::newRow("Paradrop FC 2 both boxes") << "bAirDrop" << both << 0 << QList<int>{1, 1}
                                              << "> Paradrop Failed (dr: 0)";
    QTest::newRow("Paradrop FClosed 7 Soviet") << "bAirDrop" << QStringList{"cbAirDropSoviet"} << 1
                                               << QList<int>{4, 3} << "> Paradrop Success (dr: 6)";
    QTest::newRow("Paradrop EClosed 9 both boxes") << "bAirDrop" << both << 3 << QList<int>{3, 6}
                                                   << "> Paradrop Success (dr: 7)";
    QTest::newRow("Paradrop EClosed 8 both boxes") << "bAirDrop" << both << 3 << QList<int>{2, 6}
                                                   << "> Paradrop Failed (dr: 6)";
    QTest::newRow("Glider FC 4") << "bAirDrop" << none << 4 << QList<int>{1, 3} << "> Glider Success (dr: 4)";
    QTest::newRow("Glider EClosed 6 Allied") << "bAirDrop" << QStringList{"cbAirDropAllied"} << 7
                                             << QList<int>{3, 3} << "> Glider Failed (dr: 5)";
}

void MiscTabTest::pressLogsSentenceAndRollsItsDice()
{
    QFETCH(QString, button);
    QFETCH(QStringList, ticks);
    QFETCH(int, airDropType);
    QFETCH(QList<int>, faces);
    QFETCH(QString, line);

    auto window = OpenOnMiscTab();
    // A line already in the log, so the press must add to it.
    Click(Find<QPushButton>(window.get(), "bBlowDump"));
    QCOMPARE(LogLines(window.get()).size(), 1);
    const int rollsBefore = TotalRolls(window.get());

    for (const QString& box : ticks)
        Tick(window.get(), box);
    PickAirDropType(window.get(), airDropType);

    window->SeedDice(SeedFor(std::vector<int>(faces.begin(), faces.end())));
    Click(Find<QPushButton>(window.get(), qPrintable(button)));

    const QStringList lines = LogLines(window.get());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.last(), line);
    QCOMPARE(TotalRolls(window.get()), rollsBefore + faces.size());
}

void MiscTabTest::showDiceUncheckedDropsTheRoll()
{
    auto window = OpenOnMiscTab();
    Tick(window.get(), QStringLiteral("cbShowDice"));
    window->SeedDice(SeedFor({1, 2, 1, 1}));
    Click(Find<QPushButton>(window.get(), "bCaptureTrucks"));
    Tick(window.get(), QStringLiteral("cbAirDropAllied"));
    Tick(window.get(), QStringLiteral("cbAirDropSoviet"));
    Click(Find<QPushButton>(window.get(), "bAirDrop"));

    QCOMPARE(LogLines(window.get()),
             QStringList({"> None of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes.",
                          "> Paradrop Failed"}));
    QCOMPARE(TotalRolls(window.get()), 3);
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

void MiscTabTest::enterDoesNothingOffAButton()
{
    QFETCH(QString, focus);
    auto window = OpenOnMiscTab();
    auto* control = Find<QWidget>(window.get(), qPrintable(focus));
    control->setFocus(Qt::TabFocusReason);
    QVERIFY(control->hasFocus());
    auto* box = qobject_cast<QCheckBox*>(control);
    const bool checked = box && box->isChecked();

    QTest::keyClick(control, Qt::Key_Return);
    QTest::keyClick(control, Qt::Key_Enter);

    QVERIFY(LogLines(window.get()).isEmpty());
    QVERIFY(Lines(Find<QPlainTextEdit>(window.get(), "tTurnResult")->toPlainText()).isEmpty());
    QCOMPARE(TotalRolls(window.get()), 0);
    if (box)
        QCOMPARE(box->isChecked(), checked);
    QCOMPARE(Find<QComboBox>(window.get(), "cbAirDropType")->currentIndex(), 0);
}

void MiscTabTest::enterOnAFocusedButtonPressesIt()
{
    auto window = OpenOnMiscTab();
    auto* button = Find<QPushButton>(window.get(), "Button5");
    button->setFocus(Qt::TabFocusReason);
    window->SeedDice(SeedFor({6, 6}));
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(LogLines(window.get()), QStringList{"> 4 Steps Lost to Attrition. (dr: 12)"});
    QCOMPARE(TotalRolls(window.get()), 2);
}

void MiscTabTest::sectionsStayClearOfEachOtherAndTheLogRow()
{
    auto window = OpenOnMiscTab();
    QWidget* page = Find<QWidget>(window.get(), "TabSheet3");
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
    const QRect logRow = geometry("cbShowDice").united(geometry("bSupplyClear"));
    const QRect log = geometry("tMiscResult");
    QCOMPARE(log, QRect(16, 296, 321, 89));
    QVERIFY(logRow.top() >= 262);

    QList<QRect> areas;
    for (const Section& s : sections) {
        const QRect header = geometry(s.header);
        const QRect body = geometry(s.body);
        QCOMPARE(header.size(), s.headerSize);
        QCOMPARE(body.size(), s.bodySize);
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
        QVERIFY2(!Find<QPushButton>(window.get(), b.name)->isDefault(), b.name);
    }
    // The capture buttons stand one below the other without gaps.
    QCOMPARE(geometry("bCaptureTrucks").top(), geometry("bCaptureDump").bottom() + 1);
    QCOMPARE(geometry("bCaptureOther").top(), geometry("bCaptureTrucks").bottom() + 1);
    // "Blow Dump" at the top right of its panel, above the air-drop list.
    QVERIFY(geometry("bBlowDump").bottom() < geometry("cbAirDropType").top());
    QCOMPARE(geometry("cbAirDropType").width(), 169);

    QCOMPARE(Find<QCheckBox>(window.get(), "cb5OOS")->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Find<QCheckBox>(window.get(), "cbSelfInflicted")->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Find<QCheckBox>(window.get(), "cbAirDropAllied")->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(Find<QCheckBox>(window.get(), "cbAirDropSoviet")->layoutDirection(), Qt::LeftToRight);
    QVERIFY(Find<QLabel>(window.get(), "Label36")->font().bold());
}

QTEST_MAIN(MiscTabTest)
#include "test_misc.moc"
