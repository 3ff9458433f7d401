#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# startup.sh [BUILD_DIR] [RUNS]
#
# Start-up of the game against plain Qt showing what the main window shows at
# start, in the same framed boxes (kulomat-plain-window), and against a bare Qt window of the same size
# and place (kulomat-baseline), each measured by bench/mapwait on a private X
# server: the wall time from the fork to the map of the main window, the wall
# time from the fork until the window's pixels are complete (its last drawing
# before it keeps still for 300 ms), the CPU time the program had used by the
# map, and the peak resident memory once it has gone idle. The programs take
# turns, RUNS times each after one unmeasured warm-up run each, so that a
# change in the machine's load falls on all alike. Prints, for the game and
# then for what it is measured against, the smallest value, the median and the
# largest; for the CPU time, which the kernel counts in whole clock ticks
# (10 ms), the mean instead of the median:
#
#   startup_ms            MIN MEDIAN MAX  MIN MEDIAN MAX   game, plain Qt
#   startup_paint_ms      MIN MEDIAN MAX  MIN MEDIAN MAX   game, plain Qt
#   startup_bare_ms       MIN MEDIAN MAX  MIN MEDIAN MAX   game, bare window
#   startup_bare_paint_ms MIN MEDIAN MAX  MIN MEDIAN MAX   game, bare window
#   startup_cpu_ms        MIN MEAN MAX    MIN MEAN MAX     game, bare window
#   peak_rss_mib          MIN MEDIAN MAX  MIN MEDIAN MAX   game, bare window
set -euo pipefail

build=${1:-build}
runs=${2:-20}
game=$build/kulomat
baseline=$build/bench/kulomat-baseline
plain=$build/bench/kulomat-plain-window
mapwait=$build/bench/mapwait
source "$(dirname "$0")/lib.sh"
for program in "$game" "$baseline" "$plain" "$mapwait"; do
    [ -x "$program" ] || { echo "startup.sh: no $program; build first" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kulomat-bench.XXXXXX")
trap 'stop_xvfb; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP PIPE
start_xvfb "$work"

measure() # PROGRAM NAME: one run, appended to $work/NAME
{
    local line
    line=$("$mapwait" "$1") || { echo "startup.sh: $1 did not start" >&2; exit 1; }
    echo "$line" | sed -E 's/map_ms=([0-9.]+) paint_ms=([0-9.]+) cpu_ms=([0-9.-]+) peak_rss_kib=([0-9]+)/\1 \2 \3 \4/' >>"$work/$2"
}

measure "$game" warmup
measure "$baseline" warmup
measure "$plain" warmup
for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 1 ]; then
        measure "$game" game
        measure "$baseline" baseline
        measure "$plain" plain
    else
        measure "$plain" plain
        measure "$baseline" baseline
        measure "$game" game
    fi
done

mean_spread() # FILE COLUMN: smallest, mean and largest value
{
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1; sum += $1 } END { printf "%.1f %.1f %.1f", v[1], sum / NR, v[NR] }'
}

field() # FILE COLUMN: one column of the runs
{
    cut -d' ' -f"$2" "$1"
}

echo "startup_ms $(field "$work/game" 1 | spread) $(field "$work/plain" 1 | spread)"
echo "startup_paint_ms $(field "$work/game" 2 | spread) $(field "$work/plain" 2 | spread)"
echo "startup_bare_ms $(field "$work/game" 1 | spread) $(field "$work/baseline" 1 | spread)"
echo "startup_bare_paint_ms $(field "$work/game" 2 | spread) $(field "$work/baseline" 2 | spread)"
echo "startup_cpu_ms $(mean_spread "$work/game" 3) $(mean_spread "$work/baseline" 3)"
echo "peak_rss_mib $(field "$work/game" 4 | spread 1024) $(field "$work/baseline" 4 | spread 1024)"
