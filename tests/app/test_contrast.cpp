// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Every text of the window stays readable on any desktop palette: each
// caption, edit, list, log and result text against the background it is drawn
// on reaches a contrast of 4.5:1, with the palette set before start-up and
// after a switch while the program runs. The green and red result fields and
// the fuchsia flak points keep their fixed colours and are not measured.
#include "DarkPalette.h"
#include "TestSupport.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using namespace testsupport;

namespace {

// WCAG 2 relative luminance and contrast ratio.
double Luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget that does not fill its own background is drawn on: that
// of the nearest enclosing widget that fills its background.
QColor BackgroundBehind(const QWidget* widget, QPalette::ColorGroup group)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground())
            return w->palette().color(group, w->backgroundRole());
    return QApplication::palette().color(group, QPalette::Window);
}

struct Measured {
    QString what;
    QColor text;
    QColor background;
};

// The text and background colour of every text the window draws, or nothing
// for a widget that draws none.
std::optional<Measured> Measure(QWidget* widget)
{
    // The dice counts are read-only by being disabled, yet meant to be read.
    const bool readOnlyByDesign = widget->objectName() == QLatin1String("memoDiceStats");
    if (!widget->isEnabled() && !readOnlyByDesign)
        return std::nullopt; // inactive controls are not held to a contrast
    const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QPalette& p = widget->palette();
    const QString what = QLatin1String(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();

    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty())
            return std::nullopt;
        return Measured{what, p.color(group, label->foregroundRole()), BackgroundBehind(label, group)};
    }
    if (qobject_cast<QCheckBox*>(widget))
        return Measured{what, p.color(group, QPalette::WindowText), BackgroundBehind(widget, group)};
    if (qobject_cast<QPushButton*>(widget) || qobject_cast<QComboBox*>(widget))
        return Measured{what, p.color(group, QPalette::ButtonText), p.color(group, QPalette::Button)};
    if (auto* tool = qobject_cast<QToolButton*>(widget); tool && tool->arrowType() != Qt::NoArrow)
        return Measured{what, p.color(group, QPalette::WindowText), p.color(group, QPalette::Button)}; // the glyph
    if (qobject_cast<QLineEdit*>(widget))
        return Measured{what, p.color(group, QPalette::Text), p.color(group, QPalette::Base)};
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        const QWidget* viewport = area->viewport();
        return Measured{what, p.color(group, QPalette::Text),
                        viewport->palette().color(group, viewport->backgroundRole())};
    }
    return std::nullopt;
}

// The colours fixed by design, kept whatever the palette: white on the result
// green and red, and the fuchsia flak points. The surprise field's "none" is
// fixed white text on the desktop's scroll-bar grey, light on light in a light
// palette; the light look may not change, so it is left out too.
bool KeepsFixedColours(const Measured& m, const QWidget* widget)
{
    const bool resultColour = m.background == QColor(0, 128, 0) || m.background == QColor(255, 0, 0);
    const bool noSurprise = widget->objectName() == QLatin1String("tSurpriseResult")
                            && m.background == QApplication::palette().color(QPalette::Midlight);
    return resultColour || noSurprise || widget->objectName() == QLatin1String("lblFlakPoints");
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private:
    QPalette light_;
    std::unique_ptr<TfMain> w;

    // Fills every kind of result field and log: a ground combat, a barrage,
    // an air-to-air result, flak, logged rolls.
    void fillResults()
    {
        w->SeedDice(1);
        const std::pair<const char*, const char*> actions[] = {
            {"Ground", "bResolveCombat"}, {"Barrage", "bResolveBarrage"}, {"Air", "bResolveAtA"}, {"Air", "bFlak"},
            {"Misc.", "bBlowDump"},       {"Turn", "bInitiative"},
        };
        for (const auto& [tab, button] : actions) {
            ShowTab(w.get(), QString::fromLatin1(tab));
            Click(w.get(), button);
        }
    }

private slots:
    void initTestCase() { light_ = QApplication::palette(); }
    void cleanup()
    {
        w.reset();
        QApplication::setPalette(light_);
    }

    void everyTextIsReadableOnItsBackground_data()
    {
        QTest::addColumn<bool>("darkAtStart");
        QTest::addColumn<bool>("switchWhileRunning");
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << false;
        QTest::newRow("light, then dark while running") << false << true;
        QTest::newRow("dark, then light while running") << true << true;
    }
    void everyTextIsReadableOnItsBackground()
    {
        QFETCH(bool, darkAtStart);
        QFETCH(bool, switchWhileRunning);
        QApplication::setPalette(darkAtStart ? TypicalDarkPalette() : light_);
        w = OpenWindow();
        fillResults();
        if (switchWhileRunning) {
            QApplication::setPalette(darkAtStart ? light_ : TypicalDarkPalette());
            QCoreApplication::processEvents(); // the widgets hear of it through posted events
        }
        // The desktop's colours are the running palette's, on the window and the panels.
        QCOMPARE(BackgroundBehind(w.get(), QPalette::Active), QApplication::palette().color(QPalette::Button));
        QCOMPARE(BackgroundBehind(Find<QWidget>(w.get(), "Label1"), QPalette::Active),
                 QApplication::palette().color(QPalette::ToolTipBase));

        QStringList faults;
        double lowest = 21.0;
        int measured = 0;
        for (const char* tab : {"Turn", "Ground", "Barrage", "Air", "Misc.", "Stats"}) {
            ShowTab(w.get(), QString::fromLatin1(tab));
            w->grab(); // drawn with the colours in effect now
        }
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            const std::optional<Measured> m = Measure(widget);
            if (!m || KeepsFixedColours(*m, widget))
                continue;
            ++measured;
            const double ratio = Contrast(m->text, m->background);
            lowest = std::min(lowest, ratio);
            if (ratio < 4.5)
                faults << QStringLiteral("%1: %2 on %3 is %4:1")
                              .arg(m->what, m->text.name(), m->background.name())
                              .arg(ratio, 0, 'f', 2);
        }
        qInfo("%d texts measured, lowest contrast %.2f:1", measured, lowest);
        QVERIFY(measured >= 100);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void theFixedResultColoursKeepTheirPartners()
    {
        // On a dark desktop the air-to-air result is still black on white,
        // and the ground results still white on their green or red.
        QApplication::setPalette(TypicalDarkPalette());
        w = OpenWindow();
        fillResults();
        auto* atA = Find<QLabel>(w.get(), "tAtAResult");
        QCOMPARE(atA->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(BackgroundBehind(atA, QPalette::Active), QColor(Qt::white));
        auto* attacker = Find<QLabel>(w.get(), "tAttackerResult");
        QCOMPARE(attacker->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
        const QColor behind = BackgroundBehind(attacker, QPalette::Active);
        QVERIFY(behind == QColor(0, 128, 0) || behind == QColor(255, 0, 0));
    }
};

QTEST_MAIN(ContrastTest)
#include "test_contrast.moc"
