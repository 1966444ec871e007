// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Each page's table from list positions to game values against the lists the
// layouts make: a table out of step with its list would hand the rules the
// wrong terrain, band or type without any other test noticing.
#include "TestSupport.h"

#include "pages/AirLists.h"
#include "pages/BarrageLists.h"
#include "pages/GroundLists.h"
#include "pages/MiscLists.h"
#include "tabs/Session.h"

#include <QTest>

using namespace testsupport;
using namespace talvex;
using namespace talvex::app;

namespace {

// The captions of a list's items, top to bottom.
QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

template <typename Value>
QStringList Captions(const ListTable<Value>& table)
{
    QStringList captions;
    for (const ListItem<Value>& item : table.items)
        captions << QString::fromUtf8(item.caption);
    return captions;
}

// The table's captions are the list's items, in order and count.
template <typename Value>
void CheckTable(TfMain* window, const ListTable<Value>& table)
{
    const QStringList items = Items(Find<QComboBox>(window, table.list));
    QVERIFY2(Captions(table) == items,
             qPrintable(QString::fromLatin1(table.list) + QStringLiteral(": ") + items.join(QStringLiteral(" | "))));
}

} // namespace

class ListTablesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPagesTableMatchesItsList()
    {
        auto window = OpenWindow();
        ShowEveryTab(window.get());
        TfMain* w = window.get();
        CheckTable(w, ground::kTerrainList);
        CheckTable(w, barrage::kAttackerList);
        CheckTable(w, barrage::kTargetList);
        CheckTable(w, barrage::kReList);
        CheckTable(w, barrage::kUnitTerrainList);
        CheckTable(w, barrage::kHedgehogList);
        CheckTable(w, barrage::kSupplyPointsList);
        CheckTable(w, barrage::kSupplyTerrainList);
        CheckTable(w, barrage::kFacilityList);
        CheckTable(w, air::kAirBaseList);
        CheckTable(w, misc::kAirDropList);
        // No list is left without a table.
        QCOMPARE(w->findChildren<QComboBox*>().size(), 11);
    }

    // The tabs hold the start-up choices before a page is made, and
    // afterwards what the lists show, a pick running no other action.
    void pagesReadTheirChoicesAsGameValues()
    {
        auto window = OpenWindow();
        TfMain* w = window.get();
        const talvex::tabs::Session& session = w->session();
        QCOMPARE(session.ground.terrain, Terrain::Open);
        QCOMPARE(session.barrage.re, ReBand::Over1To3);
        QCOMPARE(session.air.airBase, AirBase::None);
        QCOMPARE(session.misc.airDropType, AirDropType::ParadropFriendlyClear);

        ShowEveryTab(w);
        const std::int64_t dice = DiceCounted(w);
        PickWithKeys(Find<QComboBox>(w, "cbTerrain"), 2);
        QCOMPARE(session.ground.terrain, Terrain::VeryClose);
        ShowTab(w, QStringLiteral("Barrage"));
        PickWithKeys(Find<QComboBox>(w, "cbDefType"), 2);
        PickWithKeys(Find<QComboBox>(w, "cbSupplyTerrain"), 3);
        PickWithKeys(Find<QComboBox>(w, "cbDefSupplyPoints"), 1);
        QCOMPARE(session.barrage.target, BarrageTarget::Supply);
        QCOMPARE(session.barrage.supplyTerrain, Terrain::ExtrClose);
        QCOMPARE(session.barrage.supplyPoints, SupplyPoints::FiveTo14_9);
        QCOMPARE(session.barrage.unitTerrain, Terrain::Open);
        ShowTab(w, QStringLiteral("Air"));
        PickWithKeys(Find<QComboBox>(w, "cbFlakAB"), 4);
        QCOMPARE(session.air.airBase, AirBase::Level3);
        ShowTab(w, QStringLiteral("Misc."));
        PickWithKeys(Find<QComboBox>(w, "cbAirDropType"), 5);
        QCOMPARE(session.misc.airDropType, AirDropType::GliderFriendlyClosed);
        QCOMPARE(DiceCounted(w), dice);
    }
};

QTEST_MAIN(ListTablesTest)
#include "test_list_tables.moc"
