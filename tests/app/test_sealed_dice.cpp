// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Dice a remote opponent can check, in the window: sealed by a phrase from
// the page menu, the game starts again and keeps a record, which the menu
// copies; a pasted record is checked. The record a game played here makes
// is tests/replay/sealed.record, which the module, the page and the command
// line check too.
#include "TestSupport.h"

#include "tabs/RecordCheck.h"
#include "window/ProgramInfo.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace testsupport;
using talvex::app::ProgramTitle;

namespace {

const QString kPhrase = QStringLiteral("amber fox 42");

QString SharedRecord()
{
    QFile file(QStringLiteral(TALVEX_REPLAY_DIR "/sealed.record"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

// Seals the window's dice by `phrase` through the page menu.
void Seal(TfMain* window, const QString& phrase)
{
    WhenModalOpens([phrase](QWidget* modal) {
        auto* ask = qobject_cast<QInputDialog*>(modal);
        QVERIFY(ask);
        ask->setTextValue(phrase);
        ask->accept();
    });
    ChooseOnPage(window, QStringLiteral("Seal Dice with a Phrase\u2026"));
}

// A short game over five tabs, as a player plays it.
void PlayAGame(TfMain* w)
{
    ShowTab(w, QStringLiteral("Turn"));
    Click(w, "bInitiative");
    ShowTab(w, QStringLiteral("Ground"));
    TypeInto(Find<QLineEdit>(w, "tAttCF"), QStringLiteral("9"));
    Click(Find<QWidget>(w, "udAttAR")->findChildren<QToolButton*>().first()); // up
    TypeInto(Find<QLineEdit>(w, "tDefCF"), QStringLiteral("4"));
    PickWithMouse(Find<QComboBox>(w, "cbTerrain"), 1);
    Click(w, "cbOverrun");
    Click(w, "bResolveCombat");
    ShowTab(w, QStringLiteral("Barrage"));
    PickWithMouse(Find<QComboBox>(w, "cbDefType"), 2); // supply
    auto* columns = Find<QListWidget>(w, "lbColumns");
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, columns->visualItemRect(columns->item(2)).center());
    Click(w, "bResolveBarrage");
    ShowTab(w, QStringLiteral("Air"));
    TypeInto(Find<QLineEdit>(w, "tQtyHqs"), QStringLiteral("2"));
    QTest::keyClick(Find<QLineEdit>(w, "tQtyHqs"), Qt::Key_Tab); // leaves it: its check runs
    Click(w, "bFlak");
    ShowTab(w, QStringLiteral("Misc."));
    Click(w, "Button1");
}

QString CopiedRecord(TfMain* window)
{
    QApplication::clipboard()->clear();
    ChooseOnPage(window, QStringLiteral("Copy Record"));
    return QApplication::clipboard()->text();
}

// Pastes `record` into Check a Record and checks it: the verdict shown.
QString Checked(TfMain* window, const QString& record)
{
    ChooseOnPage(window, QStringLiteral("Check a Record\u2026"));
    auto* dialog = window->findChild<QDialog*>(QStringLiteral("fCheckRecord"));
    [&] { QTRY_VERIFY(dialog && dialog->isVisible()); }();
    auto* pasted = dialog->findChild<QPlainTextEdit*>(QStringLiteral("memoRecord"));
    pasted->setPlainText(record);
    Click(dialog->findChild<QPushButton*>(QStringLiteral("bCheckRecord")));
    const QString verdict = dialog->findChild<QPlainTextEdit*>(QStringLiteral("memoVerdict"))->toPlainText();
    dialog->close();
    return verdict;
}

} // namespace

class SealedDiceTest : public QObject {
    Q_OBJECT

private slots:
    // Sealing starts the game again, whatever was played: the dice from the
    // phrase, the counts at zero, every tab at its start; the title says so.
    // The game played then makes the shared record, which holds.
    void aSealedGameMakesTheSharedRecord()
    {
        auto w = OpenWindow();
        ShowTab(w.get(), QStringLiteral("Ground"));
        TypeInto(Find<QLineEdit>(w.get(), "tAttCF"), QStringLiteral("7"));
        Click(w.get(), "bResolveCombat");
        QVERIFY(DiceCounted(w.get()) > 0);

        Seal(w.get(), QStringLiteral("  ") + kPhrase);
        QCOMPARE(w->windowTitle(), ProgramTitle() + QStringLiteral(" \u2013 sealed by \u201camber fox 42\u201d"));
        QCOMPARE(DiceCounted(w.get()), 0);
        QCOMPARE(Find<QLineEdit>(w.get(), "tAttCF")->text(), QStringLiteral("1"));
        QCOMPARE(Find<QLabel>(w.get(), "tDefenderResult")->text(), QString());
        QCOMPARE(TotalRollsLine(w.get()), QStringLiteral("Total Rolls : 0"));

        PlayAGame(w.get());
        const QString record = CopiedRecord(w.get());
        QCOMPARE(record, SharedRecord());
        QVERIFY(talvex::tabs::CheckRecord(record.toStdString()).ok);
    }

    // A pasted record: it holds, or the verdict names the line that differs
    // with what the dice give and what the record says.
    void checkARecordSaysWhetherItHolds()
    {
        auto w = OpenWindow();
        const QString record = SharedRecord();
        QVERIFY2(Checked(w.get(), record).startsWith(QStringLiteral("The record holds")), qPrintable(record));

        QString changed = record;
        changed.replace(QStringLiteral("| Combat Odds: 2:1"), QStringLiteral("| Combat Odds: 3:1"));
        QVERIFY(changed != record);
        const QString verdict = Checked(w.get(), changed);
        QVERIFY2(verdict.contains(QStringLiteral("(press bResolveCombat)")), qPrintable(verdict));
        QVERIFY2(verdict.contains(QStringLiteral("The dice give:\n"))
                     && verdict.contains(QStringLiteral("| Combat Odds: 2:1"))
                     && verdict.contains(QStringLiteral("| Combat Odds: 3:1")),
                 qPrintable(verdict));
    }

    // A phrase that cannot seal: the error box says why, and nothing
    // changes; no record to copy.
    void aRefusedPhraseChangesNothing()
    {
        auto w = OpenWindow();
        QString said;
        WhenModalOpens([&said](QWidget* ask) {
            static_cast<QInputDialog*>(ask)->setTextValue(QStringLiteral("   "));
            WhenModalOpens([&said](QWidget* box) {
                said = static_cast<QMessageBox*>(box)->text();
                static_cast<QMessageBox*>(box)->accept();
            });
            static_cast<QInputDialog*>(ask)->accept();
        });
        ChooseOnPage(w.get(), QStringLiteral("Seal Dice with a Phrase\u2026"));
        QTRY_VERIFY(!said.isEmpty());
        QVERIFY2(said.contains(QStringLiteral("empty")), qPrintable(said));
        QCOMPARE(w->windowTitle(), ProgramTitle());
        QWidget* page = Find<QTabWidget>(w.get(), "Charts")->currentWidget();
        QMenu* menu = RightClick(page, EmptySpot(page));
        QVERIFY(!Entry(menu, QStringLiteral("Copy Record"))->isEnabled());
        CloseMenu(menu);
    }

    // New Phrase: a phrase that seals, on the clipboard and in its box.
    void aNewPhraseIsCopiedAndSeals()
    {
        auto w = OpenWindow();
        QString shown;
        WhenModalOpens([&shown](QWidget* box) {
            shown = static_cast<QMessageBox*>(box)->text();
            static_cast<QMessageBox*>(box)->accept();
        });
        ChooseOnPage(w.get(), QStringLiteral("New Phrase"));
        QTRY_VERIFY(!shown.isEmpty());
        const QString phrase = QApplication::clipboard()->text();
        QVERIFY2(
            QRegularExpression(QStringLiteral("^([bdfgjklmnprstvz][aeiou]){2}( ([bdfgjklmnprstvz][aeiou]){2}){3}$"))
                .match(phrase)
                .hasMatch(),
            qPrintable(phrase));
        QVERIFY(shown.startsWith(phrase));
        Seal(w.get(), phrase);
        QVERIFY(w->windowTitle().contains(phrase));
    }
};

QTEST_MAIN(SealedDiceTest)
#include "test_sealed_dice.moc"
