#!/bin/bash
# startup.sh [BUILD_DIR] [RUNS]
#
# Start-up of the game against a bare Qt window of the same size and place
# (kulomat-baseline): the time from the fork to the map of the main window,
# and the peak resident memory once the program has gone idle, each measured
# by bench/mapwait on a private X server. The two programs take turns, RUNS
# times each after one unmeasured warm-up run each, so that a change in the
# machine's load falls on both alike. Prints the medians:
#
#   startup_ms KULOMAT BASELINE
#   peak_rss_mib KULOMAT BASELINE
set -euo pipefail

build=${1:-build}
runs=${2:-20}
game=$build/kulomat
baseline=$build/bench/kulomat-baseline
mapwait=$build/bench/mapwait
for program in "$game" "$baseline" "$mapwait"; do
    [ -x "$program" ] || { echo "startup.sh: no $program; build first" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kulomat-bench.XXXXXX")
xvfb=
cleanup()
{
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE

# Xvfb reports the display number it took once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do
    grep -qx '[0-9][0-9]*' "$work/display" && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 2; }
    sleep 0.05
done
grep -qx '[0-9][0-9]*' "$work/display" || { echo "startup.sh: Xvfb did not come up" >&2; exit 2; }
export DISPLAY=:$(head -n 1 "$work/display")
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

measure() # PROGRAM NAME: one run, appended to $work/NAME
{
    local line
    line=$("$mapwait" "$1") || { echo "startup.sh: $1 did not start" >&2; exit 1; }
    echo "$line" | sed -E 's/map_ms=([0-9.]+) peak_rss_kib=([0-9]+)/\1 \2/' >>"$work/$2"
}

measure "$game" warmup
measure "$baseline" warmup
for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 1 ]; then
        measure "$game" game
        measure "$baseline" baseline
    else
        measure "$baseline" baseline
        measure "$game" game
    fi
done

median() # FILE COLUMN
{
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf 'startup_ms %.1f %.1f\n' "$(median "$work/game" 1)" "$(median "$work/baseline" 1)"
printf 'peak_rss_mib %.1f %.1f\n' "$(median "$work/game" 2 | awk '{ print $1 / 1024 }')" \
    "$(median "$work/baseline" 2 | awk '{ print $1 / 1024 }')"
