// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The string grid repaints only what changed: a cell given a new text is the
// whole of the next paint, a cell given its own text again is not painted.
// The grid is the digit grid's: 10 columns, 2 rows of cells of 20 x 20 pixels
// with a one-pixel line after each.

#include "toolkit/stringgrid.h"

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QtTest>

#include <memory>

namespace {

// The regions of the paint events a widget gets.
class PaintRecorder : public QObject
{
public:
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent *>(event)->region());
        return QObject::eventFilter(watched, event);
    }
};

// Cell (column, row) of the digit grid: 21 pixels a column or row, the cell
// 20 of them, the line after it the 21st.
QRect Cell(int column, int row)
{
    return QRect(column * 21, row * 21, 20, 20);
}

} // namespace

class TestStringGrid : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    TStringGrid *grid_ = nullptr;
    PaintRecorder recorder_;

private slots:
    void init()
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(240, 80);
        grid_ = new TStringGrid(QStringLiteral("StringGrid1"), window_.get(), {7, 18, 210, 42}, 10, 2, 20, 20);
        grid_->setBlankText(QStringLiteral("#"));
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 10; ++column)
                grid_->setCell(column, row, QStringLiteral("#"));
        grid_->installEventFilter(&recorder_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The first paint, of the whole grid; then whatever showing and
        // activating the window posted is delivered, so that the next paint
        // is the test's.
        QTRY_VERIFY(!recorder_.regions.isEmpty());
        QCOMPARE(recorder_.regions.front(), QRegion(grid_->rect()));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        recorder_.regions.clear();
    }

    void cleanup()
    {
        window_.reset();
        grid_ = nullptr;
        recorder_.regions.clear();
    }

    void repaintsTheChangedCellAlone_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("count of 0") << 0 << 1;
        QTest::newRow("count of 3") << 3 << 1;
        QTest::newRow("count of 9") << 9 << 1;
        QTest::newRow("header 0") << 0 << 0;
        QTest::newRow("header 7") << 7 << 0;
    }

    void repaintsTheChangedCellAlone()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        grid_->setCell(column, row, QStringLiteral("12"));
        QTRY_COMPARE(recorder_.regions.size(), 1);
        QCOMPARE(recorder_.regions.front(), QRegion(Cell(column, row)));
        QCOMPARE(grid_->cellRect(column, row), Cell(column, row));
    }

    // Two cells changed before the grid is painted: the two alone. A cell set
    // to the text it has is left out.
    void repaintsOnlyTheCellsThatChanged()
    {
        grid_->setCell(2, 1, QStringLiteral("#"));
        grid_->setCell(4, 1, QStringLiteral("1"));
        grid_->setCell(8, 1, QStringLiteral("5"));
        QTRY_VERIFY(!recorder_.regions.isEmpty());
        QRegion painted;
        for (const QRegion &region : std::as_const(recorder_.regions))
            painted += region;
        QCOMPARE(painted, QRegion(Cell(4, 1)) + QRegion(Cell(8, 1)));
    }

    // What is painted there: the cell's new text on its own, the other cells as
    // they were.
    void paintsTheNewTextInItsCell()
    {
        const QImage before = grid_->grab().toImage();
        recorder_.regions.clear();
        grid_->setCell(5, 1, QStringLiteral("7"));
        QTRY_COMPARE(recorder_.regions.size(), 1);
        QCOMPARE(recorder_.regions.front(), QRegion(Cell(5, 1)));
        const QImage after = grid_->grab().toImage();
        QCOMPARE(after.size(), before.size());
        QRect changed;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        QVERIFY(!changed.isEmpty());
        QVERIFY2(Cell(5, 1).contains(changed), qPrintable(QStringLiteral("changed pixels in %1, %2, %3 x %4")
                                                              .arg(changed.x())
                                                              .arg(changed.y())
                                                              .arg(changed.width())
                                                              .arg(changed.height())));
    }
};

QTEST_MAIN(TestStringGrid)
#include "tst_stringgrid.moc"
