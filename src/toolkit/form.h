// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QPoint>
#include <QSize>
#include <QWidget>

class QPushButton;
class QEventLoop;

enum class Border { Single, None };

// A top-level window placed and sized from a fixed layout. Beyond QWidget it
// reports clicks on its bare surface, clicks a default button on Enter, can be
// shown modally with a nested loop, and knows whether closing it ends the
// program (the main window) or only hides it.
class TForm : public QWidget
{
    Q_OBJECT
public:
    // place is the outer top-left corner on the screen, clientSize the size
    // of the area inside the frame; the user cannot resize the window. Where
    // the place would put part of the window outside its screen's available
    // area, the first showing moves it the least distance that makes it whole.
    // A window with an owner belongs to it as the window system sees it
    // (transient for it): it stays above its owner, and the desktop lists the
    // two as one program.
    TForm(const QString &objectName, const QString &caption, QPoint place, QSize clientSize,
         Border border, QWidget *owner = nullptr);

    void setBackground(const QColor &color);
    // The button that Enter clicks when the focus is not on a push button.
    void setDefaultButton(QPushButton *button);

    // Closing the main window asks the program to end.
    void setMainForm(bool main);
    bool isMainForm() const { return mainForm_; }

    // Sets the size including frame and title bar. The frame is known once a
    // window manager has framed the shown window; until then, and where there
    // is no frame or the window draws its own decorations (Wayland), the
    // client area takes the whole size.
    void setOuterSize(QSize outer);
    // The client area that setOuterSize never cuts below, however large the
    // frame: where the frame leaves less, the window grows by the difference.
    void setMinimumClientSize(QSize client);

    // Shows the window, keeps every other window from taking input, and runs a
    // nested loop until the window is closed.
    void showModal();

    // Makes the window visible without blocking, or brings it to the front.
    void showAndRaise();

signals:
    // A click, press and release, on the window where no visible control lies.
    void clicked();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void applyOuterSize();
    void applyPlacement();
    void applyCaption();

    QString caption_;
    QPushButton *defaultButton_ = nullptr;
    QSize outerSize_;
    QSize minimumClient_{0, 0};
    // Whether the window still awaits its first showing, or its frame after
    // that, to be fitted onto the screen; where it was put, and the frame it
    // was fitted with.
    enum class Fitting { BeforeShow, AwaitingFrame, Done };
    Fitting fitting_ = Fitting::BeforeShow;
    QPoint placed_;
    QMargins fitFrame_;
    QEventLoop *modalLoop_ = nullptr;
    bool mainForm_ = false;
};
