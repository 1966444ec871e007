// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Chances window driven like a user: F2 opens and closes it, it follows
// the tab and every input without touching the main window, and its chances
// agree with the frequencies of the real buttons over many seeded clicks.
#include "TestSupport.h"

#include "chances/ChanceList.h"
#include "chances/ChancesPlacement.h"
#include "chances/ChancesWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <climits>
#include <cmath>
#include <map>

using namespace testsupport;
using talvex::app::ChancesWindow;

namespace {

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The Chances window, once made: a window of its own.
ChancesWindow* Chances(TfMain*)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* chances = qobject_cast<ChancesWindow*>(window))
            return chances;
    }
    return nullptr;
}

// Opens the Chances window with F2 on the focused control of the main window.
ChancesWindow* PressF2(TfMain* w)
{
    EnsureActive(w);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F2);
    Settle();
    ChancesWindow* chances = Chances(w);
    if (!chances)
        qFatal("F2 opened no Chances window");
    // A platform that activated it has handed the activation back by now.
    if (!QTest::qWaitFor([w] { return w->isActiveWindow(); }, 1000))
        qWarning("the main window is not active after F2");
    return chances;
}

// The copied rows as "<outcome>" -> chance.
std::map<QString, double> RowChances(const ChancesWindow* chances)
{
    std::map<QString, double> rows;
    const QStringList lines = chances->plainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 3 && fields[1].endsWith(QLatin1Char('%'))) {
            const QStringList fraction = fields[2].split(QLatin1Char('/'));
            rows[fields[0]] = fraction[0].toDouble() / fraction[1].toDouble();
        }
    }
    return rows;
}

// Every counted outcome lies within 4.5 standard deviations of its chance,
// and every outcome counted has a chance.
void ExpectFrequencies(const std::map<QString, int>& counts, const std::map<QString, double>& chances, int trials)
{
    for (const auto& [outcome, count] : counts)
        QVERIFY2(chances.count(outcome), qPrintable(QStringLiteral("no chance for ") + outcome));
    for (const auto& [outcome, p] : chances) {
        const auto found = counts.find(outcome);
        const int count = found == counts.end() ? 0 : found->second;
        const double expected = trials * p;
        const double spread = 4.5 * std::sqrt(trials * p * (1 - p)) + 1;
        QVERIFY2(
            std::abs(count - expected) <= spread,
            qPrintable(QStringLiteral("%1: %2 of %3, expected %4").arg(outcome).arg(count).arg(trials).arg(expected)));
    }
}

// The last line of a log, without the "> " it starts with.
QString LastLogLine(const QPlainTextEdit* log)
{
    return Lines(log->toPlainText()).last().mid(2);
}

// Clicks the button `name` `trials` times with seeded dice and checks the
// frequency of each outcome `read` gives against the rows whose outcome
// starts with `prefix`.
template <typename Read>
void ExpectButtonFrequencies(TfMain* w, const ChancesWindow* chances, const char* name, const QString& prefix,
                             std::uint32_t seed, int trials, Read read)
{
    std::map<QString, double> rows;
    for (const auto& [outcome, p] : RowChances(chances)) {
        if (outcome.startsWith(prefix))
            rows[outcome] = p;
    }
    QVERIFY2(!rows.empty(), qPrintable(prefix));
    w->SeedDice(seed);
    std::map<QString, int> counts;
    auto* button = Find<QAbstractButton>(w, name);
    for (int i = 0; i < trials; ++i) {
        button->click();
        ++counts[prefix + read()];
    }
    ExpectFrequencies(counts, rows, trials);
}

QString Trim(const QString& text)
{
    QString trimmed = text;
    while (trimmed.endsWith(QLatin1Char(' ')))
        trimmed.chop(1);
    return trimmed;
}

// The copied lines after the heading, as "<section>: <outcome>" -> the rest.
QStringList CopiedRows(const ChancesWindow* chances)
{
    return chances->plainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
}

QTreeWidget* ChanceTree(const ChancesWindow* chances)
{
    return chances->findChild<QTreeWidget*>(QStringLiteral("lvChances"));
}

