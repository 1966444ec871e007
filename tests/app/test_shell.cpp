// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The window as a whole: start-up, the Turn tab, the logs, the Stats tab and
// the keyboard rules, driven like a user with known dice.
#include "TestSupport.h"

#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace testsupport;

// Drives a freshly opened window through clicks and key presses and reads the outcome back from
// its widgets: log text, counted dice, current tab and focus. A test that checks totals or log
// lines fixes the dice first, by seed or by a scripted list, so each expected line can be worked
// out by hand. The helpers look controls up by objectName at each call, which works only once the
// page holding the control has been shown. Tests share no state: the window and the default locale
// are set anew before each one.
class ShellTest : public QObject {
    Q_OBJECT

private:
    // Owned by the fixture and replaced for each test, so a widget pointer taken from it must not
    // be kept past the end of that test.
    std::unique_ptr<TfMain> w;
    QTabWidget* tabs() { return Find<QTabWidget>(w.get(), "Charts"); }
    QPlainTextEdit* turnLog() { return Find<QPlainTextEdit>(w.get(), "tTurnResult"); }
    QPlainTextEdit* miscLog() { return Find<QPlainTextEdit>(w.get(), "tMiscResult"); }
    // With dice counted this gives seven lines, the faces 1 to 6 in order and then the total, so
    // index 2 is face 3. Before the first roll it gives the total line alone.
    QStringList stats() { return Lines(Find<QPlainTextEdit>(w.get(), "memoDiceStats")->toPlainText()); }
    QString totalLine() { return TotalRollsLine(w.get()); }

private slots:
    // Qt Test runs this before each test and again for each data row, so no row starts with dice,
    // logs or ticks left by the one before.
    void init()
    {
        // The default locale belongs to the whole process, so the test that sets German would
        // change the number format of later tests without this. It comes before the window is
        // opened, so that start-up already sees it.
        QLocale::setDefault(QLocale::c());
        w = OpenWindow();
    }
    // Runs after a failed test too, so a window left in an odd state never meets the next one.
    void cleanup() { w.reset(); }

    void startsOnTheTurnTabWithEverythingEmpty()
    {
        QCOMPARE(w->objectName(), QString("fMain"));
        QCOMPARE(w->windowTitle(), QString("Talvex Aide v1.30"));
        QCOMPARE(Find<QLabel>(w.get(), "Label26")->text(), QString("Talvex V.3.0 Combat Aide"));
        QStringList captions, sheets;
        for (int i = 0; i < tabs()->count(); ++i) {
            captions << tabs()->tabText(i);
            sheets << tabs()->widget(i)->objectName();
        }
        QCOMPARE(captions, (QStringList{"Turn", "Ground", "Barrage", "Air", "Misc.", "Stats"}));
        // The sheet numbers do not follow the tab order: the first tab, Turn, is TabSheet6, while
        // TabSheet1 is Ground. Look a page up by name or by position, never by deriving one from
        // the other.
        QCOMPARE(sheets, (QStringList{"TabSheet6", "TabSheet1", "TabSheet2", "TabSheet4", "TabSheet3", "TabSheet5"}));
        QCOMPARE(tabs()->currentIndex(), 0);
        // The cast gives both sides of QCOMPARE the same pointer type.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabs()->tabBar()));
        QCOMPARE(stats(), QStringList{"Total Rolls : 0"});
        QVERIFY(turnLog()->toPlainText().isEmpty());
        QVERIFY(Find<QCheckBox>(w.get(), "cbTurnShowDice")->isChecked());
        // The Misc. page makes its log and check box when it is first shown, so this has to come
        // before they are looked up.
        ShowTab(w.get(), "Misc.");
        QVERIFY(miscLog()->toPlainText().isEmpty());
        QVERIFY(Find<QCheckBox>(w.get(), "cbShowDice")->isChecked());
    }

