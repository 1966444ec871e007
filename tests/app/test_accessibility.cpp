// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// What a player with a screen reader or only a keyboard gets from the window:
// every control that can be reached or read has a name of its own, result
// fields read as "caption: text" and are announced when a resolution writes
// them, the hints are descriptions, and the window answers the standard close
// keys. What reaches a screen reader over AT-SPI is checked by
// screen_reader/screen_reader_view.py.
#include "TestSupport.h"

#include "controls/ResultField.h"
#include "tabs/ControlTable.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace testsupport;

namespace {

QAccessibleInterface* Accessible(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return face;
}

QString NameOf(QWidget* widget)
{
    return Accessible(widget)->text(QAccessible::Name);
}

// What a control shows: a name equal to it says nothing of what it is for.
// Qt gives a list's name as its value too, so a list's value is its current line.
QString ShownValue(QWidget* widget)
{
    if (auto* list = qobject_cast<QAbstractItemView*>(widget))
        return list->currentIndex().data().toString();
    return Accessible(widget)->text(QAccessible::Value);
}

// The controls a player reaches with the keyboard or the mouse.
bool IsControl(QWidget* widget)
{
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
           || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractScrollArea*>(widget)
           || qobject_cast<QTabBar*>(widget);
}

// Every result field with the caption it is named by, and a button whose
// click writes it.
struct ResultField {
    const char* field;
    const char* name;
    const char* tab;
    const char* writtenBy;
};
const ResultField kResultFields[] = {
    {"tSurpriseResult", "Surprise", "Ground", "bResolveCombat"},
    {"tAttackerResult", "Attacker", "Ground", "bResolveCombat"},
    {"tDefenderResult", "Defender", "Ground", "bResolveCombat"},
    {"tSurpriseDR", "Surprise DR (Original/Modified)", "Ground", "bResolveCombat"},
    {"tCombatOdds", "Combat Odds", "Ground", "bResolveCombat"},
    {"tColumn", "Column (Original/Final)", "Ground", "bResolveCombat"},
    {"tCombatDR", "Combat DR (Original/Modified)", "Ground", "bResolveCombat"},
    {"tUBDefenderResult", "Barrage Result", "Barrage", "bResolveBarrage"},
    {"tUBColumn", "Column (Original/Final)", "Barrage", "bResolveBarrage"},
    {"tBarrageDR", "Barrage DR / Kicker", "Barrage", "bResolveBarrage"},
    {"tAtADR", "Air to Air Dice", "Air", "bResolveAtA"},
    {"tAtAResult", "Air to Air Result", "Air", "bResolveAtA"},
    {"lblFlakDR", "Flak Dice", "Air", "bFlak"},
};

// The messages a screen reader bridge would have been shown: the text of
// each notification as it was shown, so no event outlives its sender.
QStringList& Announcements()
{
    static QStringList shown;
    return shown;
}

void RecordAnnouncement(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface* face = event->accessibleInterface();
    if (face && face->role() == QAccessible::Notification)
        Announcements() << face->text(QAccessible::Name);
}

bool IsResultField(QWidget* widget)
{
    for (const ResultField& result : kResultFields)
        if (widget->objectName() == QLatin1String(result.field))
            return true;
    return widget->objectName() == QLatin1String("lblFlakPoints");
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TfMain> w;

    // The announcements since the last clear that say `text`.
    static qsizetype announcementsOf(const QString& text)
    {
        return std::count_if(Announcements().cbegin(), Announcements().cend(),
                             [&text](const QString& message) { return message.contains(text); });
    }

private slots:
    void initTestCase()
    {
        // The offscreen platform has no screen reader bridge: switch its
        // accessibility on and record the events a bridge would get.
        QAccessible::installUpdateHandler(RecordAnnouncement);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init()
    {
        w = OpenWindow();
        ShowEveryTab(w.get()); // every page's controls, made when first shown
        Announcements().clear();
    }
    void cleanup() { w.reset(); }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void everyControlAndResultHasANameOfItsOwn()
    {
        // Hidden panels too: the Barrage tab swaps them by target type.
        QStringList faults;
        int checked = 0;
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            if (!IsControl(widget) && !IsResultField(widget))
                continue;
            ++checked;
            QAccessibleInterface* face = Accessible(widget);
            const QString name = face->text(QAccessible::Name);
            const QString value = ShownValue(widget);
            if (name.trimmed().isEmpty() || name == value)
                faults << QStringLiteral("%1 %2 in %3: name \"%4\", value \"%5\"")
                              .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(),
                                   widget->parentWidget()->objectName(), name, value);
        }
        QCOMPARE(checked, 84 + 3 + 14); // controls, the tab strip and its arrows, result fields
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A result is heard by the name it is copied under (the controls' table
    // words the copies), and every result the pages mark has one.
    void everyResultIsHeardByTheNameItIsCopiedUnder()
    {
        QStringList faults;
        QSet<QString> named;
        for (const talvex::tabs::ControlRow& entry : talvex::tabs::ControlRows()) {
            if (!entry.resultName)
                continue;
            named << QLatin1String(entry.name);
            auto* result = Find<QWidget>(w.get(), entry.name);
            if (result->accessibleName() != QLatin1String(entry.resultName))
                faults << QStringLiteral("%1: heard as \"%2\", copied as \"%3\"")
                              .arg(QLatin1String(entry.name), result->accessibleName(),
                                   QLatin1String(entry.resultName));
        }
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            if (talvex::app::IsResult(widget) && !named.contains(widget->objectName()))
                faults << widget->objectName() + QStringLiteral(": a result without a name to copy it under");
        }
        QCOMPARE(named.size(), 15);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void controlsAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // The ambiguous captions name the side; lists and logs say what they hold.
        QTest::newRow("attacker factors") << "tAttCF"
                                          << "Attacker Combat Factors";
        QTest::newRow("defender factors") << "tDefCF"
                                          << "Defender Combat Factors";
        QTest::newRow("attacker rating") << "tAttAR"
                                         << "Attacker Action Rating";
        QTest::newRow("defender rating") << "tDefAR"
                                         << "Defender Action Rating";
        QTest::newRow("ground terrain") << "cbTerrain"
                                        << "Terrain";
        QTest::newRow("hedgehog level") << "tDefHog"
                                        << "Hedge Hog";
        QTest::newRow("barrage attacker") << "cbAttType"
                                          << "Attacker";
        QTest::newRow("barrage points") << "tBarragePoints"
                                        << "Barrage Points";
        QTest::newRow("ampersand caption") << "cbDefSupplyPoints"
                                           << "Supply & Transport Points";
        QTest::newRow("facility") << "cbFacility"
                                  << "SpecificTarget";
        QTest::newRow("column list") << "lbColumns"
                                     << "Barrage Table";
        QTest::newRow("attacker AtA") << "tAttAtA"
                                      << "Attacker AtA";
        QTest::newRow("planes") << "tQtyPlanes"
                                << "Qty of Planes";
        QTest::newRow("air base") << "cbFlakAB"
                                  << "Air Base";
        QTest::newRow("patrol units") << "tQtyCAP"
                                      << "# CAP Units";
        QTest::newRow("flak planes") << "lbFlakResult"
                                     << "Planes (Top to Bottom)";
        QTest::newRow("air drop") << "cbAirDropType"
                                  << "Air Drop";
        QTest::newRow("turn log") << "tTurnResult"
                                  << "Turn log";
        QTest::newRow("misc log") << "tMiscResult"
                                  << "Misc. log";
        QTest::newRow("dice counts") << "memoDiceStats"
                                     << "Dice Rolls";
        QTest::newRow("flak total") << "lblFlakPoints"
                                    << "Flak Points: 0 pts";
        QTest::newRow("turn log's clear") << "bTurnClearResults"
                                          << "Clear Turn log";
        QTest::newRow("misc log's clear") << "bSupplyClear"
                                          << "Clear Misc. log";
    }
    void controlsAreNamedByTheirCaptions()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QCOMPARE(NameOf(Find<QWidget>(w.get(), qPrintable(control))), name);
    }

