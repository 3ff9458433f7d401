#!/bin/bash
# startup.sh [BUILD_DIR] [RUNS]
#
# Start-up of the game against a bare Qt window of the same size and place
# (kulomat-baseline), each measured by bench/mapwait on a private X server:
# the wall time from the fork to the map of the main window, the CPU time the
# program had used by then, and the peak resident memory once it has gone
# idle. The two programs take turns, RUNS times each after one unmeasured
# warm-up run each, so that a change in the machine's load falls on both
# alike. Prints, for the game and then for the baseline, the smallest value,
# the median and the largest; for the CPU time, which the kernel counts in
# whole clock ticks (10 ms), the mean instead of the median:
#
#   startup_ms     MIN MEDIAN MAX  MIN MEDIAN MAX
#   startup_cpu_ms MIN MEAN MAX    MIN MEAN MAX
#   peak_rss_mib   MIN MEDIAN MAX  MIN MEDIAN MAX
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
    echo "$line" | sed -E 's/map_ms=([0-9.]+) cpu_ms=([0-9.-]+) peak_rss_kib=([0-9]+)/\1 \2 \3/' >>"$work/$2"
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

spread() # FILE COLUMN SCALE: smallest, median and largest value, divided by SCALE
{
    cut -d' ' -f"$2" "$1" | sort -g | awk -v scale="$3" '
        { v[NR] = $1 / scale }
        END { printf "%.1f %.1f %.1f", v[1], (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[NR] }'
}

mean_spread() # FILE COLUMN: smallest, mean and largest value
{
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1; sum += $1 } END { printf "%.1f %.1f %.1f", v[1], sum / NR, v[NR] }'
}

echo "startup_ms $(spread "$work/game" 1 1) $(spread "$work/baseline" 1 1)"
echo "startup_cpu_ms $(mean_spread "$work/game" 2) $(mean_spread "$work/baseline" 2)"
echo "peak_rss_mib $(spread "$work/game" 3 1024) $(spread "$work/baseline" 3 1024)"
