#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Real clicks on every push button of the main window and on every box of the
# number board: the centre of each control, and on each side its outermost
# pixel and the one 1 px inside. Each must reach that control, as the player
# sees it: a game button switches the panel or opens its box, "techinfo" its
# window, "&Losuj" plays a round, "Konec" says goodbye, a box ticks and the
# count of ticked numbers changes.
#
# Where two controls overlap, the one later in the window's layout lies on
# top and takes the click: the row a game button shares with the next one
# belongs to the next one, the column "Konec" shares with "techinfo" belongs
# to "techinfo", the row a board box shares with the box under it belongs to
# the lower box. The outermost row or column of the later control is that
# shared pixel, so its edge points test exactly that. The thin rule across the
# window (GroupBox4, -8,225 537x8) comes before "&Losuj" in the layout and
# lies under it: a click on "&Losuj" at 225..232 is a click on "&Losuj".
# Controls that reach past the client area (524x366) are cut off there.
#
# Every click is followed by a click whose answer is certain (a barrier), so
# a click that went nowhere is found without waiting for a deadline. The
# panel that shows, the boxes ticked and what the strip reads come from the
# accessibility tree.
source "$(dirname "$0")/lib.sh"

readonly CLIENT_RIGHT=$((MAIN_W - 1)) CLIENT_BOTTOM=$((MAIN_H - 1))
FAILURES=()
miss() { FAILURES+=("$*"); printf '[%s] MISS: %s\n' "$E2E_NAME" "$*" >&2; }

# points X0 Y0 X1 Y1: the visible rectangle's points, one "name x y" a line.
points()
{
    local x0=$1 y0=$2 x1=$3 y1=$4
    local cx=$(((x0 + x1) / 2)) cy=$(((y0 + y1) / 2))
    echo "centre $cx $cy"
    echo "left-edge $x0 $cy"
    echo "left+1 $((x0 + 1)) $cy"
    echo "right-edge $x1 $cy"
    echo "right-1 $((x1 - 1)) $cy"
    echo "top-edge $cx $y0"
    echo "top+1 $cx $((y0 + 1))"
    echo "bottom-edge $cx $y1"
    echo "bottom-1 $cx $((y1 - 1))"
}
min() { echo $(($1 < $2 ? $1 : $2)); }

# --- barriers: a window that comes up -------------------------------------------

# Waits for the first of two windows; SHOWN is the regular expression of the
# one that came, WIN its id.
wait_either()
{
    local a=$1 b=$2
    either_shown() { if window_shown "$a"; then SHOWN=$a; elif window_shown "$b"; then SHOWN=$b; else return 1; fi; }
    wait_until "window /$a/ or /$b/" either_shown
}

# Closes a window that the clicks bring up: the about window with a click on
# its surface, a message box with Enter once it has the focus.
close_shown()
{
    local re=$1 id=$WIN
    case $re in
        '^techinfo$')
            # shellcheck disable=SC2086
            click_at $ABOUT_BARE
            ;;
        *)
            wait_until "focus on the box /$re/" has_focus "$id"
            key Return
            ;;
    esac
    wait_window_gone "$re"
}

readonly TECHINFO_RE='^techinfo$' SPORTKA_RE='^Sportka$' KENO_RE='^Keno$' KONEC_RE='^Konec hry$'
readonly TECHINFO_CENTRE='456 358' SPORTKA_CENTRE='492 56'

# click_for_window NAME X Y WANT_RE: clicks a point that must open the window
# WANT_RE, then a barrier control that opens another window. The window that
# opens first shows where the click went: a modal window drops the barrier's
# click. The barrier is "techinfo", or "Sportka" when "techinfo" is tested.
click_for_window()
{
    local what=$1 x=$2 y=$3 want=$4 barrier=$TECHINFO_CENTRE barrier_re=$TECHINFO_RE
    if [ "$want" = "$TECHINFO_RE" ]; then barrier=$SPORTKA_CENTRE barrier_re=$SPORTKA_RE; fi
    # shellcheck disable=SC2086
    click_main_points "$x" "$y" $barrier
    wait_either "$want" "$barrier_re"
    [ "$SHOWN" = "$want" ] || miss "$what at $x,$y did not open /$want/"
    close_shown "$SHOWN"
}

# --- the panels -----------------------------------------------------------------------

# Which game panel shows: oneinten, lucky10, none, or both when both do.
panel_shown()
{
    local out lines
    out=$(a11y query "$A_ONEINTEN" "$A_LUCKY10" 2>&1) || fail "cannot read the panels: $out"
    mapfile -t lines <<<"$out"
    PANEL=none
    if has_state "${lines[0]}" showing && has_state "${lines[1]}" showing; then PANEL=both
    elif has_state "${lines[1]}" showing; then PANEL=lucky10
    elif has_state "${lines[0]}" showing; then PANEL=oneinten
    fi
}

