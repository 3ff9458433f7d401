#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The pointer over "&Losuj" while a round is drawn: the draw request sets the
# hourglass before the round and the default arrow after its 500 ms pause, in
# both games. The pointer rests on "&Losuj"; e2etool samples the cursor's name
# and the strip about every millisecond from just before the click. After the
# click the cursor goes from the hand or arrow of before to the busy one and
# then to the arrow, with nothing else between, not even the X server's own
# cursor for a sample; the busy one is there when the strip first shows the
# round and stays for a good part of the pause: at least three samples show
# it with the round on screen, and the arrow comes at least 250 ms after the
# last sample that still showed the strip of before. The first round is played
# from the keyboard with the pointer resting on "&Losuj" since before the game
# was chosen; then two rounds of each game by mouse, each starting from the
# arrow that the round before left behind.
source "$(dirname "$0")/lib.sh"

readonly WATCH_MS=3000
# The draw request sets the busy cursor, plays the round, paints it and
# pauses 500 ms before it sets the arrow. The span is measured from the
# pause itself: from the start of the last sample that still showed the
# strip of before, which came before the round was painted, to the end of
# the first sample of the arrow, which came after the arrow. A sampler that
# gets its turn late only widens that span; half the pause is left to an X
# server that takes its time with the paint.
readonly MIN_BUSY_MS=250 MIN_BUSY_SAMPLES=3

start_x
start_accessibility_bus
use_cursor_theme
start_game
wait_main_painted

cursor_is_one_of() { local name; name=$("$E2E_TOOL" cursor) && [[ " $1 " == *" $name "* ]]; }

# watch_round GAME ROUND [KEY]: one click on Losuj, with the pointer already
# there; or, with KEY, that key pressed on the focused Losuj while the pointer
# rests where it is.
watch_round()
{
    local what="$1 round $2" out=$WORK/cursor-$1-$2.txt
    expect "$(a_button Losuj)" enabled
    wait_until "Losuj painted enabled" losuj_enabled
    [ -n "${3:-}" ] || xdotool mousemove $((MAIN_X + ${BTN_LOSUJ% *})) $((MAIN_Y + ${BTN_LOSUJ#* }))
    wait_until "hand or arrow over Losuj before $what" cursor_is_one_of "$CURSORS_HAND $CURSORS_ARROW"
    "$E2E_TOOL" cursorwatch "$WATCH_MS" $((MAIN_X + 16)) $((MAIN_Y + SLOT_Y)) 320 "$SLOT_H" >"$out" &
    local watcher=$!
    wait_until "the cursor watch to start" test -s "$out"
    if [ -n "${3:-}" ]; then key "$3"; else xdotool click --delay 1 1; fi
    local end=$(($(now_ms) + E2E_DEADLINE * 1000))
    while kill -0 "$watcher" 2>/dev/null; do
        [ "$(now_ms)" -lt "$end" ] || fail "the cursor watch did not end"
        sleep 0.05
    done
    wait "$watcher" || fail "e2etool cursorwatch failed"
    local verdict
    verdict=$(awk -v hand=" $CURSORS_HAND " -v busy=" $CURSORS_BUSY " -v arrow=" $CURSORS_ARROW " \
        -v min_ms="$MIN_BUSY_MS" -v min_n="$MIN_BUSY_SAMPLES" '
        function is(set, name) { return index(set, " " name " ") > 0 }
        # The order of the cursors: the hand or the arrow of before, the busy
        # one, the arrow; nothing else, not even for a sample.
        phase == 0 && (is(hand, $2) || is(arrow, $2)) { }
        phase == 0 && is(busy, $2) { phase = 1 }
        phase == 1 && is(arrow, $2) { phase = 2; ended = $4; after = $2 }
        !(phase == 0 && (is(hand, $2) || is(arrow, $2))) && !(phase == 1 && is(busy, $2)) && !(phase == 2 && is(arrow, $2)) {
            bad = sprintf("the cursor \"%s\" at %d ms, after %s", $2, $1, phase == 0 ? "the click" : phase == 1 ? "the busy cursor" : "the arrow of the end"); exit }
        NR == 1 { before = $3 }
        !shown && $3 == before { unchanged = $1 }
        !shown && $3 != before {
            shown = $1
            if (phase != 1) { bad = sprintf("the round showed at %d ms with the cursor \"%s\", not the busy one", $1, $2); exit } }
        shown && phase == 1 { n++; last = $1 }
        END {
            if (bad != "") { print bad; exit }
            if (!shown) { print "the strip did not change within the watch"; exit }
            if (phase != 2) { print "the busy cursor did not end with the arrow within the watch"; exit }
            if (n < min_n || ended - unchanged < min_ms)
                { printf "the busy cursor lasted %d samples with the round on screen; the \"%s\" cursor came at %d ms, %d ms after the last sample of the strip of before (%d ms); wanted %d samples and %d ms\n", n, after, ended, ended - unchanged, unchanged, min_n, min_ms; exit }
            printf "ok: strip of before last seen at %d ms, round on the screen at %d ms, busy for %d samples to %d ms, then \"%s\" at %d ms\n", unchanged, shown, n, last, after, ended
        }' "$out")
    # The sequence of cursors, for the log: each name with the time it came.
    log "$what: $(awk '$2 != prev { printf "%s%d:%s", sep, $1, $2; sep = " "; prev = $2 }' "$out")"
    log "$what: $verdict"
    [[ $verdict == ok:* ]] || FAILURES+=("$what: $verdict")
}
FAILURES=()

log "1 : 10 from the keyboard, the pointer on Losuj since before it was enabled"
xdotool mousemove $((MAIN_X + ${BTN_LOSUJ% *})) $((MAIN_Y + ${BTN_LOSUJ#* }))
focus_window "$MAIN_WIN"
# Tab from techinfo to "1 : 10", Space chooses it and hands the focus to Losuj.
key Tab
key space
expect "$A_ONEINTEN" showing
expect "$(a_button Losuj)" focused
watch_round oneinten 1 space

log "1 : 10 by mouse"
watch_round oneinten 2
watch_round oneinten 3

log "Šťastných 10 with three numbers ticked"
click_main $BTN_LUCKY10
expect "$A_LUCKY10" showing
# shellcheck disable=SC2046
click_main_points $(board_point 7) $(board_point 33) $(board_point 71)
for n in 7 33 71; do expect "$A_LUCKY10 > check box:$n" checked; done
watch_round lucky10 1
watch_round lucky10 2

close_window "$MAIN_WIN"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS, expected 0"
[ "${#FAILURES[@]}" -eq 0 ] || fail "the cursor over Losuj is wrong in ${#FAILURES[@]} rounds:$(printf '\n    %s' "${FAILURES[@]}")"
log "ok"
