// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The window replays the script every front end replays
// (tests/replay/actions.txt) as a player would: it clicks the tab, clicks
// into a field, selects its text (Ctrl+A) and types, clicks buttons and
// boxes, picks in the drop-down's list with the mouse, leaves a field with
// Tab, clicks tabs and presses Ctrl+Tab and Ctrl+Shift+Tab, and answers each
// error box with OK. After every step it must show what the native session
// shows (tests/replay/expected.jsonl): the tab, every listed control read
// back by its objectName (texts, tones from the colours painted, lines,
// items, ticks, enabled and shown), the dice counted on the Stats tab, and
// the error boxes the step opened. A chances step is compared with what the
// Chances window copies.
//
// Two things the window cannot show the way the session does. A box does not
// say whether it stopped its action or the action carried on after it: the
// step's boxes are compared, in order, with the boxes carried on and then the
// one that stopped it. And a player's press on a control moves the focus
// (running the exit check of the field left, as the native replay runs it on
// the way) and types a text a key at a time (each key runs the field's
// change): the boxes opened on the way, before the step's own last key or
// click, are not the step's. The step's own are the last it opened, as many
// as the session shows; those before are answered and logged, not compared;
// what they changed still shows in the controls compared after the step.
#include "ReplayScript.h"
#include "TestSupport.h"

#include "chances/ChancesWindow.h"
#include "controls/SystemColors.h"
#include "tabs/SessionControls.h"
#include "tabs/TabChances.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>

using namespace testsupport;
using talvex::replay::Step;
using talvex::replay::Verb;

namespace {

const QString kReplayFolder = QStringLiteral(TALVEX_REPLAY_DIR);

QString Quoted(const QJsonValue& value)
{
    if (value.isString())
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isUndefined())
        return QStringLiteral("nothing");
    if (value.isNull())
        return QStringLiteral("null");
    return value.toVariant().toString();
}

QJsonArray Strings(const QStringList& texts)
{
    QJsonArray array;
    for (const QString& text : texts)
        array.append(text);
    return array;
}

// The tone a result field wears, by the colour painted behind its text:
// green, red, the scroll-bar grey, or none (a cleared field, or one the
// rules never colour, in its own colour).
QString ToneOf(const QLabel* field)
{
    const QColor colour = Background(field);
    if (colour == talvex::app::kResultGreen)
        return QStringLiteral("good");
    if (colour == talvex::app::kResultRed)
        return QStringLiteral("bad");
    if (colour == talvex::app::clScrollBar())
        return QStringLiteral("neutral");
    return QStringLiteral("cleared");
}

// The six face counts of the Stats tab.
QJsonArray FacesShown(TfMain* window)
{
    QJsonArray faces{0, 0, 0, 0, 0, 0};
    static const QRegularExpression kFaceLine(QStringLiteral("^([1-6]) : (\\d+) : "));
    for (const QString& line : Lines(Find<QPlainTextEdit>(window, "memoDiceStats")->toPlainText())) {
        if (const auto face = kFaceLine.match(line); face.hasMatch())
            faces[face.captured(1).toInt() - 1] = face.captured(2).toInt();
    }
    return faces;
}

// A list's items, picked item and its caption: a drop-down or a list box.
struct ListShown {
    QStringList items;
    int position = -1;
    QString text;
};

ListShown ListOf(QWidget* control)
{
    ListShown shown;
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        for (int i = 0; i < list->count(); ++i)
            shown.items << list->itemText(i);
        shown.position = list->currentIndex();
        shown.text = list->currentText();
    } else if (auto* box = qobject_cast<QListWidget*>(control)) {
        shown.items = Lines(box);
        shown.position = box->currentRow();
        shown.text = box->currentItem() ? box->currentItem()->text() : QString();
    }
    return shown;
}