    void aCaptionThatChangesRenamesItsControl()
    {
        ShowTab(w.get(), QStringLiteral("Air"));
        Click(w.get(), "cbCAPZone"); // an escort too: the caption grows
        QCOMPARE(NameOf(Find<QWidget>(w.get(), "tQtyCAP")), QString("# CAP AtA >= Escort AtA"));
    }

    void spinnerArrowsNameTheFieldTheyStep_data()
    {
        QTest::addColumn<QString>("spinner");
        QTest::addColumn<QString>("field");
        QTest::newRow("ground") << "udAttAR"
                                << "Attacker Action Rating";
        QTest::newRow("air") << "UpDown5"
                             << "Defender AtA";
        QTest::newRow("flak") << "UpDown3"
                              << "Ship Flak Points";
    }
    void spinnerArrowsNameTheFieldTheyStep()
    {
        QFETCH(QString, spinner);
        QFETCH(QString, field);
        auto* updown = Find<QWidget>(w.get(), qPrintable(spinner));
        QStringList names;
        for (auto* arrow : updown->findChildren<QToolButton*>())
            names << NameOf(arrow);
        names.sort();
        QCOMPARE(names, (QStringList{"Decrease " + field, "Increase " + field}));
        for (auto* arrow : updown->findChildren<QToolButton*>())
            QCOMPARE(Accessible(arrow)->text(QAccessible::Description), updown->toolTip());
    }

