#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# run.sh [BUILD_DIR]: runs every benchmark of bench/ against a build and prints
# one table: each figure, its value (the median; the mean for the CPU time),
# its spread (smallest and largest value), what it is measured against (with
# its spread), the ratio of the values, the aim, and whether the aim is met.
# The aims measure our own code: start-up and the click against plain Qt
# showing the same window or making the same changes in the same framed
# boxes, measured in the same turns; memory against a bare Qt window; the
# rounds per second of kulomat-odds --simulate against a plain C++ program
# playing the same rounds (bench/odds.sh; ODDS_BEFORE=PROGRAM also measures
# another build of kulomat-odds against it). The bare window, the one-label
# floor of the click and the rounds are information. `make bench` runs this.
#
# STARTUP_RUNS (default 20) sets the runs of each program for start-up,
# CLICKS (default 40) the clicks on Losuj of each program, OPEN_RUNS
# (default 5) the fresh processes for each first opening of a window,
# ODDS_RUNS (default 5) the runs of each simulation.
set -euo pipefail

build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
rounds=$build/bench/bench_rounds
[ -x "$rounds" ] || { echo "run.sh: no $rounds; build first" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}

echo "start-up: ${STARTUP_RUNS:-20} runs of each program, taking turns ..." >&2
startup=$("$here/startup.sh" "$build" "${STARTUP_RUNS:-20}")
echo "click to drawn digit: ${CLICKS:-40} clicks of each program, taking turns ..." >&2
click=$("$here/click.sh" "$build" "${CLICKS:-40}")

echo "odds simulation: ${ODDS_RUNS:-5} runs of each program, taking turns ..." >&2
odds=$("$here/odds.sh" "$build" "${ODDS_RUNS:-5}") || { echo "run.sh: odds.sh failed" >&2; exit 1; }

# Each round benchmark reports the median of its own batches of rounds.
echo "rounds ..." >&2
csv=$("$rounds" -csv -minimumvalue 300 -median 3 oneInTenRound lucky10Round lucky10DrawCountPay 2>/dev/null) \
    || { echo "run.sh: bench_rounds failed" >&2; exit 1; }

# Microseconds of one round of a benchmark (and data tag), from the CSV's
# total value over its iterations in the unit of its metric.
micros()
{
    echo "$csv" | awk -F, -v name="\"$1\"" -v tag="\"$2\"" '$1 == name && $2 == tag {
        scale = $3 == "\"WalltimeNanoseconds\"" ? 0.001 : 1000
        printf "%.3f", $5 * scale / $6 }'
}