// What a control shows, in the fields the expected snapshot lists for its kind.
QJsonObject ControlShown(QWidget* control, const QString& kind)
{
    QJsonObject shown{{QStringLiteral("kind"), kind},
                      {QStringLiteral("enabled"), control->isEnabled()},
                      // Its own state: a control of a hidden panel counts as
                      // shown, its panel as hidden.
                      {QStringLiteral("visible"), !control->isHidden()}};
    if (kind == QLatin1String("text")) {
        shown[QStringLiteral("text")] = qobject_cast<QLineEdit*>(control)->text();
    } else if (kind == QLatin1String("box")) {
        shown[QStringLiteral("checked")] = qobject_cast<QCheckBox*>(control)->isChecked();
    } else if (kind == QLatin1String("field") || kind == QLatin1String("label")) {
        auto* label = qobject_cast<QLabel*>(control);
        shown[QStringLiteral("text")] = label->text();
        if (kind == QLatin1String("field"))
            shown[QStringLiteral("tone")] = ToneOf(label);
    } else if (kind == QLatin1String("lines")) {
        if (auto* log = qobject_cast<QPlainTextEdit*>(control))
            shown[QStringLiteral("lines")] = Strings(Lines(log->toPlainText()));
        else
            shown[QStringLiteral("lines")] = Strings(Lines(qobject_cast<QListWidget*>(control)));
    } else if (kind == QLatin1String("list")) {
        const ListShown list = ListOf(control);
        shown[QStringLiteral("items")] = Strings(list.items);
        shown[QStringLiteral("position")] = list.position < 0 ? QJsonValue() : QJsonValue(list.position);
        shown[QStringLiteral("text")] = list.text;
    }
    return shown;
}

// The lines the Chances window must copy for the chances of expected.jsonl.
QStringList CopiedLines(const QJsonObject& chances)
{
    const auto chanceLine = [](const QString& name, const QString& outcome, const QJsonObject& chance) {
        return name + QStringLiteral(": ") + outcome + QLatin1Char('\t')
               + chance[QStringLiteral("percentText")].toString() + QLatin1Char('\t')
               + chance[QStringLiteral("fraction")].toString();
    };
    QStringList lines{chances[QStringLiteral("heading")].toString()};
    for (const QJsonValue& value : chances[QStringLiteral("sections")].toArray()) {
        const QJsonObject section = value.toObject();
        const QString title = section[QStringLiteral("title")].toString();
        const QString kind = section[QStringLiteral("kind")].toString();
        if (kind == QLatin1String("rows")) {
            for (const QJsonValue& fact : section[QStringLiteral("facts")].toArray()) {
                const QJsonObject f = fact.toObject();
                QString line = title + QStringLiteral(": ") + f[QStringLiteral("label")].toString() + QLatin1Char('\t')
                               + f[QStringLiteral("value")].toString();
                if (const QString exact = f[QStringLiteral("exact")].toString(); !exact.isEmpty())
                    line += QLatin1Char('\t') + exact;
                lines << line;
            }
            for (const QJsonValue& row : section[QStringLiteral("rows")].toArray())
                lines << chanceLine(title, row[QStringLiteral("outcome")].toString(), row.toObject());
        } else if (kind == QLatin1String("table")) {
            const QJsonArray columns = section[QStringLiteral("columns")].toArray();
            const QJsonArray outcomes = section[QStringLiteral("outcomes")].toArray();
            const QJsonArray cells = section[QStringLiteral("cells")].toArray();
            for (qsizetype r = 0; r < outcomes.size(); ++r) {
                for (qsizetype c = 0; c < columns.size(); ++c)
                    lines << chanceLine(title + QStringLiteral(", ") + columns[c].toString(), outcomes[r].toString(),
                                        cells[r].toArray()[c].toObject());
            }
        } else {
            lines << title + QStringLiteral(": ") + section[QStringLiteral("message")].toString();
        }
    }
    return lines;
}

// The caption of the tab a chances step names by its key ("misc": "Misc.").
QString TabCaption(const QString& key)
{
    const auto tab = talvex::tabs::TabFromKey(key.toStdString());
    if (!tab)
        qFatal("no tab %s", qPrintable(key));
    return QString::fromLatin1(talvex::tabs::TabCaption(*tab));
}

// Plays the script's steps on one window after another, as a player would.
class Player {
public:
    explicit Player(ErrorBoxWatcher& boxes) : boxes_(boxes) {}

    TfMain* window() const { return window_.get(); }

