// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

#include <functional>

// A label that sizes itself to its text, growing to the right from its left
// edge, or to the left from its right edge once anchored there; without a
// text it takes no room.
class TLabel : public QLabel
{
    Q_OBJECT
public:
    TLabel(const QString &objectName, QWidget *parent, QPoint place, const QString &caption,
           const QFont &font, const QColor &fontColor);

    void setCaption(const QString &caption);
    QString caption() const { return text(); }

    void setFontColor(const QColor &color);
    QColor fontColor() const { return palette().color(QPalette::WindowText); }

    // Paints the label's own background instead of letting the parent's show.
    void setBackground(const QColor &color);

    // Keeps the text ending at `right` from now on.
    void anchorRightEdge(int right);

    // What a screen reader reads for the label, worked out when it is asked:
    // the caption, unless a name function has been set. A new caption tells a
    // listening screen reader that the name has changed; where the name
    // function reads something else that changes, tellNameChanged() tells it.
    void setAccessibleNameFunction(std::function<QString()> name);
    QString accessibleText() const;
    void tellNameChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();

    std::function<QString()> accessibleNameFunction_;
    int rightEdge_ = -1;   // the anchored right edge, or -1 for the left edge
};