    void windowIsFixedAndCannotBeMaximised()
    {
        QCOMPARE(w->size(), QSize(359, 467));
        // Equal minimum and maximum sizes are what keep the window from being resized; the size
        // check above alone would also pass for a resizable one.
        QCOMPARE(w->minimumSize(), QSize(359, 467));
        QCOMPARE(w->maximumSize(), QSize(359, 467));
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // The icon comes drawn at each size the desktop shows it, none scaled.
        QList<QSize> iconSizes = w->windowIcon().availableSizes();
        // Sorted by width first, so the comparison does not depend on the order in which the icon
        // lists its sizes.
        std::sort(iconSizes.begin(), iconSizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(iconSizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
        // The distance tested is the horizontal and vertical offsets added together, so the four
        // pixels are shared between both directions.
        const QPoint offCentre = w->geometry().center() - w->screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 4, "the window opens centred on its screen"); // QRect rounding
    }

    void diceFromAKnownStateAreCountedOnTheStatsTab()
    {
        w->SeedDice(0); // dice 1, 1, 6, 2, 2
        // Takes the first two dice and adds them: 1 + 1 = 2. The weather roll then takes 6 and 2
        // and reads them as digits, 62, so swapping the clicks would change both lines.
        Click(w.get(), "bReinforcements");
        Click(w.get(), "bRoll11to66");
        QCOMPARE(Lines(turnLog()->toPlainText()),
                 (QStringList{"> Reinforcement Roll: 2 (dr: 2)", "> Weather/Flight Roll: 62 (dr: 62)"}));
        // Four dice were used, 1, 1, 6 and 2: face 1 has two of four, 50.0%, and faces 2 and 6
        // have one each, 25.0%. Faces not rolled are still listed.
        QCOMPARE(stats(), (QStringList{"1 : 2 : 50.0%", "2 : 1 : 25.0%", "3 : 0 : 0.0%", "4 : 0 : 0.0%", "5 : 0 : 0.0%",
                                       "6 : 1 : 25.0%", "Total Rolls : 4"}));
    }

    // A ground combat rolls three times; the counts' text is rebuilt once, and
    // is current as soon as the click returns. A roll outside any action
    // shows when the tab is shown.
    void statsTextIsRebuiltOncePerActionAndCurrentAfterIt()
    {
        auto* memo = Find<QPlainTextEdit>(w.get(), "memoDiceStats");
        ShowTab(w.get(), "Ground");
        w->SeedDice(0);
        // Attached after the tab change and the seeding, so the count holds only what the click
        // and the later steps cause.
        QSignalSpy rebuilt(memo, &QPlainTextEdit::textChanged);
        Click(w.get(), "bResolveCombat");
        QVERIFY(DiceCounted(w.get()) >= 3);
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(totalLine(), QString("Total Rolls : %1").arg(DiceCounted(w.get())));
        QCOMPARE(memo->textCursor().position(), 0); // a screen reader's caret stays on the first line

        // Rolls on the dice directly, with no button's action around it to bring the text up to
        // date.
        w->dice().roll(2);
        ShowTab(w.get(), "Stats");
        QCOMPARE(totalLine(), QString("Total Rolls : %1").arg(DiceCounted(w.get())));
        // One more rebuild in all for the direct roll and the showing of the tab together.
        QCOMPARE(rebuilt.count(), 2);
    }

    void sharesUseTheRegionalDecimalSeparator()
    {
        // Set after the window is open, so the separator has to be looked up when the shares are
        // written, not once at start-up.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ScriptDice(w.get(), {3, 5});
        Click(w.get(), "bReinforcements");
        // Two dice, 3 and 5, give each of those faces one of two, or 50 percent, written with a
        // comma.
        QCOMPARE(stats().at(2), QString("3 : 1 : 50,0%"));
    }

    // clang-format off
    void initiativeRerollsTiesAndCountsEveryDie_data()
    {
        QTest::addColumn<bool>("showDice");
        QTest::addColumn<QStringList>("lines");
        // The tied first round leaves no line of its own, even with the dice shown; only the
        // deciding round, 12 against 3, is logged.
        QTest::newRow("shown") << true
                               << QStringList{"> Allies (dr: 12)", "> Axis (dr: 3)", "> Allies win Initiative!"};
        QTest::newRow("hidden") << false << QStringList{"> Allies win Initiative!"};
    }
    // clang-format on
    void initiativeRerollsTiesAndCountsEveryDie()
    {
        QFETCH(bool, showDice);
        QFETCH(QStringList, lines);
        // The box starts ticked, so one click hides the dice.
        if (!showDice)
            Click(w.get(), "cbTurnShowDice");
        // Each round takes two dice for the Allies, then two for the Axis: 3 + 4 against 5 + 2
        // ties, and 6 + 6 against 1 + 2 decides. The tied dice count as well, hence the total of
        // 8.
        ScriptDice(w.get(), {3, 4, 5, 2, 6, 6, 1, 2}); // 7 against 7, then 12 against 3
        Click(w.get(), "bInitiative");
        QCOMPARE(Lines(turnLog()->toPlainText()), lines);
        QCOMPARE(totalLine(), QString("Total Rolls : 8"));
    }

    void axisWinsWithTheHigherSum()
    {
        // Allies 1 + 1 = 2, Axis 1 + 2 = 3: the smallest possible lead is enough.
        ScriptDice(w.get(), {1, 1, 1, 2});
        Click(w.get(), "bInitiative");
        QCOMPARE(Lines(turnLog()->toPlainText()).last(), QString("> Axis win Initiative!"));
    }

    void weatherAndReinforcementLinesWithoutDice()
    {
        Click(w.get(), "cbTurnShowDice");
        // The weather roll reads 3 and 5 as 35, and the reinforcement roll adds 4 and 4 to 8. With
        // the box unticked, the bracketed dice are left off both lines.
        ScriptDice(w.get(), {3, 5, 4, 4});
        Click(w.get(), "bRoll11to66");
        Click(w.get(), "bReinforcements");
        QCOMPARE(Lines(turnLog()->toPlainText()),
                 (QStringList{"> Weather/Flight Roll: 35", "> Reinforcement Roll: 8"}));
    }

    void newestLineIsHighlightedAndClearTouchesOneLog()
    {
        ShowEveryTab(w.get()); // the Misc. log is there to compare
        ScriptDice(w.get(), {3, 5, 4, 4, 2, 2});
        Click(w.get(), "bRoll11to66");
        Click(w.get(), "bReinforcements");
        QTextCursor cursor = turnLog()->textCursor();
        // The highlight is a text selection that takes in the line's own break, which QTextCursor
        // returns as a paragraph separator rather than a newline.
        QCOMPARE(cursor.selectedText(), QString("> Reinforcement Roll: 8 (dr: 8)") + QChar(QChar::ParagraphSeparator));
        // The document's character count includes its closing block end, so one less is the last
        // place a cursor can stand: the empty line after the newest entry.
        QCOMPARE(cursor.position(), turnLog()->document()->characterCount() - 1);
        QVERIFY(turnLog()->toPlainText().endsWith('\n'));

        const QStringList statsBefore = stats();
        const QString miscBefore = miscLog()->toPlainText();
        Click(w.get(), "bTurnClearResults");
        QVERIFY(turnLog()->toPlainText().isEmpty());
        QCOMPARE(stats(), statsBefore);
        QCOMPARE(miscLog()->toPlainText(), miscBefore);

        Click(w.get(), "bReinforcements");
        // The two dice left in the script, 2 and 2, make 4. The whole text is compared, so a blank
        // line left at the top by the clearing would fail here.
        QCOMPARE(turnLog()->toPlainText(), QString("> Reinforcement Roll: 4 (dr: 4)\n"));
        QCOMPARE(turnLog()->textCursor().selectedText(),
                 QString("> Reinforcement Roll: 4 (dr: 4)") + QChar(QChar::ParagraphSeparator));
    }

    void logFollowsTheNewestLine()
    {
        for (int i = 0; i < 40; ++i)
            Click(w.get(), "bReinforcements");
        QScrollBar* bar = turnLog()->verticalScrollBar();
        // Without this the next check could pass for nothing: in a log that still fits, value and
        // maximum are both 0.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(Lines(turnLog()->toPlainText()).size(), 40);
    }

    void logsAreReadOnlyAndSkippedByTab()
    {
        QVERIFY(turnLog()->isReadOnly());
        // A mouse click can still focus the log, for instance to select text, while the Tab key
        // passes it by.
        QCOMPARE(turnLog()->focusPolicy(), Qt::ClickFocus);
        QVERIFY(!Find<QPlainTextEdit>(w.get(), "memoDiceStats")->isEnabled());
        // From "Clear" the Tab key goes to the first roll button, past the log.
        auto* clear = Find<QPushButton>(w.get(), "bTurnClearResults");
        clear->setFocus(Qt::TabFocusReason);
        QTest::keyClick(clear, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("bInitiative"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("bRoll11to66"));
    }

    // clang-format off
    void enterRollsInitiativeFromTheTabStripAndCheckBox_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("tab strip") << QString();
        QTest::newRow("Show Dice") << QString("cbTurnShowDice");
    }
    // clang-format on
    void enterRollsInitiativeFromTheTabStripAndCheckBox()
    {
        QFETCH(QString, focus);
        QWidget* target = focus.isEmpty() ? static_cast<QWidget*>(tabs()->tabBar())
                                          : Find<QWidget>(w.get(), qPrintable(focus));
        target->setFocus(Qt::TabFocusReason);
        // Allies 12 against Axis 2 settles it in one round, so a total of 4 shows that Enter
        // rolled exactly once.
        ScriptDice(w.get(), {6, 6, 1, 1});
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(Lines(turnLog()->toPlainText()).last(), QString("> Allies win Initiative!"));
        QCOMPARE(totalLine(), QString("Total Rolls : 4"));
        QVERIFY(Find<QCheckBox>(w.get(), "cbTurnShowDice")->isChecked()); // Enter did not toggle it
    }

    void enterOnAFocusedButtonClicksThatButton()
    {
        auto* weather = Find<QPushButton>(w.get(), "bRoll11to66");
        weather->setFocus(Qt::TabFocusReason);
        ScriptDice(w.get(), {2, 3});
        // Key_Enter is the keypad key, where the other tests send Key_Return. The single log line
        // shows that the focused button took it and Initiative did not roll as well.
        QTest::keyClick(weather, Qt::Key_Enter);
        QCOMPARE(Lines(turnLog()->toPlainText()), QStringList{"> Weather/Flight Roll: 23 (dr: 23)"});
    }

    void enterDoesNothingInTheLogOrOnTabsWithoutDefaultButton()
    {
        // The Turn tab does have a default button, so this shows that a focused log keeps Enter
        // from reaching it.
        turnLog()->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(turnLog(), Qt::Key_Return);
        QCOMPARE(totalLine(), QString("Total Rolls : 0"));
        ShowTab(w.get(), "Stats");
        QTest::keyClick(tabs()->tabBar(), Qt::Key_Return);
        QCOMPARE(totalLine(), QString("Total Rolls : 0"));
        QVERIFY(turnLog()->toPlainText().isEmpty());
    }

    // clang-format off
    void aTabFirstReachedWithCtrlTabTakesFocusAndEnter_data()
    {
        // Both the number of Ctrl+Tab presses and the index of the tab they reach, as the walk
        // starts at index 0.
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("diceOnEnter");
        QTest::newRow("Ground: Resolve Combat") << 1 << QString("tAttCF") << 5;
        QTest::newRow("Barrage: Resolve Barrage") << 2 << QString("cbAttType") << 3;
        QTest::newRow("Air: no default button") << 3 << QString("tAttAtA") << 0;
        QTest::newRow("Misc.: the focused button") << 4 << QString("bCaptureDump") << 1;
    }
    // clang-format on
    // After play on the Turn tab, Ctrl+Tab from the focused Initiative button
    // moves the focus into the tab it shows, where Enter clicks the focused
    // button, or else that tab's default button, or does nothing.
    void aTabFirstReachedWithCtrlTabTakesFocusAndEnter()
    {
        QFETCH(int, steps);
        QFETCH(QString, focused);
        QFETCH(int, diceOnEnter);
        auto* initiative = Find<QPushButton>(w.get(), "bInitiative");
        ScriptDice(w.get(), {6, 6, 1, 1});
        Click(initiative);
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs()->currentIndex(), steps);
        QCOMPARE(tabs()->currentWidget()->geometry(), tabs()->widget(0)->geometry()); // fills the tab's area
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        // The Initiative click has already counted four dice, so only the difference belongs to
        // Enter.
        const auto before = DiceCounted(w.get());
        // Ten dice are more than the five that the longest row uses, and fixing them keeps the
        // number rolled from depending on chance.
        ScriptDice(w.get(), {3, 4, 1, 3, 4, 3, 4, 1, 3, 4});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(DiceCounted(w.get()) - before, diceOnEnter);
    }

