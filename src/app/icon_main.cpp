// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kulomat-icon DIR SIZE...: writes the program icon as DIR/<SIZE>x<SIZE>/apps/kulomat.png
// for each size, in the layout of the hicolor icon theme. It runs during the
// build, so the installed icons come from the same drawing code as the window
// icon. Painting on a QImage needs no application object and no display.

#include "windows/pictures.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DIR SIZE...\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[i]);
            return 2;
        }
        const QString appsDir = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(size);
        const QString file = appsDir + QStringLiteral("/kulomat.png");
        if (!QDir().mkpath(appsDir) || !DrawKulomatIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
