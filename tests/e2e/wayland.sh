#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game on Wayland: weston runs on the private X server (its X11 back end,
# one X window showing the compositor's screen), and the game runs on weston
# through Qt's Wayland platform, which draws the window decorations itself.
# xdotool's input goes through weston's X window to the game. Weston places
# new windows where it likes, so the windows are found by colours that only
# they show: the navy of the main window, the red of the prize table.
#
# Checked: the main window shows its whole client area; the prize table with
# the picture shows its client area at the outer size 496x253 with the
# picture's bottom row of 0 hits (picture rows 208 to 224) and the window's
# background below it; a "1 : 10" round writes a digit into the strip; "Konec"
# and the farewell box end the game with status 0.
source "$(dirname "$0")/lib.sh"

skip()
{
    printf '\n[%s] ********************************************************\n' "$E2E_NAME" >&2
    printf '[%s] SKIPPED: %s\n' "$E2E_NAME" "$*" >&2
    case $* in
    *"is missing"*) printf '[%s] The game is NOT tested on Wayland. Install it with: make deps\n' "$E2E_NAME" >&2 ;;
    esac
    printf '[%s] ********************************************************\n\n' "$E2E_NAME" >&2
    exit 77
}
command -v weston >/dev/null || skip "weston is missing"
# Qt itself says whether it has a platform "wayland", whatever file holds it.
"$E2E_TOOL" platforms | grep -qx wayland || skip "Qt's Wayland platform (qt6-wayland) is missing"

start_x
readonly SCREEN_W=1280 SCREEN_H=1024

write_weston_ini "$WORK/weston.ini"
readonly SOCKET=wayland-kulomat
weston --backend=x11-backend.so --use-pixman --width=$SCREEN_W --height=$SCREEN_H --socket=$SOCKET \
    --config="$WORK/weston.ini" --log="$WORK/weston.log" >"$WORK/weston.out" 2>&1 &