    // A new window for a `session` step: its dice seeded, numbers read with
    // the step's decimal separator (through the locale, as a player sets it).
    void startSession(const Step& step)
    {
        window_.reset();
        QLocale::setDefault(step.value == "," ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        window_ = OpenWindow();
        ShowEveryTab(window_.get()); // each page makes its controls when first shown
        window_->SeedDice(static_cast<std::uint32_t>(std::stoul(step.name)));
    }

    // Does what the step says, the way a player does it, and returns the
    // error boxes it opened, in order.
    QStringList act(const Step& step)
    {
        const qsizetype before = boxes_.messages.size();
        if (step.verb == Verb::Tab) {
            ShowTab(window(), TabCaption(QString::fromStdString(step.name)));
        } else if (step.verb == Verb::Cycle) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == window() ? focus : window(), Qt::Key_Tab,
                            step.cycleBy() > 0 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            actOnControl(step, Find<QWidget>(window(), step.name.c_str()));
        }
        EnsureActive(window());
        settle();
        return boxes_.messages.mid(before);
    }
    // The lines the Chances window copies for the tab `key`, opened with F2
    // on that tab and closed again.
    QStringList chancesCopied(const QString& key, const QStringList& expected)
    {
        ShowTab(window(), TabCaption(key));
        pressF2();
        talvex::app::ChancesWindow* chances = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<talvex::app::ChancesWindow*>(top); found && found->isVisible())
                chances = found;
        }
        if (!chances)
            return {QStringLiteral("(F2 opened no Chances window)")};
        // It renders after the events of the change that opened it; a copy
        // that never comes right is reported by the caller.
        static_cast<void>(QTest::qWaitFor([&] { return Lines(chances->plainText()) == expected; }, 2000));
        const QStringList copied = Lines(chances->plainText());
        pressF2();
        return copied;
    }

private:
    // Shows the control's tab by clicking it, then acts on the control with
    // the mouse, whose press moves the focus there.
    void actOnControl(const Step& step, QWidget* control)
    {
        auto* tabs = Find<QTabWidget>(window(), "Charts");
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(control) && tabs->currentIndex() != i)
                ShowTab(window(), tabs->tabText(i));
        }
        EnsureActive(window());
        switch (step.verb) {
        case Verb::Text:
            type(qobject_cast<QLineEdit*>(control), QString::fromStdString(step.value));
            break;
        case Verb::Item:
            pick(control, step.position());
            break;
        case Verb::Caption:
            pick(control, positionOf(control, QString::fromStdString(step.value)));
            break;
        case Verb::Box:
            if (auto* box = qobject_cast<QCheckBox*>(control); box->isChecked() != step.ticked())
                Click(box);
            break;
        case Verb::Press:
            Click(control);
            break;
        case Verb::Leave:
            if (!control->hasFocus())
                Click(control);
            QTest::keyClick(control, Qt::Key_Tab);
            break;
        case Verb::Session:
        case Verb::Chances:
        case Verb::Tab:
        case Verb::Cycle:
            qFatal("not a control's step");
        }
    }

    // Clicks into the field unless it has the focus, selects its text and
    // types over it a key at a time.
    void type(QLineEdit* edit, const QString& text)
    {
        if (!edit->hasFocus())
            Click(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar key : text) {
            EnsureActive(window());
            QTest::keyClick(edit, key.toLatin1());
        }
    }

    // Opens the list and clicks the item: a drop-down's popup, a list box's line.
    void pick(QWidget* control, int position)
    {
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            PickWithMouse(list, position);
        } else {
            auto* box = qobject_cast<QListWidget*>(control);
            QListWidgetItem* item = box->item(position);
            box->scrollToItem(item);
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(item).center());
        }
        EnsureActive(window());
    }

    static int positionOf(QWidget* control, const QString& caption)
    {
        const int found = ListOf(control).items.indexOf(caption);
        if (found < 0)
            qFatal("%s has no item %s", qPrintable(control->objectName()), qPrintable(caption));
        return found;
    }

    void pressF2()
    {
        EnsureActive(window());
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window() ? focus : window(), Qt::Key_F2);
        settle();
        EnsureActive(window());
    }

    // The Stats tab and the Chances window refresh after the action's own events.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    ErrorBoxWatcher& boxes_;
    std::unique_ptr<TfMain> window_;
};

