// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The window's pages against the controls' table they are bound by: every
// row has its widget and every control of the layouts a row, every list
// offers the table's items, and what the player does to a control reaches
// the session under the control's name. A row out of step with its widget
// would hand the rules the wrong value without any other test noticing.
#include "TestSupport.h"

#include "controls/UpDown.h"
#include "tabs/ControlTable.h"
#include "tabs/SessionControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace testsupport;
using namespace talvex;

namespace {

// What control `name` shows in the session now.
tabs::ControlSnapshot Shown(TfMain* window, const char* name)
{
    const tabs::ControlRow* row = tabs::FindControl(name);
    for (tabs::ControlSnapshot& shown : tabs::Snapshot(window->session(), row->tab).controls) {
        if (shown.name == name)
            return shown;
    }
    return {};
}

bool IsControl(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QPushButton*>(widget)
           || qobject_cast<const QListWidget*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
           || qobject_cast<const app::UpDown*>(widget);
}

} // namespace

class BindingTest : public QObject {
    Q_OBJECT

private slots:
    void everyRowHasItsWidgetAndEveryControlARow()
    {
        auto w = OpenWindow();
        ShowEveryTab(w.get());
        QStringList faults;
        for (const tabs::ControlRow& row : tabs::ControlRows()) {
            if (!w->findChild<QWidget*>(QLatin1String(row.name)))
                faults << QLatin1String(row.name) + QStringLiteral(": a row without its widget");
        }
        for (const tabs::SpinnerRow& row : tabs::SpinnerRows()) {
            if (!w->findChild<app::UpDown*>(QLatin1String(row.name)))
                faults << QLatin1String(row.name) + QStringLiteral(": a spinner without its widget");
        }
        auto* const pages = Find<QTabWidget>(w.get(), "Charts");
        int controls = 0;
        for (int i = 0; i < pages->count(); ++i) {
            for (QWidget* widget : pages->widget(i)->findChildren<QWidget*>()) {
                if (!IsControl(widget) || widget->objectName().isEmpty())
                    continue;
                ++controls;
                const std::string name = widget->objectName().toStdString();
                if (!tabs::FindControl(name) && !tabs::FindSpinner(name))
                    faults << widget->objectName() + QStringLiteral(": a control of the layout without a row");
            }
        }
        QCOMPARE(controls, static_cast<int>(tabs::SpinnerRows().size()) + 66);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each drop-down offers the table's items, in its order: a position the
    // player picks is the table's value at that position.
    void everyListOffersTheTablesItems()
    {
        auto w = OpenWindow();
        ShowEveryTab(w.get());
        int lists = 0;
        for (const tabs::ControlRow& row : tabs::ControlRows()) {
            auto* const list = w->findChild<QComboBox*>(QLatin1String(row.name));
            if (row.kind != tabs::ControlKind::List || !list)
                continue;
            ++lists;
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            QStringList table;
            for (const std::string& item : Shown(w.get(), row.name).lines)
                table << QString::fromStdString(item);
            QCOMPARE(items, table);
        }
        QCOMPARE(lists, 11);
    }

    // Typing, ticking, picking and stepping each control a player can reach
    // at start-up lands in the session under that control's name.
    void whatThePlayerDoesReachesTheSession()
    {
        auto w = OpenWindow();
        QStringList faults;
        int done = 0;
        auto* const pages = Find<QTabWidget>(w.get(), "Charts");
        for (const tabs::ControlRow& row : tabs::ControlRows()) {
            pages->setCurrentIndex(static_cast<int>(row.tab));
            QWidget* const widget = Find<QWidget>(w.get(), row.name);
            if (!widget->isVisible() || !widget->isEnabled())
                continue; // the modifiers of the targets the last target picked hides, among them
            const QString name = QLatin1String(row.name);
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                TypeInto(edit, QStringLiteral("2"));
                if (Shown(w.get(), row.name).text != "2")
                    faults << name + QStringLiteral(": typed 2, the session holds ")
                                  + QString::fromStdString(Shown(w.get(), row.name).text);
            } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
                const bool before = Shown(w.get(), row.name).checked;
                Click(box);
                if (Shown(w.get(), row.name).checked == before)
                    faults << name + QStringLiteral(": clicked, the session did not follow");
            } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
                PickWithMouse(list, list->count() - 1);
                if (Shown(w.get(), row.name).position != list->count() - 1)
                    faults << name + QStringLiteral(": picked the last item, the session did not follow");
            } else if (auto* lines = qobject_cast<QListWidget*>(widget); lines && row.set) {
                QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                                  lines->visualItemRect(lines->item(1)).center());
                if (Shown(w.get(), row.name).position != 1)
                    faults << name + QStringLiteral(": picked line 1, the session did not follow");
            } else {
                continue;
            }
            ++done;
        }
        for (const tabs::SpinnerRow& row : tabs::SpinnerRows()) {
            pages->setCurrentIndex(static_cast<int>(row.tab));
            auto* const edit = Find<QLineEdit>(w.get(), row.edit);
            TypeInto(edit, QString::number(row.range.max));
            Click(Find<app::UpDown>(w.get(), row.name)->findChildren<QWidget*>().constLast()); // down
            if (Shown(w.get(), row.edit).text != std::to_string(row.range.max - 1))
                faults << QLatin1String(row.name) + QStringLiteral(": a step down from the top did not reach ")
                              + QLatin1String(row.edit);
            ++done;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(done, 38);
    }
};

QTEST_MAIN(BindingTest)
#include "test_binding.moc"
