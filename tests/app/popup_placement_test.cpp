// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "app/windowing/popup_placement.h"

// Where a popup goes so that it lies inside its window: the window is on the screen, and on
// Wayland nothing else is known of where the popup would land.
class PopupPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void staysInsideItsWindow_data() {
        QTest::addColumn<QRect>("popup");
        QTest::addColumn<QRect>("expected");
        // A window of 400 x 300 at (100, 50); a menu of 150 x 60.
        QTest::newRow("inside: unchanged") << QRect(150, 100, 150, 60) << QRect(150, 100, 150, 60);
        QTest::newRow("past the right edge: flipped left of the pointer")
            << QRect(400, 100, 150, 60) << QRect(250, 100, 150, 60);
        QTest::newRow("past the bottom: flipped above the pointer")
            << QRect(150, 320, 150, 60) << QRect(150, 260, 150, 60);
        QTest::newRow("bottom right corner: both")
            << QRect(480, 330, 150, 60) << QRect(330, 270, 150, 60);
        QTest::newRow("past the edge, no room to flip: slid in")
            << QRect(300, 100, 300, 60) << QRect(200, 100, 300, 60);
        QTest::newRow("left of the window: slid in")
            << QRect(60, 100, 150, 60) << QRect(100, 100, 150, 60);
        QTest::newRow("wider than the window: left alone")
            << QRect(450, 100, 500, 60) << QRect(450, 100, 500, 60);
    }
    void staysInsideItsWindow() {
        QFETCH(QRect, popup);
        QFETCH(QRect, expected);
        QCOMPARE(PlaceInside(popup, QRect(100, 50, 400, 300)), expected);
    }
};

QTEST_GUILESS_MAIN(PopupPlacementTest)
#include "popup_placement_test.moc"
