// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// A monkey on the whole window: a few thousand random user actions per seed
// (clicks on whatever control is usable, keys, hostile text typed and pasted,
// drop-down picks, list selections, tab switches), with error boxes answered
// as they open. After every action the window must still show what a player
// relies on: logs that only grow, dice counts that add up and never fall,
// rolls and columns within their ranges, a flak total that matches its
// sources, one to four planes, and an unchanged frame.
//
// Everything is driven by objectName, widget type and user input, and read
// from the texts the window shows. TALVEX_MONKEY_ACTIONS sets the number of
// actions per seed; a failure names the seed, the action index and the last
// actions, and replays with the same seed and that many actions.
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <array>
#include <deque>
#include <limits>
#include <optional>
#include <random>

using namespace testsupport;

namespace {

constexpr int kDefaultActions = 1000;
constexpr std::size_t kActionsReported = 20;

// ---- Hostile input ------------------------------------------------------------

// Texts a player could type or paste into a number field, chosen to break a
// careless reader: 32-bit and 64-bit edges, exponents, both decimal
// separators, blanks, control characters, direction marks, other scripts'
// digits and emoji.
QStringList ShortHostileTexts()
{
    // clang-format off
    return {
        QString(), QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral("1"), QStringLiteral("-1"),
        QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("-3"),
        QStringLiteral("2147483647"), QStringLiteral("2147483648"), QStringLiteral("-2147483648"),
        QStringLiteral("-2147483649"), QStringLiteral("4294967296"), QStringLiteral("9223372036854775807"),
        QStringLiteral("9223372036854775808"), QStringLiteral("-9223372036854775809"),
        QStringLiteral("1e10"), QStringLiteral("1E-5"), QStringLiteral("1e4932"), QStringLiteral("-1e-4950"),
        QStringLiteral("1e19"), QStringLiteral("3.4e38"), QStringLiteral("3.5e38"), QStringLiteral("2.5"),
        QStringLiteral("2,5"), QStringLiteral("1.000,5"), QStringLiteral("1,000.5"), QStringLiteral(".5"),
        QStringLiteral("5."), QStringLiteral(",5"), QStringLiteral("+7"), QStringLiteral(" 12 "),
        QStringLiteral("--2"), QStringLiteral("0x10"), QStringLiteral("$10"), QStringLiteral("NaN"),
        QStringLiteral("inf"), QStringLiteral("-inf"), QStringLiteral("12a"), QStringLiteral("e"),
        QStringLiteral("1 000"), QStringLiteral("\t3"), QStringLiteral("3\r\n"),
        QStringLiteral("5") + QChar(0) + QStringLiteral("5"), QStringLiteral("\x01\x02\x1b\x7f"),
        QString(QChar(0x200F)) + QStringLiteral("12"), QString(QChar(0x202E)) + QStringLiteral("34"),
        QStringLiteral("12") + QChar(0x200E), QString::fromUtf8("\xd9\xa1\xd9\xa2"),   // Arabic-Indic 12
        QString::fromUtf8("\xef\xbc\x94"),                                              // fullwidth 4
        QString::fromUtf8("\xf0\x9f\x92\xa3"), QString::fromUtf8("3\xf0\x9f\x8e\xb2"), // bomb, 3 and a die
        QString(QChar(0x00A0)) + QStringLiteral("5"), QStringLiteral("5") + QChar(0x202F) + QStringLiteral("000"),
    };
    // clang-format on
}

// Very long texts: only pasted, since typing them would take a key per character.
QStringList LongHostileTexts()
{
    return {
        QString(3000, QLatin1Char('9')),
        QStringLiteral("-") + QString(2500, QLatin1Char('9')),
        QStringLiteral("1") + QString(4000, QLatin1Char('0')) + QStringLiteral(".5"),
        QStringLiteral("0,") + QString(3000, QLatin1Char('0')) + QStringLiteral("1"),
        QString(2000, QChar(0x200F)),
        QString::fromUtf8("\xf0\x9f\x92\xa3").repeated(1500),
        QStringLiteral("1e").repeated(1200),
    };
}

// Shows a text in the action record: control characters and marks escaped,
// long texts shortened.
QString Quoted(const QString& text)
{
    QString shown;
    for (const QChar c : text.left(40)) {
        if (c.isPrint() && c.unicode() < 0x2000)
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    if (text.size() > 40)
        shown += QStringLiteral("...(%1 chars)").arg(text.size());
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// ---- Reading the window -------------------------------------------------------

// What the player reads in the window after an action.
struct Shown {
    bool visible = false;
    QSize size;
    QString caption;
    QStringList tabCaptions;
    QString turnLog;
    QString miscLog;
    QStringList stats;
    QHash<QString, QString> fields; // label texts by objectName
    QStringList flakLines;
    // The flak sources and the total shown in the header.
    int airBase = -1;
    bool patrolZone = false, escort = false, bombers = false;
    QString hqs, shipFlak, cap, flakHeader;
};

// clang-format off
const char* const kShownLabels[] = {
    "tSurpriseDR", "tSurpriseResult", "tCombatDR", "tCombatOdds", "tColumn", "tAttackerResult",
    "tDefenderResult", "tBarrageDR", "tUBColumn", "tUBDefenderResult", "tAtADR", "tAtAResult",
    "lblFlakDR", "lblFlakPoints",
};
// clang-format on

Shown Read(TfMain* w)
{
    Shown s;
    s.visible = w->isVisible();
    s.size = w->size();
    s.caption = w->windowTitle();
    auto* tabs = Find<QTabWidget>(w, "Charts");
    for (int i = 0; i < tabs->count(); ++i)
        s.tabCaptions << tabs->tabText(i);
    s.turnLog = Find<QPlainTextEdit>(w, "tTurnResult")->toPlainText();
    s.miscLog = Find<QPlainTextEdit>(w, "tMiscResult")->toPlainText();
    s.stats = Lines(Find<QPlainTextEdit>(w, "memoDiceStats")->toPlainText());
    for (const char* name : kShownLabels)
        s.fields.insert(QString::fromLatin1(name), Find<QLabel>(w, name)->text());
    auto* flak = Find<QListWidget>(w, "lbFlakResult");
    for (int i = 0; i < flak->count(); ++i)
        s.flakLines << flak->item(i)->text();
    s.airBase = Find<QComboBox>(w, "cbFlakAB")->currentIndex();
    s.patrolZone = Find<QCheckBox>(w, "cbCAPZone")->isChecked();
    s.escort = Find<QCheckBox>(w, "cbEscort")->isChecked();
    s.bombers = Find<QCheckBox>(w, "cbStrategicBombers")->isChecked();
    s.hqs = Find<QLineEdit>(w, "tQtyHqs")->text();
    s.shipFlak = Find<QLineEdit>(w, "tShipFlak")->text();
    s.cap = Find<QLineEdit>(w, "tQtyCAP")->text();
    s.flakHeader = s.fields.value(QStringLiteral("lblFlakPoints"));
    return s;
}

// ---- What must hold -----------------------------------------------------------

// Matches the whole text; each pattern is compiled once, the checks run
// after every action.
QRegularExpressionMatch Whole(const QString& pattern, const QString& text)
{
    static QHash<QString, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(pattern, QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')));
    return it->match(text);
}

bool Within(qint64 value, qint64 low, qint64 high)
{
    return value >= low && value <= high;
}

// One kind of log line: its text, the range of the roll it may show, and
// whether it shows one at all. A text with a (?<value>) group carries the
// roll in its words too: the value lies in the range and equals the roll.
struct LogLine {
    const char* text;
    int lowest, highest;
    bool showsRoll = true;
};

const LogLine kTurnLines[] = {
    {"(Allies|Axis)", 2, 12},
    {"(Allies|Axis) win Initiative!", 0, 0, false},
    {"Weather/Flight Roll: (?<value>[1-6][1-6])", 11, 66},
    {"Reinforcement Roll: (?<value>-?\\d+)", 2, 12},
};

const LogLine kMiscLines[] = {
    {"(25|50|75|100)% of Supplies Destroyed\\.", 1, 6},
    {"(None|25%|50%|75%|100%) of .* is Captured\\..*", 1, 6},
    {"(No Steps|1 Step|2 Steps|4 Steps|All Steps) Lost to Attrition\\.", 2, 15},
    {"(Reduce Air Unit|No Effect on Air Unit)", 1, 14},
    {"(Paradrop|Glider) (Success|Failed)", 0, 12},
};

template <std::size_t N>
void CheckLog(const QString& name, const QString& before, const QString& now, bool cleared, const LogLine (&kinds)[N],
              QStringList& problems)
{
    if (cleared) {
        if (!now.isEmpty())
            problems << name + QStringLiteral(" is not empty right after its Clear");
        return;
    }
    if (!now.startsWith(before)) {
        problems << name + QStringLiteral(" lost text: it no longer starts with what it showed before");
        return;
    }
    const QString added = now.mid(before.size());
    if (added.isEmpty())
        return;
    if (!added.endsWith(QLatin1Char('\n')))
        problems << name + QStringLiteral(" gained text that does not end with a line break: ") + Quoted(added);
    for (const QString& line : Lines(added)) {
        const auto parts = Whole(QStringLiteral("> (.*?)(?: \\(dr: (-?\\d+)\\))?"), line);
        bool known = false;
        for (const LogLine& kind : kinds) {
            const auto words = Whole(QString::fromLatin1(kind.text), parts.captured(1));
            if (!parts.hasMatch() || !words.hasMatch())
                continue;
            known = true;
            const bool hasRoll = parts.capturedLength(2) > 0;
            const qint64 roll = parts.captured(2).toLongLong();
            const QString value = words.captured(QStringLiteral("value"));
            if (hasRoll && !kind.showsRoll)
                problems << name + QStringLiteral(" line shows a roll it never carries: ") + line;
            if (hasRoll && !Within(roll, kind.lowest, kind.highest))
                problems << name + QStringLiteral(" line with a roll out of range: ") + line;
            if (!value.isEmpty() && !Within(value.toLongLong(), kind.lowest, kind.highest))
                problems << name + QStringLiteral(" line with a value out of range: ") + line;
            if (!value.isEmpty() && hasRoll && value.toLongLong() != roll)
                problems << name + QStringLiteral(" line whose roll differs from its value: ") + line;
            break;
        }
        if (!known)
            problems << name + QStringLiteral(" gained a line of no known kind: ") + Quoted(line);
    }
}

// The six counts and the total of the Stats tab; nothing before the first roll.
std::optional<std::array<qint64, 7>> StatsCounts(const QStringList& lines, QStringList& problems)
{
    if (lines == QStringList{QStringLiteral("Total Rolls : 0")})
        return std::array<qint64, 7>{};
    if (lines.size() != 7) {
        problems << QStringLiteral("Stats shows %1 lines: ").arg(lines.size()) + lines.join(QLatin1Char('|'));
        return std::nullopt;
    }
    std::array<qint64, 7> counts{};
    for (int face = 1; face <= 6; ++face) {
        const auto m = Whole(QStringLiteral("%1 : (\\d+) : +\\d+[.,]\\d%").arg(face), lines.at(face - 1));
        if (!m.hasMatch()) {
            problems << QStringLiteral("Stats line for face %1 reads ").arg(face) + lines.at(face - 1);
            return std::nullopt;
        }
        counts[static_cast<std::size_t>(face - 1)] = m.captured(1).toLongLong();
    }
    const auto total = Whole(QStringLiteral("Total Rolls : (\\d+)"), lines.last());
    if (!total.hasMatch()) {
        problems << QStringLiteral("Stats total line reads ") + lines.last();
        return std::nullopt;
    }
    counts[6] = total.captured(1).toLongLong();
    return counts;
}

void CheckStats(const Shown& before, const Shown& now, QStringList& problems)
{
    const auto old = StatsCounts(before.stats, problems);
    const auto counts = StatsCounts(now.stats, problems);
    if (!counts)
        return;
    const qint64 sum = (*counts)[0] + (*counts)[1] + (*counts)[2] + (*counts)[3] + (*counts)[4] + (*counts)[5];
    if (sum != (*counts)[6])
        problems << QStringLiteral("Stats total %1 is not the sum %2 of the face counts").arg((*counts)[6]).arg(sum);
    if (!old)
        return;
    for (std::size_t i = 0; i < 7; ++i) {
        if ((*counts)[i] < (*old)[i])
            problems << QStringLiteral("Stats count fell: ") + before.stats.join(QLatin1Char('|'))
                            + QStringLiteral(" -> ") + now.stats.join(QLatin1Char('|'));
    }
}

// "roll/modified" of the Ground tab's dice fields: the roll is a 2d6.
void CheckGroundRoll(const QString& name, const QString& text, QStringList& problems)
{
    if (text.isEmpty())
        return;
    const auto m = Whole(QStringLiteral("(\\d+)/(-?\\d+)"), text);
    if (!m.hasMatch() || !Within(m.captured(1).toLongLong(), 2, 12))
        problems << name + QStringLiteral(" shows ") + Quoted(text)
                        + QStringLiteral(", not a 2d6 roll and its modified roll");
}

void CheckGround(const Shown& s, QStringList& problems)
{
    const auto field = [&](const char* name) { return s.fields.value(QString::fromLatin1(name)); };
    CheckGroundRoll(QStringLiteral("tSurpriseDR"), field("tSurpriseDR"), problems);
    CheckGroundRoll(QStringLiteral("tCombatDR"), field("tCombatDR"), problems);

    const QString column = field("tColumn");
    const auto columns = Whole(QStringLiteral("(\\d+)/(\\d+)"), column);
    if (!column.isEmpty()
        && (!columns.hasMatch() || !Within(columns.captured(1).toLongLong(), 1, 13)
            || !Within(columns.captured(2).toLongLong(), 1, 13)))
        problems << QStringLiteral("tColumn shows ") + Quoted(column) + QStringLiteral(", not two odds columns 1..13");

    const QString odds = field("tCombatOdds");
    if (!odds.isEmpty() && !Whole(QStringLiteral("[1-9]\\d*:1|1:\\d+"), odds).hasMatch())
        problems << QStringLiteral("tCombatOdds shows ") + Quoted(odds);

    // The surprise outcome agrees with the modified surprise roll shown beside it.
    const QString surprise = field("tSurpriseResult");
    if (surprise.isEmpty())
        return;
    const qint64 modified = field("tSurpriseDR").section(QLatin1Char('/'), 1).toLongLong();
    const auto shift = Whole(QStringLiteral("(Up|Down) ([1-6]) Column(s?)"), surprise);
    const bool plural = shift.captured(3) == QStringLiteral("s");
    // Attacker surprise from 9 (10 without an overrun), defender surprise up
    // to 6 (5 without): "none" lies between, overrun or not.
    if (surprise == QStringLiteral("none")
            ? !Within(modified, 6, 9)
            : !shift.hasMatch() || plural != (shift.captured(2) != QStringLiteral("1"))
                  || (shift.captured(1) == QStringLiteral("Up") ? modified < 9 : modified > 6))
        problems << QStringLiteral("tSurpriseResult shows ") + Quoted(surprise)
                        + QStringLiteral(" for the surprise roll ") + field("tSurpriseDR");
}

// The thresholds that the column field of the Barrage tab can show, by table.
const QList<qint64> kUnitThresholds{1, 2, 3, 5, 8, 12, 17, 25, 41, 69, 117};
const QList<qint64> kSupplyThresholds{1, 2, 5, 9, 13, 25, 49, 63};
const QList<qint64> kFacilityThresholds{1, 5, 11, 21, 41, 81};

void CheckBarrage(const Shown& s, QStringList& problems)
{
    const QString dice = s.fields.value(QStringLiteral("tBarrageDR"));
    const QString column = s.fields.value(QStringLiteral("tUBColumn"));
    const QString result = s.fields.value(QStringLiteral("tUBDefenderResult"));
    if (dice.isEmpty() && column.isEmpty() && result.isEmpty())
        return; // after a reset
    const QString shown = Quoted(dice) + QStringLiteral(" | ") + Quoted(column) + QStringLiteral(" | ")
                          + Quoted(result);

    // The dice say which table was read: "DR/kicker" units and ships, one
    // die supply (two columns) or facilities (one column).
    const auto pair = Whole(QStringLiteral("(\\d+)/(\\d+)"), dice);
    const auto single = Whole(QStringLiteral("(\\d+)"), dice);
    const auto columns = Whole(QStringLiteral("(\\d+)/(\\d+)"), column);
    const auto oneColumn = Whole(QStringLiteral("(\\d+)"), column);
    bool fits = false;
    if (pair.hasMatch() && columns.hasMatch()) {
        fits = Within(pair.captured(1).toLongLong(), 2, 12) && Within(pair.captured(2).toLongLong(), 1, 6)
               && (columns.captured(1) == QStringLiteral("0")
                   || kUnitThresholds.contains(columns.captured(1).toLongLong()))
               && kUnitThresholds.contains(columns.captured(2).toLongLong())
               && Whole(QStringLiteral("no effect|DG|Lose [123] Steps?, DG"), result).hasMatch();
    } else if (single.hasMatch() && columns.hasMatch()) {
        fits = Within(single.captured(1).toLongLong(), 1, 6)
               && (columns.captured(1) == QStringLiteral("0")
                   || kSupplyThresholds.contains(columns.captured(1).toLongLong()))
               && kSupplyThresholds.contains(columns.captured(2).toLongLong())
               && Whole(QStringLiteral("no effect|(5|10|15|20|25|30)%"), result).hasMatch();
    } else if (single.hasMatch() && oneColumn.hasMatch()) {
        fits = Within(single.captured(1).toLongLong(), 1, 6)
               && (column == QStringLiteral("0") || kFacilityThresholds.contains(column.toLongLong()))
               && Whole(QStringLiteral("no effect|AB|[12] Hits? & AB|[12] Hits?|Interdicted"), result).hasMatch();
    }
    if (!fits)
        problems << QStringLiteral("Barrage result fields do not fit one table: ") + shown;
}

// The air-to-air result follows from the modified roll and the hit die shown.
void CheckAirToAir(const Shown& s, QStringList& problems)
{
    const QString dice = s.fields.value(QStringLiteral("tAtADR"));
    const QString result = s.fields.value(QStringLiteral("tAtAResult"));
    if (dice.isEmpty() && result.isEmpty())
        return;
    const auto m = Whole(QStringLiteral("AtA DR: (-?\\d+) / Hit dr: (\\d+)"), dice);
    const qint64 modified = m.captured(1).toLongLong();
    const qint64 hitDie = m.captured(2).toLongLong();
    const QString hit = hitDie == 6 ? QStringLiteral("Hit & ") : QString();
    const QString side = modified <= 5   ? QStringLiteral("Attacker ")
                         : modified <= 8 ? QStringLiteral("Attacker & Defender ")
                                         : QStringLiteral("Defender ");
    if (!m.hasMatch() || !Within(hitDie, 1, 6) || result != side + hit + QStringLiteral("Abort"))
        problems << QStringLiteral("Air to air shows ") + Quoted(dice) + QStringLiteral(" with ") + Quoted(result);
}

// A count as the player reads it: an optional sign and digits, within 32 bits.
std::optional<qint64> Count(const QString& text)
{
    if (!Whole(QStringLiteral("[+-]?\\d{1,10}"), text).hasMatch())
        return std::nullopt;
    const qint64 value = text.toLongLong();
    if (!Within(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return value;
}

// The flak total from its sources: "Level 2" and "Level 3" of the air base
// list add 1 and 2, HQs and ship flak one point each, CAP units (only in a
// patrol zone) one each with escort and two without; at most 5; strategic
// bombers take half, rounded up.
std::optional<qint64> FlakTotalOf(const Shown& s)
{
    const auto hqs = Count(s.hqs);
    const auto ship = Count(s.shipFlak);
    const auto cap = Count(s.cap);
    if (!hqs || !ship || (s.patrolZone && !cap))
        return std::nullopt;
    qint64 total = s.airBase > 2 ? s.airBase - 2 : 0;
    total += *hqs + *ship;
    if (s.patrolZone)
        total += s.escort ? *cap : 2 * *cap;
    total = std::min<qint64>(total, 5);
    if (s.bombers)
        total = total >= 0 ? (total + 1) / 2 : -(-total / 2);
    return total;
}

void CheckFlak(const Shown& s, QStringList& problems)
{
    if (const auto total = FlakTotalOf(s); total && s.flakHeader != QStringLiteral("%1 pts").arg(*total))
        problems << QStringLiteral("flak header shows %1, its sources give %2 pts (air base %3, HQs %4, ship %5, "
                                   "zone %6, escort %7, CAP %8, bombers %9)")
                        .arg(s.flakHeader)
                        .arg(*total)
                        .arg(s.airBase)
                        .arg(Quoted(s.hqs), Quoted(s.shipFlak))
                        .arg(s.patrolZone)
                        .arg(s.escort)
                        .arg(Quoted(s.cap))
                        .arg(s.bombers);

    const QString dice = s.fields.value(QStringLiteral("lblFlakDR"));
    const auto m = Whole(QStringLiteral("Flak DR: (\\d+) / Hit dr : (\\d+)"), dice);
    if (!dice.isEmpty()
        && (!m.hasMatch() || !Within(m.captured(1).toLongLong(), 2, 12) || !Within(m.captured(2).toLongLong(), 1, 6)))
        problems << QStringLiteral("lblFlakDR shows ") + Quoted(dice);

    if (s.flakLines.isEmpty())
        return;
    bool fits = s.flakLines.size() <= 4;
    int hits = 0;
    for (int i = 0; i < s.flakLines.size(); ++i) {
        const auto line = Whole(QStringLiteral("%1\\. (OK|Abort|Hit & Abort)").arg(i + 1), s.flakLines.at(i));
        fits = fits && line.hasMatch();
        hits += line.captured(1) == QStringLiteral("Hit & Abort") ? 1 : 0;
    }
    if (!fits || hits > 1)
        problems << QStringLiteral("flak planes: ") + s.flakLines.join(QLatin1Char('|'));
}

const QStringList kTabCaptions{QStringLiteral("Turn"), QStringLiteral("Ground"), QStringLiteral("Barrage"),
                               QStringLiteral("Air"),  QStringLiteral("Misc."),  QStringLiteral("Stats")};

// Everything that does not hold after an action, given what was shown before it.
QStringList Problems(const Shown& before, const Shown& now, bool turnCleared, bool miscCleared)
{
    QStringList problems;
    if (!now.visible)
        problems << QStringLiteral("the window closed");
    if (now.size != QSize(359, 467))
        problems << QStringLiteral("window size is %1x%2").arg(now.size.width()).arg(now.size.height());
    if (now.caption != QStringLiteral("Talvex Aide v1.30"))
        problems << QStringLiteral("caption is ") + Quoted(now.caption);
    if (now.tabCaptions != kTabCaptions)
        problems << QStringLiteral("tabs are ") + now.tabCaptions.join(QLatin1Char('|'));
    CheckLog(QStringLiteral("Turn log"), before.turnLog, now.turnLog, turnCleared, kTurnLines, problems);
    CheckLog(QStringLiteral("Misc. log"), before.miscLog, now.miscLog, miscCleared, kMiscLines, problems);
    CheckStats(before, now, problems);
    CheckGround(now, problems);
    CheckBarrage(now, problems);
    CheckAirToAir(now, problems);
    CheckFlak(now, problems);
    return problems;
}

// ---- The monkey ---------------------------------------------------------------

// A control as the action record names it: its objectName, or for a
// spinner's arrow the spinner's name and the arrow.
QString Named(const QWidget* widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (const auto* arrow = qobject_cast<const QToolButton*>(widget); arrow && arrow->parentWidget())
        return arrow->parentWidget()->objectName()
               + (arrow->arrowType() == Qt::UpArrow ? QStringLiteral(" up") : QStringLiteral(" down"));
    return QString::fromLatin1(widget->metaObject()->className());
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

const Key kKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
};

class Monkey {
public:
    Monkey(TfMain* window, std::uint32_t seed) : w_(window), random_(seed) {}

    // Does one random thing a user could do and says what it was.
    QString act()
    {
        const int roll = below(100);
        QString done;
        if (roll < 30)
            done = clickControl();
        else if (roll < 58)
            done = pressKey();
        else if (roll < 68)
            done = typeText();
        else if (roll < 76)
            done = pasteText();
        else if (roll < 88)
            done = pickInDropDown();
        else if (roll < 94)
            done = selectListLine();
        else
            done = switchTab();
        done += closePopups();
        EnsureActive(w_);
        return done;
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    template <typename T>
    T* any(const QList<T*>& items)
    {
        return items.isEmpty() ? nullptr : items.at(below(static_cast<int>(items.size())));
    }

    // The controls of type T that the user can reach now: shown and enabled.
    template <typename T>
    QList<T*> usable() const
    {
        QList<T*> found;
        for (T* widget : w_->findChildren<T*>())
            if (widget->isVisible() && widget->isEnabled())
                found << widget;
        return found;
    }

    QString clickControl()
    {
        QList<QWidget*> targets;
        // Half the clicks go to push buttons, so that actions run often.
        for (QPushButton* button : usable<QPushButton>())
            targets << button;
        if (!targets.isEmpty() && below(2))
            return click(any(targets));
        for (QAbstractButton* button : usable<QAbstractButton>())
            targets << button; // push buttons, check boxes, spinner arrows
        for (QLineEdit* edit : usable<QLineEdit>())
            targets << edit;
        for (QComboBox* list : usable<QComboBox>())
            targets << list;
        for (QPlainTextEdit* log : usable<QPlainTextEdit>())
            targets << log;
        return click(any(targets));
    }

    QString click(QWidget* target)
    {
        if (!target)
            return QStringLiteral("nothing to click");
        if (auto* log = qobject_cast<QPlainTextEdit*>(target)) {
            EnsureActive(w_);
            const QRect area = log->viewport()->rect();
            const QPoint at(below(area.width()), below(area.height()));
            QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, at);
        } else {
            Click(target);
        }
        return QStringLiteral("click ") + Named(target);
    }

    QString pressKey()
    {
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus && focus->window() == w_ ? focus : w_;
        const QString at = QStringLiteral(" on ") + Named(target);
        const int pick = below(static_cast<int>(std::size(kKeys)) + 6);
        if (pick >= static_cast<int>(std::size(kKeys))) {
            static const char kCharacters[] = "0123456789-.,eE+aZx ";
            const char c = kCharacters[below(static_cast<int>(sizeof kCharacters) - 1)];
            QTest::keyClick(target, c);
            return QStringLiteral("key '%1'").arg(QLatin1Char(c)) + at;
        }
        const Key& key = kKeys[pick];
        QTest::keyClick(target, key.key, key.modifiers);
        return QStringLiteral("key ") + QLatin1String(key.name) + at;
    }

    // Clicks into an edit and, most of the time, selects all of it.
    QString enterEdit(QLineEdit* edit)
    {
        Click(edit);
        if (below(4) == 0)
            return QStringLiteral(" (no select-all)");
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        return QString();
    }

    QString typeText()
    {
        QLineEdit* edit = any(usable<QLineEdit>());
        if (!edit)
            return QStringLiteral("no edit to type into");
        // Half the time a plain number, so that fields return to values the
        // actions can use and the rolls behind them run.
        const QStringList texts = ShortHostileTexts();
        const QString text = below(2) ? plainNumber() : texts.at(below(static_cast<int>(texts.size())));
        const QString how = enterEdit(edit);
        // One key per character; a pair of surrogates is one key.
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            if (QApplication::focusWidget() != edit)
                break; // an error box or an exit check moved the focus
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
            i += length;
        }
        return QStringLiteral("type ") + Quoted(text) + QStringLiteral(" into ") + Named(edit) + how;
    }

    // A small whole number, or now and then one with the regional decimal separator.
    QString plainNumber()
    {
        const int whole = below(19) - 3;
        if (below(4))
            return QString::number(whole);
        return QString::number(whole) + QLocale().decimalPoint() + QString::number(below(10));
    }

    QString pasteText()
    {
        QLineEdit* edit = any(usable<QLineEdit>());
        if (!edit)
            return QStringLiteral("no edit to paste into");
        const QStringList texts = below(2) ? ShortHostileTexts() : LongHostileTexts();
        const QString& text = texts.at(below(static_cast<int>(texts.size())));
        QGuiApplication::clipboard()->setText(text);
        const QString how = enterEdit(edit);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("paste ") + Quoted(text) + QStringLiteral(" into ") + Named(edit) + how;
    }

    QString pickInDropDown()
    {
        QComboBox* list = any(usable<QComboBox>());
        if (!list)
            return QStringLiteral("no drop-down to pick in");
        const int index = below(list->count());
        if (below(2)) {
            PickWithKeys(list, index);
            return QStringLiteral("pick %1 in %2 with keys").arg(index).arg(Named(list));
        }
        // With the mouse: open, then click the item when the list opened.
        Click(list);
        QAbstractItemView* view = list->view();
        if (!view->isVisible())
            return QStringLiteral("click %1 (did not open)").arg(Named(list));
        const QPoint at = view->visualRect(view->model()->index(index, 0)).center();
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        return QStringLiteral("pick %1 in %2 with the mouse").arg(index).arg(Named(list));
    }

    QString selectListLine()
    {
        QListWidget* list = any(usable<QListWidget>());
        if (!list || list->count() == 0)
            return QStringLiteral("no list line to select");
        const int row = below(list->count());
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        EnsureActive(w_);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        return QStringLiteral("click line %1 of %2").arg(row).arg(Named(list));
    }

    QString switchTab()
    {
        QTabBar* bar = Find<QTabWidget>(w_, "Charts")->tabBar();
        const int tab = below(bar->count());
        EnsureActive(w_);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        return QStringLiteral("click tab ") + bar->tabText(tab);
    }

    // A drop-down left open is closed with Escape, as a user would.
    QString closePopups()
    {
        QString done;
        for (int tries = 0; tries < 3; ++tries) {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                break;
            QTest::keyClick(popup, Qt::Key_Escape);
            done = QStringLiteral(", Escape on the open list");
        }
        return done;
    }

    TfMain* w_;
    std::mt19937 random_;
};

// The offscreen platform warns about window calls it ignores (raise, grabs,
// size hints) on every drop-down and error box; those would bury the report.
QtMessageHandler gForward = nullptr;
void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    gForward(type, context, message);
}

int ActionsPerSeed()
{
    bool ok = false;
    const int wanted = qEnvironmentVariableIntValue("TALVEX_MONKEY_ACTIONS", &ok);
    return ok && wanted > 0 ? wanted : kDefaultActions;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gForward = qInstallMessageHandler(DropPlatformNoise); }
    void cleanupTestCase() { qInstallMessageHandler(gForward); }

    // clang-format off
    void randomUserActionsKeepWhatThePlayerReads_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << 20240611u << QLocale::c();
        QTest::newRow("de_DE") << 7u << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("fr_FR") << 3141592653u << QLocale(QLocale::French, QLocale::France);
    }
    // clang-format on

    void randomUserActionsKeepWhatThePlayerReads()
    {
        QFETCH(quint32, seed);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        auto window = OpenWindow();
        TfMain* w = window.get();
        ShowEveryTab(w); // the invariants read every tab's fields
        w->SeedDice(seed);
        ErrorBoxWatcher errorBoxes;

        QGuiApplication::clipboard()->setText(QStringLiteral("probe"));
        QVERIFY2(QGuiApplication::clipboard()->text() == QStringLiteral("probe"), "pasting needs a clipboard");

        bool turnCleared = false, miscCleared = false;
        connect(Find<QAbstractButton>(w, "bTurnClearResults"), &QAbstractButton::clicked, this,
                [&] { turnCleared = true; });
        connect(Find<QAbstractButton>(w, "bSupplyClear"), &QAbstractButton::clicked, this, [&] { miscCleared = true; });

        Monkey monkey(w, seed);
        std::deque<QString> recent;
        Shown before = Read(w);
        QStringList problems = Problems(before, before, false, false);
        const int actions = ActionsPerSeed();
        for (int index = 0; index < actions && problems.isEmpty() && !QTest::currentTestFailed(); ++index) {
            turnCleared = miscCleared = false;
            recent.push_back(QStringLiteral("#%1 ").arg(index) + monkey.act());
            if (recent.size() > kActionsReported)
                recent.pop_front();
            const Shown now = Read(w);
            problems = Problems(before, now, turnCleared, miscCleared);
            if (!problems.isEmpty() || QTest::currentTestFailed()) {
                QStringList report{QStringLiteral("seed %1, locale %2, action #%3 (replay with "
                                                  "TALVEX_MONKEY_ACTIONS=%4):")
                                       .arg(seed)
                                       .arg(locale.name())
                                       .arg(index)
                                       .arg(index + 1)};
                report << problems << QStringLiteral("last actions:");
                for (const QString& action : recent)
                    report << QStringLiteral("  ") + action;
                QFAIL(qPrintable(report.join(QLatin1Char('\n'))));
            }
            before = now;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        qInfo("%d actions, %s, %lld error boxes answered", actions, qPrintable(TotalRollsLine(w)),
              static_cast<long long>(errorBoxes.messages.size()));
    }
};

QTEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
