// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "chances/PageChances.h"

#include "controls/ControlEvents.h"
#include "controls/NumberFields.h"
#include "core/ActionError.h"
#include "core/AirChances.h"
#include "core/BarrageChances.h"
#include "core/DiceFairness.h"
#include "core/Flak.h"
#include "core/FloatOps.h"
#include "core/GroundChances.h"
#include "core/InternalError.h"
#include "core/MiscChances.h"
#include "core/TurnChances.h"
#include "pages/AirPage.h"
#include "pages/BarragePage.h"
#include "pages/GroundPage.h"
#include "pages/MiscPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <utility>

namespace talvex::app {
namespace {

template <typename Control>
const Control* control(const QWidget* page, const char* name)
{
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
    const auto* typed = qobject_cast<const Page*>(page);
    if (!typed)
        throw InternalError(std::string("chances: the tab holds no ") + Page::staticMetaObject.className());
    return typed;
}

void append(ChanceReport& to, ChanceReport&& from)
{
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
        return compute();
    } catch (const ActionError&) {
        message = ErrorMessage(std::current_exception());
    } catch (const InternalError&) {
        message = ErrorMessage(std::current_exception());
    }
    ChanceReport report;
    ChanceSection section;
    section.title = title;
    section.error = ErrorBoxText(message).toStdString();
    report.sections.push_back(std::move(section));
    return report;
}

// A button that rolls its dice before it reads a field: a field it cannot
// read stops every run after its dice, the one outcome, named by its message.
ChanceReport stoppedAfterTheDice(const char* title, const ActionError& error)
{
    ChanceReport report;
    ChanceSection section;
    section.title = title;
    section.rows.push_back(
        MakeRow(ErrorBoxText(QString::fromStdString(error.message())).toStdString(), Fraction(1), Tone::Bad));
    report.sections.push_back(std::move(section));
    return report;
}

QString onOff(bool on, const QString& name)
{
    return on ? name : QStringLiteral("no ") + name;
}

PageChances groundChances(const QWidget* page)
{
    PageChances chances;
    chances.inputs = QStringLiteral("attacker %1 CF, AR %2; defender %3 CF, AR %4, hedgehog %5; %6; %7")
                         .arg(text(page, "tAttCF"), text(page, "tAttAR"), text(page, "tDefCF"), text(page, "tDefAR"),
                              text(page, "tDefHog"), pickedText(page, "cbTerrain"),
                              onOff(checked(page, "cbOverrun"), QStringLiteral("overrun")));
    chances.report = sectionsOf("Resolve Combat", [&] {
        // As the button: the factors and the ratio, then the ratings, all
        // before the first die.
        GroundChanceInputs in;
        const float attacker = ToSingle(ReadRealField(text(page, "tAttCF")));
        const float defender = ToSingle(ReadRealField(text(page, "tDefCF")));
        in.ratio = GroundOddsRatio(attacker, defender);
        in.ratings.attacker = ReadIntegerField(text(page, "tAttAR"));
        in.ratings.defender = ReadIntegerField(text(page, "tDefAR"));
        in.ratings.hedgehog = ReadIntegerField(text(page, "tDefHog"));
        in.terrain = typedPage<GroundPage>(page)->terrain();
        in.overrun = checked(page, "cbOverrun");
        return GroundChances(in);
    });
    return chances;
}

PageChances barrageChances(const QWidget* page)
{
    PageChances chances;
    chances.inputs = QStringLiteral("%1 at %2, %3 points")
                         .arg(pickedText(page, "cbAttType"), pickedText(page, "cbDefType"),
                              text(page, "tBarragePoints"));
    chances.report = sectionsOf("Resolve Barrage", [&] {
        // The dice come before the points are read.
        BarrageChanceInputs in;
        try {
            in.points = ReadRealField(text(page, "tBarragePoints"));
        } catch (const ActionError& e) {
            return stoppedAfterTheDice("Barrage", e);
        }
        // The lists as the button reads them.
        const BarrageChoices choices = typedPage<BarragePage>(page)->choices();
        in.target = choices.target;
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
    return chances;
}

PageChances airChances(const QWidget* page)
{
    PageChances chances;
    const auto* air = typedPage<AirPage>(page);
    chances.inputs = QStringLiteral("AtA %1 against %2; flak %3 pts, %4 planes")
                         .arg(text(page, "tAttAtA"), text(page, "tDefAtA"), QString::number(air->flakPoints()),
                              text(page, "tQtyPlanes"));
    append(chances.report, sectionsOf("Resolve AtA", [&] {
               // Both dice are rolled before either rating is read.
               std::int64_t attacker = 0;
               std::int64_t defender = 0;
               try {
                   attacker = ReadIntegerField(text(page, "tAttAtA"));
                   defender = ReadIntegerField(text(page, "tDefAtA"));
               } catch (const ActionError& e) {
                   return stoppedAfterTheDice("Air to air", e);
               }
               return AtAChances(attacker, defender);
           }));
    append(chances.report, sectionsOf("Resolve Flak", [&] {
               // The count as the button corrects it before its dice.
               const int planes = PlanesInGroup(ReadIntegerField(text(page, "tQtyPlanes")));
               return FlakChances(air->flakPoints(), planes);
           }));
    return chances;
}

PageChances miscChances(const QWidget* page)
{
    PageChances chances;
    MiscChanceInputs in;
    in.fivePlusSteps = checked(page, "cb5OOS");
    in.advanceSelf = checked(page, "cbSelfInflicted");
    in.airDropType = typedPage<MiscPage>(page)->airDropType();
    in.allied = checked(page, "cbAirDropAllied");
    in.soviet = checked(page, "cbAirDropSoviet");
    chances.inputs = QStringLiteral("%1; %2; %3, %4, %5")
                         .arg(onOff(in.fivePlusSteps, QStringLiteral("5+ steps")),
                              onOff(in.advanceSelf, QStringLiteral("Advance / Self")),
                              pickedText(page, "cbAirDropType"), onOff(in.allied, QStringLiteral("Allied")),
                              onOff(in.soviet, QStringLiteral("Soviet")));
    chances.report = sectionsOf("Misc.", [&] { return MiscChances(in); });
    return chances;
}

} // namespace

PageChances ReadPageChances(const QString& tab, const QWidget* page, const FaceCounts& counts)
{
    PageChances chances;
    if (tab == QLatin1String("Ground"))
        chances = groundChances(page);
    else if (tab == QLatin1String("Barrage"))
        chances = barrageChances(page);
    else if (tab == QLatin1String("Air"))
        chances = airChances(page);
    else if (tab == QLatin1String("Misc."))
        chances = miscChances(page);
    else if (tab == QLatin1String("Turn"))
        chances.report = TurnChances();
    else if (tab == QLatin1String("Stats"))
        chances.report = StatsChances(counts);
    chances.tab = tab;
    return chances;
}

} // namespace talvex::app
