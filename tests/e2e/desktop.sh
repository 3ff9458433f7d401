#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# desktop.sh SESSION: the game on one of the desktops of sessions.sh (openbox,
# weston, mutter-wayland, mutter-x11, kwin-wayland, kwin-x11), read from the
# screen and, for the farewell box on Wayland, from the game's accessibility
# tree. The windows are found by colours that only they show:
# the navy of the main window, the red of the prize table, the grey of the
# about box's picture.
#
# Checked:
# - the main window shows its whole client area, and its title bar shows the
#   name: a run of ink at least as wide as "Kulomat v. 0.7" (the padded
#   title that Qt's own bar centres and cuts at both ends leaves ".7", a few
#   pixels); on X11 the window's name is the full title with its blanks;
# - the prize table shows all 225 rows of its picture, and where the frame
#   allows, its outer size is 496x253 (X11: the frame's extents read from the
#   window manager);
# - the about box, once a click has gone to the main window beside it, is
#   still shown whole above it; a click on its surface closes it; "Konec"
#   and the farewell box end the game with status 0.
#
# With E2E_SHOTS=DIR the screenshots are kept there, named by session.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sessions.sh"

start_session "${1:?name a session}"
# On Wayland the farewell box is found in the game's accessibility tree, on
# a session bus of the test's own beside the desktop's; on X11 by its
# window's name. (mutter on X11 publishes an accessibility bus of its own
# on the root window, which the game then joins instead of the test's.)
[ "$SESSION_WAYLAND" = 0 ] || start_accessibility_bus
run_game
E2E_NAME=$E2E_NAME-$SESSION

keep()
{
    [ -n "${E2E_SHOTS:-}" ] || return 0
    mkdir -p "$E2E_SHOTS"
    convert "$SHOT" "$E2E_SHOTS/$SESSION-$1.png"
}

# click_until WHAT CONDITION X Y [OPEN]: clicks the point until CONDITION
# holds. Where OPEN is given, no click follows while it holds: a window that
# the click has opened, not yet seen on the screen, may lie over the point.
click_until()
{
    local what=$1 condition=$2 x=$3 y=$4 open=${5:-false} retry
    local end=$(($(now_ms) + E2E_DEADLINE * 1000))
    until "$condition"; do
        [ "$(now_ms)" -lt "$end" ] || fail "no $what within ${E2E_DEADLINE}s of clicking $x,$y"
        game_running || fail "the game ended while waiting for $what"
        if "$open"; then sleep 0.05; continue; fi
        click_point "$x" "$y"
        park
        retry=$(($(now_ms) + 500))
        while [ "$(now_ms)" -lt "$retry" ] && ! "$condition"; do sleep 0.05; done
    done
}

log "start-up"
main_whole() { grab main; bbox 0 0 128; [ "${BOX_W}x$BOX_H" = "${MAIN_W}x$MAIN_H" ]; }
# Where the client area does not show whole, the failure says whose fault it
# is: on X11 the game's own window, read from the X server, holds its
# picture (the desktop does not show it) or not (the game has not drawn it),
# and the game's stacks (kept in stack.txt) say where its main thread is.
# mutter 43 on X11, under heavy load, has once in some hundreds of starts
# framed the window and shown none of its client area for good, while the
# game's own window held the whole picture and the game waited in its event
# loop. That fault is the desktop's: where the screen shows no navy at all
# and the game's own window is whole, the test says so loudly and skips.
main_not_whole()
{
    local own="" own_box="" stack=""
    if [ "$SESSION_WAYLAND" = 0 ]; then
        own=$(xdotool search --pid "$GAME_PID" --name 'Brynzak' 2>/dev/null | head -n 1 || true)
        if [ -n "$own" ] && import -silent -window "$own" "$WORK/own.ppm" 2>/dev/null; then
            own_box=$("$E2E_TOOL" bbox "$WORK/own.ppm" 0 0 128) || own_box=
        fi
    fi
    if command -v gdb >/dev/null; then
        gdb -p "$GAME_PID" -batch -ex 'thread apply 1 bt 12' >"$WORK/stack.txt" 2>&1 || true
        stack="; its main thread in: $(grep -o ' in [^ ]* ' "$WORK/stack.txt" | head -n 6 | tr -s ' \n' ' ')"
    fi
    if [ "$BOX_W" -eq 0 ] && [ "$own_box" = "0 0 $MAIN_W $MAIN_H" ]; then
        session_skip "$SESSION shows none of the main window's client area, which the game has drawn whole: its own window $own, read from the X server, holds it (own.ppm; the screen: main.ppm, in $WORK)$stack"
    fi
    if [ "$SESSION_WAYLAND" = 1 ]; then
        own="the game's own window is not read on Wayland"
    elif [ -z "$own" ]; then
        own="the game has no window of its own that the X server can read"
    else
        own="the game's own window $own holds a navy area of ${own_box:-none} (own.ppm)"
    fi
    fail "no whole client area of the main window within ${E2E_DEADLINE}s (the navy area on the screen: ${BOX_W}x$BOX_H); $own$stack"
}
end=$(($(now_ms) + E2E_DEADLINE * 1000))
until main_whole; do
    game_running || fail "the game ended while waiting for its main window"
    [ "$(now_ms)" -lt "$end" ] || main_not_whole
    sleep 0.05
