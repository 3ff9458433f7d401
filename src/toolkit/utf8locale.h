// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <clocale>
#include <cstring>

// Qt wants the C library's character encoding to be UTF-8 and, where the
// locale of the environment has another one, switches LC_CTYPE to a UTF-8
// locale before it starts. Where no locale is set at all (no LANG, or "C" or
// "POSIX") Qt 6.4 says nothing of it, but Qt 6.8 prints four lines of warning
// at every start, although nothing is amiss: "C.UTF-8", which Qt then
// switches to, is the C locale with UTF-8. So a program calls this before it
// makes its application object, and takes that step itself; a locale that
// is set but not UTF-8 (say cs_CZ.ISO-8859-2) is still left to Qt and its
// warning.
inline void UseUtf8WithoutALocale()
{
    std::setlocale(LC_ALL, "");
    const char *ctype = std::setlocale(LC_CTYPE, nullptr);
    if (ctype && (std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0))
        std::setlocale(LC_CTYPE, "C.UTF-8");
}
