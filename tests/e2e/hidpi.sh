#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game at 200 % (QT_SCALE_FACTOR=2) on a large screen, 3000x2000, without
# a window manager: the main window at twice its place, every window's client
# area twice its size at 100 %, and a handful of controls (game buttons,
# Losuj, the strip box, the balance) at twice the places they have at 100 %,
# where they stand as laid out. Then on a 1920x1080 screen under openbox,
# where the main window at twice its place would reach past the right edge:
# it comes up whole.
#
# The prize table's and the about window's pictures at 200 % are drawn for
# the scale: neither is a nearest-neighbour doubling of its own half-size
# version, as a picture drawn at 100 % and enlarged would be.
source "$(dirname "$0")/lib.sh"

E2E_SCREEN=3000x2000
start_x

# Edges of controls in the main window's client area, in logical pixels of
# the layout; scanned at scale S in device pixels from the same points times
# S. Each line: name, the edge the layout gives, how it is found.
#   right X0 Y: the first column from X0 to the right, on row Y, not navy
#   down X Y0: the first row from Y0 down, in column X, not navy
#   downnavy X Y0: the first row from Y0 down, in column X, navy again
#   ink X0 Y0 W H: the first column of the rectangle holding grey ink
readonly CONTROLS='
1 : 10, left edge|456|right 440 24
1 : 10, top edge|16|down 523 0
Keno, bottom edge|81|downnavy 523 70
Losuj, top edge|200|down 523 100
Losuj, left edge|456|right 420 216
strip box, left edge|8|right 0 265
balance, left end of 1000|248|ink 244 328 40 18'

# edge S HOW...: prints the device pixel the scan finds, or -1.
edge()
{
    local s=$1 how=$2
    shift 2
    case $how in
        right)
            region "$SHOT" $((MAIN_X + $1 * s)) $((MAIN_Y + $2 * s)) $((40 * s)) 1 |
                awk -v x0=$(($1 * s)) '!($3 == 0 && $4 == 0 && $5 == 128) { print x0 + $1; f = 1; exit } END { if (!f) print -1 }' ;;
        down)
            region "$SHOT" $((MAIN_X + $1 * s)) $((MAIN_Y + $2 * s)) 1 $((120 * s)) |
                awk -v y0=$(($2 * s)) '!($3 == 0 && $4 == 0 && $5 == 128) { print y0 + $2; f = 1; exit } END { if (!f) print -1 }' ;;
        downnavy)
            region "$SHOT" $((MAIN_X + $1 * s)) $((MAIN_Y + $2 * s)) 1 $((60 * s)) |
                awk -v y0=$(($2 * s)) '$3 == 0 && $4 == 0 && $5 == 128 { print y0 + $2; f = 1; exit } END { if (!f) print -1 }' ;;
        ink)
            region "$SHOT" $((MAIN_X + $1 * s)) $((MAIN_Y + $2 * s)) $(($3 * s)) $(($4 * s)) |
                awk -v x0=$(($1 * s)) '$3 >= 64 && $3 - $4 <= 8 && $4 - $3 <= 8 { if (min == "" || $1 < min) min = $1 }
                    END { print (min == "" ? -1 : x0 + min) }' ;;
    esac
}

# measure S: EDGE[i] for each control at scale S, from the start-up look.
measure()
{
    local s=$1 i=0 name layout how
    EDGE=()
    while IFS='|' read -r name layout how; do
        [ -n "$name" ] || continue
        # shellcheck disable=SC2086
        EDGE[i]=$(edge "$s" $how)
        i=$((i + 1))
    done <<<"$CONTROLS"
}

# client_size REGEX: the client area of the visible window of that name.
client_size()
{
    window_geometry "$(find_window "$1")"
    echo "${WW}x$WH"
}

