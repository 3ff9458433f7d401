// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Disabling the focused control leaves the focus where it is, as on a desktop
// where disabling a control does not move the focus: the control has it again
// when it is enabled, and Tab still moves on from it meanwhile.
//
// Qt asks the control itself where the focus goes when it is disabled while it
// has the focus, through its focusNextPrevChild(); a control that keeps the
// focus answers there that it has found a place. A Tab pressed on the control
// meanwhile is passed on to its parent, since a disabled control takes no
// keys, and the parent moves the focus on as usual, in any container. A
// control that is hidden gives the focus up.
inline bool KeepsFocusWhileDisabled(const QWidget *control)
{
    return control->hasFocus() && !control->isEnabled() && control->isVisible();
}
