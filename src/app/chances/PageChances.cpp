// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "chances/PageChances.h"

#include "controls/ControlEvents.h"
#include "controls/NumberFields.h"
#include "core/air/Flak.h"
#include "core/chances/AirChances.h"
#include "core/chances/BarrageChances.h"
#include "core/chances/DiceFairness.h"
#include "core/chances/GroundChances.h"
#include "core/chances/MiscChances.h"
#include "core/chances/TurnChances.h"
#include "core/errors/ActionError.h"
#include "core/errors/InternalError.h"
#include "core/numbers/FloatOps.h"
#include "pages/AirPage.h"
#include "pages/BarragePage.h"
#include "pages/GroundLists.h"
#include "pages/MiscLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <utility>

namespace talvex::app {
namespace {

// Turns the page of one tab into its worded inputs and the chances of its buttons. Controls are
// found by object name and read at the moment of the call, and nothing is kept between calls. A
// table maps a tab's name to two functions: one words the inputs, the other reads them into
// numbers and runs the calculation. ReadPageChances runs both, PageHeading only the first. The
// calculations that read fields run inside sectionsOf, where an input error becomes a section with
// a message; the wording functions have no such guard, so an error there reaches the caller.
template <typename Control>
const Control* control(const QWidget* page, const char* name)
{
    // The search covers the whole tree below the page and matches type as well as name. A control
    // that is renamed, or replaced by one of another class, therefore gives null here and not at
    // compile time.
    const auto* found = page->findChild<const Control*>(QString::fromLatin1(name));
    if (!found)
        throw InternalError(std::string("chances: the page has no control ") + name);
    return found;
}

QString text(const QWidget* page, const char* name)
{
    return control<QLineEdit>(page, name)->text();
}

bool checked(const QWidget* page, const char* name)
{
    return control<QCheckBox>(page, name)->isChecked();
}

QString pickedText(const QWidget* page, const char* name)
{
    return control<QComboBox>(page, name)->currentText();
}

// The page class of a tab, for the readers it offers.
template <typename Page>
const Page* typedPage(const QWidget* page)
{
    // The cast gives null for a null page as well as for a page of another class; both end in the
    // error below.
    const auto* typed = qobject_cast<const Page*>(page);
    if (!typed)
        throw InternalError(std::string("chances: the tab holds no ") + Page::staticMetaObject.className());
    return typed;
}

void append(ChanceReport& to, ChanceReport&& from)
{
    // Sections are moved out one by one, so their order is kept and `from` must not be read
    // afterwards.
    for (ChanceSection& section : from.sections)
        to.sections.push_back(std::move(section));
}

// The sections of one button, or, where it would stop before any die, one
// section named `title` holding the message the error box would show.
template <typename Compute>
ChanceReport sectionsOf(const char* title, Compute&& compute)
{
    QString message;
    try {
        // Reading the fields and computing both happen in here, so a throw from either discards
        // whatever was built and leaves one stopped section. Exceptions of other types pass
        // through to the caller.
        return compute();
    } catch (const ActionError&) {
        // The current exception exists only inside the handler, so the text is taken here and the
        // section is built after it.
        message = ErrorMessage(std::current_exception());
    } catch (const InternalError&) {
        message = ErrorMessage(std::current_exception());
    }
    ChanceReport report;
    report.add(title, ChanceStop{ErrorBoxText(message).toStdString()});
    return report;
}

QString onOff(bool on, const QString& name)
{
    // An unset box is still named: "overrun" gives "overrun" or "no overrun", so the heading tells
    // the two apart.
    return on ? name : QStringLiteral("no ") + name;
}

QString groundInputs(const QWidget* page)
{
    // One arg() call with all the strings fills the places in a single pass. With chained calls, a
    // "%2" typed into a field would itself be replaced by a later value.
    return QStringLiteral("attacker %1 CF, AR %2; defender %3 CF, AR %4, hedgehog %5; %6; %7")
        .arg(text(page, "tAttCF"), text(page, "tAttAR"), text(page, "tDefCF"), text(page, "tDefAR"),
             text(page, "tDefHog"), pickedText(page, "cbTerrain"),
             onOff(checked(page, "cbOverrun"), QStringLiteral("overrun")));
}

ChanceReport groundReport(const QWidget* page, const FaceCounts&)
{
    return sectionsOf("Resolve Combat", [&] {
        // As the button: the factors and the ratio, then the ratings, all
        // before the first die.
        GroundChanceInputs in;
        // The order decides which message appears when several fields are bad: the first throw
        // wins. With both the attacker's CF and AR unreadable, the CF is the one reported.
        const float attacker = CheckedToSingle(ReadRealField(text(page, "tAttCF")));
        const float defender = CheckedToSingle(ReadRealField(text(page, "tDefCF")));
        in.ratio = GroundOddsRatio(attacker, defender);
        in.ratings.attacker = ReadIntegerField(text(page, "tAttAR"));
        in.ratings.defender = ReadIntegerField(text(page, "tDefAR"));
        in.ratings.hedgehog = ReadIntegerField(text(page, "tDefHog"));
        in.terrain = ground::kTerrainList.chosen(control<QComboBox>(page, "cbTerrain"));
        in.overrun = checked(page, "cbOverrun");
        return GroundChances(in);
    });
}

// The lists and boxes the button reads for the chosen target, after the
// attacker, the target and the points every target reads.
QString barrageInputs(const QWidget* page)
{
    const QString inputs = QStringLiteral("%1 at %2, %3 points")
                               .arg(pickedText(page, "cbAttType"), pickedText(page, "cbDefType"),
                                    text(page, "tBarragePoints"));
    // The base text is the same for each target; a case appends only the controls that matter to
    // it. A target outside the cases returns the base text alone.
    switch (typedPage<BarragePage>(page)->choices().target) {
    case BarrageTarget::GroundUnit:
    case BarrageTarget::Ship:
        // arg() binds before the plus, so it fills only the appended part, and a "%" in the points
        // field stays as typed.
        return inputs
               + QStringLiteral("; %1 RE's, %2, hedgehog %3; %4; %5")
                     .arg(pickedText(page, "cbDefRE"), pickedText(page, "cbDefTerrain"), pickedText(page, "cbDefHog"),
                          onOff(checked(page, "cbDefStratMode"), QStringLiteral("strategic move")),
                          onOff(checked(page, "cbSpotter"), QStringLiteral("spotter")));
    case BarrageTarget::Supply:
        return inputs
               + QStringLiteral("; %1, %2; %3")
                     .arg(pickedText(page, "cbDefSupplyPoints"), pickedText(page, "cbSupplyTerrain"),
                          onOff(checked(page, "cbSupplyHog"), QStringLiteral("hedgehog")));
    case BarrageTarget::Facility:
        return inputs + QStringLiteral("; ") + pickedText(page, "cbFacility");
    }
    return inputs;
}

ChanceReport barrageReport(const QWidget* page, const FaceCounts&)
{
    return sectionsOf("Resolve Barrage", [&] {
        // The dice come before the points are read; points it cannot read
        // stop it whatever they show: the message alone.
        BarrageChanceInputs in;
        in.points = ReadRealField(text(page, "tBarragePoints"));
        // The lists as the button reads them.
        const BarrageChoices choices = typedPage<BarragePage>(page)->choices();
        in.target = choices.target;
        // The unit, supply and facility groups are all filled whatever the target is, while
        // barrageInputs words only the group that belongs to it. A new input has to be added in
        // both functions.
        in.unit.attacker = choices.attacker;
        in.unit.re = choices.re;
        in.unit.terrain = choices.unitTerrain;
        in.unit.hedgehog = choices.hedgehog;
        in.unit.strategicMove = checked(page, "cbDefStratMode");
        in.unit.spotter = checked(page, "cbSpotter");
        in.supply.supplyPoints = choices.supplyPoints;
        in.supply.terrain = choices.supplyTerrain;
        in.supply.hedgehog = checked(page, "cbSupplyHog");
        in.facility = choices.facility;
        return BarrageChances(in);
    });
}

QString airInputs(const QWidget* page)
{
    // The planes are shown as typed, while airReport computes with the result of PlanesInGroup, so
    // the two counts can differ. The flak points come from the page as a number and are made a
    // string for the single-pass arg().
    return QStringLiteral("AtA %1 against %2; flak %3 pts, %4 planes")
        .arg(text(page, "tAttAtA"), text(page, "tDefAtA"), QString::number(typedPage<AirPage>(page)->flakPoints()),
             text(page, "tQtyPlanes"));
}

ChanceReport airReport(const QWidget* page, const FaceCounts&)
{
    ChanceReport report;
    // Each button has its own sectionsOf, so a bad AtA rating stops the first section and the flak
    // chances are still computed.
    append(report, sectionsOf("Resolve AtA", [&] {
               // Both dice are rolled before either rating is read; a rating
               // it cannot read stops it whatever they show: the message alone.
               const std::int64_t attacker = ReadIntegerField(text(page, "tAttAtA"));
               const std::int64_t defender = ReadIntegerField(text(page, "tDefAtA"));
               return AtAChances(attacker, defender);
           }));
    append(report, sectionsOf("Resolve Flak", [&] {
               // The count as the button corrects it before its dice.
               const int planes = PlanesInGroup(ReadIntegerField(text(page, "tQtyPlanes")));
               return FlakChances(typedPage<AirPage>(page)->flakPoints(), planes);
           }));
    return report;
}

MiscChanceInputs miscChanceInputs(const QWidget* page)
{
    // Both the wording and the calculation start from this one reading, so a box added here is
    // available to both.
    MiscChanceInputs in;
    in.fivePlusSteps = checked(page, "cb5OOS");
    in.advanceSelf = checked(page, "cbSelfInflicted");
    in.airDropType = misc::kAirDropList.chosen(control<QComboBox>(page, "cbAirDropType"));
    in.allied = checked(page, "cbAirDropAllied");
    in.soviet = checked(page, "cbAirDropSoviet");
    return in;
}

QString miscInputs(const QWidget* page)
{
    const MiscChanceInputs in = miscChanceInputs(page);
    return QStringLiteral("%1; %2; %3, %4, %5")
        .arg(onOff(in.fivePlusSteps, QStringLiteral("5+ steps")),
             onOff(in.advanceSelf, QStringLiteral("Advance / Self")), pickedText(page, "cbAirDropType"),
             onOff(in.allied, QStringLiteral("Allied")), onOff(in.soviet, QStringLiteral("Soviet")));
}

ChanceReport miscReport(const QWidget* page, const FaceCounts&)
{
    // The read is inside the lambda, so a missing control becomes a message under "Misc." and not
    // an exception.
    return sectionsOf("Misc.", [&] { return MiscChances(miscChanceInputs(page)); });
}

QString noInputs(const QWidget*)
{
    // An empty string makes heading() leave out the colon and show the tab's name alone.
    return {};
}

// What each tab reads: its inputs in words, and its chances.
struct TabReading {
    const char* tab;
    QString (*inputs)(const QWidget* page);
    // Every report takes the counts so that one pointer type fits all rows; only the Stats row
    // uses them.
    ChanceReport (*report)(const QWidget* page, const FaceCounts& counts);
};

// The lambdas capture nothing, which is what lets them convert to plain function pointers. The
// names must equal the tab names passed in, character for character: "Misc." has its full stop.
constexpr TabReading kTabReadings[] = {
    {"Turn", noInputs, [](const QWidget*, const FaceCounts&) { return TurnChances(); }},
    {"Ground", groundInputs, groundReport},
    {"Barrage", barrageInputs, barrageReport},
    {"Air", airInputs, airReport},
    {"Misc.", miscInputs, miscReport},
    {"Stats", noInputs, [](const QWidget*, const FaceCounts& counts) { return StatsChances(counts); }},
};

const TabReading* readingOf(const QString& tab)
{
    // The pointer returned stays valid because the table has static storage. An unknown name gives
    // null, which both callers check.
    for (const TabReading& reading : kTabReadings) {
        if (tab == QLatin1String(reading.tab))
            return &reading;
    }
    return nullptr;
}

} // namespace

PageChances ReadPageChances(const QString& tab, const QWidget* page, const FaceCounts& counts)
{
    PageChances chances;
    chances.tab = tab;
    const TabReading* reading = readingOf(tab);
    // A tab without a row is no error: the result has its name, no inputs and an empty report.
    if (!reading)
        return chances;
    chances.inputs = reading->inputs(page);
    chances.report = reading->report(page, counts);
    // A section stopped by an error shows it as the error box would.
    for (ChanceSection& section : chances.report.sections) {
        if (auto* stop = std::get_if<ChanceStop>(&section.body))
            stop->message = ErrorBoxText(QString::fromStdString(stop->message)).toStdString();
    }
    return chances;
}

QString PageHeading(const QString& tab, const QWidget* page)
{
    const TabReading* reading = readingOf(tab);
    // The values follow the field order of PageChances: tab, inputs, report. Going through the
    // same heading() keeps this line equal to that of a full reading.
    return PageChances{tab, reading ? reading->inputs(page) : QString(), {}}.heading();
}

QString PageChances::heading() const
{
    return inputs.isEmpty() ? tab : tab + QStringLiteral(": ") + inputs;
}

} // namespace talvex::app