# The sizes of every window's client area at scale S, in device pixels: the
# main window, the prize table with the text and then with the picture, the
# game information and the about window. Clicks at logical points times S.
declare -A SIZES
window_sizes()
{
    local s=$1
    SIZES[main]=$(client_size "$MAIN_TITLE_RE")
    click_main $((${BTN_ONEINTEN% *} * s)) $((${BTN_ONEINTEN#* } * s))
    # SpeedButton2 "tabulka výher" at 12,200 in the "1 : 10" panel (8,0), 89x22.
    click_until_window $(((8 + 12 + 44) * s)) $(((200 + 11) * s)) '^tabulka výher$'
    SIZES[table, text]=$(client_size '^tabulka výher$')
    click_main $((${BTN_LUCKY10% *} * s)) $((${BTN_LUCKY10#* } * s))
    click_main $(((8 + 296 + 44) * s)) $(((200 + 11) * s))
    table_grown() { [ "$(client_size '^tabulka výher$')" != "${SIZES[table, text]}" ]; }
    wait_until "prize table at its outer size" table_grown
    SIZES[table, picture]=$(client_size '^tabulka výher$')
    if [ "$s" = 2 ]; then
        window_geometry "$(find_window '^tabulka výher$')"
        grab table
        crisp "the prize table's picture" "$WX" "$WY" 488 224
    fi
    close_window "$(find_window '^tabulka výher$')"
    wait_window_gone '^tabulka výher$'
    # SpeedButton4 "o hře" at 209,200 in the Lucky-10 panel, 39x22.
    click_until_window $(((8 + 209 + 19) * s)) $(((200 + 11) * s)) '^o hře$'
    SIZES[information]=$(client_size '^o hře$')
    close_window "$(find_window '^o hře$')"
    wait_window_gone '^o hře$'
    click_until_window $((${BTN_TECHINFO% *} * s)) $((${BTN_TECHINFO#* } * s)) '^techinfo$'
    SIZES[about]=$(client_size '^techinfo$')
    # A bare point of the about window: 300,200 in it.
    window_geometry "$(find_window '^techinfo$')"
    if [ "$s" = 2 ]; then
        # The source picture, 197x195 drawn at 0,72 and cut to 201x153.
        grab about
        crisp "the about window's source picture" "$WX" $((WY + 72 * s)) 196 152
    fi
    click_at $((WX + 300 * s)) $((WY + 200 * s))
    wait_window_gone '^techinfo$'
}

# crisp WHAT X Y W H: the picture of W x H logical pixels at device X,Y of the
# last screenshot, at scale 2, is not its own half-size version doubled.
crisp()
{
    convert "$SHOT" -crop $(($4 * 2))x$(($5 * 2))+"$2"+"$3" +repage "$WORK/picture.ppm"
    convert "$WORK/picture.ppm" -sample 50% -sample 200% "$WORK/doubled.ppm"
    [ "$(md5sum <"$WORK/picture.ppm")" != "$(md5sum <"$WORK/doubled.ppm")" ] ||
        miss "$1 at 200 % is its 100 % picture doubled, not drawn for the scale"
}

FAILURES=()
miss() { FAILURES+=("$*"); printf '[%s] MISS: %s\n' "$E2E_NAME" "$*" >&2; }

run_at()
{
    local s=$1
    log "at scale $s"
    QT_SCALE_FACTOR=$s start_game
    window_geometry "$MAIN_WIN"
    MAIN_X=$WX MAIN_Y=$WY
    log "main window: $GEOMETRY"
    [ "$MAIN_X,$MAIN_Y" = "$((491 * s)),$((95 * s))" ] ||
        miss "scale $s: the main window's client area is at $MAIN_X,$MAIN_Y, expected $((491 * s)),$((95 * s))"
    painted() { grab startup; [ "$(main_pixel "$SHOT" $((4 * s)) $((150 * s)))" = "0 0 128" ] &&
        [ "$(main_count "$SHOT" $((456 * s)) $((16 * s)) $((60 * s)) $((60 * s)) "$NOT_NAVY")" -gt 0 ]; }
    wait_until "start-up look at scale $s" painted
    measure "$s"
    window_sizes "$s"
    close_window "$MAIN_WIN"
    wait_game_exit
    [ "$GAME_STATUS" -eq 0 ] || fail "scale $s: exit status $GAME_STATUS"
}

run_at 1
declare -a EDGE1
EDGE1=("${EDGE[@]}")
declare -A SIZES1
for k in "${!SIZES[@]}"; do SIZES1[$k]=${SIZES[$k]}; done
run_at 2

# The controls: where the layout puts them at 100 % (the style may draw an
# edge a pixel or two inside), and at twice that at 200 %, give or take the
# pixel that rounding a doubled line may cost.
i=0
while IFS='|' read -r name layout how; do
    [ -n "$name" ] || continue
    one=${EDGE1[i]} two=${EDGE[i]}
    log "$name: layout $layout, at 100 % $one, at 200 % $two"
    if [ "$one" -lt "$layout" ] || [ "$one" -gt $((layout + 3)) ]; then
        miss "$name at 100 %: $one, the layout gives $layout"
    fi
    if [ "$two" -lt $((2 * one - 1)) ] || [ "$two" -gt $((2 * one + 1)) ]; then
        miss "$name at 200 %: $two, expected twice $one"
    fi
    i=$((i + 1))
done <<<"$CONTROLS"

# Every window's client area: twice its size at 100 %.
for k in main 'table, text' 'table, picture' information about; do
    log "$k: ${SIZES1[$k]} at 100 %, ${SIZES[$k]} at 200 %"
    w=${SIZES1[$k]%x*} h=${SIZES1[$k]#*x}
    [ "${SIZES[$k]}" = "$((2 * w))x$((2 * h))" ] ||
        miss "$k: client area ${SIZES[$k]} at 200 %, expected twice ${SIZES1[$k]}"
done
[ "${SIZES1[main]}" = "${MAIN_W}x$MAIN_H" ] || miss "main window at 100 %: ${SIZES1[main]}"

# A 1920x1080 screen under openbox: at 200 % the main window would reach past
# the right edge from its place.
log "1920x1080 under openbox at 200 %"
kill "$XVFB_PID" 2>/dev/null || true
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=
rm -rf "$XDG_RUNTIME_DIR"
E2E_SCREEN=1920x1080
start_x
start_openbox
QT_SCALE_FACTOR=2 start_game
framed_whole()
{
    local key value
    while IFS='=' read -r key value; do printf -v "$key" '%s' "$value"; done < <("$E2E_TOOL" geometry "$MAIN_WIN")
    [ "${FRAME_TOP:-0}" -gt 0 ] && [ "$OUTER_X" -ge 0 ] && [ "$OUTER_Y" -ge 0 ] &&
        [ $((OUTER_X + OUTER_WIDTH)) -le 1920 ] && [ $((OUTER_Y + OUTER_HEIGHT)) -le 1080 ]
}
if ! (E2E_DEADLINE=10 wait_until "main window framed and whole" framed_whole) 2>/dev/null; then
    "$E2E_TOOL" geometry "$MAIN_WIN" | tr '\n' ' ' >&2
    miss "the main window is not whole on the 1920x1080 screen at 200 %"
fi
"$E2E_TOOL" geometry "$MAIN_WIN" >"$WORK/geometry"
log "main window: $(tr '\n' ' ' <"$WORK/geometry")"
# Moved left only as far as needed: its frame's right edge at the screen's.
# Qt tells the frame's sides in whole logical pixels, here two device pixels
# each, so the edge may come to lie up to one logical pixel short of it.
# shellcheck disable=SC1090
source "$WORK/geometry"
right=$((OUTER_X + OUTER_WIDTH))
[ "$right" -le 1920 ] && [ "$right" -ge 1918 ] ||
    miss "the main window's frame ends at $right, expected 1920 (or up to one logical pixel short)"
[ "$OUTER_Y" -eq 190 ] || miss "the main window's frame top is at $OUTER_Y, expected 190 (95 at 200 %)"
[ "${WIDTH}x$HEIGHT" = 1048x732 ] || miss "the main window's client area is ${WIDTH}x$HEIGHT, expected 1048x732"
close_window "$MAIN_WIN"
wait_game_exit

[ "${#FAILURES[@]}" -eq 0 ] || fail "${#FAILURES[@]} checks failed at 200 %:$(printf '\n    %s' "${FAILURES[@]}")"
log "ok"
