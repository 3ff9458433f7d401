// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The font rasteriser that turns Qt's glyphs into pixels on this system, by
// name and version, "FreeType 2.13.3": the pixels of a text at a small size
// (the prize table's 10 px digits, the diacritics of the windows) are its
// decision, and they change from one FreeType release to the next. The
// pictures that hold such text have references for each rasteriser, in a
// directory named by Slug(): "freetype-2.13.3".
//
// The library is the one Qt's font engine loads, found by its soname; its
// version is asked of it, FT_Library_Version, rather than of a package.

#include <QLibrary>
#include <QString>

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

} // namespace rasteriser
