#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A display that is named but cannot be reached: an X11 display number with
# no server, a Wayland socket that does not exist, both at once, and no
# DISPLAY at all. The game ends with exit status 1, not on a signal; its
# error output is one line of its own that names the display it could not
# open: no line of Qt's before it, no advice to reinstall the application,
# and no package named as needed (Qt 6.5 and later add that xcb-cursor0 is
# needed to load the X11 platform, which loaded and is not the cause).
source "$(dirname "$0")/lib.sh"

# An X11 display number with no server: no socket file, no lock file and no
# abstract socket. Numbers this high are left alone by the other tests' X
# servers, which take the lowest free ones.
no_x_server()
{
    [ ! -e "/tmp/.X11-unix/X$1" ] && [ ! -e "/tmp/.X$1-lock" ] &&
        ! grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix
}
X_DISPLAY=
for n in $(seq 990 999); do
    if no_x_server "$n"; then
        X_DISPLAY=:$n
        break
    fi
done
[ -n "$X_DISPLAY" ] || fail "no free X11 display number between 990 and 999"

# A runtime directory of the test's own, where no Wayland socket exists.
RUNTIME=$WORK/runtime
mkdir -m 700 "$RUNTIME"
readonly WL_DISPLAY=kulomat-nowhere

# check NAME PLATFORM DISPLAY WAYLAND_DISPLAY EXPECTED_LINE
check()
{
    local name=$1 platform=$2 x=$3 wl=$4 expected=$5
    log "$name: QT_QPA_PLATFORM=$platform DISPLAY=${x:-(unset)} WAYLAND_DISPLAY=${wl:-(unset)}"
    local -a vars=(QT_QPA_PLATFORM="$platform" XDG_RUNTIME_DIR="$RUNTIME")
    [ -n "$x" ] && vars+=(DISPLAY="$x")
    [ -n "$wl" ] && vars+=(WAYLAND_DISPLAY="$wl")
    env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS "${vars[@]}" \
        "$KULOMAT_BIN" >"$WORK/$name.out" 2>"$WORK/$name.err" &
    GAME_PID=$!
    wait_game_exit
    sed 's/^/    /' "$WORK/$name.err"
    [ "$GAME_STATUS" -eq 1 ] || fail "$name: exit status $GAME_STATUS, expected 1"
    ! grep -qi 'reinstall' "$WORK/$name.err" || fail "$name: the error output advises reinstalling"
    ! grep -qi 'needed' "$WORK/$name.err" || fail "$name: the error output names something as needed"
    [ "$(cat "$WORK/$name.err")" = "$expected" ] ||
        fail "$name: the error output is not the one line '$expected' alone"
    [ ! -s "$WORK/$name.out" ] || fail "$name: wrote to standard output: $(cat "$WORK/$name.out")"
}

check x11 xcb "$X_DISPLAY" "" "kulomat: cannot open the X11 display $X_DISPLAY"
check x11-unset xcb "" "" "kulomat: cannot open an X11 display (DISPLAY is not set)"

# Qt itself says whether it has a platform "wayland", whatever file holds it.
if ! "$E2E_TOOL" platforms | grep -qx wayland; then
    printf '\n[%s] SKIPPED: Wayland, as Qt'\''s Wayland platform (qt6-wayland) is missing; install it with: make deps\n\n' \
        "$E2E_NAME" >&2
    exit 77
fi
check wayland wayland "" "$WL_DISPLAY" "kulomat: cannot open the Wayland display $WL_DISPLAY"
check wayland-then-x11 "wayland;xcb" "$X_DISPLAY" "$WL_DISPLAY" \
    "kulomat: cannot open the Wayland display $WL_DISPLAY nor the X11 display $X_DISPLAY"

log "ok"