# A window's first opening only happens once in a process: one fresh process
# for each measurement. Prints the smallest, median and largest milliseconds.
first_open()
{
    local i
    for i in $(seq "${OPEN_RUNS:-5}"); do
        "$rounds" -csv "$1" 2>/dev/null | awk -F, -v name="\"$1\"" '$1 == name { print $5 / $6 }'
    done | sort -g | awk '{ v[NR] = $1 }
        END { if (NR == 0) exit 1
              printf "%.2f %.2f %.2f", v[1], (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[NR] }'
}
echo "first openings: ${OPEN_RUNS:-5} fresh processes each ..." >&2
prize_table=$(first_open firstOpenPrizeTable) || { echo "run.sh: firstOpenPrizeTable failed" >&2; exit 1; }
about=$(first_open firstOpenAbout) || { echo "run.sh: firstOpenAbout failed" >&2; exit 1; }

{
    echo "$startup"
    echo "$click"
    echo "$odds"
    echo "one_in_ten_round_us $(micros oneInTenRound round)"
    echo "lucky10_round_us $(micros lucky10Round round)"
    echo "one_in_ten_events_us $(micros oneInTenRound 'with events')"
    echo "lucky10_events_us $(micros lucky10Round 'with events')"
    echo "draw_count_pay_us $(micros lucky10DrawCountPay '')"
    echo "first_open_prize_table_ms $prize_table"
    echo "first_open_about_ms $about"
} | awk '
    function row(figure, value, spread, base, ratio, aim, met) {
        printf "%-40s %9s %-17s %-19s %6s  %-20s %s\n", figure, value, spread, base, ratio, aim, met
    }
    function yes(met) { return met ? "yes" : "NO" }
    # FIGURE, its min median max, the min median max of what it is against, the aim
    # as a ratio (0 for information only), and what it is measured against.
    # Three significant digits: the figures run from about 1 to a few hundred.
    function against(figure, aim, other) {
        row(figure, sprintf("%.3g", $3), sprintf("%.3g-%.3g", $2, $4), sprintf("%.3g (%.3g-%.3g)", $6, $5, $7),
            sprintf("%.2f", $3 / $6), aim ? sprintf("<= %.2fx %s", aim, other) : "vs " other,
            aim ? yes($3 <= aim * $6) : "-")
    }
    $1 == "startup_ms"            { against("start-up to mapped window (ms)", 1.10, "plain Qt") }
    $1 == "startup_paint_ms"      { against("start-up to pixels complete (ms)", 1.10, "plain Qt") }
    $1 == "click_ms"              { against("click on Losuj to drawn digit (ms)", 1.10, "plain Qt, boxed") }
    $1 == "peak_rss_mib"          { against("peak memory, idle after start (MiB)", 1.12, "bare window") }
    $1 == "startup_bare_ms"       { against("  start-up to map, bare window (ms)", 0, "bare window") }
    $1 == "startup_bare_paint_ms" { against("  start-up complete, bare window (ms)", 0, "bare window") }
    $1 == "startup_cpu_ms"        { against("  CPU time up to the map (ms, mean)", 0, "bare window") }
    $1 == "click_floor_ms"        { against("  click, one-label floor (ms)", 0, "floor") }
    # Rounds per second, more being better: the program within `aim` times
    # the reference'"'"'s time, or at least `aim` times as fast as a build before.
    function rate(figure, aim, other, faster) {
        row(figure, sprintf("%.3g", $3), sprintf("%.3g-%.3g", $2, $4), sprintf("%.3g (%.3g-%.3g)", $6, $5, $7),
            sprintf("%.2f", faster ? $3 / $6 : $6 / $3),
            faster ? sprintf(">= %.2fx %s", aim, other) : sprintf("<= %.2fx %s", aim, other),
            yes(faster ? $3 >= aim * $6 : $6 <= aim * $3))
    }
    $1 == "odds_one_core"         { rate("odds simulation, 1 core (M rounds/s)", 1.20, "plain C++", 0) }
    $1 == "odds_all_cores"        { rate("odds simulation, all cores (M rounds/s)", 1.20, "plain C++", 0) }
    $1 == "odds_one_core_before"  { rate("  odds, 1 core, against ODDS_BEFORE", 2.50, "before", 1) }
    $1 == "odds_all_cores_before" { rate("  odds, all cores, against ODDS_BEFORE", 2.50, "before", 1) }
    $1 == "one_in_ten_round_us" { row("1:10 round (us)", sprintf("%.1f", $2), "", "-", "-", "-", "-") }
    $1 == "lucky10_round_us"    { row("Lucky-10 round (us)", sprintf("%.1f", $2), "", "-", "-", "-", "-") }
    $1 == "one_in_ten_events_us" { row("1:10 round with its events (us)", sprintf("%.1f", $2), "", "-", "-", "-", "-") }
    $1 == "lucky10_events_us"    { row("Lucky-10 round with its events (us)", sprintf("%.1f", $2), "", "-", "-", "-", "-") }
    $1 == "draw_count_pay_us" {
        row("draw-count-pay (rounds/s)", sprintf("%.2f M", 1 / $2), "", "-", "-", "-", "-")
    }
    $1 == "first_open_prize_table_ms" {
        row("prize table, first opening (ms)", sprintf("%.2f", $3), sprintf("%.2f-%.2f", $2, $4), "-", "-", "every < 30 ms", yes($4 < 30))
    }
    $1 == "first_open_about_ms" {
        row("about window, first opening (ms)", sprintf("%.2f", $3), sprintf("%.2f-%.2f", $2, $4), "-", "-", "every < 30 ms", yes($4 < 30))
    }
    BEGIN {
        printf "%-40s %9s %-17s %-19s %6s  %-20s %s\n", "figure", "value", "spread (min-max)", "against (min-max)", "ratio", "aim", "met"
    }'
