#!/bin/bash
# run.sh [BUILD_DIR]: runs every benchmark of bench/ against a build and prints
# one table: each figure, its value, the baseline where there is one, the
# ratio to it, the aim, and whether the aim is met. `make bench` runs this.
#
# STARTUP_RUNS (default 20) sets the runs of each program for start-up.
set -euo pipefail

build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
rounds=$build/bench/bench_rounds
[ -x "$rounds" ] || { echo "run.sh: no $rounds; build first" >&2; exit 2; }

echo "start-up: ${STARTUP_RUNS:-20} runs of each program, taking turns ..." >&2
startup=$("$here/startup.sh" "$build" "${STARTUP_RUNS:-20}")

# Each benchmark runs until it has taken 300 ms, three times; the median counts.
echo "rounds ..." >&2
csv=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)} \
    "$rounds" -csv -minimumvalue 300 -median 3 2>/dev/null) || { echo "run.sh: bench_rounds failed" >&2; exit 1; }

# Microseconds per iteration of a benchmark, from total milliseconds over iterations.
micros()
{
    echo "$csv" | awk -F, -v name="\"$1\"" '$1 == name { printf "%.3f", $5 * 1000 / $6 }'
}

{
    echo "$startup"
    echo "one_in_ten_round_us $(micros oneInTenRound)"
    echo "lucky10_round_us $(micros lucky10Round)"
    echo "draw_count_pay_us $(micros lucky10DrawCountPay)"
} | awk '
    function row(figure, value, base, ratio, aim, met) {
        printf "%-36s %12s %10s %7s  %-18s %s\n", figure, value, base, ratio, aim, met ? "yes" : "NO"
    }
    $1 == "startup_ms" {
        row("start-up to mapped window (ms)", sprintf("%.1f", $2), sprintf("%.1f", $3),
            sprintf("%.2f", $2 / $3), "<= 1.25x baseline", $2 <= 1.25 * $3)
    }
    $1 == "peak_rss_mib" {
        row("peak memory, idle after start (MiB)", sprintf("%.1f", $2), sprintf("%.1f", $3),
            sprintf("%.2f", $2 / $3), "<= 1.25x baseline", $2 <= 1.25 * $3)
    }
    $1 == "one_in_ten_round_us" {
        row("1:10 round (us)", sprintf("%.1f", $2), "-", "-", "< 100 us", $2 < 100)
    }
    $1 == "lucky10_round_us" {
        row("Lucky-10 round (us)", sprintf("%.1f", $2), "-", "-", "< 200 us", $2 < 200)
    }
    $1 == "draw_count_pay_us" {
        row("draw-count-pay (rounds/s)", sprintf("%.2f M", 1 / $2), "-", "-", ">= 2 M/s", 1 / $2 >= 2)
    }
    BEGIN {
        printf "%-36s %12s %10s %7s  %-18s %s\n", "figure", "value", "baseline", "ratio", "aim", "met"
    }'
