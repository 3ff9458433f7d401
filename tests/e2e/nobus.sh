#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Without a session bus the game starts none. Qt connects to the session bus
# at start; where none runs, libdbus would start one through dbus-launch (X11
# autolaunch), and that bus would outlive the game. The game runs with a mark
# in its environment, which everything it starts inherits; once it has ended,
# no process may hold the mark.
source "$(dirname "$0")/lib.sh"

command -v dbus-launch >/dev/null ||
    fail "dbus-launch is missing (scripts/install-deps installs dbus-x11): a bus the game would start could not start"

start_x
[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "a session bus is set: $DBUS_SESSION_BUS_ADDRESS"
[ ! -e "$XDG_RUNTIME_DIR/bus" ] || fail "a session bus listens in $XDG_RUNTIME_DIR"

mark=nobus-$$-$(now_ms)
log "the game, marked $mark"
export KULOMAT_NOBUS_MARK=$mark
start_game
unset KULOMAT_NOBUS_MARK
wait_main_painted
close_window "$MAIN_WIN"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after the close request, expected 0"

left=$(marked KULOMAT_NOBUS_MARK "$mark")
if [ -n "$left" ]; then
    echo "$left" | while read -r pid _; do kill "$pid" 2>/dev/null || true; done
    fail "processes the game started outlive it:$(printf '\n    %s' "$left")"
fi
log "ok"
