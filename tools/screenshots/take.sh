#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the screenshots of docs/screenshots from the real game: a scripted
# session of both games on a private X server, with the random generator
# seeded from a fixed value (kulomat-fixed-seed), so that the same windows
# give the same pictures. Each picture is cropped to one window. The session
# is chosen so that every control a round changes shows in one picture; the
# screenshots test compares them pixel for pixel with the committed ones.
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

# The session, for the numbers that the fixed seed draws:
# - "1 : 10", digit 1, 22 rounds. The digits come up as
#     4 4 0 2 6 7 2 8 1 1 1 0 4 9 2 5 0 9 5 1 | 8 4
#   so the strip wraps past slot 20: rounds 21 and 22 write slots 1 and 2 in
#   grey over the red digits of the first pass, and slot 2 gets the same "4"
#   again, a change of colour alone. Digit 1 wins 4 rounds and loses 18: the
#   last round is lost, with the crying face of more than ten losses.
# - "Šťastných 10", five numbers ticked, two rounds. The first draws 28, 43,
#   56 and, in its last slot, 7: four hits, paid 16 times the stake. The
#   second draws only 7: lost, with the sad face. Slot 4 shows 5 in both,
#   red after the first and grey after the second. Between the two rounds
#   the prize table and the window about the game; at the end the about
#   window.
readonly DIGIT=1 ONEINTEN_ROUNDS=22 ONEINTEN_SAME_SLOT=2
readonly TICKED=(7 28 43 56 70) LUCKY10_SAME_SLOT=4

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

# save NAME ID: parks the pointer, waits for a still screen and writes the
# window's part of it as OUT_DIR/NAME.png, without the time stamps that would
# make each run differ.
save()
{
    park_pointer
    wait_still
    window_geometry "$2"
    convert "$SHOT" -crop "${WW}x${WH}+${WX}+${WY}" +repage -strip \
        -define png:exclude-chunks=date,time "PNG24:$WORK/$1.png"
    mv "$WORK/$1.png" "$OUT_DIR/$1.png"
    log "$OUT_DIR/$1.png: ${WW}x$WH"
}

# slot_ink FILE SLOT: a checksum of where the slot's text has ink, whatever
# its colour; the columns that read_strip reads.
slot_ink()
{
    region "$1" $((MAIN_X + 16 + 16 * ($2 - 1) + 2)) $((MAIN_Y + SLOT_Y)) 12 "$SLOT_H" |
        awk "{ r = \$3; g = \$4; b = \$5 } { print ($NOT_NAVY) ? 1 : 0 }" | md5sum | cut -d' ' -f1
}

# strip_before SLOT: keeps the checksums of the strip's slots in SHOT, and
# the ink and the colours of one slot.
strip_before()
{
    read_strip "$SHOT"
    STRIP_BEFORE=("${HASH[@]}")
    INK_BEFORE=$(slot_ink "$SHOT" "$1") RED_BEFORE=${RED[$1]} GREY_BEFORE=${GREY[$1]}
}

# same_text_red_to_grey SLOT: the slot, red at strip_before, shows the same
# text in grey in SHOT. Checked after the picture is saved, and a failure is
# reported at the end, so that the pictures show what went wrong.
PROBLEMS=()
same_text_red_to_grey()
{
    local slot=$1
    read_strip "$SHOT"
    if [ "$RED_BEFORE" -eq 0 ] || [ "$GREY_BEFORE" -ne 0 ]; then
        PROBLEMS+=("strip slot $slot was not red before (red $RED_BEFORE, grey $GREY_BEFORE)")
    elif [ "$(slot_ink "$SHOT" "$slot")" != "$INK_BEFORE" ]; then
        PROBLEMS+=("strip slot $slot shows another text than before: the seed no longer gives a change of colour alone there")
    elif [ "${RED[slot]}" -ne 0 ] || [ "${GREY[slot]}" -eq 0 ]; then
        PROBLEMS+=("strip slot $slot has not turned grey (red ${RED[slot]}, grey ${GREY[slot]}): its new colour was not painted")
    else
        log "strip slot $slot: the same text, red before and grey now"
    fi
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
# Each round is over once settle returns: the click on Losuj came before the
# clicks of settle, and those are dropped until the pause after the round
# ends. What the rounds show is left to the picture.
for round in $(seq "$ONEINTEN_ROUNDS"); do
    if [ "$round" -eq 21 ]; then
        grab wrap
        strip_before "$ONEINTEN_SAME_SLOT"
    fi
    # shellcheck disable=SC2086
    click_main $BTN_LOSUJ
    settle
done
save oneinten "$MAIN_WIN"
same_text_red_to_grey "$ONEINTEN_SAME_SLOT"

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

# lucky10_round WHAT: plays one round and waits until it is over: the draw
# writes all twenty slots of the strip at once, and Losuj, which the round
# disables, is enabled again only after the pause.
strip_redrawn()
{
    grab strip
    read_strip "$SHOT"
    local slot
    for slot in $(seq 20); do
        [ "${HASH[slot]}" = "${STRIP_BEFORE[slot - 1]}" ] || return 0
    done
    return 1
}
lucky10_round()
{
    wait_until "Losuj enabled" losuj_enabled
    strip_before "$LUCKY10_SAME_SLOT"
    # shellcheck disable=SC2086
    click_main $BTN_LOSUJ
    wait_until "numbers of the $1 round in the strip" strip_redrawn
    wait_until "Losuj enabled after the pause" losuj_enabled
}
lucky10_round "won"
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
save prizetable "$table"
# A click into the table closes it.
click_at $((table_x + 250)) $((table_y + 120))
wait_window_gone '^tabulka výher$'

log "o hře"
# SpeedButton4 at GroupBox5-relative 209,200, 39x22.
click_main $((8 + 209 + 19)) $((200 + 11))
wait_window '^o hře$'
info=$WIN
window_geometry "$info"
info_x=$WX info_y=$WY info_w=$WW info_h=$WH
# Painted once the button face has replaced most of what lay under it.
info_painted() { grab info && [ "$(count_where "$SHOT" "$info_x" "$info_y" "$info_w" "$info_h" "$IS_NAVY")" -lt "$info_w" ]; }
wait_until "window about the game painted" info_painted
save gameinfo "$info"
# A click on its margin, left of the group box, closes it. A desktop then
# gives the focus back to the main window; without a window manager the
# script does.
click_at $((info_x + 10)) $((info_y + 50))
wait_window_gone '^o hře$'
focus_window "$MAIN_WIN"

lucky10_round "lost"
save lucky10-lost "$MAIN_WIN"
same_text_red_to_grey "$LUCKY10_SAME_SLOT"

log "techinfo"
# shellcheck disable=SC2086
click_until_window $BTN_TECHINFO '^techinfo$'
about=$WIN
# Light grey, as the button face of the default palette, on its bare surface.
readonly IS_FACE='r == g && g == b && r >= 192'
# shellcheck disable=SC2086
about_painted() { grab about && [ "$(count_where "$SHOT" ${ABOUT_BARE% *} ${ABOUT_BARE#* } 1 1 "$IS_FACE")" -eq 1 ]; }
wait_until "about window painted" about_painted
save about "$about"
# shellcheck disable=SC2086
click_at $ABOUT_BARE
wait_window_gone '^techinfo$'

close_window "$MAIN_WIN"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS"
[ "${#PROBLEMS[@]}" -eq 0 ] || fail "$(printf '%s; ' "${PROBLEMS[@]}")"
log "done"
