#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game started in a session whose bus is already set, as dbus-run-session
# or dbus-launch set it (startx without a per-user bus, a container): it keeps
# that bus, and a screen reader finds it there. The screen reader's switch is
# set on the session's bus, as a desktop sets it when a screen reader runs;
# the game learns of it there, and then a screen reader that asks the
# registry of the accessibility bus finds the program by its name and hears
# the balance in its main window. Whatever the session started is gone when the test ends.
source "$(dirname "$0")/lib.sh"

if [ -z "${KULOMAT_SESSIONBUS_MARK:-}" ]; then
    command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (make deps)"
    command -v dbus-launch >/dev/null || fail "dbus-launch is missing (scripts/install-deps installs dbus-x11)"
    [ -x /usr/libexec/at-spi-bus-launcher ] || fail "the accessibility bus launcher is missing (make deps: at-spi2-core)"
    for launcher in dbus-run-session dbus-launch; do
        log "a session bus from $launcher"
        # The bus starts the accessibility bus with its own environment, and
        # that puts its socket into XDG_RUNTIME_DIR, without one into
        # ~/.cache/at-spi, where every other such session of the user on the
        # machine puts its own: each session here has a directory of its own.
        export XDG_RUNTIME_DIR=$WORK/runtime-$launcher
        mkdir -m 700 "$XDG_RUNTIME_DIR"
        mark=sessionbus-$launcher-$$-$(now_ms)
        status=0
        # This script again, inside the session.
        if [ "$launcher" = dbus-run-session ]; then
            KULOMAT_SESSIONBUS_MARK=$mark dbus-run-session -- bash "$0" || status=$?
        else
            # dbus-launch starts the bus, prints its address and process id
            # and leaves it running.
            bus=$(KULOMAT_SESSIONBUS_MARK=$mark dbus-launch --sh-syntax) || fail "dbus-launch failed"
            eval "$bus"
            KULOMAT_SESSIONBUS_MARK=$mark bash "$0" || status=$?
            kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
            unset DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID
        fi
        gone() { [ -z "$(marked KULOMAT_SESSIONBUS_MARK "$mark")" ]; }
        if ! (E2E_DEADLINE=10 wait_until "the session's processes ending" gone) 2>/dev/null; then
            marked KULOMAT_SESSIONBUS_MARK "$mark" | while read -r pid _; do kill "$pid" 2>/dev/null || true; done
            fail "the processes of the session from $launcher did not end"
        fi
        [ "$status" -eq 0 ] || fail "the game in a session with its bus set by $launcher failed, status $status"
    done
    log "ok"
    exit 0
fi

# Inside the session: its bus is set, and the test's X server must not take
# it away.
session_bus=${DBUS_SESSION_BUS_ADDRESS:?the session bus is set}
start_x
export DBUS_SESSION_BUS_ADDRESS=$session_bus
log "session bus $DBUS_SESSION_BUS_ADDRESS"

# The accessibility bus starts when its address is asked for.
a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress) ||
    fail "no accessibility bus on the session's bus"
read -r a11y <<<"$a11y"
[ -n "$a11y" ] || fail "the accessibility bus has no address"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
    fail "cannot switch the screen reader on"

start_game
wait_main_painted

# The registry lists the programs that a screen reader can reach; a11y.py
# asks it, as Orca does.
game_registered() { local app; app=$(a11y query application 2>/dev/null) && [ "${app%%$'\t'*}" = "$A_MAIN" ]; }
wait_until "the game among the programs on the accessibility bus, named \"$A_MAIN\"" game_registered
log "the registry lists the game"

# The main window under the program, and in it, a group box further down,
# the balance as a screen reader reads it.
expect "$A_MAIN > panel:Stav  > label:konto: 1000 \$" showing
log "a screen reader hears the balance"

close_window "$MAIN_WIN"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after the close request, expected 0"
log "ok inside the session"
