// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// What a desktop player reaches for besides the rules: F1 and the Keys and
// About window, the pages' context menu, and copying results, driven with
// the mouse and keys on the real window and known dice.
#include "TestSupport.h"

#include "window/ProgramInfo.h"

#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

using namespace talvex::app;
using namespace testsupport;

namespace {

// Everything in the main window a stray side effect could change.
QString WindowState(TfMain* window)
{
    QStringList state;
    state << QString::number(Find<QTabWidget>(window, "Charts")->currentIndex())
          << QString::number(DiceCounted(window));
    if (const QWidget* focus = window->focusWidget())
        state << focus->objectName();
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window)
            continue; // the Keys and About window is a child too
        QString text;
        if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            text = edit->text();
        else if (const auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
            text = memo->toPlainText();
        else
            continue;
        state << control->objectName() + QLatin1Char('=') + text;
    }
    return state.join(QLatin1Char('\n'));
}

// A right click as the desktop sends it: press and release of the right
// button on the window, at `widget`'s point `at`, which opens a context menu.
QDialog* KeysAndAbout(TfMain* window)
{
    return window->findChild<QDialog*>(QStringLiteral("fKeysAndAbout"));
}

QString ShownText(const QWidget* window)
{
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

} // namespace

// The entries of every page's menu, in order.
const QStringList kPageEntries{
    "Copy Results",         "Copy Record",        "Seal Dice with a Phrase\u2026", "New Phrase",
    "Check a Record\u2026", "Chances\u2026 (F2)", "Keys and About\u2026 (F1)"};

class KeysAndCopyTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::clipboard()->setText(QStringLiteral("before")); }

    // F1 from an edit in the middle of typing: the window opens with the keys
    // and the version, Esc closes it, and the main window is as it was.
    void f1ShowsTheKeysAndVersionAndChangesNothing()
    {
        auto w = OpenWindowOn(QStringLiteral("Ground"));
        auto* factor = Find<QLineEdit>(w.get(), "tAttCF");
        TypeInto(factor, QStringLiteral("12"));
        QCOMPARE(KeysAndAbout(w.get()), nullptr); // made only when asked for
        const QString before = WindowState(w.get());

        QTest::keyClick(factor, Qt::Key_F1);
        QDialog* about = KeysAndAbout(w.get());
        QVERIFY(about);
        QTRY_VERIFY(about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("Keys and About"));
        const QString text = ShownText(about);
        const QStringList lines = text.split(QLatin1Char('\n'));
        // The version as the main window's title shows it, then in full.
        const QString titleVersion = w->windowTitle().section(QStringLiteral(" v"), -1);
        QVERIFY2(lines.contains(QStringLiteral("Version %1 (%2)").arg(titleVersion, ProgramVersion())),
                 qPrintable(text));
        QVERIFY2(lines.contains(QStringLiteral("Licence: MIT")), qPrintable(text));
        for (const QString& part : {QString::fromLatin1(kProgramDescription), QStringLiteral("Enter"),
                                    QStringLiteral("Ctrl+Tab / Ctrl+Shift+Tab"), QStringLiteral("F1"),
                                    QStringLiteral("F2"), QStringLiteral("Ctrl+Q"), QStringLiteral("Esc")})
            QVERIFY2(text.contains(part), qPrintable(part));
        QCOMPARE(WindowState(w.get()), before);

        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(about));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!about->isVisible());
        EnsureActive(w.get());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(factor));
        QCOMPARE(WindowState(w.get()), before);

        // Asked for again, the same window shows.
        QTest::keyClick(factor, Qt::Key_F1);
        QTRY_VERIFY(about->isVisible());
        QCOMPARE(w->findChildren<QDialog*>().size(), 1);
    }

    // The licence is in the window itself, as an installed program has no
    // LICENSE file beside it: whole, in a text area a few lines high that
    // Tab reaches and the keys select and copy from; Enter there still
    // closes the window.
    void theLicenceIsShownInFull()
    {
        auto w = OpenWindow();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QDialog* about = KeysAndAbout(w.get());
        QVERIFY(about);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(about));
        QVERIFY(!ShownText(about).contains(QStringLiteral("LICENSE")));
        auto* licence = Find<QPlainTextEdit>(about, "memoLicence");
        QCOMPARE(licence->accessibleName(), QStringLiteral("Licence"));
        QVERIFY(licence->isReadOnly());
        const QString text = licence->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("MIT License\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Permission is hereby granted")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("OTHER DEALINGS IN THE SOFTWARE.")), qPrintable(text));
        QVERIFY(licence->verticalScrollBar()->maximum() > 0); // the rest scrolls

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(licence));
        QTest::keyClick(licence, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(licence, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), text);
        QTest::keyClick(licence, Qt::Key_Return);
        QTRY_VERIFY(!about->isVisible());
    }

    // Every page has the shared menu, opened by a right click beside the
    // controls, and its Keys and About entry opens the same window as F1.
    void everyPageHasTheMenu()
    {
        auto w = OpenWindow();
        auto* tabs = Find<QTabWidget>(w.get(), "Charts");
        for (int i = 0; i < tabs->count(); ++i) {
            ShowTab(w.get(), tabs->tabText(i));
            QWidget* page = tabs->widget(i);
            QMenu* menu = RightClick(page, EmptySpot(page));
            QVERIFY(menu);
            QCOMPARE(Entries(menu), kPageEntries);
            // Nothing to copy yet, but the flak total and the counts; no
            // record before the dice are sealed.
            const bool showsResults = tabs->tabText(i) == "Air" || tabs->tabText(i) == "Stats";
            QCOMPARE(Entry(menu, QStringLiteral("Copy Results"))->isEnabled(), showsResults);
            QVERIFY(!Entry(menu, QStringLiteral("Copy Record"))->isEnabled());
            CloseMenu(menu);
        }
        QMenu* menu = RightClick(tabs->currentWidget(), EmptySpot(tabs->currentWidget()));
        QVERIFY(menu);
        Choose(menu, QStringLiteral("Keys and About\u2026 (F1)"));
        QTRY_VERIFY(KeysAndAbout(w.get()) && KeysAndAbout(w.get())->isVisible());
    }

    // Copy Results after one action with known dice: fields with their
    // captions in the page's order, a result list under its caption, a log
    // as it reads.
    void copyResultsCopiesThePage_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("copied");

        QTest::newRow("Ground") << "Ground" << QList<int>{5, 5, 2, 2, 3} << QStringList{"bResolveCombat"}
                                << "Ground: attacker 1 CF, AR 3; defender 1 CF, AR 3, hedgehog 0; Open; no overrun\n"
                                   "Surprise: Up 2 Columns\n"
                                   "Attacker: Lose 1\n"
                                   "Defender: Option 1\n"
                                   "Surprise DR (Original/Modified): 10/10\n"
                                   "Combat Odds: 1:1\n"
                                   "Column (Original/Final): 5/7\n"
                                   "Combat DR (Original/Modified): 5/5";
        QTest::newRow("Barrage") << "Barrage" << QList<int>{4, 4, 1} << QStringList{"bResolveBarrage"}
                                 << "Barrage: Artillery at Ground Unit, 8 points; 1.1 to 3 RE's, Open, hedgehog None; "
                                    "no strategic move; spotter\n"
                                    "Barrage Result: DG\n"
                                    "Column (Original/Final): 8/8\n"
                                    "Barrage DR / Kicker: 8/1";
        QTest::newRow("Air, both sections")
            << "Air" << QList<int>{4, 4, 6, 2, 3, 1} << QStringList{"bResolveAtA", "bFlak"}
            << "Air: AtA 4 against 4; flak 0 pts, 1 plane\n"
               "Air to Air Dice: AtA DR: 8 / Hit dr: 6\n"
               "Air to Air Result: Attacker & Defender Hit & Abort\n"
               "Flak Points: 0 pts\n"
               "Planes (Top to Bottom):\n"
               "1. OK\n"
               "Flak Dice: Flak DR: 5 / Hit dr : 1";
        QTest::newRow("Misc. log") << "Misc." << QList<int>{3, 4} << QStringList{"Button3"}
                                   << "Misc.: no 5+ steps; no Advance / Self; Paradrop, Friendly Clear, no Allied, "
                                      "no Soviet\n> 2 Steps Lost to Attrition. (dr: 7)";
        QTest::newRow("Turn log") << "Turn" << QList<int>{3, 4, 5, 1} << QStringList{"bInitiative"}
                                  << "Turn\n> Allies (dr: 7)\n> Axis (dr: 6)\n> Allies win Initiative!";
    }
    void copyResultsCopiesThePage()
    {
        QFETCH(QString, tab);
        QFETCH(QList<int>, dice);
        QFETCH(QStringList, buttons);
        QFETCH(QString, copied);
        auto w = OpenWindowOn(tab);
        ScriptDice(w.get(), std::vector<int>(dice.begin(), dice.end()));
        for (const QString& button : buttons)
            Click(Find<QWidget>(w.get(), qPrintable(button)));

        QWidget* page = Find<QTabWidget>(w.get(), "Charts")->currentWidget();
        QMenu* menu = RightClick(page, EmptySpot(page));
        QVERIFY(menu);
        Choose(menu, QStringLiteral("Copy Results"));
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    // A right click inside a log offers its own Copy and Select All, then the
    // page's entries: Copy Results copies the log under its inputs.
    void aLogsMenuEndsWithThePageEntries()
    {
        auto w = OpenWindowOn(QStringLiteral("Misc."));
        ScriptDice(w.get(), {3, 4});
        Click(w.get(), "Button3");
        auto* log = Find<QPlainTextEdit>(w.get(), "tMiscResult");
        QMenu* menu = RightClick(log->viewport(), log->viewport()->rect().center());
        QVERIFY(menu);
        const QStringList entries = Entries(menu);
        QVERIFY2(entries.first().startsWith(QStringLiteral("&Copy")), qPrintable(entries.join(", ")));
        QCOMPARE(entries.mid(entries.size() - kPageEntries.size()), kPageEntries);
        Choose(menu, QStringLiteral("Copy Results"));
        QCOMPARE(
            QApplication::clipboard()->text(),
            QStringLiteral("Misc.: no 5+ steps; no Advance / Self; Paradrop, Friendly Clear, no Allied, no Soviet\n"
                           "> 2 Steps Lost to Attrition. (dr: 7)"));
    }

    // A right click on a result offers Copy for its text, and the focus stays
    // in the edit the player left it in; an empty result has nothing to copy.
    void aResultCopiesItsTextWithoutTakingTheFocus()
    {
        auto w = OpenWindowOn(QStringLiteral("Ground"));
        auto* factor = Find<QLineEdit>(w.get(), "tDefCF");
        auto* defender = Find<QLabel>(w.get(), "tDefenderResult");
        TypeInto(factor, QStringLiteral("1"));

        QMenu* menu = RightClick(defender, defender->rect().center());
        QVERIFY(menu);
        QCOMPARE(Entries(menu), QStringList{"Copy"});
        QVERIFY(!Entry(menu, QStringLiteral("Copy"))->isEnabled());
        CloseMenu(menu);

        ScriptDice(w.get(), {5, 5, 2, 2, 3});
        QTest::keyClick(factor, Qt::Key_Return); // resolves, the focus staying in the edit
        const QString before = WindowState(w.get());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(factor));

        menu = RightClick(defender, defender->rect().center());
        QVERIFY(menu);
        Choose(menu, QStringLiteral("Copy"));
        // Under its caption, as in a copy of the page; shown as "Option 1 ".
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Defender: Option 1"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(factor));
        QCOMPARE(WindowState(w.get()), before);
    }
};

QTEST_MAIN(KeysAndCopyTest)
#include "test_keys_and_copy.moc"