    void ctrlTabCyclesTheTabsWithWrapAround()
    {
        QWidget* bar = tabs()->tabBar();
        QTest::keyClick(bar, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs()->currentIndex(), 1);
        tabs()->setCurrentIndex(0);
        // Qt reports Tab with Shift held as Key_Backtab, so the backward step is sent that way.
        // From index 0 it wraps to 5, and the forward step after it wraps back to 0.
        QTest::keyClick(bar, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs()->currentIndex(), 5);
        QTest::keyClick(bar, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs()->currentIndex(), 0);
    }

    // A focused drop-down keeps Ctrl+Tab from the tab widget; the window's
    // shortcuts still cycle the tabs, and the focus follows into the new tab.
    void ctrlTabLeavesATabWhoseDropDownHasTheFocus()
    {
        // Ground has to be shown before its drop-down is looked up, as the page makes its controls
        // then.
        tabs()->setCurrentIndex(1);
        auto* terrain = Find<QComboBox>(w.get(), "cbTerrain");
        terrain->setFocus();
        QTest::keyClick(terrain, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs()->currentIndex(), 2);
        tabs()->setCurrentIndex(1);
        // The focus followed the first Ctrl+Tab into the Barrage tab, so it is put back on the
        // drop-down before the backward step.
        terrain->setFocus();
        QTest::keyClick(terrain, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs()->currentIndex(), 0);
        QCOMPARE(terrain->currentIndex(), 0); // the pick is left as it was
    }
};

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
