// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The font rasteriser that turns Qt's glyphs into pixels on this system, by
// name and version, "FreeType 2.13.3": the pixels of a text at a small size
// (the prize table's 10 px digits, the diacritics of the windows) are its
// decision, and they change from one FreeType release to the next. The
// pictures that hold such text have references for each rasteriser:
// ReferenceDirectory() finds them, and a rasteriser without references is
// told by name rather than failed on.
//
// The library is the one Qt's font engine loads, found by its soname; its
// version is asked of it, FT_Library_Version, rather than of a package.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QString>
#include <QStringList>

namespace rasteriser {

inline QString Name()
{
    using Init = int (*)(void **);
    using Version = void (*)(void *, int *, int *, int *);
    using Done = int (*)(void *);
    QLibrary freetype(QStringLiteral("freetype"), 6);
    const auto init = reinterpret_cast<Init>(freetype.resolve("FT_Init_FreeType"));
    const auto version = reinterpret_cast<Version>(freetype.resolve("FT_Library_Version"));
    const auto done = reinterpret_cast<Done>(freetype.resolve("FT_Done_FreeType"));
    void *library = nullptr;
    if (!init || !version || !done || init(&library) != 0)
        return QStringLiteral("an unknown rasteriser (no FreeType 6 library)");
    int major = 0, minor = 0, patch = 0;
    version(library, &major, &minor, &patch);
    done(library);
    return QStringLiteral("FreeType %1.%2.%3").arg(major).arg(minor).arg(patch);
}

// "FreeType 2.13.3" -> "freetype-2.13.3"
inline QString Slug(const QString &name)
{
    return name.toLower().replace(u' ', u'-');
}

// The directory of the reference pictures for the rasteriser NAME in BASE
// (docs/screenshots, tests/data/pictures): BASE/<Slug(NAME)> where there is
// one, else BASE itself where its file "rasterisers" names NAME on a line of
// its own; empty where neither, as for a rasteriser the references do not
// know. tests/screenshots.sh and `make references` look the same way.
inline QString ReferenceDirectory(const QString &base, const QString &name)
{
    const QString own = QDir(base).filePath(Slug(name));
    if (QFileInfo(own).isDir())
        return own;
    QFile list(QDir(base).filePath(QStringLiteral("rasterisers")));
    if (list.open(QIODevice::ReadOnly | QIODevice::Text)
        && QString::fromUtf8(list.readAll()).split(u'\n').contains(name))
        return base;
    return QString();
}

} // namespace rasteriser
