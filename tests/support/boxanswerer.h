// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Answers the windows that come up modally while a test drives the program:
// every message box is recorded and answered with OK, any other modal window
// is closed, each from inside its own event loop. It reacts to the window
// being shown, so a box that never comes leaves the record empty and costs
// no time.

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>

class BoxAnswerer : public QObject
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget *parent = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        QString objectName;
    };

    BoxAnswerer();
    // Records into a list of the caller's, which outlives the answerer.
    BoxAnswerer(QList<Box> &records, QObject *parent);

    // The message boxes seen, in order (unless recorded elsewhere).
    QList<Box> boxes;
    // Called with each modal window while it is up, before it is answered,
    // to look at it or to act meanwhile; a window it closes is left so.
    std::function<void(QWidget *)> onModal;
    // Answers a message box; by default a click on OK.
    std::function<void(QMessageBox *)> answerBox;
    // Answers any other modal window; by default closes it.
    std::function<void(QWidget *)> answerWindow;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer(QWidget *window);

    QList<Box> &records_;
};

// For the tests that run the whole program in their process: from the moment
// the program has built its application object to its end, every message box
// is recorded into `boxes` and answered with OK. A program still running after
// 20 s has hung: its event loop is ended with status 99, so its test fails.
void AnswerBoxesUntilTheEnd(QList<BoxAnswerer::Box> &boxes);