# click_for_panel NAME X Y WANT: a click that must switch to the panel WANT.
# settle brings the about window up and down after it, so the click has been
# handled and its panel painted before the screen is read.
click_for_panel()
{
    local what=$1 x=$2 y=$3 want=$4
    click_main "$x" "$y"
    settle
    panel_shown
    [ "$PANEL" = "$want" ] && return 0
    miss "$what at $x,$y: panel $PANEL, expected $want"
    # Back on track with a click in the middle of the button.
    if [ "$want" = lucky10 ]; then click_main $BTN_LUCKY10; else click_main $BTN_ONEINTEN; fi
    panel_is() { panel_shown; [ "$PANEL" = "$1" ]; }
    wait_until "panel $want" panel_is "$want"
}

start_x
start_accessibility_bus
start_game
wait_main_painted

# --- "1 : 10" (Button4, 456,16 73x17) and "Šťastných 10" (Button5, 456,32) -------------
# Each disables itself and enables the other one, so they take turns. Button4's
# bottom row 32 belongs to Button5, Button5's bottom row 48 to Button6.
log "game buttons 1 : 10 and Šťastných 10"
mapfile -t B4 < <(points 456 16 "$CLIENT_RIGHT" 31)
mapfile -t B5 < <(points 456 32 "$CLIENT_RIGHT" 47)
for i in "${!B4[@]}"; do
    read -r name x y <<<"${B5[i]}"
    click_for_panel "Šťastných 10 $name" "$x" "$y" lucky10
    read -r name x y <<<"${B4[i]}"
    click_for_panel "1 : 10 $name" "$x" "$y" oneinten
done

# --- "&Losuj" (Button8, 456,200 73x33), over the rule GroupBox4 at 225..232 --------------
log "Losuj, in 1 : 10: each click plays a round into the next strip slot"
mapfile -t B8 < <(points 456 200 "$CLIENT_RIGHT" 232)
B8+=("over-rule-top 492 225" "over-rule-left 457 228" "over-rule-right 522 229")
round=0
for entry in "${B8[@]}"; do
    read -r name x y <<<"$entry"
    click_main "$x" "$y"
    # The round's pause is over and the click handled once the about window
    # has come and gone.
    settle
    grab losuj
    read_strip "$SHOT"
    if [[ $(slot_read $((round + 1))) =~ ^"pozice "[0-9]+": "[0-9]$ ]] && [ "${RED[round + 1]}" -gt 0 ] &&
        [ "${HASH[round + 1]}" != "${START_HASH[round + 1]}" ]; then
        round=$((round + 1))
    else
        miss "Losuj $name at $x,$y played no round (strip slot $((round + 1)) reads \"$(slot_read $((round + 1)))\")"
    fi
done
[ "$(slot_read $((round + 1)))" = "pozice $((round + 1)): prázdná" ] && [ "${HASH[round + 1]}" = "${START_HASH[round + 1]}" ] ||
    fail "strip slot $((round + 1)) reads \"$(slot_read $((round + 1)))\", expected \"pozice $((round + 1)): prázdná\": more rounds than clicks"

# --- "Sportka" (Button6, 456,48) and "Keno" (Button7, 456,64): their boxes -----------------
log "Sportka and Keno"
while read -r name x y; do
    click_for_window "Sportka $name" "$x" "$y" "$SPORTKA_RE"
done < <(points 456 48 "$CLIENT_RIGHT" 63)
while read -r name x y; do
    click_for_window "Keno $name" "$x" "$y" "$KENO_RE"
done < <(points 456 64 "$CLIENT_RIGHT" 80)

# --- "techinfo" (Button3, 432,352 49x17; its column 480 lies on "Konec") -----------------
log "techinfo"
while read -r name x y; do
    click_for_window "techinfo $name" "$x" "$y" "$TECHINFO_RE"
done < <(points 432 352 480 "$CLIENT_BOTTOM")

# --- the number board: CheckBox N at 16 + 48c, 24 + 16r in the window --------------------
log "the number board"
click_main $BTN_LUCKY10
panel_is() { panel_shown; [ "$PANEL" = "$1" ]; }
wait_until "Šťastných 10 panel" panel_is lucky10

box_left() { echo $((16 + 48 * (($1 - 1) / 10))); }
box_top() { echo $((24 + 16 * (($1 - 1) % 10))); }
box_right() { echo $(($(box_left "$1") + ($1 < 10 ? 33 : 41) - 1)); }
# The last row of a box lies under the box below it, except in the last row.
box_bottom() { echo $(($(box_top "$1") + (($1 - 1) % 10 == 9 ? 16 : 15))); }

