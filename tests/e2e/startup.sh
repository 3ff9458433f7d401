#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up and the two ways to end: the main window comes up alone, in its
# place and size, on navy, with neither game's panel shown; "Konec" says
# goodbye in a box, which has the focus on its OK, and ends the program once
# the box is answered, by OK, Esc or its close box; the close request of a
# window frame ends it at once, without the box. Both ends have exit status 0.
# Started from a terminal without any locale set, or with a Czech one that may
# not be installed, the game writes nothing to it, whether or not a session
# bus with a screen reader's accessibility bus runs.
source "$(dirname "$0")/lib.sh"
unset LANG LANGUAGE LC_ALL LC_CTYPE LC_MESSAGES LC_NUMERIC

start_x
# The panels and the focus as a screen reader finds them; the last start,
# by the close request, runs without any bus.
start_accessibility_bus

log "start-up"
start_game
window_geometry "$MAIN_WIN"
[ "$GEOMETRY" = "$MAIN_X,$MAIN_Y ${MAIN_W}x$MAIN_H" ] ||
    fail "main window at $GEOMETRY, expected $MAIN_X,$MAIN_Y ${MAIN_W}x$MAIN_H"
wait_main_painted
[ "$(main_pixel "$SHOT" 300 150)" = "0 0 128" ] || fail "client 300,150 is $(main_pixel "$SHOT" 300 150), not navy"
[ "$(visible_windows)" -eq 1 ] || fail "$(visible_windows) visible windows at start-up, expected the main window alone"
out=$(a11y query "$A_MAIN" "$A_ONEINTEN" "$A_LUCKY10" 2>&1) || fail "cannot read the main window: $out"
{ read -r main; read -r oneinten; read -r lucky10; } <<<"$out"
has_state "$main" showing || fail "'$A_MAIN' is not showing at start-up: ${main#*$'\t'}"
! has_state "$oneinten" showing || fail "'$A_ONEINTEN' shows at start-up, expected neither game's panel"
! has_state "$lucky10" showing || fail "'$A_LUCKY10' shows at start-up, expected neither game's panel"

# The farewell box answered by Enter on its OK, by Esc or by the close
# request of its frame: each ends the game.
for answer in Return Escape close; do
    if [ "$answer" != Return ]; then
        # A Czech player's locale, whether or not the system has it installed.
        if [ "$answer" = Escape ]; then export LANG=cs_CZ.UTF-8; else unset LANG; fi
        start_game
        wait_main_painted
    fi
    log "Konec: the farewell box, answered by $answer, then the end"
    click_main $BTN_KONEC
    wait_window '^Konec hry$'
    box=$WIN
    game_running || fail "the game ended before the farewell box was answered"
    # The box is the active window, and its OK has the focus.
    expect "Konec hry" active
    expect "Konec hry > push button:OK" focused
    if [ "$answer" = close ]; then
        close_window "$box"
    else
        key "$answer"
    fi
    wait_game_exit
    [ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after Konec and $answer, expected 0"
done

log "the close request of the frame: the end at once, no box; no bus"
unset LANG
stop_accessibility_bus || fail "the accessibility bus did not end"
unset DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_game
close_window "$MAIN_WIN"
pid=$GAME_PID
box_seen=0
end=$(($(now_ms) + E2E_DEADLINE * 1000))
while kill -0 "$pid" 2>/dev/null; do
    window_shown '^Konec hry$' && box_seen=1
    [ "$(now_ms)" -lt "$end" ] || fail "the game did not end within ${E2E_DEADLINE}s of the close request"
    sleep 0.02
done
[ "$box_seen" -eq 0 ] || fail "the close request brought up the farewell box"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after the close request, expected 0"
# Qt 6.11 answers a newer AT-SPI client's question for a direct connection,
# which its bridge does not offer, with a warning of its own; the client then
# talks through the bus. That line comes from the test's reader asking, not
# from the game.
grep -v '^qt\.accessibility\.atspi: AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress" ' \
    "$WORK/game.log" >"$WORK/game-own.log" || true
[ ! -s "$WORK/game-own.log" ] || fail "the game wrote to its terminal: $(cat "$WORK/game-own.log")"

log "ok"