QList<QJsonObject> ExpectedSteps()
{
    QFile file(kReplayFolder + QStringLiteral("/expected.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QList<QJsonObject> steps;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            steps << QJsonDocument::fromJson(line).object();
    }
    return steps;
}

// The boxes of the step's own action, as the session shows them: those it
// carried on past, then the one that stopped it.
QStringList OwnBoxes(const QJsonObject& expected)
{
    const QJsonObject outcome = expected[QStringLiteral("outcome")].toObject();
    QStringList boxes;
    for (const QJsonValue& box : outcome[QStringLiteral("carriedOn")].toArray())
        boxes << box.toString();
    if (const QString error = outcome[QStringLiteral("error")].toString(); !error.isEmpty())
        boxes << error;
    return boxes;
}

// Every difference between what the step should show and what the window shows.
QStringList Differences(TfMain* window, const QJsonObject& expected, const QStringList& boxes)
{
    QStringList differences;
    const auto differ = [&](const QString& what, const QJsonValue& want, const QJsonValue& shown) {
        if (want != shown)
            differences << what + QStringLiteral(": expected ") + Quoted(want) + QStringLiteral(", shown ")
                               + Quoted(shown);
    };
    differ(QStringLiteral("error boxes"), Strings(OwnBoxes(expected)), Strings(boxes));

    const QJsonObject snapshot = expected[QStringLiteral("snapshot")].toObject();
    const auto shownTab = static_cast<talvex::tabs::TabId>(Find<QTabWidget>(window, "Charts")->currentIndex());
    differ(QStringLiteral("tab"), snapshot[QStringLiteral("tab")], QString::fromLatin1(talvex::tabs::TabKey(shownTab)));
    const QJsonObject controls = snapshot[QStringLiteral("controls")].toObject();
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        const QJsonObject want = it.value().toObject();
        const QJsonObject shown = ControlShown(Find<QWidget>(window, qPrintable(it.key())),
                                               want[QStringLiteral("kind")].toString());
        for (auto field = want.begin(); field != want.end(); ++field) {
            if (field.key() == QLatin1String("written"))
                continue; // the order results were written in is heard, not shown
            differ(it.key() + QLatin1Char(' ') + field.key(), field.value(), shown[field.key()]);
        }
    }
    differ(QStringLiteral("die faces on the Stats tab"), snapshot[QStringLiteral("faces")], FacesShown(window));
    return differences;
}

} // namespace

class ReplayWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void showsWhatTheSessionShowsAfterEveryStep()
    {
        const QString script = kReplayFolder + QStringLiteral("/actions.txt");
        const std::vector<Step> steps = talvex::replay::ReadScript(script.toStdString());
        const QList<QJsonObject> expected = ExpectedSteps();
        ErrorBoxWatcher boxes;
        Player player(boxes);
        qsizetype next = 0;
        int onTheWayCount = 0;
        for (const Step& step : steps) {
            if (step.verb == Verb::Session) {
                player.startSession(step);
                continue;
            }
            const QString where
                = QStringLiteral("actions.txt:%1 (%2)").arg(step.line).arg(QString::fromStdString(step.source));
            QVERIFY2(next < expected.size(), qPrintable(where + QStringLiteral(": expected.jsonl has no line for it")));
            const QJsonObject want = expected.at(next++);
            QCOMPARE(want[QStringLiteral("line")].toInt(), step.line);
            QStringList differences;
            if (step.verb == Verb::Chances) {
                const QStringList copy = CopiedLines(want[QStringLiteral("chances")].toObject());
                const QStringList copied = player.chancesCopied(QString::fromStdString(step.name), copy);
                for (qsizetype i = 0; i < std::max(copy.size(), copied.size()); ++i) {
                    const QString line = copy.value(i, QStringLiteral("(none)"));
                    const QString shown = copied.value(i, QStringLiteral("(none)"));
                    if (line != shown)
                        differences << QStringLiteral("Chances copy line %1: expected \"%2\", shown \"%3\"")
                                           .arg(i + 1)
                                           .arg(line, shown);
                }
            } else {
                QStringList own = player.act(step);
                const QStringList onTheWay = own.mid(0, std::max<qsizetype>(0, own.size() - OwnBoxes(want).size()));
                own.remove(0, onTheWay.size());
                if (!onTheWay.isEmpty()) {
                    onTheWayCount += static_cast<int>(onTheWay.size());
                    qInfo("%s: boxes on the way: %s", qPrintable(where),
                          qPrintable(onTheWay.join(QStringLiteral(" | "))));
                }
                differences = Differences(player.window(), want, own);
            }
            QVERIFY2(differences.isEmpty(),
                     qPrintable(where + QStringLiteral(":\n  ") + differences.join(QStringLiteral("\n  "))));
        }
        QCOMPARE(next, expected.size());
        qInfo("%lld steps as expected; %d boxes opened on the way to a control", static_cast<long long>(next),
              onTheWayCount);
    }
};

QTEST_MAIN(ReplayWindowTest)
#include "test_replay_window.moc"
