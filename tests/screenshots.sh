#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the session of `make screenshots` once and compares every picture it
# takes, pixel for pixel, with the one committed in docs/screenshots. The game
# it runs seeds the random generator from a fixed value, so the same windows
# give the same pictures; any difference is a change of what the player sees.
# After a deliberate change of the windows, `make screenshots` takes the
# pictures again, and they are committed with the change.
#
# The texts' pixels are the font rasteriser's (FreeType's) decision, and its
# releases differ in a few of them: docs/screenshots holds the pictures for
# the rasterisers its file "rasterisers" names, a subdirectory named after
# another rasteriser (freetype-2.14.3) the pictures for that one, made by the
# same `make screenshots` (`make references`) and compared the same way. For a
# rasteriser with neither, the test says so by name and skips.
#
# On a difference the work directory is kept, with the taken picture, the
# committed one and a diff image (differing pixels in red) of each.
#
# Usage: screenshots.sh BUILD_DIR
set -euo pipefail

build_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
take=$here/../tools/screenshots/take.sh
committed=$here/../docs/screenshots
{ read -r rasteriser; read -r slug; } < <("$build_dir/tests/e2e/e2etool" rasteriser)
if [ -d "$committed/$slug" ]; then
    committed=$committed/$slug
elif ! grep -qxF "$rasteriser" "$committed/rasterisers"; then
    echo "screenshots: SKIPPED: no reference pictures for the font rasteriser $rasteriser" \
        "(make references writes them into docs/screenshots/$slug)" >&2
    exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/kulomat-screenshots.XXXXXX")
keep=
trap '[ -n "$keep" ] || rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; keep=1; exit 1; }

# A session that fails still leaves the pictures taken up to then; they are
# compared all the same, since they may show why.
take_failed=
bash "$take" "$build_dir" "$work/taken" || take_failed=1
mkdir -p "$work/taken"

# The windows' sizes: the main window's client area is 524 x 366, the game
# information window 428 x 109, the about window 423 x 227; the prize table's
# window holds its 489 x 225 picture and is narrower than the main window.
size_ok()
{
    local name=$1 width=$2 height=$3
    case $name in
        prizetable) [ "$width" -ge 489 ] && [ "$height" -ge 225 ] && [ "$width" -lt 524 ] ;;
        gameinfo) [ "$width" -eq 428 ] && [ "$height" -eq 109 ] ;;
        about) [ "$width" -eq 423 ] && [ "$height" -eq 227 ] ;;
        *) [ "$width" -eq 524 ] && [ "$height" -eq 366 ] ;;
    esac
}

passed=0 failed=0
problem()
{
    echo "screenshots: $*" >&2
    failed=$((failed + 1))
}

shopt -s nullglob
pictures=("$committed"/*.png)
[ "${#pictures[@]}" -gt 0 ] || fail "no pictures in $committed"
for picture in "${pictures[@]}"; do
    name=$(basename "$picture" .png)
    taken=$work/taken/$name.png
    if [ ! -s "$taken" ]; then
        problem "$name.png is committed but the session took no such picture"
        continue
    fi
    read -r width height < <(identify -format '%w %h\n' "$taken")
    if ! size_ok "$name" "$width" "$height"; then
        problem "$name.png is ${width}x$height, not the size of its window"
        continue
    fi
    read -r cwidth cheight < <(identify -format '%w %h\n' "$picture")
    if [ "$width" != "$cwidth" ] || [ "$height" != "$cheight" ]; then
        cp "$picture" "$work/$name.committed.png"
        problem "$name.png is ${width}x$height, the committed one ${cwidth}x$cheight"
        continue
    fi
    # compare prints the count of differing pixels on its error channel and
    # draws them in red over a faded copy.
    # ImageMagick 7 (Debian unstable) adds the share of the picture in
    # brackets, "0 (0)": the count is the first word.
    differing=$(compare -metric AE "$taken" "$picture" "$work/$name.diff.png" 2>&1) || true
    if [ "${differing%% *}" = 0 ]; then
        rm -f "$work/$name.diff.png"
        passed=$((passed + 1))
    else
        cp "$picture" "$work/$name.committed.png"
        problem "$name.png differs from the committed picture in $differing pixels"
    fi
done
for taken in "$work"/taken/*.png; do
    name=$(basename "$taken")
    [ -e "$committed/$name" ] || problem "$name was taken but is not in $committed"
done

[ -z "$take_failed" ] || problem "take.sh failed; its output is above"
if [ "$failed" -gt 0 ]; then
    keep=1
    echo "screenshots: pictures kept in $work: taken/NAME.png as taken now," \
        "NAME.committed.png as committed, NAME.diff.png the differing pixels in red" >&2
fi
echo "screenshots: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
