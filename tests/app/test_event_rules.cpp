// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The action guard and the control events on a small window of their own: the
// error box, check boxes and edits set from code, picks, exit before click,
// select-on-click and spinners.
#include "controls/ControlEvents.h"
#include "controls/RunThenShow.h"
#include "controls/UpDown.h"

#include "TestSupport.h"
#include "core/errors/ActionError.h"
#include "core/errors/InternalError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <QToolButton>

#include <array>
#include <new>
#include <string>

using namespace talvex::app;
using namespace testsupport;

namespace {

struct Harness {
    QWidget window;
    QTabWidget* tabs = new QTabWidget(&window);
    QWidget* page = new QWidget;
    QLineEdit* edit = new QLineEdit(page);
    QLineEdit* other = new QLineEdit(page);
    QCheckBox* box = new QCheckBox(QStringLiteral("Box"), page);
    QComboBox* list = new QComboBox(page);
    QPushButton* button = new QPushButton(QStringLiteral("Go"), page);
    UpDown* spinner = new UpDown(page);
    QListWidget* lines = new QListWidget(page);
    ActionGuard guard{&window};
    ControlEvents rules{guard};
    QStringList events;

    Harness()
    {
        tabs->addTab(page, QStringLiteral("One"));
        tabs->setGeometry(0, 0, 300, 200);
        edit->setGeometry(10, 10, 100, 20);
        other->setGeometry(10, 40, 100, 20);
        box->setGeometry(10, 70, 100, 20);
        list->setGeometry(10, 100, 100, 20);
        button->setGeometry(150, 10, 80, 25);
        spinner->setGeometry(112, 10, 15, 21);
        lines->setGeometry(150, 50, 100, 120);
        for (int i = 1; i <= 6; ++i)
            lines->addItem(QString::number(i));
        list->addItems({QStringLiteral("a"), QStringLiteral("b")});
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

} // namespace

class ControlEventsTest : public QObject {
    Q_OBJECT

private slots:
    // A page is shown once after its action, however the action ended, and
    // an error while showing it reaches the error box like any other: it
    // must not end the program.
    void actionThenShowEndsInTheErrorBoxWhateverFails()
    {
        QWidget parent;
        ErrorBoxWatcher watcher;
        int shown = 0;
        RunGuarded(&parent, [&] { RunThenShow([] {}, [&] { ++shown; }); });
        RunGuarded(&parent, [&] { RunThenShow([] { throw talvex::ActionError("Stopped"); }, [&] { ++shown; }); });
        RunGuarded(&parent, [&] {
            RunThenShow([] {},
                        [&] {
                            ++shown;
                            throw talvex::InternalError("cannot show");
                        });
        });
        QCOMPARE(shown, 3);
        QCOMPARE(watcher.messages, (QStringList{"Stopped.", "Internal error: cannot show."}));
    }

    void errorBoxHasTitleStopIconAndOneFullStop()
    {
        QWidget parent;
        ErrorBoxWatcher watcher;
        RunGuarded(&parent, [] { throw talvex::ActionError("'12a' is not a valid integer value"); });
        RunGuarded(&parent, [] { throw talvex::ActionError("Ends already."); });
        QCOMPARE(watcher.messages, (QStringList{"'12a' is not a valid integer value.", "Ends already."}));
        QCOMPARE(watcher.titles, (QStringList{"Talvex Aide", "Talvex Aide"}));
        QVERIFY(watcher.allCritical);
    }

    // Only messages of ours reach the box, whole and readable: a NUL inside
    // an ActionError shows by its name, our internal error is marked as
    // such, and a library's own text never shows.
    // clang-format off
    void errorBoxShowsOnlyOurMessages_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("shown");

        // A string literal keeps its NUL; GCC 12 misreads the bounds of the
        // same string built from pieces around one (-Warray-bounds).
        using namespace std::string_literals;
        const std::string nulInside = "'12\0x' is not a valid integer value"s;
        QTest::newRow("ActionError with a NUL")
            << Action([=] { throw talvex::ActionError(nulInside); })
            << QStringLiteral("'12<NUL>x' is not a valid integer value.");
        QTest::newRow("InternalError")
            << Action([] { throw talvex::InternalError("CombatResultAt: row 16 is outside 1..15"); })
            << QStringLiteral("Internal error: CombatResultAt: row 16 is outside 1..15.");
        const QString unexpected = QString::fromLatin1(kUnexpectedError) + QLatin1Char('.');
        QTest::newRow("std::out_of_range")
            << Action([] { std::array<int, 2>{}.at(5); }) << unexpected;
        QTest::newRow("std::bad_alloc") << Action([] { throw std::bad_alloc(); }) << unexpected;
        QTest::newRow("not an exception") << Action([] { throw 42; }) << unexpected;
    }
    // clang-format on

    void errorBoxShowsOnlyOurMessages()
    {
        QFETCH(Action, action);
        QFETCH(QString, shown);
        QWidget parent;
        ErrorBoxWatcher watcher;
        RunGuarded(&parent, action);
        QCOMPARE(watcher.messages, QStringList{shown});
    }