    void hintsAreDescriptions()
    {
        int hinted = 0;
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            if (widget->toolTip().isEmpty() || !(IsControl(widget) || IsResultField(widget)))
                continue;
            ++hinted;
            QCOMPARE(Accessible(widget)->text(QAccessible::Description), widget->toolTip());
        }
        QVERIFY(hinted >= 15);
    }

    void resultFieldsExposeAndAnnounceWhatAResolutionWrites_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("writtenBy");
        for (const ResultField& result : kResultFields)
            QTest::newRow(result.field) << result.field << result.name << result.tab << result.writtenBy;
    }
    void resultFieldsExposeAndAnnounceWhatAResolutionWrites()
    {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, tab);
        QFETCH(QString, writtenBy);
        w->SeedDice(7);
        ShowTab(w.get(), tab);
        auto* label = Find<QLabel>(w.get(), qPrintable(field));
        Announcements().clear();
        Click(w.get(), qPrintable(writtenBy));
        QVERIFY(!label->text().isEmpty());
        const QString read = name + QStringLiteral(": ") + label->text();
        QCOMPARE(NameOf(label), read);
        QCOMPARE(Accessible(label)->text(QAccessible::Value), label->text());
        QTRY_VERIFY2(announcementsOf(read) == 1, "the new result is not announced");

        // The same outcome again is a new result and is heard again.
        Announcements().clear();
        Click(w.get(), qPrintable(writtenBy));
        QTRY_VERIFY(announcementsOf(NameOf(label)) == 1);
    }

    void theFlakTotalIsAnnouncedAsItChanges()
    {
        ShowTab(w.get(), QStringLiteral("Air"));
        auto* total = Find<QLabel>(w.get(), "lblFlakPoints");
        Announcements().clear();
        TypeInto(Find<QLineEdit>(w.get(), "tShipFlak"), QStringLiteral("3"));
        QCOMPARE(Accessible(total)->text(QAccessible::Value), QString("3 pts"));
        QTRY_COMPARE(announcementsOf(QStringLiteral("Flak Points: 3 pts")), 1);
    }

    void turnButtonsStandWeatherFirstAndKeepTheirTabOrder()
    {
        const auto top = [this](const char* name) { return Find<QWidget>(w.get(), name)->y(); };
        QCOMPARE(top("bRoll11to66"), 16);
        QCOMPARE(top("bInitiative"), 56);
        QCOMPARE(top("bReinforcements"), 96);

        QStringList chain;
        Find<QWidget>(w.get(), "cbTurnShowDice")->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 5; ++i) {
            chain << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(chain,
                 (QStringList{"cbTurnShowDice", "bTurnClearResults", "bInitiative", "bRoll11to66", "bReinforcements"}));
    }

    void closesWithTheStandardCloseKeys_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("platform close") << QKeySequence(QKeySequence::Close);
    }
    void closesWithTheStandardCloseKeys()
    {
        QFETCH(QKeySequence, keys);
        QVERIFY(!keys.isEmpty());
        // From an edit, which takes most keys itself.
        ShowTab(w.get(), QStringLiteral("Ground"));
        auto* edit = Find<QLineEdit>(w.get(), "tAttCF");
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keySequence(edit, keys);
        QTRY_VERIFY(!w->isVisible());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
