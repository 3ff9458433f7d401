// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What the toolkit's own controls tell assistive technology: a TForm is a
// window, a TLabel static text named by its name function or caption, a
// TImage a graphic of the size it shows, a TGroupBox without a caption a
// separator, a TStringGrid a table of its cells (accessiblegrid.h), a
// TPictureTable the table its picture shows (accessiblepicturetable.h). The
// application object installs this factory once, when the program starts.
QAccessibleInterface *ToolkitAccessibleInterface(const QString &className, QObject *object);
