#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# "1 : 10" played for a few rounds: each request of Losuj writes one red digit
# into the next slot of the strip and shows the digit big, the slots not yet
# reached keep their start-up look, the count of each drawn digit shows in
# the grid below its digit, and the window goes on answering. Keys and clicks
# given during the pause after a round are dropped. What the strip and the
# panels are is read as a screen reader reads it; the colours, the big number
# and the grid's cells on the screen.
source "$(dirname "$0")/lib.sh"

readonly ROUNDS=3

start_x
start_accessibility_bus
start_game
wait_main_painted
startup=$SHOT
[ "$(main_count "$startup" $BIG_X $BIG_Y $BIG_W $BIG_H "$IS_RED")" -eq 0 ] ||
    fail "the big number shows red before any round"

log "choose 1 : 10"
click_main $BTN_ONEINTEN
expect "$A_ONEINTEN" showing
# The digits of the radio group appear where only navy was.
digits_shown() { grab panel && [ "$(main_count "$SHOT" 18 24 89 169 "$NOT_NAVY")" -gt 200 ]; }
wait_until "1 : 10 panel painted" digits_shown
chosen=$SHOT
# The grid of counts lies at 15,306 in the window, ten cells of 20 x 20 a
# row, one pixel between them; the counts are its second row.
count_cell() { main_signature "$1" $((15 + 21 * $2)) 327 20 20; }

# Given 80 ms after the click on Losuj, during the pause after its round:
# Alt+L, Space on Losuj (the click gave it the focus) and a click on
# "Šťastných 10". Each is dropped: no second round, no other panel.
readonly DURING_PAUSE=("key alt+l" "key space"
    "mousemove $((MAIN_X + ${BTN_LUCKY10% *})) $((MAIN_Y + ${BTN_LUCKY10#* })) click --delay 1 1")
readonly DURING_PAUSE_NAME=("Alt+L" "Space" "a click on Šťastných 10")
slot_red() { grab round && read_strip "$SHOT" && [ "${RED[$1]}" -gt 0 ]; }
for round in $(seq "$ROUNDS"); do
    log "round $round, then ${DURING_PAUSE_NAME[round - 1]} during the pause"
    # Any pause of the previous round is over (settle saw to it), so this one
    # click is handled.
    # shellcheck disable=SC2086
    xdotool mousemove $((MAIN_X + ${BTN_LOSUJ% *})) $((MAIN_Y + ${BTN_LOSUJ#* })) click --delay 1 1 \
        sleep 0.08 ${DURING_PAUSE[round - 1]}
    expect "$A_MAIN > label:pozice $round: *" "name~pozice $round: [0-9]"
    wait_until "red digit in strip slot $round" slot_red "$round"
    settle
done

# The input given during the pauses was dropped: as many digits as rounds,
# the 1 : 10 panel alone.
for slot in $(seq "$ROUNDS"); do
    [[ $(slot_read "$slot") =~ ^"pozice $slot: "[0-9]$ ]] || fail "strip slot $slot reads \"$(slot_read "$slot")\", expected one digit"
done
for slot in $(seq $((ROUNDS + 1)) 20); do
    [ "$(slot_read "$slot")" = "pozice $slot: prázdná" ] ||
        fail "strip slot $slot reads \"$(slot_read "$slot")\" after $ROUNDS rounds, expected \"pozice $slot: prázdná\": more rounds than requests"
done
expect "$A_ONEINTEN" showing
expect "$A_LUCKY10" '!showing'
expect "$(a_button '1 : 10')" '!enabled'
# The big number reads the digit of the last round.
last=$(slot_read "$ROUNDS")
expect "$A_MAIN > label:vylosováno: *" "name=vylosováno: ${last##* }"

grab after
read_strip "$SHOT"
for slot in $(seq "$ROUNDS"); do
    [ "${HASH[slot]}" != "${START_HASH[slot]}" ] || fail "strip slot $slot looks as at start-up after $ROUNDS rounds"
    [ "${RED[slot]}" -gt 0 ] || fail "strip slot $slot holds no red digit"
done
for slot in $(seq $((ROUNDS + 1)) 20); do
    [ "${HASH[slot]}" = "${START_HASH[slot]}" ] ||
        fail "strip slot $slot changed after $ROUNDS rounds: more rounds than requests"
done
# The board of "Šťastných 10" would reach right of the narrow "1 : 10" panel.
[ "$(main_count "$SHOT" 130 24 260 160 "$NOT_NAVY")" -eq 0 ] ||
    fail "another panel beside the 1 : 10 panel: the click on Šťastných 10 during the pause was handled"
[ "$(main_count "$SHOT" $BIG_X $BIG_Y $BIG_W $BIG_H "$IS_RED")" -gt 20 ] ||
    fail "the big number shows no red digit after the rounds"
# One to three digits came up: their cells of the counts row show their
# counts on the screen instead of "#", the others are as before the rounds.
counted=0
for column in $(seq 0 9); do
    [ "$(count_cell "$SHOT" "$column")" = "$(count_cell "$chosen" "$column")" ] || counted=$((counted + 1))
done
[ "$counted" -ge 1 ] && [ "$counted" -le "$ROUNDS" ] ||
    fail "$counted cells of the counts row changed on the screen after $ROUNDS rounds, not 1 to $ROUNDS"
[ "$(main_signature "$SHOT" $BIG_X $BIG_Y $BIG_W $BIG_H)" != "$(main_signature "$startup" $BIG_X $BIG_Y $BIG_W $BIG_H)" ] ||
    fail "the big number area is as at start-up"

log "the window still answers: Sportka's box"
answer_sportka

log "close the window"
close_window "$MAIN_WIN"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS, expected 0"
log "ok"
