// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// An exit check that shows the error box on the way to another control: the
// box takes the focus, Enter or Esc closes it, and then the press, tick,
// pick or change of tab the player made still happens, with its own boxes.
// The window plays the table every front end plays
// (tests/replay/exit-errors.json) with the mouse and keys, and must show
// after every step the boxes it opened, in order, the tab, the focus and the
// controls the row lists.
#include "TestSupport.h"

#include "tabs/SessionControls.h"
#include "tabs/TabChances.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace testsupport;

namespace {

// Table() loads an array of rows from the JSON file, and the data slot makes one test run of each.
// A run opens its own window, scripts the dice, then hands each step to Player, which first
// performs the input in act() and then lists in differences() what the window shows wrongly.
// BoxAnswerer works beside it from a timer, because a box can open and need its answer while act()
// is still delivering input. The two meet only in the answerer's message and fault lists, which
// the test slot reads after each step.
const QString kTable = QStringLiteral(TALVEX_REPLAY_DIR "/exit-errors.json");

// Answers each error box with a key, as a player at the keyboard does:
// the key goes wherever the focus is, so a box without the focus stays open
// (and is then closed with OK, the failure noted).
class BoxAnswerer {
public:
    explicit BoxAnswerer(Qt::Key key) : key_(key)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

    // Texts in the order the boxes were answered. The list grows over the whole row, so the caller
    // has to cut out the part that belongs to one step.
    QStringList messages;
    QStringList faults;

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The wait and the key click below process events, so the timer can fire again inside this
        // call. Without answering_ the same box would be recorded and answered twice.
        if (!box || !box->isVisible() || answering_)
            return;
        answering_ = true;
        messages << box->text();
        // A desktop's window manager activates the box as it opens; the
        // offscreen platform has none.
        box->activateWindow();
        if (!QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }))
            faults << QStringLiteral("the box for \"%1\" never became active").arg(box->text());
        QWidget* focus = QApplication::focusWidget();
        // QTest::keyClick delivers to whatever widget it is given, so the focus is checked first;
        // otherwise a key could close a box that a player's keyboard would not reach.
        if (!focus || focus->window() != box) {
            faults << QStringLiteral("the box for \"%1\" has no focus").arg(box->text());
        } else {
            QTest::keyClick(focus, key_);
        }
        if (box->isVisible()) {
            // The box is closed even after a fault, so that the step can finish and the fault gets
            // reported instead of the run hanging on an open box.
            faults << QStringLiteral("the key left the box for \"%1\" open").arg(box->text());
            box->button(QMessageBox::Ok)->click();
        }
        answering_ = false;
    }

    Qt::Key key_;
    bool answering_ = false;
    // Declared last and so destroyed first: no tick can reach the other members once they are
    // gone.
    QTimer timer_;
};

QJsonArray Table()
{
    QFile file(kTable);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(kTable));
    return QJsonDocument::fromJson(file.readAll()).array();
}

// The page index is cast straight to TabId, so the pages of "Charts" must stand in the order of
// that enum. The clickTab step relies on the same order in the other direction.
QString TabKeyOf(int index)
{
    return QString::fromLatin1(talvex::tabs::TabKey(static_cast<talvex::tabs::TabId>(index)));
}

// What a control shows, as the table writes it.
QJsonValue Shown(QWidget* control)
{
    // The JSON type counts in the comparison: an edit gives a string, a check box a bool, a list
    // an array. A table entry of 5 therefore never matches an edit showing "5".
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return box->isChecked();
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->currentText();
    if (auto* lines = qobject_cast<QListWidget*>(control))
        return QJsonArray::fromStringList(Lines(lines));
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return QStringLiteral("(no value)");
}

// The control with the focus, by name: a tab as "tab:" and its key.
QString FocusName(TfMain* window)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    // The bar is one widget for all its tabs, so the current page tells which tab is meant.
    if (qobject_cast<QTabBar*>(focus))
        return QStringLiteral("tab:") + TabKeyOf(Find<QTabWidget>(window, "Charts")->currentIndex());
    return focus->objectName();
}

class Player {
public:
    explicit Player(TfMain* window) : window_(window), tabs_(Find<QTabWidget>(window, "Charts")) {}

