#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# click.sh [BUILD_DIR] [CLICKS]
#
# The time from a click on Losuj to the drawn digit on screen, for the game,
# for plain Qt making the changes of a round in the same group boxes
# (kulomat-plain-round), and for a bare Qt window that only writes a digit
# into a label (kulomat-click-floor), measured by bench/clickdraw on a private
# X server: from the release of the button to the first drawing into the
# digit's area. The three programs take turns, CLICKS times each. Prints, for
# the game and then for what it is measured against, the smallest value, the
# median and the largest:
#
#   click_ms       MIN MEDIAN MAX  MIN MEDIAN MAX   game, plain Qt in group boxes
#   click_floor_ms MIN MEDIAN MAX  MIN MEDIAN MAX   game, one-label floor
set -euo pipefail

build=${1:-build}
clicks=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
game=$build/kulomat
floor=$build/bench/kulomat-click-floor
plain=$build/bench/kulomat-plain-round
clickdraw=$build/bench/clickdraw
for program in "$game" "$floor" "$plain" "$clickdraw"; do
    [ -x "$program" ] || { echo "click.sh: no $program; build first" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kulomat-bench.XXXXXX")
trap 'stop_xvfb; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP PIPE
start_xvfb "$work"

"$clickdraw" "$clicks" game="$game" plain="$plain" floor="$floor" >"$work/clicks" ||
    { echo "click.sh: clickdraw failed" >&2; exit 1; }
of() { awk -v name="$1" '$1 == name { print $2 }' "$work/clicks" | spread; }
echo "click_ms $(of game) $(of plain)"
echo "click_floor_ms $(of game) $(of floor)"