    void checkBoxSetFromCodeRunsItsClickActionInline()
    {
        Harness h;
        h.rules.onClick(h.box, [&] {
            h.events << "click";
            throw talvex::ActionError("stop");
        });
        bool callerStopped = true;
        try {
            h.rules.setChecked(h.box, true);
            callerStopped = false;
        } catch (const talvex::ActionError&) {
        }
        QVERIFY(callerStopped);
        QVERIFY(h.box->isChecked());
        h.rules.setChecked(h.box, true); // no change, no action
        QCOMPARE(h.events, QStringList{"click"});

        ErrorBoxWatcher watcher; // a user's click ends in the error box
        Click(h.box);
        QCOMPARE(h.events, (QStringList{"click", "click"}));
        QCOMPARE(watcher.messages, QStringList{"stop."});
    }

    void editSetFromCodeRunsItsChangeActionAsItsOwnEvent()
    {
        Harness h;
        h.rules.onChange(h.edit, [&] {
            h.events << "change " + h.edit->text();
            throw talvex::ActionError("bad");
        });
        ErrorBoxWatcher watcher;
        h.rules.setText(h.edit, "5");
        h.events << "caller carried on";
        h.rules.setText(h.edit, "5"); // same text: nothing runs
        QTest::keyClicks(h.edit, "1");
        QCOMPARE(h.events, (QStringList{"change 5", "caller carried on", "change 51"}));
        QCOMPARE(watcher.messages, (QStringList{"bad.", "bad."}));
    }

    void onlyAUsersPickRunsTheListAction()
    {
        Harness h;
        h.rules.onPick(h.list, [&] { h.events << "pick " + h.list->currentText(); });
        h.list->setCurrentIndex(1);
        QVERIFY(h.events.isEmpty());
        h.list->setFocus();
        QTest::keyClick(h.list, Qt::Key_Up);
        QCOMPARE(h.events, QStringList{"pick a"});
    }

    void everyUserChangeOfAListSelectionRunsItsAction()
    {
        Harness h;
        h.rules.onSelect(h.lines, [&] { h.events << h.lines->selectedItems().value(0)->text(); });
        QWidget* view = h.lines->viewport();
        auto at = [&](int row) { return h.lines->visualItemRect(h.lines->item(row)).center(); };

        QTest::mouseClick(view, Qt::LeftButton, {}, at(1));  // a new line: once, not twice
        QTest::mouseClick(view, Qt::LeftButton, {}, at(1));  // the selected line again
        QTest::mouseClick(view, Qt::RightButton, {}, at(4)); // the highlight moves, so does the action
        QTest::mousePress(view, Qt::LeftButton, {}, at(2));  // a drag ends on the line it shows
        QMouseEvent move(QEvent::MouseMove, at(3), view->mapToGlobal(at(3)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, Qt::LeftButton, {}, at(3));
        QTest::keyClick(h.lines, Qt::Key_Down);
        QCOMPARE(h.events, (QStringList{"2", "2", "5", "3", "4", "5"}));

        h.events.clear();
        h.lines->clear(); // a refill runs nothing
        QVERIFY(h.events.isEmpty());
    }

    void leavingAnEditRunsItsExitBeforeTheButtonsClick()
    {
        Harness h;
        h.rules.onExit(h.edit, [&] { h.events << "exit"; });
        h.rules.onClick(h.button, [&] { h.events << "click"; });
        h.edit->setFocus(Qt::TabFocusReason);
        Click(h.button);
        QCOMPARE(h.events, (QStringList{"exit", "click"}));
        h.window.clearFocus();
        h.edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(h.edit, Qt::Key_Tab);
        QCOMPARE(h.events, (QStringList{"exit", "click", "exit"}));
    }

    // clang-format off
    void clickIntoAnEditSelectsItsFirstTwentyCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("short") << "12.5" << "12.5";
        QTest::newRow("long") << "1234567890123456789012345" << "12345678901234567890";
    }
    // clang-format on
    void clickIntoAnEditSelectsItsFirstTwentyCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, selected);
        Harness h;
        h.rules.onClick(h.edit, [&] { SelectStartOfEntry(h.edit); });
        h.edit->setText(text);
        for (int i = 0; i < 2; ++i) { // every click, not only the first
            QTest::mouseClick(h.edit, Qt::LeftButton, {}, QPoint(5, 10));
            QCOMPARE(h.edit->selectedText(), selected);
            QCOMPARE(h.edit->cursorPosition(), selected.size());
        }
    }

    // The arrows and the Up and Down keys in the edit ask for a step, while
    // the spinner is enabled; the keys do not reach the edit. Where a step
    // goes is the session's to say (tabs::SpinnerModel).
    void spinnerAsksForStepsFromItsArrowsAndKeys()
    {
        Harness h;
        QList<int> steps;
        QObject::connect(h.spinner, &UpDown::stepped, [&](int delta) { steps << delta; });
        h.spinner->attach(h.edit);
        TypeInto(h.edit, "99"); // typing is not limited
        const QList<QToolButton*> arrows = h.spinner->findChildren<QToolButton*>();
        QCOMPARE(arrows.size(), 2);
        Click(arrows.first());
        Click(arrows.last());
        QTest::keyClick(h.edit, Qt::Key_Up);
        QTest::keyClick(h.edit, Qt::Key_Down);
        QCOMPARE(steps, (QList<int>{1, -1, 1, -1}));
        QCOMPARE(h.edit->text(), QString("99"));

        h.spinner->setEnabled(false);
        QTest::keyClick(h.edit, Qt::Key_Up);
        QCOMPARE(steps.size(), 4);
    }
};

QTEST_MAIN(ControlEventsTest)
#include "test_event_rules.moc"
