// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's windows come up whole on the screen: where a window's place
// would put part of it outside the screen's available area, it moves the
// least distance that makes it whole (FitIntoArea, tst_placement); where it
// fits, it comes up exactly at its place.
//
// The windows run on an offscreen screen of 800 x 300 pixels, too small for
// the main window (524 x 366 at 491, 95).

#include "testsupport.h"

#include <QScreen>
#include <QTemporaryFile>

namespace {

const QRect kScreen(0, 0, 800, 300);

} // namespace

class TestWindowsOnScreen : public QObject
{
    Q_OBJECT

private slots:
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
    TestWindowsOnScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsonscreen.moc"
