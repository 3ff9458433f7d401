// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form.h"

#include "toolkit/application.h"
#include "toolkit/palettecolor.h"
#include "toolkit/placement.h"
#include "toolkit/surfaceclicks.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

TForm::TForm(const QString &objectName, const QString &caption, QPoint place, QSize clientSize,
           Border border, QWidget *owner)
    : QWidget(owner)
    , caption_(caption)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Window;
    if (border == Border::None)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                 | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    // No maximize button among the flags, and the smallest size the largest:
    // window managers and compositors then offer no maximizing. (Qt 6.4's
    // own title bar on Wayland draws the button whatever the flags; what a
    // click on it does is up to the compositor.)
    setFixedSize(clientSize);
    move(place);
    connect(new SurfaceClicks(this), &SurfaceClicks::clicked, this, &TForm::clicked);
}

void TForm::setBackground(const QColor &color)
{
    SetPaletteColor(this, QPalette::Window, color);
    setAutoFillBackground(true);
}

void TForm::setMainForm(bool main)
{
    mainForm_ = main;
}

void TForm::setDefaultButton(QPushButton *button)
{
    defaultButton_ = button;
    button->setDefault(true);
}

void TForm::setOuterSize(QSize outer)
{
    outerSize_ = outer;
    applyOuterSize();
}

void TForm::applyOuterSize()
{
    if (!outerSize_.isValid())
        return;
    const QSize client = outerSize_.shrunkBy(FrameMargins(windowHandle())).expandedTo(minimumClient_);
    if (client != size())
        setFixedSize(client);
}

void TForm::setMinimumClientSize(QSize client)
{
    minimumClient_ = client;
    applyOuterSize();
}

void TForm::applyCaption()
{
    // A title bar that Qt draws itself (Wayland without the compositor's
    // decorations) centres the title and cuts it at both ends: blanks that
    // would push a part of it towards the right end of a left-aligned bar
    // only push the whole title out of sight there. Such a bar gets the
    // title with each run of blanks as one blank.
    const QString shown = DrawsOwnTitleBar(windowHandle()) ? caption_.simplified() : caption_;
    if (windowTitle() != shown)
        setWindowTitle(shown);
}

void TForm::applyPlacement()
{
    QWindow *window = windowHandle();
    if (!window || fitting_ == Fitting::Done)
        return;
    // Fitted at the first showing with what is known of the frame then, and
    // once more when a window manager has framed the window. After that the
    // window stays wherever the player moves it, also when shown again. While
    // the window is being framed, Qt may report a passing position: the
    // place the window was put counts, not that.
    const QMargins frame = FrameMargins(window);
    if (fitting_ == Fitting::BeforeShow)
        placed_ = pos();
    else if (frame == fitFrame_)
        return;
    QScreen *screen = QGuiApplication::screenAt(placed_);
    if (!screen)
        screen = window->screen();
    if (screen) {
        const QSize outer = size().grownBy(frame);
        const QPoint whole = FitIntoArea(QRect(placed_, outer), screen->availableGeometry());
        if (whole != placed_) {
            placed_ = whole;
            // The widget's own place, then the frame's corner: before the
            // window is framed, QWidget::move of a created window places its
            // client area, which a window manager then frames below it.
            move(whole);
            window->setFramePosition(whole);
        }
    }
    const bool framedLater = frame.isNull() && !(windowFlags() & Qt::FramelessWindowHint)
                             && !OnWayland();
    fitFrame_ = frame;
    fitting_ = fitting_ == Fitting::BeforeShow && framedLater ? Fitting::AwaitingFrame : Fitting::Done;
}

bool TForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowActivate:
    case QEvent::WindowStateChange:
        // A window manager frames a window after it is shown, and the frame's
        // size arrives with or after the move into the frame.
        applyOuterSize();
        applyPlacement();
        applyCaption();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TForm::showAndRaise()
{
    show();
    // Qt's own title bar, where it draws one, exists once the window is shown.
    applyCaption();
    raise();
    activateWindow();
}

void TForm::showModal()
{
    QEventLoop loop;
    modalLoop_ = &loop;
    setWindowModality(Qt::ApplicationModal);
    showAndRaise();
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    // A focused push button answers Enter itself; anything else that lets
    // Enter pass on ends here, at the default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier && defaultButton_
        && defaultButton_->isVisible() && defaultButton_->isEnabled()) {
        defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm::closeEvent(QCloseEvent *event)
{
    if (mainForm_) {
        // The main window stays on screen until the loop has stopped.
        TApplication::instance()->requestEnd();
        event->ignore();
        return;
    }
    if (modalLoop_)
        modalLoop_->exit(0);
    event->accept();
}