    // The first branch that matches decides what the step does, so a step should hold one action.
    void act(const QJsonObject& step)
    {
        EnsureActive(window_);
        if (step.contains(QLatin1String("type"))) {
            auto* edit = Find<QLineEdit>(window_, qPrintable(step[QLatin1String("type")].toString()));
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
            // The click can take the focus from another edit, whose exit check may open a box; the
            // window has to be active again before keys are sent.
            EnsureActive(window_);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            const QString text = step[QLatin1String("text")].toString();
            // Typing replaces the selected text, but an empty text sends no key, so the selection
            // is deleted instead.
            if (text.isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete);
            for (const QChar key : text) {
                EnsureActive(window_);
                QTest::keyClick(edit, key.toLatin1());
            }
        } else if (step[QLatin1String("key")] == QLatin1String("Tab")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else if (step.contains(QLatin1String("keys"))) {
            // Unlike "type", this neither clicks nor selects: the keys go to the control that has
            // the focus at that moment, looked up anew for each key.
            for (const QChar key : step[QLatin1String("keys")].toString()) {
                EnsureActive(window_);
                QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
            }
        } else if (step.contains(QLatin1String("click"))) {
            Click(window_, qPrintable(step[QLatin1String("click")].toString()));
        } else if (step.contains(QLatin1String("pick"))) {
            PickWithMouse(Find<QComboBox>(window_, qPrintable(step[QLatin1String("pick")].toString())),
                          step[QLatin1String("position")].toInt());
        } else if (step.contains(QLatin1String("spin"))) {
            // Only the sign of "by" counts: 1 and 3 both give one click on the up arrow, -1 one on
            // the down arrow.
            const Qt::ArrowType arrow = step[QLatin1String("by")].toInt() > 0 ? Qt::UpArrow : Qt::DownArrow;
            for (auto* button : Find<QWidget>(window_, qPrintable(step[QLatin1String("spin")].toString()))
                                    ->findChildren<QToolButton*>()) {
                if (button->arrowType() == arrow)
                    Click(button);
            }
        } else if (step.contains(QLatin1String("clickTab"))) {
            const auto tab = talvex::tabs::TabFromKey(step[QLatin1String("clickTab")].toString().toStdString());
            QTabBar* bar = tabs_->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(static_cast<int>(*tab)).center());
        } else if (step.contains(QLatin1String("tabKey"))) {
            const bool next = step[QLatin1String("tabKey")].toString() == QLatin1String("next");
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : window_, next ? Qt::Key_Tab : Qt::Key_Backtab,
                            next ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            // A misspelt action ends the run here, since a step without input could otherwise pass
            // unnoticed.
            qFatal("a step of %s does nothing", qPrintable(kTable));
        }
        EnsureActive(window_);
        // Handlers may post further events, so several passes run before the state is compared.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QStringList differences(const QJsonObject& step, const QStringList& messages)
    {
        QStringList found;
        const auto differ = [&](const QString& what, const QJsonValue& want, const QJsonValue& shown) {
            // Values are wrapped in an array because a JSON document holds only an array or
            // object. A wrong edit reads: expected ["5"], shown ["7"].
            if (want != shown)
                found << what + QStringLiteral(": expected ")
                             + QString::fromUtf8(QJsonDocument(QJsonArray{want}).toJson(QJsonDocument::Compact))
                             + QStringLiteral(", shown ")
                             + QString::fromUtf8(QJsonDocument(QJsonArray{shown}).toJson(QJsonDocument::Compact));
        };
        // A step without "messages" expects no box, as the missing value converts to an empty
        // array.
        differ(QStringLiteral("messages"), step[QLatin1String("messages")].toArray(),
               QJsonArray::fromStringList(messages));
        // "tab" is required in every step, since a missing value equals no key; "focus" and
        // "shows" are compared only where given.
        differ(QStringLiteral("tab"), step[QLatin1String("tab")], TabKeyOf(tabs_->currentIndex()));
        if (step.contains(QLatin1String("focus")))
            differ(QStringLiteral("focus"), step[QLatin1String("focus")], FocusName(window_));
        const QJsonObject shows = step[QLatin1String("shows")].toObject();
        for (auto it = shows.begin(); it != shows.end(); ++it)
            differ(it.key(), it.value(), Shown(Find<QWidget>(window_, qPrintable(it.key()))));
        return found;
    }

private:
    TfMain* window_;
    QTabWidget* tabs_;
};

} // namespace

class ExitErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void eachRowShowsItsBoxesThenTheEventAfterEveryStep_data()
    {
        QTest::addColumn<QJsonObject>("row");
        for (const QJsonValue& row : Table())
            QTest::newRow(qPrintable(row[QLatin1String("name")].toString())) << row.toObject();
    }

    void eachRowShowsItsBoxesThenTheEventAfterEveryStep()
    {
        QFETCH(QJsonObject, row);
        auto window = OpenWindowOn(QStringLiteral("Air"));
        std::vector<int> dice;
        for (const QJsonValue& face : row[QLatin1String("dice")].toArray())
            dice.push_back(face.toInt());
        ScriptDice(window.get(), dice);
        // Any answer but "Escape", including none, means Enter.
        BoxAnswerer boxes(row[QLatin1String("answer")].toString() == QLatin1String("Escape") ? Qt::Key_Escape
                                                                                             : Qt::Key_Return);
        Player player(window.get());
        const QJsonArray steps = row[QLatin1String("steps")].toArray();
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QJsonObject step = steps[i].toObject();
            const qsizetype before = boxes.messages.size();
            player.act(step);
            // With two messages before the step, mid(2) passes on only those the step added.
            QStringList found = player.differences(step, boxes.messages.mid(before));
            found << boxes.faults;
            boxes.faults.clear();
            // The row ends at its first wrong step, because later steps build on the state this
            // one leaves.
            QVERIFY2(found.isEmpty(),
                     qPrintable(QStringLiteral("step %1: ").arg(i + 1) + found.join(QStringLiteral("\n  "))));
        }
    }
};

QTEST_MAIN(ExitErrorsTest)
#include "test_exit_errors.moc"
