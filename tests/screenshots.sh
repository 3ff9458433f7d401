#!/bin/bash
# The script behind `make screenshots` plays its whole session twice. The game
# it runs seeds the random generator from a fixed value instead of the clock,
# so both runs draw the same numbers and give the same pictures, pixel for
# pixel; each picture is cropped to its window.
#
# Usage: screenshots.sh BUILD_DIR
set -euo pipefail

build_dir=$1
take=$(dirname "$0")/../tools/screenshots/take.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/kulomat-screenshots.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

for run in first second; do
    bash "$take" "$build_dir" "$work/$run" || fail "the $run run of take.sh failed"
done

# The main window's client area is 524 x 366; the prize table's window holds
# its 489 x 225 picture.
for name in oneinten lucky10 prizetable; do
    for run in first second; do
        [ -s "$work/$run/$name.png" ] || fail "no $name.png from the $run run"
    done
    size=$(identify -format '%w %h' "$work/first/$name.png")
    read -r width height <<<"$size"
    case $name in
        prizetable)
            if [ "$width" -lt 489 ] || [ "$height" -lt 225 ] || [ "$width" -ge 524 ]; then
                fail "$name.png is ${width}x$height, not the prize table's window"
            fi ;;
        *)
            if [ "$width" -ne 524 ] || [ "$height" -ne 366 ]; then
                fail "$name.png is ${width}x$height, not the main window's 524x366"
            fi ;;
    esac
    # compare prints the count of differing pixels on its error channel.
    differing=$(compare -metric AE "$work/first/$name.png" "$work/second/$name.png" null: 2>&1) || true
    [ "$differing" = 0 ] || fail "$name.png differs between the runs in $differing pixels: the seed is not fixed"
done
# The session changes the main window between the two games.
differing=$(compare -metric AE "$work/first/oneinten.png" "$work/first/lucky10.png" null: 2>&1) || true
[ "$differing" != 0 ] || fail "oneinten.png and lucky10.png show the same"
echo "screenshots: 3 passed, 0 failed"
