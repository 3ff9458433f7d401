#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# "Šťastných 10": numbers ticked on the board are counted beside it; a draw
# fills all twenty slots of the strip, hits in green and the other numbers in
# red and grey by the colour phase; a double click on Losuj plays one round,
# since the second click comes during the pause after the draw and is dropped,
# as is a click on a box of the board then. The panel, the boxes, the count
# and what the strip reads are read as a screen reader reads them; the
# colours on the screen.
source "$(dirname "$0")/lib.sh"

readonly TICKED=(5 27 64)
# The count of ticked numbers, beside its caption "vybraných čísel:".
readonly A_COUNT="$A_LUCKY10 > label~vybraných čísel(: .*)?"

start_x
start_accessibility_bus
start_game
wait_main_painted

log "choose Šťastných 10"
click_main $BTN_LUCKY10
expect "$A_LUCKY10" showing
expect "$A_ONEINTEN" '!showing'
board_shown() { grab board && [ "$(main_count "$SHOT" 16 24 33 160 "$NOT_NAVY")" -gt 200 ]; }
wait_until "number board painted" board_shown

# Label33 at GroupBox5-relative 120,192: empty until a number is ticked.
readonly COUNT_X=128 COUNT_Y=192 COUNT_W=40 COUNT_H=16
[ "$(main_count "$SHOT" $COUNT_X $COUNT_Y $COUNT_W $COUNT_H "$NOT_NAVY")" -eq 0 ] ||
    fail "the count of ticked numbers shows something before any is ticked"
expect "$A_COUNT" "name=vybraných čísel"
count_changed() { grab count && [ "$(main_signature "$SHOT" $COUNT_X $COUNT_Y $COUNT_W $COUNT_H)" != "$1" ]; }
ticks=0
for n in "${TICKED[@]}"; do
    log "tick $n"
    before=$(main_signature "$SHOT" $COUNT_X $COUNT_Y $COUNT_W $COUNT_H)
    # shellcheck disable=SC2046
    click_main $(board_point "$n")
    ticks=$((ticks + 1))
    expect "$A_LUCKY10 > check box:$n" checked
    expect "$A_COUNT" "name=vybraných čísel: $ticks"
    wait_until "new count on the screen after ticking $n" count_changed "$before"
    [ "$(main_count "$SHOT" $COUNT_X $COUNT_Y $COUNT_W $COUNT_H "$IS_GREY")" -gt 0 ] ||
        fail "the count after ticking $n is not shown in grey"
done

count_ticked=$(main_signature "$SHOT" $COUNT_X $COUNT_Y $COUNT_W $COUNT_H)

log "double click on Losuj, then a click on box 40 during the pause"
expect "$(a_button Losuj)" enabled
wait_until "Losuj painted enabled" losuj_enabled
read -r box_x box_y < <(board_point 40)
# shellcheck disable=SC2086
xdotool mousemove $((MAIN_X + ${BTN_LOSUJ% *})) $((MAIN_Y + ${BTN_LOSUJ#* })) click --repeat 2 --delay 80 1 \
    sleep 0.08 mousemove $((MAIN_X + box_x)) $((MAIN_Y + box_y)) click --delay 1 1
strip_filled()
{
    grab strip
    read_strip "$SHOT"
    local slot
    for slot in $(seq 20); do
        [ "${HASH[slot]}" != "${START_HASH[slot]}" ] || return 1
    done
}
wait_until "twenty numbers in the strip" strip_filled
wait_until "Losuj enabled after the pause" losuj_enabled
# Anything still queued is handled now; a second round would show from here on.
settle
grab after
read_strip "$SHOT"
# What the strip reads, "pozice N: X" and ", uhodnuto" after a hit.
strip=$(a11y query "$A_STRIP" 2>&1) || fail "$strip"
IFS=$'\t' read -r -a READ <<<"$strip"
[ "${#READ[@]}" -eq 20 ] || fail "the strip has ${#READ[@]} slots in the accessibility tree, expected 20"
# The click on box 40 during the pause was dropped.
expect "$A_LUCKY10 > check box:40" '!checked'
expect "$A_COUNT" "name=vybraných čísel: ${#TICKED[@]}"

hits=0
for slot in $(seq 20); do
    red=${RED[slot]} green=${GREEN[slot]} grey=${GREY[slot]}
    reads=${READ[slot - 1]}
    [[ $reads =~ ^"pozice $slot: "([0-9]+)(", uhodnuto")?$ ]] || fail "strip slot $slot reads \"$reads\", expected a number"
    number=${BASH_REMATCH[1]}
    if [ -n "${BASH_REMATCH[2]}" ]; then
        [[ " ${TICKED[*]} " == *" $number "* ]] || fail "strip slot $slot reads \"$reads\": a hit on $number, which is not ticked"
        [ "$green" -gt 0 ] || fail "strip slot $slot reads \"$reads\" but is not green on the screen"
    else
        [[ " ${TICKED[*]} " != *" $number "* ]] || fail "strip slot $slot reads \"$reads\": the ticked $number drawn but not a hit"
        [ "$green" -eq 0 ] || fail "strip slot $slot reads \"$reads\" but is green on the screen"
    fi
    [ $((red + green + grey)) -gt 0 ] || fail "strip slot $slot shows no number"
    [ "${HASH[slot]}" != "${START_HASH[slot]}" ] || fail "strip slot $slot looks as at start-up"
    if [ "$green" -gt 0 ]; then
        [ "$red" -eq 0 ] && [ "$grey" -eq 0 ] || fail "strip slot $slot mixes colours: red $red green $green grey $grey"
        hits=$((hits + 1))
        continue
    fi
    # After the first round of the session the odd slots that miss are red
    # and the even ones grey; after a second round it is the other way round.
    if [ $((slot % 2)) -eq 1 ]; then
        [ "$red" -gt 0 ] && [ "$grey" -eq 0 ] ||
            fail "odd strip slot $slot is not red (red $red grey $grey): not the first round's colours, two rounds played?"
    else
        [ "$grey" -gt 0 ] && [ "$red" -eq 0 ] ||
            fail "even strip slot $slot is not grey (red $red grey $grey): not the first round's colours, two rounds played?"
    fi
done
[ "$(main_signature "$SHOT" $COUNT_X $COUNT_Y $COUNT_W $COUNT_H)" = "$count_ticked" ] ||
    fail "the count of ticked numbers changed: the click on box 40 during the pause was handled"
[ "$hits" -le "${#TICKED[@]}" ] || fail "$hits hits shown in green, but only ${#TICKED[@]} numbers are ticked"
log "$hits of ${#TICKED[@]} ticked numbers drawn"
[ "$(main_count "$SHOT" $BIG_X $BIG_Y $BIG_W $BIG_H "$IS_RED")" -gt 20 ] ||
    fail "the big number shows no red count of hits"

log "close the window"
close_window "$MAIN_WIN"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS, expected 0"
log "ok"
