// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVector>

#include <functional>

class QButtonGroup;

// A label that sizes itself to its text, growing to the right from its left
// edge, or to the left from its right edge once anchored there. It measures
// its text only while it is on screen, and not at all while the text is
// empty, so that texts nobody sees cost nothing.
class TLabel : public QLabel
{
    Q_OBJECT
public:
    TLabel(const QString &objectName, QWidget *parent, QPoint place, const QString &caption,
          const QFont &font, const QColor &fontColour);

    void setCaption(const QString &caption);
    QString caption() const { return text(); }

    void setFontColor(const QColor &colour);
    QColor fontColor() const { return palette().color(QPalette::WindowText); }

    // Paints the label's own background instead of letting the parent's show.
    void setBackground(const QColor &colour);

    // Keeps the right edge at `right` from now on, the text ending there.
    void anchorRightEdge(int right);

    // What a screen reader reads for the label, worked out when it is asked:
    // the caption, unless a name function has been set.
    void setAccessibleNameFunction(std::function<QString()> name);
    QString accessibleText() const;

protected:
    bool event(QEvent *event) override;

private:
    void fitToText();
    void nameChanged();

    std::function<QString()> accessibleNameFunction_;
    int rightEdge_ = -1;   // the anchored right edge, or -1 for the left edge
};

// A group box with a classic etched frame and its caption in the frame's top
// edge, in the box's font and font colour. Its children are placed by hand.
class TGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    TGroupBox(const QString &objectName, QWidget *parent, const QRect &place, const QString &caption,
             const QFont &font, const QColor &fontColour);

    void setCaption(const QString &caption) { setTitle(caption); }
    QString caption() const { return title(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Draws a picture for a device pixel ratio: an image of that many device
// pixels per pixel of the window, carrying the ratio. A TImage given one
// calls it only when it needs the picture.
using PictureDrawer = std::function<QImage(qreal devicePixelRatio)>;

// A picture drawn at its top-left corner in its own size, neither scaled nor
// centred. It takes the clicks on it; clicked() reports them.
class TImage : public QWidget
{
    Q_OBJECT
public:
    // The picture is drawn the first time the box paints or is asked for it,
    // so that a box in a window not opened yet, or a picture not shown yet,
    // costs no drawing. It is drawn for the device pixel ratio of the screen
    // the box is on, and drawn anew when the box next needs it on a screen of
    // another ratio.
    TImage(const QString &objectName, QWidget *parent, const QRect &place, PictureDrawer draw);

    // The picture for the box's present ratio; its size in the window's
    // pixels is its deviceIndependentSize().
    const QImage &picture() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    mutable QImage picture_;
    PictureDrawer draw_;
    bool pressed_ = false;
};

// A flat button that never takes the keyboard focus.
class TSpeedButton : public QToolButton
{
    Q_OBJECT
public:
    TSpeedButton(const QString &objectName, QWidget *parent, const QRect &place, const QString &caption,
                const QFont &font, const QColor &fontColour);
};

// A number field whose value changes only by its arrows and the Up and Down
// keys, one step at a time and clamped to its limits; typing is refused with a beep.
class TCSpinEdit : public QSpinBox
{
    Q_OBJECT
public:
    TCSpinEdit(const QString &objectName, QWidget *parent, const QRect &place, int minimum, int maximum,
             int increment, int value);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

// A group box of radio buttons laid out column by column, one always selected.
class TRadioGroup : public TGroupBox
{
    Q_OBJECT
public:
    TRadioGroup(const QString &objectName, QWidget *parent, const QRect &place, const QString &caption,
               const QStringList &items, int columns);

    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton *item(int index) const { return items_.at(index); }
    int count() const { return int(items_.size()); }

private:
    QVector<QRadioButton *> items_;
    QButtonGroup *group_;
};

// A grid of text cells of equal size with one-pixel lines after every column and
// row, the top row a fixed header. Clicks only move the current cell.
class TStringGrid : public QWidget
{
    Q_OBJECT
public:
    TStringGrid(const QString &objectName, QWidget *parent, const QRect &place, int columns, int rows,
               int cellWidth, int cellHeight);

    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);
    int currentColumn() const { return currentColumn_; }
    int currentRow() const { return currentRow_; }
    QRect cellRect(int column, int row) const;

    // What a screen reader reads for a cell, worked out when it is asked: the
    // cell's text, unless a name function has been set.
    void setCellNameFunction(std::function<QString(int column, int row)> name);
    QString cellName(int column, int row) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int columns_;
    int rows_;
    int cellWidth_;
    int cellHeight_;
    QStringList cells_;
    std::function<QString(int, int)> cellNameFunction_;
    int currentColumn_ = 0;
    int currentRow_ = 1;
};

// A check box that takes a click anywhere in its rectangle, not only on the
// box and its text.
class TCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

// An item of a TRadioGroup: like a check box, it takes a click anywhere in its cell.
class TRadioItem : public QRadioButton
{
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
