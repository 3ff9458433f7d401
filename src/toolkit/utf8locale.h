// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QStringList>

#include <clocale>
#include <cstdlib>
#include <cstring>

// Qt 6.8 wants the C library's character encoding to be UTF-8 and, where the
// locale of the environment has another one, switches LC_CTYPE to a UTF-8
// locale as it starts, with four lines of warning. Where no locale is set at
// all (no LANG, or "C" or "POSIX") nothing is amiss, and Qt 6.4 leaves the C
// locale silently; yet Qt 6.8 warns at every start. So a program calls this
// before it makes its application object: it names "C.UTF-8", the C locale
// with UTF-8, for the character type in its environment, where Qt reads the
// locale from, and both Qt versions run the same and say nothing; the
// programs it starts inherit it. A locale that is named but not installed
// (LANG=cs_CZ.UTF-8 where only C.UTF-8 is) leaves the C library in "C" as
// well; that is C.UTF-8 then, for every category, in LC_ALL. A locale that is
// set but not UTF-8 (say cs_CZ.ISO-8859-2) is still left to Qt and its
// warning.
//
// LC_ALL=C.UTF-8 hides the user's languages from Qt, which reads them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG. So the languages are read first and
// handed back, as QLocale::uiLanguages() gives them: what a program that
// translates its texts loads its catalogue by. A translation needs no
// installed locale, only its name.
inline QStringList UseUtf8WithoutALocale()
{
    const QStringList languages = QLocale::system().uiLanguages();
    if (!std::setlocale(LC_ALL, "")) {
        setenv("LC_ALL", "C.UTF-8", 1);
        std::setlocale(LC_ALL, "");
        return languages;
    }
    const char *ctype = std::setlocale(LC_CTYPE, nullptr);
    if (!ctype || (std::strcmp(ctype, "C") != 0 && std::strcmp(ctype, "POSIX") != 0))
        return languages;
    // LC_ALL, where set, decides every category; it is "C" or "POSIX" then.
    const char *all = std::getenv("LC_ALL");
    setenv(all && *all ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
    return languages;
}
