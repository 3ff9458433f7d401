#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# odds.sh BUILD_DIR [RUNS]: the rounds per second of `kulomat-odds --simulate
# N --seed S` against the plain reference bench/odds_reference doing the same
# rounds from the same streams, each whole process timed from start to exit,
# the two taking turns RUNS times (default 5): on one core (the first of the
# affinity mask, through taskset) with N = 2 000 000, and on all the cores of
# the mask with N = 20 000 000. Both must report the same counts; a
# difference fails the benchmark. With ODDS_BEFORE naming another build of
# kulomat-odds (an older one, say), it takes its turn too and is measured
# alike; it is not compared for counts. Prints, for each figure, one line:
# NAME then the smallest, median and largest million rounds per second of
# the program, then of the reference (or of ODDS_BEFORE).
set -euo pipefail

build=${1:-build}
runs=${2:-5}
odds=$build/kulomat-odds
reference=$build/bench/odds_reference
before=${ODDS_BEFORE:-}
for program in "$odds" "$reference" ${before:+"$before"}; do
    [ -x "$program" ] || { echo "odds.sh: no $program; build first" >&2; exit 2; }
done
seed=2027
first_core=$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The counts of a report of kulomat-odds as odds_reference prints them.
report_counts()
{
    awk '
        /^[0-9]+ ticked numbers?$/ { if (t) print line; t = $1; line = "ticked " t ":"; next }
        t && match($0, /[0-9]\.[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9] +[0-9][0-9 ]*$/) {
            count = substr($0, RSTART, RLENGTH); sub(/^[0-9.]+ +/, "", count); gsub(/ /, "", count)
            line = line " " count; next }
        /observed hit/ { if (t) print line; t = 0
            match($0, /\([0-9 ]+ of/); hits = substr($0, RSTART + 1, RLENGTH - 4); gsub(/ /, "", hits)
            print "1 : 10 hits: " hits }' "$1"
}

# Seconds of one run of a program, with its output in a file.
timed()
{
    local out=$1 start end
    shift
    start=$(date +%s%N)
    "$@" >"$out"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.6f\n", ns / 1e9 }'
}

# min median max of the million rounds per second for `rounds` x 11 rounds
# and the seconds on the standard input.
spread()
{
    sort -g | awk -v rounds="$1" '{ v[NR] = rounds * 11 / $1 / 1e6 }
        END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%.1f %.1f %.1f", v[NR], m, v[1] }'
}

measure()
{
    local name=$1 rounds=$2 i
    shift 2
    : >"$scratch/odds.s"
    : >"$scratch/reference.s"
    : >"$scratch/before.s"
    for i in $(seq "$runs"); do
        timed "$scratch/odds.out" "$@" "$odds" --simulate "$rounds" --seed "$seed" >>"$scratch/odds.s"
        timed "$scratch/reference.out" "$@" "$reference" "$rounds" "$seed" >>"$scratch/reference.s"
        if [ -n "$before" ]; then
            timed "$scratch/before.out" "$@" "$before" --simulate "$rounds" --seed "$seed" >>"$scratch/before.s"
        fi
        if ! diff <(report_counts "$scratch/odds.out") <(grep -v '^seconds' "$scratch/reference.out") >&2; then
            echo "odds.sh: kulomat-odds and odds_reference differ for N=$rounds S=$seed" >&2
            exit 1
        fi
    done
    echo "$name $(spread "$rounds" <"$scratch/odds.s") $(spread "$rounds" <"$scratch/reference.s")"
    if [ -n "$before" ]; then
        echo "${name}_before $(spread "$rounds" <"$scratch/odds.s") $(spread "$rounds" <"$scratch/before.s")"
    fi
}

measure odds_one_core 2000000 taskset -c "$first_core"
measure odds_all_cores 20000000
