#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The secondary windows, each in its place, opened from the main window and
# closed by a click: the about window that Enter opens at start-up through the
# focused default button "techinfo", the prize table with every cell in the
# colour the payout table gives it, and the window about the game.
source "$(dirname "$0")/lib.sh"

readonly TABLE_RE='^tabulka výher$' INFO_RE='^o hře$' ABOUT_RE='^techinfo$'
# Light grey, as the button face of the default palette.
readonly IS_FACE='r == g && g == b && r >= 192'

start_x
start_accessibility_bus
start_game
wait_main_painted

log "Enter: techinfo, the focused default button at start-up"
# A desktop gives the window it shows the focus; here the test does.
focus_window "$MAIN_WIN"
expect "$(a_button techinfo)" focused
key Return
wait_window "$ABOUT_RE"
window_geometry "$WIN"
[ "$GEOMETRY" = "491,101 423x227" ] || fail "about window at $GEOMETRY, expected 491,101 423x227"
# shellcheck disable=SC2086
about_painted() { grab about && [ "$(count_where "$SHOT" ${ABOUT_BARE% *} ${ABOUT_BARE#* } 1 1 "$IS_FACE")" -eq 1 ]; }
wait_until "about window painted in the button face" about_painted
# shellcheck disable=SC2086
click_at $ABOUT_BARE
wait_window_gone "$ABOUT_RE"
[ "$(visible_windows)" -eq 1 ] || fail "windows left after closing the about window: $(visible_windows)"

log "Šťastných 10, then tabulka výher"
click_main $BTN_LUCKY10
# SpeedButton1 at GroupBox5-relative 296,200, 89x22.
click_main $((8 + 296 + 44)) $((200 + 11))
wait_window "$TABLE_RE"
table=$WIN
window_geometry "$table"
[ "$WX,$WY" = "1,97" ] || fail "prize table at $GEOMETRY, expected at 1,97"
[ "$WW" -ge 489 ] && [ "$WH" -ge 225 ] || fail "prize table is $GEOMETRY, too small for its 489x225 picture"
cells_ok() { grab table && "$E2E_TOOL" prizecells "$SHOT" 1 97 >"$WORK/cells.txt"; }
if ! (wait_until "prize table cells in their colours" cells_ok); then
    cat "$WORK/cells.txt"
    fail "the prize table does not show the payout table's colours"
fi
log "$(tail -n 1 "$WORK/cells.txt")"
# A click on the picture closes the window.
click_at $((1 + 250)) $((97 + 120))
wait_window_gone "$TABLE_RE"
[ "$(visible_windows)" -eq 1 ] || fail "windows left after closing the prize table: $(visible_windows)"

log "o hře"
# SpeedButton4 at GroupBox5-relative 209,200, 39x22.
click_main $((8 + 209 + 19)) $((200 + 11))
wait_window "$INFO_RE"
window_geometry "$WIN"
[ "$GEOMETRY" = "248,96 428x109" ] || fail "window about the game at $GEOMETRY, expected 248,96 428x109"
info_painted() { grab info && [ "$(count_where "$SHOT" 248 96 428 109 "$IS_NAVY")" -lt 428 ]; }
wait_until "window about the game painted" info_painted
# Its left margin, beside the group box: the button face.
[ "$(count_where "$SHOT" $((248 + 4)) $((96 + 20)) 20 60 "$IS_FACE")" -eq 1200 ] ||
    fail "the margin of the window about the game is not the button face"
click_at $((248 + 10)) $((96 + 50))
wait_window_gone "$INFO_RE"

log "close the window"
close_window "$MAIN_WIN"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS, expected 0"
log "ok"