WM_PID=$!
weston_ready()
{
    kill -0 "$WM_PID" 2>/dev/null || fail "weston ended: $(cat "$WORK/weston.log" "$WORK/weston.out")"
    [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && window_shown '^Weston Compositor'
}
wait_until "weston" weston_ready
log "weston runs on $SOCKET"

# The pointer rests at the top-left corner, where weston draws it over its
# background: every window lies lower, under its title bar. Input goes to
# weston's X window, which covers the whole screen.
park() { xdotool mousemove 0 0; }
click_park() { xdotool mousemove "$1" "$2" click --delay 1 1 mousemove 0 0; }
park

log "start-up"
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$SOCKET "$KULOMAT_BIN" >>"$WORK/game.log" 2>&1 &
GAME_PID=$!
# The main window's client area is navy from its top-left corner to its
# bottom-right one; nothing else on the screen is navy.
main_shown() { grab main; bbox 0 0 128; [ "$BOX_W" -gt 0 ]; }
wait_until "main window on the screen" main_shown
main_whole() { grab main; bbox 0 0 128; [ "${BOX_W}x$BOX_H" = "${MAIN_W}x$MAIN_H" ]; }
if ! (E2E_DEADLINE=10 wait_until "whole main window" main_whole) 2>/dev/null; then
    grab main
    bbox 0 0 128
    fail "the main window shows ${BOX_W}x$BOX_H of its client area at $BOX_X,$BOX_Y, expected ${MAIN_W}x$MAIN_H"
fi
MAIN_X=$BOX_X MAIN_Y=$BOX_Y
log "main window's client area ${BOX_W}x$BOX_H at $MAIN_X,$MAIN_Y"
wait_main_painted

log "the prize table with the picture"
# "Šťastných 10", then "tabulka výher" of its panel, at 296,200 in the panel
# (8,0), 89x22.
click_park $((MAIN_X + ${BTN_LUCKY10% *})) $((MAIN_Y + ${BTN_LUCKY10#* }))
click_park $((MAIN_X + 8 + 296 + 44)) $((MAIN_Y + 200 + 11))
# The red cells that pay nothing: from the top row (10 hits, 9 ticked, y 39)
# and the left column (4 hits, 10 ticked, x 64) to the right end of the
# bottom row (0 hits, 1 ticked, x 487, y 225).
table_shown() { grab table; bbox 255 51 51; [ "$BOX_W" -eq 424 ]; }
wait_until "prize table's picture" table_shown
TABLE_X=$((BOX_X - 64)) TABLE_Y=$((BOX_Y - 39))
last_row=$((BOX_Y + BOX_H - 1 - TABLE_Y))
log "picture at $TABLE_X,$TABLE_Y, its rows shown down to $last_row"
[ "$last_row" -eq 224 ] ||
    fail "the prize table shows the picture's rows 0 to $last_row, expected 0 to 224 (the picture's box is 225 high)"
"$E2E_TOOL" prizecells "$SHOT" "$TABLE_X" "$TABLE_Y" || fail "prize table's cells wrong"
# The 0-hit row, picture row 224: green for 10 to 6 ticked (x 64 to 331), red
# for 5 to 1 (x 332 to 487).
green=$(count_where "$SHOT" $((TABLE_X + 64)) $((TABLE_Y + 224)) 268 1 'r == 0 && g == 174 && b == 0')
red=$(count_where "$SHOT" $((TABLE_X + 332)) $((TABLE_Y + 224)) 156 1 'r == 255 && g == 51 && b == 51')
[ "$green" -ge 134 ] && [ "$red" -eq 156 ] ||
    fail "the picture's row 224 shows $green green of 268 and $red red of 156 pixels"
# Under the picture, rows 225 to 252 of the client area: the window's own
# background, one colour over the width of the picture.
read -r br bg bb < <(pixel "$SHOT" $((TABLE_X + 244)) $((TABLE_Y + 240)))
background=$(count_where "$SHOT" "$TABLE_X" $((TABLE_Y + 225)) 489 28 "r == $br && g == $bg && b == $bb")
[ "$background" -eq $((489 * 28)) ] ||
    fail "rows 225 to 252 of the prize table: $background of $((489 * 28)) pixels show the background ($br $bg $bb)"
log "prize table whole: picture rows 0 to 224 and the background under them down to row 252"

# A click on the picture hides the window.
click_park $((TABLE_X + 100)) $((TABLE_Y + 100))
table_gone() { grab table; bbox 255 51 51; [ "$BOX_W" -eq 0 ]; }
wait_until "prize table hidden" table_gone

log "a round of 1 : 10"
click_park $((MAIN_X + ${BTN_ONEINTEN% *})) $((MAIN_Y + ${BTN_ONEINTEN#* }))
click_park $((MAIN_X + ${BTN_LOSUJ% *})) $((MAIN_Y + ${BTN_LOSUJ#* }))
slot1_red() { grab round && read_strip "$SHOT" && [ "${RED[1]}" -gt 0 ]; }
wait_until "red digit in strip slot 1" slot1_red
[ "${HASH[2]}" = "${START_HASH[2]}" ] || fail "strip slot 2 changed after one round"

# Clicks during the pause after a round are dropped by the game: "techinfo"
# is clicked until the modal about window comes up, found by the grey of its
# source picture (160, 160, 164), which starts at 0,72 in the window. A click
# on its bare surface closes it.
log "the about window"
about_shown() { grab about; bbox 160 160 164; [ "$BOX_W" -gt 0 ]; }
end=$(($(now_ms) + E2E_DEADLINE * 1000))
until about_shown; do
    [ "$(now_ms)" -lt "$end" ] || fail "no about window within ${E2E_DEADLINE}s of clicking techinfo"
    game_running || fail "the game ended while waiting for the about window"
    click_park $((MAIN_X + ${BTN_TECHINFO% *})) $((MAIN_Y + ${BTN_TECHINFO#* }))
    retry=$(($(now_ms) + 250))
    while [ "$(now_ms)" -lt "$retry" ] && ! about_shown; do sleep 0.05; done
done
ABOUT_X=$BOX_X ABOUT_Y=$((BOX_Y - 72))
log "about window at $ABOUT_X,$ABOUT_Y"
click_park $((ABOUT_X + 300)) $((ABOUT_Y + 200))
about_gone() { grab about; bbox 160 160 164; [ "$BOX_W" -eq 0 ]; }
wait_until "about window closed" about_gone

log "the main window takes clicks again"
main_takes_clicks click_park "the about window"

log "Konec and the farewell box"
click_park $((MAIN_X + ${BTN_KONEC% *})) $((MAIN_Y + ${BTN_KONEC#* }))
# The farewell box takes the keyboard once weston has shown it; until then
# Enter goes to the main window, which the box holds, and is dropped there.
end=$(($(now_ms) + E2E_DEADLINE * 1000))
while game_running; do
    if [ "$(now_ms)" -ge "$end" ]; then
        if hung_in_qt_wayland_shutdown; then
            kill -9 "$GAME_PID"
            skip "$QT_WAYLAND_HANG"
        fi
        fail "the game did not end within ${E2E_DEADLINE}s of Konec and Enter"
    fi
    grab konec
    key Return
    retry=$(($(now_ms) + 300))
    while [ "$(now_ms)" -lt "$retry" ] && game_running; do sleep 0.05; done
done
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS, expected 0"
log "ok"
