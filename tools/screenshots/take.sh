#!/bin/bash
# Takes the screenshots of docs/screenshots from the real game: a short
# scripted session of each game on a private X server, with the random
# generator seeded from a fixed value (kulomat-fixed-seed), so that the same
# windows give the same pictures. Each picture is cropped to one window.
#
# Usage: take.sh BUILD_DIR OUT_DIR   (make screenshots)
#
# The session is driven as the end-to-end tests drive the game (their helpers
# of tests/e2e/lib.sh): every step waits for what it should show on the
# screen, with a deadline, and nothing relies on a pause alone.

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR OUT_DIR" >&2
    exit 2
fi
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD_DIR=$(cd "$1" && pwd)
mkdir -p "$2"
OUT_DIR=$(cd "$2" && pwd)
export KULOMAT_BIN=$BUILD_DIR/tools/screenshots/kulomat-fixed-seed
export E2E_TOOL=$BUILD_DIR/tests/e2e/e2etool
for tool in "$KULOMAT_BIN" "$E2E_TOOL"; do
    [ -x "$tool" ] || { echo "$0: $tool is not built (make screenshots builds it)" >&2; exit 1; }
done

# shellcheck source-path=SCRIPTDIR source=../../tests/e2e/lib.sh
source "$HERE/../../tests/e2e/lib.sh"

# The session: the digit bet on in "1 : 10" and its rounds, then the numbers
# ticked for one round of "Šťastných 10".
readonly DIGIT=4 ONEINTEN_ROUNDS=4
readonly TICKED=(7 33 45 66 70)

# The radio item of digit d in RadioGroup1 (GroupBox1 at 8,0, the group at
# 10,24, 89x169): five items to a column, "0" to "4" left and "5" to "9"
# right, 37 pixels apart and 31 pixels a row; the centre of the item's button.
radio_point()
{
    local d=$1
    echo $((8 + 10 + 14 + 37 * (d / 5))) $((24 + 30 + 31 * (d % 5)))
}

# Keeps the pointer off the game's windows, so that no control under it shows
# a hover look in the pictures.
park_pointer() { xdotool mousemove 0 $((1024 - 1)); }

# Waits until three screenshots in a row are the same, the last one in SHOT:
# whatever the last step set going (a repaint after the pointer left a
# control, say) has been painted.
same_as_before()
{
    local before=$STILL_SUM
    grab still
    STILL_SUM=$(md5sum <"$SHOT")
    if [ "$STILL_SUM" = "$before" ]; then
        STILL_COUNT=$((STILL_COUNT + 1))
    else
        STILL_COUNT=1
    fi
    [ "$STILL_COUNT" -ge 3 ]
}
wait_still()
{
    STILL_SUM='' STILL_COUNT=0
    wait_until "a still screen" same_as_before
}

# save NAME ID: writes the window's part of the last screenshot as
# OUT_DIR/NAME.png, without the time stamps that would make each run differ.
save()
{
    window_geometry "$2"
    convert "$SHOT" -crop "${WW}x${WH}+${WX}+${WY}" +repage -strip \
        -define png:exclude-chunks=date,time "PNG24:$WORK/$1.png"
    mv "$WORK/$1.png" "$OUT_DIR/$1.png"
    log "$OUT_DIR/$1.png: ${WW}x$WH"
}

start_x
start_game
wait_main_painted
window_geometry "$MAIN_WIN"
# shellcheck disable=SC2034 # read by the helpers of lib.sh
MAIN_X=$WX MAIN_Y=$WY

log "1 : 10, digit $DIGIT, $ONEINTEN_ROUNDS rounds"
# shellcheck disable=SC2086
click_main $BTN_ONEINTEN
digits_shown() { grab panel && [ "$(main_count "$SHOT" 18 24 89 169 "$NOT_NAVY")" -gt 200 ]; }
wait_until "1 : 10 panel" digits_shown
radio_before=$(main_signature "$SHOT" 18 24 89 169)
# shellcheck disable=SC2046
click_main $(radio_point "$DIGIT")
radio_changed() { grab radio && [ "$(main_signature "$SHOT" 18 24 89 169)" != "$radio_before" ]; }
wait_until "digit $DIGIT chosen" radio_changed
slot_red() { grab round && read_strip "$SHOT" && [ "${RED[$1]}" -gt 0 ]; }
for round in $(seq "$ONEINTEN_ROUNDS"); do
    # shellcheck disable=SC2086
    click_main $BTN_LOSUJ
    wait_until "digit of round $round in the strip" slot_red "$round"
    settle
done
park_pointer
wait_still
save oneinten "$MAIN_WIN"

log "Šťastných 10, numbers ${TICKED[*]}"
# shellcheck disable=SC2086
click_main $BTN_LUCKY10
board_shown() { grab board && [ "$(main_count "$SHOT" 16 24 33 160 "$NOT_NAVY")" -gt 200 ]; }
wait_until "number board" board_shown
# Label33 beside the board counts the ticked numbers.
readonly COUNT_X=128 COUNT_Y=192 COUNT_W=40 COUNT_H=16
count_changed() { grab count && [ "$(main_signature "$SHOT" $COUNT_X $COUNT_Y $COUNT_W $COUNT_H)" != "$1" ]; }
for n in "${TICKED[@]}"; do
    before=$(main_signature "$SHOT" $COUNT_X $COUNT_Y $COUNT_W $COUNT_H)
    # shellcheck disable=SC2046
    click_main $(board_point "$n")
    wait_until "count after ticking $n" count_changed "$before"
done
# The draw writes all twenty slots of the strip, past the digits of "1 : 10".
strip_drawn()
{
    grab strip
    read_strip "$SHOT"
    local slot
    for slot in $(seq $((ONEINTEN_ROUNDS + 1)) 20); do
        [ "${HASH[slot]}" != "${START_HASH[slot]}" ] || return 1
    done
}
wait_until "Losuj enabled" losuj_enabled
# shellcheck disable=SC2086
click_main $BTN_LOSUJ
wait_until "twenty drawn numbers in the strip" strip_drawn
wait_until "Losuj enabled after the pause" losuj_enabled
settle
park_pointer
wait_still
save lucky10 "$MAIN_WIN"

log "tabulka výher"
# SpeedButton1 at GroupBox5-relative 296,200, 89x22.
click_main $((8 + 296 + 44)) $((200 + 11))
wait_window '^tabulka výher$'
table=$WIN
window_geometry "$table"
table_x=$WX table_y=$WY
cells_shown() { grab table && "$E2E_TOOL" prizecells "$SHOT" "$table_x" "$table_y" >/dev/null; }
wait_until "prize table painted" cells_shown
park_pointer
wait_still
save prizetable "$table"
# A click into the table closes it.
click_at $((table_x + 250)) $((table_y + 120))
wait_window_gone '^tabulka výher$'

close_window "$MAIN_WIN"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
log "done"