// The rows of the list that show a chance with a bar.
int BarRows(const ChancesWindow* chances)
{
    int rows = 0;
    for (QTreeWidgetItemIterator it(ChanceTree(chances)); *it; ++it)
        rows += (*it)->data(0, talvex::app::kKindRole).toInt() == static_cast<int>(talvex::app::ChanceItem::Outcome);
    return rows;
}

} // namespace

class TestChances : public QObject {
    Q_OBJECT

private slots:
    void f2OpensBesideFollowsTheTabAndCloses()
    {
        auto window = OpenWindowOn(QStringLiteral("Ground"));
        TfMain* w = window.get();
        QVERIFY(!Chances(w)); // made when first asked for
        QLineEdit* attCF = Find<QLineEdit>(w, "tAttCF");
        attCF->setFocus(Qt::OtherFocusReason);
        ChancesWindow* chances = PressF2(w);
        QVERIFY(chances->isVisible());
        // Beside it, on a side with room for it.
        const QRect room = w->screen()->availableGeometry();
        const QRect main = w->frameGeometry();
        const int needed = chances->frameGeometry().width() + 8;
        if (room.right() - main.right() >= needed || main.left() - room.left() >= needed)
            QVERIFY(!chances->frameGeometry().intersects(main));
        QCOMPARE(QApplication::focusWidget(), attCF); // the player types on
        QVERIFY(chances->plainText().startsWith(QStringLiteral("Ground: attacker 1 CF")));

        ShowTab(w, QStringLiteral("Air"));
        Settle();
        QVERIFY(chances->plainText().startsWith(QStringLiteral("Air: ")));
        ShowTab(w, QStringLiteral("Turn"));
        Settle();
        QVERIFY(chances->plainText().contains(QStringLiteral("Initiative: Allies win Initiative!\t50.0%\t1/2")));

        // F2 again in the main window brings it to the front; F2 or Esc in it closes it.
        PressF2(w);
        QVERIFY(chances->isVisible());
        for (const Qt::Key key : {Qt::Key_F2, Qt::Key_Escape}) {
            chances->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(chances));
            QTest::keyClick(chances, key);
            QVERIFY(!chances->isVisible());
            QCOMPARE(PressF2(w), chances);
        }
    }

    void typingPickingTickingAndSpinningUpdateItAndTouchNothing()
    {
        auto window = OpenWindowOn(QStringLiteral("Ground"));
        TfMain* w = window.get();
        ChancesWindow* chances = PressF2(w);
        const std::int64_t counted = DiceCounted(w);
        const QString stats = Find<QPlainTextEdit>(w, "memoDiceStats")->toPlainText();

        QLineEdit* attAR = Find<QLineEdit>(w, "tAttAR");
        TypeInto(attAR, QStringLiteral("6"));
        Settle();
        QVERIFY(chances->plainText().contains(QStringLiteral("AR 6; defender")));
        QCOMPARE(QApplication::focusWidget(), attAR); // still in the field, no exit check run
        QTest::keyClick(attAR, Qt::Key_Up);           // a spinner step
        Settle();
        QVERIFY(chances->plainText().contains(QStringLiteral("AR 7; defender")));
        PickWithKeys(Find<QComboBox>(w, "cbTerrain"), 2);
        Settle();
        QVERIFY(chances->plainText().contains(QStringLiteral("; Very Close; ")));
        SetChecked(Find<QCheckBox>(w, "cbOverrun"), true);
        Settle();
        QVERIFY(chances->plainText().contains(QStringLiteral("; overrun")));

        // Surprise 2d6 + 7 - 3 >= 9 with an overrun: 5 or more on two dice.
        QVERIFY(chances->plainText().contains(QStringLiteral("Surprise: Attacker surprise\t83.3%\t5/6")));
        // The row reads out its chance; the exact fraction is its description and tooltip.
        const auto rows = chances->findChild<QTreeWidget*>(QStringLiteral("lvChances"))
                              ->findItems(QStringLiteral("Attacker surprise"), Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0]->data(0, Qt::AccessibleTextRole).toString(), QStringLiteral("Attacker surprise: 83.3%"));
        QCOMPARE(rows[0]->data(2, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("5/6"));
        QCOMPARE(rows[0]->toolTip(1), QStringLiteral("5/6"));
        QCOMPARE(DiceCounted(w), counted);
        QCOMPARE(Find<QPlainTextEdit>(w, "memoDiceStats")->toPlainText(), stats);
        for (const char* result : {"tSurpriseResult", "tAttackerResult", "tDefenderResult", "tCombatDR"})
            QVERIFY(Find<QLabel>(w, result)->text().isEmpty());

        // The planes count is read as the button corrects it; the field keeps 7.
        ShowTab(w, QStringLiteral("Air"));
        QLineEdit* planes = Find<QLineEdit>(w, "tQtyPlanes");
        TypeInto(planes, QStringLiteral("7"));
        Settle();
        QVERIFY(chances->plainText().contains(QStringLiteral("Plane 4: OK\t")));
        QVERIFY(!chances->plainText().contains(QStringLiteral("Plane 5")));
        QCOMPARE(planes->text(), QStringLiteral("7"));
        QCOMPARE(QApplication::focusWidget(), planes);
        QCOMPARE(DiceCounted(w), counted);
    }

    void anUnreadableFieldShowsTheErrorBoxMessage()
    {
        auto window = OpenWindowOn(QStringLiteral("Ground"));
        TfMain* w = window.get();
        ChancesWindow* chances = PressF2(w);
        TypeInto(Find<QLineEdit>(w, "tDefCF"), QStringLiteral("1x"));
        Settle();
        ErrorBoxWatcher watcher;
        Click(Find<QPushButton>(w, "bResolveCombat"));
        QTRY_COMPARE(watcher.messages.size(), 1);
        const QStringList lines = chances->plainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.at(1), QStringLiteral("Resolve Combat: ") + watcher.messages.first());
        QCOMPARE(lines.size(), 3); // the header, the message and the end of the text
        // A zero divisor stops before the dice as well.
        TypeInto(Find<QLineEdit>(w, "tDefCF"), QStringLiteral("0"));
        Settle();
        QVERIFY(chances->plainText().contains(QStringLiteral("Resolve Combat: Floating point division by zero.")));
    }

    void ctrlCCopiesOneLinePerRow()
    {
        auto window = OpenWindowOn(QStringLiteral("Air"));
        TfMain* w = window.get();
        ChancesWindow* chances = PressF2(w);
        chances->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chances));
        QApplication::clipboard()->clear();
        QTest::keySequence(chances, QKeySequence::Copy);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied, chances->plainText());
        const QStringList lines = copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), QStringLiteral("Air: AtA 4 against 4; flak 0 pts, 1 plane"));
        const QRegularExpression row(QStringLiteral("^[^\t]+\t\\d+\\.\\d%\t\\d+/\\d+$"));
        int rows = 0;
        for (const QString& line : lines.mid(1))
            rows += row.match(line).hasMatch() ? 1 : 0;
        QCOMPARE(rows, 6 + 4 + 2 + 3); // air to air, aborts, hit, one plane
        QVERIFY(lines.contains(QStringLiteral("Air to air: Attacker Abort\t23.1%\t25/108")));
    }

    // Before an attack a player asks what happens to each side: Ground leads
    // with the losses and the results. A row names its outcome once, on the
    // screen, to a screen reader and in the copy, on every tab.
    void outcomesLeadAndEachRowNamesItsOutcomeOnce()
    {
        auto window = OpenWindowOn(QStringLiteral("Ground"));
        TfMain* w = window.get();
        ChancesWindow* chances = PressF2(w);
        const QStringList ground = CopiedRows(chances);
        QVERIFY(ground.value(0).startsWith(QStringLiteral("Losses: Defender loses at least one step\t15.0%\t")));
        QVERIFY(ground.value(1).startsWith(QStringLiteral("Losses: Attacker loses at least one step\t")));
        QVERIFY(ground.value(2).startsWith(QStringLiteral("Expected steps lost: Defender\t0.16\t")));
        QVERIFY(ground.value(4).startsWith(QStringLiteral("Result (attacker / defender): ")));

        for (const QString tab : {"Turn", "Ground", "Barrage", "Air", "Misc."}) {
            ShowTab(w, tab);
            Settle();
            for (const QString& line : CopiedRows(chances)) {
                const QString title = line.section(QStringLiteral(": "), 0, 0);
                QVERIFY2(!line.mid(title.size() + 2).startsWith(title), qPrintable(line));
            }
            for (QTreeWidgetItemIterator it(ChanceTree(chances)); *it; ++it) {
                if (const QTreeWidgetItem* section = (*it)->parent()) {
                    const QString spoken = (*it)->data(0, Qt::AccessibleTextRole).toString();
                    QVERIFY2(!spoken.startsWith(section->text(0)), qPrintable(spoken));
                }
            }
        }
        ShowTab(w, QStringLiteral("Turn"));
        Settle();
        QVERIFY(CopiedRows(chances).contains(QStringLiteral("Weather/Flight Roll: 11\t2.8%\t1/36")));
        QVERIFY(CopiedRows(chances).contains(QStringLiteral("Reinforcement Roll: 7\t16.7%\t1/6")));
    }

    // The heading names every input the button reads, for the target chosen.
    void theHeadingNamesEveryInputTheButtonReads()
    {
        auto window = OpenWindowOn(QStringLiteral("Barrage"));
        TfMain* w = window.get();
        ChancesWindow* chances = PressF2(w);
        auto heading = [chances] { return chances->plainText().section(QLatin1Char('\n'), 0, 0); };
        QCOMPARE(heading(), QStringLiteral("Barrage: Artillery at Ground Unit, 8 points; 1.1 to 3 RE's, Open, "
                                           "hedgehog None; no strategic move; spotter"));
        PickWithKeys(Find<QComboBox>(w, "cbDefType"), 2);
        Settle();
        QCOMPARE(heading(),
                 QStringLiteral("Barrage: Artillery at Supply, 13 points; 0 to 5 Points, Open; no hedgehog"));
        PickWithKeys(Find<QComboBox>(w, "cbDefType"), 3);
        Settle();
        QCOMPARE(heading(), QStringLiteral("Barrage: Artillery at Facility, 11 points; Air Base"));
    }

    // A field the button cannot read stops it whatever the dice: its message
    // stands alone for that button, with no bar and no figure; what the
    // button shows before a stop after its dice keeps its chances.
    void aStopShowsItsMessageAloneWithoutFigures()
    {
        auto window = OpenWindowOn(QStringLiteral("Barrage"));
        TfMain* w = window.get();
        ChancesWindow* chances = PressF2(w);
        TypeInto(Find<QLineEdit>(w, "tBarragePoints"), QStringLiteral("8x"));
        Settle();
        QCOMPARE(CopiedRows(chances),
                 QStringList{QStringLiteral("Resolve Barrage: '8x' is not a valid floating point value.")});
        QCOMPARE(BarRows(chances), 0);

        ShowTab(w, QStringLiteral("Air"));
        TypeInto(Find<QLineEdit>(w, "tAttAtA"), QStringLiteral("x"));
        Settle();
        const QStringList air = CopiedRows(chances);
        QCOMPARE(air.value(0), QStringLiteral("Resolve AtA: 'x' is not a valid integer value."));
        QVERIFY(air.value(1).startsWith(QStringLiteral("Aborts: 0 aborts\t"))); // flak reads no rating

        // Odds beyond every column stop the look-up after the surprise is shown.
        ShowTab(w, QStringLiteral("Ground"));
        TypeInto(Find<QLineEdit>(w, "tAttCF"), QStringLiteral("1e30"));
        Settle();
        const QStringList ground = CopiedRows(chances);
        QCOMPARE(ground.value(0), QStringLiteral("Result (attacker / defender): Invalid floating point operation."));
        QVERIFY(ground.value(1).startsWith(QStringLiteral("Surprise: Attacker surprise\t")));
        QVERIFY(!chances->plainText().contains(QStringLiteral("Losses")));
        QVERIFY(!chances->plainText().contains(QStringLiteral("Expected steps")));
    }

    // At its narrowest, every outcome, fact and table row is as tall as its
    // whole text wrapped to the room it has: nothing is cut short.
    void noOutcomeIsCutShort()
    {
        auto window = OpenWindowOn(QStringLiteral("Misc."));
        TfMain* w = window.get();
        ChancesWindow* chances = PressF2(w);
        chances->resize(chances->minimumWidth(), chances->height());
        for (const QString tab : {"Misc.", "Ground"}) {
            ShowTab(w, tab);
            Settle();
            QTreeWidget* tree = ChanceTree(chances);
            const QFontMetrics metrics(tree->font());
            int checked = 0;
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                const QString text = (*it)->text(0);
                const QRect rect = tree->visualItemRect(*it);
                const QRect needed = metrics.boundingRect(QRect(0, 0, tree->columnWidth(0) - 8, INT_MAX),
                                                          Qt::TextWordWrap, text);
                if (text.isEmpty() || (*it)->data(0, talvex::app::kCellsRole).isValid())
                    continue;
                QVERIFY2(rect.height() >= needed.height(), qPrintable(text));
                ++checked;
            }
            QVERIFY(checked > 20);
        }
    }

    // Beside the main window where a side has room, else over as little of
    // it as it must; always within the screen, its frame included.
    void placedWithinTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("besideHasRoom");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
        QTest::newRow("1366x768") << QSize(1366, 768) << true;
        QTest::newRow("1280x800") << QSize(1280, 800) << true;
        QTest::newRow("1024x768") << QSize(1024, 768) << false;
        QTest::newRow("800x600") << QSize(800, 600) << false;
    }
    void placedWithinTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, besideHasRoom);
        const QMargins frame(4, 24, 4, 4);
        const QRect room(QPoint(0, 28), QSize(screen.width(), screen.height() - 28)); // a panel on top
        const QSize mainSize(359 + 8, 467 + 28);
        const QRect main(room.center() - QPoint(mainSize.width() / 2, mainSize.height() / 2), mainSize);
        const QRect placed = talvex::app::PlaceBeside(main, QSize(440, 640), 400, frame, room);
        const QRect framed = placed.marginsAdded(frame);
        QVERIFY2(room.contains(framed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(framed.x())
                                                       .arg(framed.y())
                                                       .arg(framed.width())
                                                       .arg(framed.height())));
        QVERIFY(placed.width() >= 400 || placed.width() == room.width() - 8);
        QCOMPARE(!framed.intersects(main), besideHasRoom);
        // As tall as it asks where the screen allows, else the screen's height.
        QCOMPARE(framed.height(), std::min(640 + 28, room.height()));
    }

    // The real buttons, clicked many times with seeded dice: each outcome's
    // frequency lies within a few standard deviations of its chance.
    void chancesMatchTheFrequenciesOfTheRealButtons()
    {
        constexpr int kTrials = 1500;
        auto window = OpenWindowOn(QStringLiteral("Ground"));
        TfMain* w = window.get();
        ChancesWindow* chances = PressF2(w);
        // A surprise-heavy attack, and the defaults.
        for (const bool surpriseHeavy : {true, false}) {
            if (surpriseHeavy) {
                TypeInto(Find<QLineEdit>(w, "tAttCF"), QStringLiteral("9"));
                TypeInto(Find<QLineEdit>(w, "tDefCF"), QStringLiteral("4"));
                TypeInto(Find<QLineEdit>(w, "tAttAR"), QStringLiteral("5"));
                TypeInto(Find<QLineEdit>(w, "tDefAR"), QStringLiteral("2"));
                PickWithKeys(Find<QComboBox>(w, "cbTerrain"), 1);
            } else {
                Click(Find<QPushButton>(w, "bResetGroundCombat"));
            }
            Settle();
            const auto rows = RowChances(chances);
            std::map<QString, double> results;
            for (const auto& [outcome, p] : rows) {
                if (outcome.startsWith(QStringLiteral("Result (attacker / defender): ")))
                    results[outcome] = p;
            }
            w->SeedDice(surpriseHeavy ? 19 : 20);
            std::map<QString, int> counts;
            for (int i = 0; i < kTrials; ++i) {
                Find<QPushButton>(w, "bResolveCombat")->click();
                ++counts[QStringLiteral("Result (attacker / defender): ")
                         + Trim(Find<QLabel>(w, "tAttackerResult")->text()) + QStringLiteral(" / ")
                         + Trim(Find<QLabel>(w, "tDefenderResult")->text())];
            }
            ExpectFrequencies(counts, results, kTrials);
        }

        // Barrage: the defaults (artillery at a ground unit, 8 points).
        ShowTab(w, QStringLiteral("Barrage"));
        Settle();
        ExpectButtonFrequencies(w, chances, "bResolveBarrage", QStringLiteral("Barrage: "), 23, kTrials,
                                [w] { return Find<QLabel>(w, "tUBDefenderResult")->text(); });

        // Air to air, 6 against 3.
        ShowTab(w, QStringLiteral("Air"));
        TypeInto(Find<QLineEdit>(w, "tAttAtA"), QStringLiteral("6"));
        TypeInto(Find<QLineEdit>(w, "tDefAtA"), QStringLiteral("3"));
        Settle();
        ExpectButtonFrequencies(w, chances, "bResolveAtA", QStringLiteral("Air to air: "), 24, kTrials,
                                [w] { return Find<QLabel>(w, "tAtAResult")->text(); });

        // Flak: four planes against 3 points from two HQs and a ship.
        ShowTab(w, QStringLiteral("Air"));
        TypeInto(Find<QLineEdit>(w, "tQtyPlanes"), QStringLiteral("4"));
        TypeInto(Find<QLineEdit>(w, "tQtyHqs"), QStringLiteral("2"));
        TypeInto(Find<QLineEdit>(w, "tShipFlak"), QStringLiteral("1"));
        Settle();
        std::map<QString, double> planeFates;
        for (const auto& [outcome, p] : RowChances(chances)) {
            if (outcome.startsWith(QStringLiteral("Plane 3: ")))
                planeFates[outcome] = p;
        }
        QCOMPARE(planeFates.size(), 3u);
        w->SeedDice(21);
        std::map<QString, int> fates;
        for (int i = 0; i < kTrials; ++i) {
            Find<QPushButton>(w, "bFlak")->click();
            // The list's "3. Abort" is the plane's "Abort".
            ++fates[QStringLiteral("Plane 3: ") + Lines(Find<QListWidget>(w, "lbFlakResult")).at(2).mid(3)];
        }
        ExpectFrequencies(fates, planeFates, kTrials);

        // Misc.: attrition at AR 2 for five or more steps.
        ShowTab(w, QStringLiteral("Misc."));
        SetChecked(Find<QCheckBox>(w, "cbShowDice"), false);
        SetChecked(Find<QCheckBox>(w, "cb5OOS"), true);
        Settle();
        ExpectButtonFrequencies(w, chances, "Button3", QStringLiteral("Attrition (5+ steps), AR 2: "), 25, kTrials,
                                [w] { return LastLogLine(Find<QPlainTextEdit>(w, "tMiscResult")); });

        // Initiative, ties rolled again.
        ShowTab(w, QStringLiteral("Turn"));
        Settle();
        w->SeedDice(22);
        std::map<QString, int> winners;
        for (int i = 0; i < kTrials; ++i) {
            Find<QPushButton>(w, "bInitiative")->click();
            ++winners[QStringLiteral("Initiative: ") + LastLogLine(Find<QPlainTextEdit>(w, "tTurnResult"))];
        }
        std::map<QString, double> initiative;
        for (const auto& [outcome, p] : RowChances(chances)) {
            if (outcome.startsWith(QStringLiteral("Initiative: ")) && outcome.endsWith(QLatin1Char('!')))
                initiative[outcome] = p;
        }
        ExpectFrequencies(winners, initiative, kTrials);
    }
};

QTEST_MAIN(TestChances)
#include "test_chances.moc"
