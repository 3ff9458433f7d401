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
string(STRIP "${help}" help)
file(WRITE "${OUTPUT}" "${help}\n")