done
MAIN_X=$BOX_X MAIN_Y=$BOX_Y
log "main window's client area at $MAIN_X,$MAIN_Y"
wait_main_painted
park
grab main
keep main

# --- the title ----------------------------------------------------------------
if [ "$SESSION_WAYLAND" = 0 ]; then
    # The game's own window: a desktop may name its frame after it too
    # (mutter 48 draws frames in a client of its own).
    name=$(xdotool search --pid "$GAME_PID" --name 'Brynzak' getwindowname %@ 2>/dev/null | head -n 1 || true)
    [[ $name =~ $MAIN_TITLE_RE ]] || fail "the main window is named '$name'"
fi
# The bar: the rows above the client area down to the frame's edge, 40 at
# most, between the window's left edge plus the room of an icon (28 px) and
# its right edge less the room of three buttons (96 px). Ink: pixels much
# darker or lighter than the bar's most common brightness, in columns (the
# grey title of an inactive window, 190 on 239 under Qt 6.8's bar, too).
bar_y=$((MAIN_Y > 40 ? MAIN_Y - 40 : 0))
bar_h=$((MAIN_Y - bar_y))
[ "$bar_h" -gt 10 ] || fail "no title bar above the main window (client area at $MAIN_X,$MAIN_Y)"
# The bar may be drawn a moment after the client area: read until the
# title shows or the deadline passes.
title_shown()
{
    grab title
    read -r ink_first ink_last ink_columns < <(
        region "$SHOT" $((MAIN_X + 28)) "$bar_y" $((MAIN_W - 28 - 96)) "$bar_h" |
            awk -v h="$bar_h" '
                { l = 0.299 * $3 + 0.587 * $4 + 0.114 * $5; lum[$1 " " $2] = l; b = int(l / 8); n[$2 " " b]++ }
                END {
                    # Each row'"'"'s most common brightness; the bar'"'"'s is that of the
                    # row 3 px above the client area, and its rows are those that
                    # come near it, a gradient allowed (not the desktop above the
                    # frame).
                    for (k in n) { split(k, rb, " "); if (n[k] > best[rb[1]]) { best[rb[1]] = n[k]; mode[rb[1]] = rb[2] } }
                    bar = mode[h - 3]; bg = bar * 8 + 4; first = -1; last = -1
                    for (p in lum) { split(p, xy, " "); d = mode[xy[2]] * 8 + 4 - lum[p]; if (mode[xy[2]] - bar <= 5 && bar - mode[xy[2]] <= 5 && (d > 40 || d < -40)) col[xy[1]] = 1 }
                    for (c in col) { c += 0; if (first < 0 || c < first) first = c; if (c > last) last = c; cols++ }
                    print first, last, cols + 0
                }')
    width=$((ink_last - ink_first + 1))
    [ "$ink_first" -ge 0 ] && [ "$width" -ge 80 ]
}
end=$(($(now_ms) + E2E_DEADLINE * 1000))
until title_shown; do
    [ "$(now_ms)" -lt "$end" ] ||
        fail "the title bar shows $width px of title (columns $ink_first to $ink_last), too little for \"Kulomat v. 0.7\""
    sleep 0.2
done
log "title ink from column $((ink_first + 28)) to $((ink_last + 28)) of the window, $ink_columns columns"

# --- no maximizing --------------------------------------------------------------
# A double click on the title bar is the desktops' way of maximizing a window
# that can grow; the game's window cannot, so it stays where and as it is.
log "a double click on the title bar"
point_at $((MAIN_X + MAIN_W / 2)) $((MAIN_Y - bar_h / 2))
xdotool click --repeat 2 --delay 80 1
park
screen_still() { local a; grab still; a=$(signature "$SHOT" 0 0 1280 1024); sleep 0.5; grab still; [ "$(signature "$SHOT" 0 0 1280 1024)" = "$a" ]; }
wait_until "the screen still after the double click" screen_still
bbox 0 0 128
[ "$BOX_X $BOX_Y ${BOX_W}x$BOX_H" = "$MAIN_X $MAIN_Y ${MAIN_W}x$MAIN_H" ] ||
    fail "after a double click on its title bar the main window's client area is ${BOX_W}x$BOX_H at $BOX_X,$BOX_Y, before ${MAIN_W}x$MAIN_H at $MAIN_X,$MAIN_Y"

# --- the prize table ----------------------------------------------------------
log "the prize table with the picture"
# A desktop may take the first click on a window only to activate it, so
# each click is repeated until its effect shows. The Lucky-10 panel shows
# the board: the box of number 1 is not navy.
lucky10_shown() { grab lucky10; [ "$(main_count "$SHOT" 16 24 12 12 "$NOT_NAVY")" -gt 60 ]; }
click_until "the Lucky-10 panel" lucky10_shown $((MAIN_X + ${BTN_LUCKY10% *})) $((MAIN_Y + ${BTN_LUCKY10#* }))
table_shown() { grab table; bbox 255 51 51; [ "$BOX_W" -eq 424 ]; }
click_until "the prize table's picture" table_shown $((MAIN_X + 8 + 296 + 44)) $((MAIN_Y + 200 + 11))
TABLE_X=$((BOX_X - 64)) TABLE_Y=$((BOX_Y - 39))
settled_table() { local before=$BOX_Y$BOX_H; sleep 0.2; table_shown && [ "$BOX_Y$BOX_H" = "$before" ]; }
wait_until "prize table settled" settled_table
TABLE_X=$((BOX_X - 64)) TABLE_Y=$((BOX_Y - 39))
keep table
last_row=$((BOX_Y + BOX_H - 1 - TABLE_Y))
log "picture at $TABLE_X,$TABLE_Y, its rows shown down to $last_row"
[ "$last_row" -eq 224 ] ||
    fail "the prize table shows the picture's rows 0 to $last_row, expected 0 to 224"
"$E2E_TOOL" prizecells "$SHOT" "$TABLE_X" "$TABLE_Y" || fail "prize table's cells wrong"
# The bottom row: green for 10 to 6 ticked, red for 5 to 1.
# A compositor may blend a level or two into a pixel near the window's edge
# (KWin 6 in Debian unstable shows one pixel of this row at 254): no loss.
red=$(count_where "$SHOT" $((TABLE_X + 332)) $((TABLE_Y + 224)) 156 1 'r >= 253 && g >= 49 && g <= 53 && b >= 49 && b <= 53')
[ "$red" -eq 156 ] || fail "the picture's row 224 shows $red red of 156 pixels; not red (x y r g b, screen): $(region "$SHOT" $((TABLE_X + 332)) $((TABLE_Y + 224)) 156 1 | awk '!($3 >= 253 && $4 >= 49 && $4 <= 53 && $5 >= 49 && $5 <= 53)' | head -n 8 | tr '\n' ';'), window $(xdotool search --name '^tabulka výher$' 2>/dev/null | head -n 1 | xargs -r xwininfo -id 2>/dev/null | awk '/Absolute|Width|Height/ { printf "%s ", $NF }')"
if [ "$SESSION_WAYLAND" = 0 ]; then
    table_win=$(xdotool search --name '^tabulka výher$' | head -n 1)
    extents=$(xprop -id "$table_win" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    read -r cw ch < <(xwininfo -id "$table_win" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
    if [[ $extents =~ ^[0-9]+\ [0-9]+\ [0-9]+\ [0-9]+$ ]]; then
        read -r fl fr ft fb <<<"$extents"
        want_w=$((496 - fl - fr)) want_h=$((253 - ft - fb))
        [ "$want_w" -ge 489 ] || want_w=489
        [ "$want_h" -ge 225 ] || want_h=225
        log "frame $fl $fr $ft $fb, client ${cw}x$ch"
        [ "${cw}x$ch" = "${want_w}x$want_h" ] ||
            fail "the prize table's client area is ${cw}x$ch under a frame of $fl,$fr,$ft,$fb; expected ${want_w}x$want_h"
    else
        log "the window manager gives no frame extents; client ${cw}x$ch"
    fi
fi
click_point $((TABLE_X + 100)) $((TABLE_Y + 100))
park
table_gone() { grab table; bbox 255 51 51; [ "$BOX_W" -eq 0 ]; }
wait_until "prize table hidden" table_gone

# --- the about box over the main window ---------------------------------------
log "the about box"
about_shown() { grab about; bbox 160 160 164; [ "$BOX_W" -gt 0 ]; }
# The about box, once open, may cover "techinfo" before it shows.
about_open()
{
    local out
    if [ "$SESSION_WAYLAND" = 0 ]; then
        window_shown '^techinfo$'
    else
        out=$(a11y query 'techinfo' 2>/dev/null) && has_state "$out" showing
    fi
}
click_until "the about box" about_shown $((MAIN_X + ${BTN_TECHINFO% *})) $((MAIN_Y + ${BTN_TECHINFO#* })) about_open
about_settled() { local before="$BOX_X $BOX_Y $BOX_W $BOX_H"; sleep 0.3; about_shown && [ "$BOX_X $BOX_Y $BOX_W $BOX_H" = "$before" ]; }
wait_until "about box settled" about_settled
ABOUT_BOX="$BOX_X $BOX_Y $BOX_W $BOX_H"
ABOUT_X=$BOX_X ABOUT_Y=$((BOX_Y - 72))
log "about box's picture at $ABOUT_BOX"
# A point of the main window that the about box does not cover: "zisk:" or,
# where the box lies there, the upper area's navy at its left.
click_x=$((MAIN_X + 390)) click_y=$((MAIN_Y + 310))
if [ "$click_x" -ge "$ABOUT_X" ] && [ "$click_x" -lt $((ABOUT_X + 423)) ] &&
    [ "$click_y" -ge "$ABOUT_Y" ] && [ "$click_y" -lt $((ABOUT_Y + 227)) ]; then
    click_x=$((MAIN_X + 20)) click_y=$((MAIN_Y + 100))
fi
click_point "$click_x" "$click_y"
park
# The compositor has had the click once the screen is still for a moment.
wait_until "the screen still after the click on the main window" screen_still
grab about
keep about
bbox 160 160 164
[ "$BOX_X $BOX_Y $BOX_W $BOX_H" = "$ABOUT_BOX" ] ||
    fail "after a click on the main window the about box's picture shows as '$BOX_X $BOX_Y $BOX_W $BOX_H', before '$ABOUT_BOX': the main window covers it"
log "the about box stays above the main window"
click_point $((ABOUT_X + 300)) $((ABOUT_Y + 200))
park
about_gone() { grab about; bbox 160 160 164; [ "$BOX_W" -eq 0 ]; }
wait_until "about box closed" about_gone

log "the main window takes clicks again"
main_takes_clicks click_park "the about box"

# --- Konec --------------------------------------------------------------------
log "Konec and the farewell box"
# "Konec" is clicked until the farewell box "Konec hry" shows. Only then is Enter pressed: before the box is up, Enter
# would go to the main window's default button and open the about box.
# Enter answers the box, or, where the box has not yet taken the keyboard,
# clicks the focused "Konec" again.
farewell_shown()
{
    local out
    if [ "$SESSION_WAYLAND" = 0 ]; then
        window_shown '^Konec hry$'
    else
        out=$(a11y query 'Konec hry' 2>/dev/null) && has_state "$out" showing
    fi
}
click_until "the farewell box" farewell_shown $((MAIN_X + ${BTN_KONEC% *})) $((MAIN_Y + ${BTN_KONEC#* }))
grab konec
keep farewell
# On Wayland, Qt 6.4's own hang in its shutdown skips the test (lib.sh);
# on X11 not ending fails.
end=$(($(now_ms) + E2E_DEADLINE * 1000))
while game_running; do
    if [ "$(now_ms)" -ge "$end" ]; then
        if [ "$SESSION_WAYLAND" = 1 ] && hung_in_qt_wayland_shutdown; then
            kill -9 "$GAME_PID"
            session_skip "$QT_WAYLAND_HANG"
        fi
        fail "the game did not end within ${E2E_DEADLINE}s of Konec and Enter"
    fi
    grab konec
    key Return
    retry=$(($(now_ms) + 400))
    while [ "$(now_ms)" -lt "$retry" ] && game_running; do sleep 0.05; done
done
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS, expected 0"
log "ok"
