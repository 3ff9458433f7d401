# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the player's help that the package installs: README.md, or its
# Czech page README.cs.md, down to the line that ends the player's part; both
# pages end it with the same line. What follows that line (the screenshots,
# installing, playing from the source, the link for developers) is for the
# page in the source tree alone.
#
#   cmake -DREADME=<README.md> -DOUTPUT=<file> -P playershelp.cmake
set(end_line "<!-- The player's help installed by the package ends here. -->")
file(READ "${README}" text)
string(FIND "${text}" "\n${end_line}\n" end)
if(end EQUAL -1)
    message(FATAL_ERROR "${README} has no line \"${end_line}\"")
endif()
string(SUBSTRING "${text}" 0 ${end} help)
# How to play from the source, at the top of the page, is not for the
# player of the package: from its first line to its last, it is left out.
set(source_begin "<!-- Playing from the source begins here; the player's help leaves it out. -->")
set(source_end "<!-- Playing from the source ends here. -->")
string(FIND "${help}" "${source_begin}" begin)
string(FIND "${help}" "${source_end}\n" finish)
if(NOT begin EQUAL -1 AND finish GREATER begin)
    string(LENGTH "${source_end}\n" finish_length)
    math(EXPR after "${finish} + ${finish_length}")
    string(SUBSTRING "${help}" 0 ${begin} before)
    string(SUBSTRING "${help}" ${after} -1 rest)
    # The blank line before the part and the one after it become one.
    string(REGEX REPLACE "\n\n$" "\n" before "${before}")
    set(help "${before}${rest}")
endif()
string(STRIP "${help}" help)
file(WRITE "${OUTPUT}" "${help}\n")
