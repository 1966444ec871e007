// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Where the keyboard focus is, the window shows: every control Tab reaches
// looks different while it holds the focus, on a light and a dark desktop,
// the default buttons included (the desktop's style outlines a default
// button and a focused one alike). Used with the mouse alone, a push button
// looks exactly as the desktop draws it, in whatever style the desktop
// switches to while the program runs.
#include "DarkPalette.h"
#include "TestSupport.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace testsupport;

namespace {

// One control of a round of Tab presses, drawn while it held the focus and
// again once Tab had moved the focus on.
struct Stop {
    QWidget* control;
    QImage focused;
    QImage left;
};

// Presses Tab from the focused control until the focus comes back to it.
std::vector<Stop> TabRound()
{
    std::vector<Stop> round;
    QWidget* const first = QApplication::focusWidget();
    QWidget* control = first;
    do {
        Stop stop{control, control->grab().toImage(), QImage()};
        QTest::keyClick(control, Qt::Key_Tab);
        stop.left = control->grab().toImage();
        round.push_back(stop);
        control = QApplication::focusWidget();
    } while (control != first && round.size() < 60);
    return round;
}

QString NameOf(const QWidget* control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

qsizetype PixelsOf(const QImage& image, const QColor& colour)
{
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    return count;
}

} // namespace

class FocusTest : public QObject {
    Q_OBJECT

private:
    QPalette light_;
    QString style_;
    std::unique_ptr<TfMain> w;

private slots:
    void initTestCase()
    {
        light_ = QApplication::palette();
        style_ = QApplication::style()->name();
    }
    void cleanup()
    {
        w.reset();
        QApplication::setPalette(light_);
        if (QApplication::style()->name() != style_)
            QApplication::setStyle(style_);
    }

    void everyControlTabReachesShowsTheFocus_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("defaultButtons");
        QTest::addColumn<bool>("dark");
        for (const bool dark : {false, true}) {
            const char* desktop = dark ? "dark" : "light";
            QTest::addRow("Turn, %s", desktop)
                << "Turn" << QStringList{"bRoll11to66", "bInitiative", "bReinforcements"} << dark;
            QTest::addRow("Ground, %s", desktop) << "Ground" << QStringList{"bResolveCombat"} << dark;
            QTest::addRow("Barrage, %s", desktop) << "Barrage" << QStringList{"bResolveBarrage"} << dark;
            QTest::addRow("Air, %s", desktop) << "Air" << QStringList() << dark;
            QTest::addRow("Misc., %s", desktop) << "Misc." << QStringList() << dark;
        }
    }
    void everyControlTabReachesShowsTheFocus()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, defaultButtons);
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(TypicalDarkPalette());
        w = OpenWindowOn(tab);
        // From the tab bar, where start-up leaves the focus, into the page.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Find<QTabWidget>(w.get(), "Charts")->tabBar()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

        QStringList reached;
        QStringList unchanged;
        QStringList noFrame;
        for (const Stop& stop : TabRound()) {
            reached << NameOf(stop.control);
            if (stop.focused == stop.left)
                unchanged << NameOf(stop.control);
            // A button's frame is drawn in its text colour, which the desktop
            // makes stand out from the button's face.
            const QColor text = stop.control->palette().color(QPalette::ButtonText);
            if (qobject_cast<QPushButton*>(stop.control) && PixelsOf(stop.focused, text) <= PixelsOf(stop.left, text))
                noFrame << NameOf(stop.control);
        }
        QVERIFY2(reached.contains(QStringLiteral("qt_tabwidget_tabbar")), qPrintable(reached.join(' ')));
        for (const QString& button : defaultButtons) {
            QVERIFY2(reached.contains(button), qPrintable(button));
            QVERIFY(Find<QPushButton>(w.get(), qPrintable(button))->isDefault());
        }
        QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged.join(' ')));
        QVERIFY2(noFrame.isEmpty(), qPrintable(noFrame.join(' ')));
    }

    // A control focused by the mouse alone draws no frame, as the desktop's
    // style shows no focus then either.
    void aClickDrawsNoFrame()
    {
        w = OpenWindowOn(QStringLiteral("Ground"));
        auto* reset = Find<QPushButton>(w.get(), "bResetGroundCombat");
        auto* resolve = Find<QPushButton>(w.get(), "bResolveCombat");
        const QImage before = resolve->grab().toImage();
        Click(reset);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(reset));
        resolve->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(resolve));
        QCOMPARE(resolve->grab().toImage(), before);
    }

    // Unfocused, a push button looks as a plain one of the desktop's style,
    // in the style the program started with and in the one the desktop
    // switches to while it runs.
    void buttonsLookAsTheDesktopsOwnAndFollowItsStyle()
    {
        w = OpenWindowOn(QStringLiteral("Ground"));
        const auto looksPlain = [this](const char* name) {
            auto* button = Find<QPushButton>(w.get(), name);
            QPushButton plain(button->text(), button->parentWidget());
            plain.setDefault(button->isDefault());
            plain.setFont(button->font());
            plain.setPalette(button->palette());
            plain.setGeometry(button->geometry());
            plain.show();
            return button->grab().toImage() == plain.grab().toImage();
        };
        QVERIFY(looksPlain("bResolveCombat"));
        QVERIFY(looksPlain("bResetGroundCombat"));

        const QString other = style_.compare(QStringLiteral("Windows"), Qt::CaseInsensitive) == 0
                                  ? QStringLiteral("Fusion")
                                  : QStringLiteral("Windows");
        QVERIFY(QStyleFactory::keys().contains(other));
        QApplication::setStyle(other);
        QVERIFY(looksPlain("bResolveCombat"));
        QVERIFY(looksPlain("bResetGroundCombat"));
        ShowTab(w.get(), QStringLiteral("Turn")); // made before the change, drawn first after it
        QVERIFY(looksPlain("bInitiative"));
        ShowTab(w.get(), QStringLiteral("Barrage")); // made after the change
        QVERIFY(looksPlain("bResolveBarrage"));
    }
};

QTEST_MAIN(FocusTest)
#include "test_focus.moc"
