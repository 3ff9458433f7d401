// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/colors.h"

#include <QGuiApplication>
#include <QPalette>

// Reads the application palette anew at each call, so a later palette change reaches only callers
// that ask again.
QColor clWindowText()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

QColor clBtnFace()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor clWindow()
{
    // Base is the background behind entered text; QPalette::Window would give the general window
    // background.
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
}
