// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

enum class MessageIcon { Information, Warning, Stop };

// A message box with a single OK button that keeps every window of the program
// from taking input until it is dismissed. Once the end of the program has been
// requested it returns at once without showing anything, so that the player
// sees the farewell only once.
void ShowMessageBox(QWidget *owner, const QString &text, const QString &caption, MessageIcon icon);
