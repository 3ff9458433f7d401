#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# "1 : 10" played for a few rounds: each request of Losuj writes one red digit
# into the next slot of the strip and shows the digit big, the slots not yet
# reached keep their start-up look, and the window goes on answering.
source "$(dirname "$0")/lib.sh"

readonly ROUNDS=3

start_x
start_game
wait_main_painted
startup=$SHOT
[ "$(main_count "$startup" $BIG_X $BIG_Y $BIG_W $BIG_H "$IS_RED")" -eq 0 ] ||
    fail "the big number shows red before any round"

log "choose 1 : 10"
click_main $BTN_ONEINTEN
# The digits of the radio group appear where only navy was.
digits_shown() { grab panel && [ "$(main_count "$SHOT" 18 24 89 169 "$NOT_NAVY")" -gt 200 ]; }
wait_until "1 : 10 panel" digits_shown

slot_red() { grab round && read_strip "$SHOT" && [ "${RED[$1]}" -gt 0 ]; }
for round in $(seq "$ROUNDS"); do
    log "round $round"
    # Any pause of the previous round is over (settle saw to it), so this one
    # click is handled.
    click_main $BTN_LOSUJ
    wait_until "red digit in strip slot $round" slot_red "$round"
    settle
done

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
[ "$(main_count "$SHOT" $BIG_X $BIG_Y $BIG_W $BIG_H "$IS_RED")" -gt 20 ] ||
    fail "the big number shows no red digit after the rounds"
[ "$(main_signature "$SHOT" $BIG_X $BIG_Y $BIG_W $BIG_H)" != "$(main_signature "$startup" $BIG_X $BIG_Y $BIG_W $BIG_H)" ] ||
    fail "the big number area is as at start-up"

log "the window still answers: Sportka's box"
answer_sportka

log "close the window"
close_window "$MAIN_WIN"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS, expected 0"
log "ok"
