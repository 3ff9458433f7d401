#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# compare.sh BUILD_DIR GAME_A GAME_B [RUNS] [CLICKS]
#
# Two builds of the game side by side, as a change to the code is weighed:
# start-up to the mapped window and to its pixels complete, and the click on
# Losuj to the drawn digit, each with plain Qt doing the same work as a
# reference (the programs of bench/ in BUILD_DIR). The programs take turns in
# one run, RUNS start-ups (default 30) and CLICKS clicks (default 40) each, so
# that a change in the machine's load falls on all alike. Prints for each
# figure the median and spread of A, of B and of plain Qt, and B / A.
set -euo pipefail

[ $# -ge 3 ] || { echo "usage: compare.sh BUILD_DIR GAME_A GAME_B [RUNS] [CLICKS]" >&2; exit 2; }
build=$1
game_a=$2
game_b=$3
runs=${4:-30}
clicks=${5:-40}
plain_window=$build/bench/kulomat-plain-window
plain_round=$build/bench/kulomat-plain-round
mapwait=$build/bench/mapwait
clickdraw=$build/bench/clickdraw
source "$(dirname "$0")/lib.sh"
for program in "$game_a" "$game_b" "$plain_window" "$plain_round" "$mapwait" "$clickdraw"; do
    [ -x "$program" ] || { echo "compare.sh: no $program; build first" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kulomat-compare.XXXXXX")
trap 'stop_xvfb; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP PIPE
start_xvfb "$work"

measure() # PROGRAM NAME: one start-up, "MAP_MS PAINT_MS" appended to $work/NAME
{
    local line
    line=$("$mapwait" "$1") || { echo "compare.sh: $1 did not start" >&2; exit 1; }
    echo "$line" | sed -E 's/map_ms=([0-9.]+) paint_ms=([0-9.]+).*/\1 \2/' >>"$work/$2"
}

echo "start-up: $runs runs of each, taking turns ..." >&2
for program in "$game_a" "$game_b" "$plain_window"; do measure "$program" warmup; done
for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 1 ]; then
        measure "$game_a" a; measure "$game_b" b; measure "$plain_window" plain
    else
        measure "$plain_window" plain; measure "$game_b" b; measure "$game_a" a
    fi
done
echo "click: $clicks clicks of each, taking turns ..." >&2
"$clickdraw" "$clicks" a="$game_a" b="$game_b" plain="$plain_round" >"$work/clicks" ||
    { echo "compare.sh: clickdraw failed" >&2; exit 1; }

stats() # FILE COLUMN: median and spread of one column
{
    cut -d' ' -f"$2" "$1" | spread
}
clickstats() { awk -v name="$1" '$1 == name { print $2 }' "$work/clicks" | spread; }

printf '%-30s %-22s %-22s %-22s %s\n' figure "A median (min-max)" "B median (min-max)" "plain Qt" "B / A"
row()
{
    local figure=$1 a=$2 b=$3 plain=$4
    read -r a_min a_med a_max <<<"$a"
    read -r b_min b_med b_max <<<"$b"
    read -r p_min p_med p_max <<<"$plain"
    printf '%-30s %-22s %-22s %-22s %.3f\n' "$figure" "$a_med ($a_min-$a_max)" "$b_med ($b_min-$b_max)" \
        "$p_med ($p_min-$p_max)" "$(awk -v a="$a_med" -v b="$b_med" 'BEGIN { print b / a }')"
}
row "start-up to map (ms)" "$(stats "$work/a" 1)" "$(stats "$work/b" 1)" "$(stats "$work/plain" 1)"
row "start-up, pixels complete (ms)" "$(stats "$work/a" 2)" "$(stats "$work/b" 2)" "$(stats "$work/plain" 2)"
row "click to drawn digit (ms)" "$(clickstats a)" "$(clickstats b)" "$(clickstats plain)"