# Reads the ticks of all eighty boxes into TICK[N] (0 or 1): whether the
# accessibility tree says the box is checked.
BOX_SELECTORS=()
for n in $(seq 80); do BOX_SELECTORS+=("$A_LUCKY10 > check box:$n"); done
read_ticks()
{
    local out line n=0
    out=$(a11y query "${BOX_SELECTORS[@]}" 2>&1) || fail "cannot read the board: $out"
    TICK=()
    while IFS= read -r line; do
        n=$((n + 1))
        if has_state "$line" checked; then TICK[n]=1; else TICK[n]=0; fi
    done <<<"$out"
    [ "${#TICK[@]}" -eq 80 ] || fail "cannot read the board: ${#TICK[@]} boxes"
}
# ticks_painted FILE: the screenshot shows each box as the tree says, ticked
# where black check-mark pixels lie in the white square at its left.
ticks_painted()
{
    local n count
    while read -r n count; do
        [ $((count >= 5)) -eq "${TICK[n]}" ] ||
            fail "box $n is $([ "${TICK[n]}" -eq 1 ] || echo "not ")checked in the accessibility tree, but $1 shows it otherwise"
    done < <(region "$1" $((MAIN_X + 16)) $((MAIN_Y + 24)) 384 160 | awk "
        { c = int(\$1 / 48); ox = \$1 - 48 * c; row = int(\$2 / 16); oy = \$2 - 16 * row; r = \$3; g = \$4; b = \$5 }
        ox >= 16 || oy < 1 || oy > 15 { next }
        ($IS_BLACK) { n[c * 10 + row + 1]++ }
        END { for (i = 1; i <= 80; i++) print i, n[i] + 0 }")
}

readonly COUNT_X=128 COUNT_Y=192 COUNT_W=40 COUNT_H=16
grab board
read_ticks
ticks_painted "$SHOT"
for n in $(seq 80); do [ "${TICK[n]}" -eq 0 ] || fail "box $n is ticked at start"; done
count_before=$(main_signature "$SHOT" $COUNT_X $COUNT_Y $COUNT_W $COUNT_H)

# The points of all boxes, by kind: BOARD_POINTS[kind] is "x y x y ...".
declare -A BOARD_POINTS=()
for n in $(seq 80); do
    while read -r name x y; do
        BOARD_POINTS[$name]+=" $x $y"
    done < <(points "$(box_left "$n")" "$(box_top "$n")" "$(box_right "$n")" "$(box_bottom "$n")")
done

want=1
for kind in centre left-edge left+1 right-edge right-1 top-edge top+1 bottom-edge bottom-1; do
    read -r -a args <<<"${BOARD_POINTS[$kind]}"
    click_main_points "${args[@]}"
    settle
    grab "board-$kind"
    read_ticks
    ticks_painted "$SHOT"
    wrong=()
    for n in $(seq 80); do [ "${TICK[n]}" -eq "$want" ] || wrong+=("$n"); done
    if [ "${#wrong[@]}" -gt 0 ]; then
        miss "board $kind: boxes ${wrong[*]} still $([ "$want" -eq 1 ] && echo unticked || echo ticked) after a click each (box 1 at ${args[*]:0:2}, box 10 at ${args[*]:18:2}, box 11 at ${args[*]:20:2})"
        # Back in step: a click in the middle of each box that is wrong.
        fix=()
        for n in "${wrong[@]}"; do fix+=($(($(box_left "$n") + 8)) $(($(box_top "$n") + 8))); done
        click_main_points "${fix[@]}"
        settle
        grab "board-$kind-fixed"
        read_ticks
        ticks_painted "$SHOT"
        for n in $(seq 80); do [ "${TICK[n]}" -eq "$want" ] || fail "box $n does not follow clicks in its middle"; done
    fi
    count_now=$(main_signature "$SHOT" $COUNT_X $COUNT_Y $COUNT_W $COUNT_H)
    [ "$count_now" != "$count_before" ] || miss "board $kind: the count of ticked numbers did not change"
    count_before=$count_now
    want=$((1 - want))
done

# --- "Konec" (Button1, 480,352 49x17; its column 480 belongs to "techinfo") -------------------
# The farewell box ends the game once answered; a new game for each point.
log "Konec"
while read -r name x y; do
    click_main_points "$x" "$y" $TECHINFO_CENTRE
    wait_either "$KONEC_RE" "$TECHINFO_RE"
    if [ "$SHOWN" = "$KONEC_RE" ]; then
        wait_until "focus on the farewell box" has_focus "$WIN"
        key Return
        wait_game_exit
        start_game
        wait_main_painted
    else
        miss "Konec $name at $x,$y did not open /$KONEC_RE/"
        close_shown "$SHOWN"
    fi
done < <(points 481 352 "$CLIENT_RIGHT" "$CLIENT_BOTTOM")

close_window "$MAIN_WIN"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS, expected 0"
[ "${#FAILURES[@]}" -eq 0 ] || fail "${#FAILURES[@]} clicks did not reach their control:$(printf '\n    %s' "${FAILURES[@]}")"
log "ok"
