// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows come up whole on the screen: where a window's place would put part
// of it outside the screen's available area, it moves the least distance that
// makes it whole; where it fits, it comes up exactly at its place.
//
// The windows run on an offscreen screen of 800 x 300 pixels, too small for
// the main window (524 x 366 at 491, 95).

#include "testsupport.h"

#include "toolkit/placement.h"

#include <QScreen>
#include <QTemporaryFile>

namespace {

const QRect kScreen(0, 0, 800, 300);

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void fitIntoArea_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1280, 1024);
        // The main window under a frame of 1, 20, 1, 1 pixels.
        QTest::newRow("fits: stays") << QRect(491, 95, 526, 387) << screen << QPoint(491, 95);
        QTest::newRow("touches the right and bottom edges: stays")
            << QRect(754, 637, 526, 387) << screen << QPoint(754, 637);
        QTest::newRow("one pixel past the right edge") << QRect(755, 95, 526, 387) << screen << QPoint(754, 95);
        QTest::newRow("past the bottom edge") << QRect(491, 900, 526, 387) << screen << QPoint(491, 637);
        QTest::newRow("past the left and top edges") << QRect(-30, -5, 526, 387) << screen << QPoint(0, 0);
        // The main window at 200 % on a 1920 x 1080 screen: 960 x 540 logical.
        QTest::newRow("200 %: past the right edge")
            << QRect(491, 95, 525, 377) << QRect(0, 0, 960, 540) << QPoint(435, 95);
        QTest::newRow("wider than the area: left edge") << QRect(491, 95, 526, 387) << QRect(0, 0, 500, 600)
                                                        << QPoint(0, 95);
        QTest::newRow("larger than the area: top-left corner")
            << QRect(491, 95, 526, 387) << QRect(0, 0, 400, 300) << QPoint(0, 0);
        QTest::newRow("area below a panel, on a second screen")
            << QRect(1, 97, 496, 253) << QRect(1280, 30, 1024, 738) << QPoint(1280, 97);
        QTest::newRow("second screen: past its right edge")
            << QRect(2000, 500, 496, 253) << QRect(1280, 30, 1024, 738) << QPoint(1808, 500);
    }
    void fitIntoArea()
    {
        QFETCH(QRect, outer);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(FitIntoArea(outer, area), expected);
    }

    void theTestScreenIsSmall()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), kScreen);
    }

    // Where each window comes up on the 800 x 300 screen, edge by edge:
    // "place" where its own place keeps it whole, "far" where it is pulled
    // back to the right or bottom edge, "near" where it is larger than the
    // screen and starts at the left or top edge.
    void windowsComeUpWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::newRow("main window, 524 x 366 at 491, 95") << "Form1" << QPoint(491, 95) << "far" << "near";
        QTest::newRow("prize table, 489 x 226 at 1, 97") << "Form3" << QPoint(1, 97) << "place" << "far";
        QTest::newRow("game information, 428 x 109 at 248, 96") << "Form2" << QPoint(248, 96) << "place"
                                                                << "place";
        QTest::newRow("about, 423 x 227 at 491, 101") << "Form4" << QPoint(491, 101) << "far" << "far";
    }
    void windowsComeUpWhole()
    {
        QFETCH(QString, window);
        QFETCH(QPoint, place);
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        Session session;
        TForm *form = FormNamed(window);
        QRect outer;
        const auto look = [&] { outer = form->frameGeometry(); };
        if (form == Form4) {
            BoxAnswerer watcher;
            watcher.onModal = [&](QWidget *) { look(); };
            Form1->Button3Click();
        } else {
            if (form == Form1)
                Form1->showAndRaise();
            else if (form == Form3)
                Form1->SpeedButton2Click();
            else
                Form1->SpeedButton4Click();
            look();
        }
        QVERIFY(!outer.isEmpty());
        const auto check = [](const QString &how, int start, int end, int expected, int areaEnd) {
            if (how == QLatin1String("place"))
                return start == expected;
            if (how == QLatin1String("far"))
                return end == areaEnd;
            return start == 0;
        };
        QVERIFY2(check(horizontal, outer.left(), outer.right(), place.x(), kScreen.right()),
                 qPrintable(QStringLiteral("outer rectangle %1,%2 %3x%4").arg(outer.x()).arg(outer.y())
                                .arg(outer.width()).arg(outer.height())));
        QVERIFY2(check(vertical, outer.top(), outer.bottom(), place.y(), kScreen.bottom()),
                 qPrintable(QStringLiteral("outer rectangle %1,%2 %3x%4").arg(outer.x()).arg(outer.y())
                                .arg(outer.width()).arg(outer.height())));
        if (vertical != QLatin1String("near"))
            QVERIFY(kScreen.contains(outer));
    }

    // Only the first showing fits the window onto the screen: where the player
    // has moved it since, even partly off the screen, it comes up again.
    void aWindowMovedOffTheScreenComesBackThere()
    {
        Session session;
        Form1->SpeedButton2Click();
        Form3->move(700, 250);
        Form3->close();
        QVERIFY(Form3->isHidden());
        Form1->SpeedButton2Click();
        QCOMPARE(Form3->frameGeometry().topLeft(), QPoint(700, 250));
    }
};

// The offscreen platform reads its screens from a file named in its options.
int main(int argc, char **argv)
{
    QTemporaryFile config;
    if (!config.open())
        return 2;
    config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 800, "height": 300,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    TApplication app(argc, argv);
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
