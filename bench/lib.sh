# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the benchmark scripts that run programs under X (startup.sh,
# click.sh, compare.sh). start_xvfb DIR starts a private X server without a
# window manager and points DISPLAY and Qt at it, with its files in DIR and no
# session bus; stop_xvfb ends it.
# spread prints the smallest, median and largest of the numbers it reads.

xvfb=

start_xvfb()
{
    # Xvfb reports the display number it took once it takes connections.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1/display" >"$1/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 200); do
        grep -qx '[0-9][0-9]*' "$1/display" && break
        kill -0 "$xvfb" 2>/dev/null || { cat "$1/xvfb.log" >&2; exit 2; }
        sleep 0.05
    done
    grep -qx '[0-9][0-9]*' "$1/display" || { echo "$0: Xvfb did not come up" >&2; exit 2; }
    export DISPLAY=:$(head -n 1 "$1/display")
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR=$1/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # No session bus, for every program alike: the game starts none where
    # there is none, but a plain Qt program would have libdbus start one
    # through dbus-launch (X11 autolaunch), and then talk to it.
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$1/no-session-bus
}

stop_xvfb()
{
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        xvfb=
    fi
}

spread() # [SCALE]: numbers on stdin, each divided by SCALE
{
    sort -g | awk -v scale="${1:-1}" '
        { v[NR] = $1 / scale }
        END { if (NR == 0) exit 1
              printf "%.2f %.2f %.2f", v[1], (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[NR] }'
}
