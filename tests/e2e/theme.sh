#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# theme.sh THEME: the game under a desktop theme, its texts read from the
# screen. THEME is light (no platform theme: Qt's own light palette), dark
# (Qt's GTK platform theme with Adwaita dark) or highcontrast (the same with
# GTK's HighContrastInverse, white on black). Without a window manager every
# window lies at its place.
#
# Checked, for each text that the windows draw with the system colours or on
# them (the game and "techinfo"/"Konec" buttons, both rows of the grid, the
# prize table's line, the game-information window's captions and addresses,
# the about box's texts): the contrast between the text's ink and what it is
# drawn on is at least 4.5 : 1. The text is the colour of the rectangle that
# differs most from its most common colour, the background.
#
# The texts on the main window's navy have colours of their own, the same
# under every theme: silver captions, the grey balance and "$", the olive
# flat buttons, the red big number and the profit in green or red. Each is
# checked to show in exactly its colour on exactly navy (0, 0, 128), and its
# contrast is logged.
#
# With E2E_SHOTS=DIR the screenshots are kept there, named by theme.
source "$(dirname "$0")/lib.sh"

THEME=${1:?name a theme}
case $THEME in
light) ;;
dark | highcontrast)
    qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
    if [ ! -e "$qt_plugins/platformthemes/libqgtk3.so" ]; then
        printf '[%s] SKIPPED: Qt'"'"'s GTK platform theme (qt6-gtk-platformtheme) is missing\n' "$E2E_NAME" >&2
        exit 77
    fi
    export QT_QPA_PLATFORMTHEME=gtk3
    if [ "$THEME" = dark ]; then export GTK_THEME=Adwaita:dark; else export GTK_THEME=HighContrastInverse; fi
    ;;
*) fail "no theme named $THEME" ;;
esac
E2E_NAME=$E2E_NAME-$THEME

keep()
{
    [ -n "${E2E_SHOTS:-}" ] || return 0
    mkdir -p "$E2E_SHOTS"
    convert "$SHOT" "$E2E_SHOTS/theme-$THEME-$1.png"
}

# contrast FILE X Y W H: the contrast ratio, times 100, of the rectangle's
# text (the colour of at least 3 pixels that differs most from the most
# common colour) against its background (that most common colour), by the
# relative luminance of sRGB.
contrast()
{
    region "$@" | awk '
        function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
        function lum(rgb,  v) { split(rgb, v, " "); return 0.2126 * lin(v[1]) + 0.7152 * lin(v[2]) + 0.0722 * lin(v[3]) }
        { n[$3 " " $4 " " $5]++ }
        END {
            for (c in n) if (n[c] > n[bg] || bg == "") bg = c
            lb = lum(bg); best = 1
            for (c in n) {
                if (n[c] < 3) continue
                l = lum(c); r = l > lb ? (l + 0.05) / (lb + 0.05) : (lb + 0.05) / (l + 0.05)
                if (r > best) { best = r; ink = c }
            }
            printf "%d %s/%s\n", best * 100, ink, bg
        }'
}

FAILED=()
# check WHAT X Y W H: the contrast of one text, screen coordinates.
check()
{
    local what=$1 ratio colours
    shift
    read -r ratio colours < <(contrast "$SHOT" "$1" "$2" "$3" "$4")
    log "$(printf '%-34s %d.%02d : 1  (%s)' "$what" $((ratio / 100)) $((ratio % 100)) "$colours")"
    [ "${5:-}" = nofail ] || [ "$ratio" -ge 450 ] || FAILED+=("$(printf '%s: %d.%02d : 1 (%s)' "$what" $((ratio / 100)) $((ratio % 100)) "$colours")")
}
main_check() { check "$1" $((MAIN_X + $2)) $((MAIN_Y + $3)) "$4" "$5"; }

# fixed WHAT X Y W H COLOUR...: a text on navy in one of the colours ("r g b"),
# main window coordinates: the rectangle's most common colour is navy, and
# at least 5 of its pixels are exactly the colour (the rest is the edges'
# blend with the navy).
fixed()
{
    local what=$1 x=$2 y=$3 w=$4 h=$5 found
    shift 5
    found=$(region "$SHOT" $((MAIN_X + x)) $((MAIN_Y + y)) "$w" "$h" | awk -v want="$(IFS=,; echo "$*")" '
        { c = $3 " " $4 " " $5; n[c]++ }
        END {
            for (c in n) if (bg == "" || n[c] > n[bg]) bg = c
            k = split(want, w, ",")
            for (i = 1; i <= k; i++) if (n[w[i]] >= 5) { hit = w[i]; break }
            printf "%s/%s/%d\n", bg, hit, n[hit] + 0
        }')
    log "$(printf '%-34s %s' "$what" "$found (background/colour/pixels)")"
    [ "${found%%/*}" = "0 0 128" ] || FAILED+=("$what: drawn on ${found%%/*}, not on navy")
    local rest=${found#*/}
    [ -n "${rest%%/*}" ] || FAILED+=("$what: none of its pixels in $(IFS=,; echo "$*")")
    [ -z "${rest%%/*}" ] || check "$what" $((MAIN_X + x)) $((MAIN_Y + y)) "$w" "$h" nofail
}

start_x
start_game
wait_main_painted
xdotool mousemove 1270 1000
grab main
keep main
# Button4 to Button7 at 456, 16 + 16 k, 73 x 17 (the window cuts 5 px at the
# right); techinfo and Konec at 432 and 480, 352, 49 x 14 shown.
main_check '"1 : 10"' 458 18 64 13
main_check '"Šťastných 10"' 458 34 64 13
main_check '"Sportka"' 458 50 64 13
main_check '"Keno"' 458 66 64 13
main_check '"techinfo"' 434 354 45 11
main_check '"Konec"' 482 354 40 11
# The grid at 15, 306 in the window: row 0 on grey, row 1 on the window colour.
main_check 'grid row 0, "#"' 16 307 18 18
main_check 'grid row 1, "#"' 16 328 18 18

# The fixed colours at start: the captions' silver, the balance's grey.
fixed '"Vyber hru:", silver' 452 0 70 16 '192 192 192'
fixed '"GENERÁTOR:", silver' 416 240 84 16 '192 192 192'
fixed 'balance "1000", grey' 248 328 44 18 '128 128 128'
fixed '"$", grey' 304 324 12 23 '128 128 128'

# "1 : 10", then its "tabulka výher": the line "1:10 > 9x" at 200, 40 in the
# prize table at 1, 97.
click_main ${BTN_ONEINTEN}
click_until_window $((8 + 12 + 44)) $((200 + 11)) '^tabulka výher$'
wait_until "the prize table's line" eval '[ "$(grab table; count_where "$SHOT" 201 137 44 13 "r < 100")" -gt 10 ]'
grab table
keep table
main_check 'grid row 0, "0"' 16 307 18 18
main_check 'grid row 1, "#"' 16 328 18 18
check 'prize table, "1:10 > 9x"' 200 136 48 15
click_at 100 300
wait_window_gone '^tabulka výher$'

# One round of "1 : 10": the big number in red, the profit in green or red,
# beside the olive "tabulka výher" of the panel.
click_main ${BTN_LOSUJ}
wait_until "the generated digit" eval '[ "$(grab round; main_count "$SHOT" 440 256 30 42 "r == 255 && g == 0 && b == 0")" -gt 10 ]'
grab round
keep round
fixed '"tabulka výher", olive' 20 200 89 22 '128 128 0'
fixed 'the big number, red' 440 256 30 42 '255 0 0'
fixed 'the profit, green or red' 436 304 44 16 '0 128 0' '255 0 0'
# Clicks during the pause after the draw are dropped, and the Losuj of
# "1 : 10" stays enabled through it: "Šťastných 10" is clicked until its
# board shows (the box of number 1 not navy); once open, the button is off.
lucky10_opened()
{
    grab lucky10
    [ "$(main_count "$SHOT" 16 24 12 12 "$NOT_NAVY")" -gt 60 ] && return
    click_main ${BTN_LUCKY10}
    return 1
}

# "Šťastných 10", then "o hře": the window at 248, 96, its box at 33, 8, the
# captions ending at x 52 and the addresses from x 56 in the box, at rows
# 20, 36, 52 and 68 (13 high).
wait_until "the Lucky-10 panel after the round" lucky10_opened
click_until_window $((8 + 209 + 19)) $((200 + 11)) '^o hře$'
wait_until "the game information's texts" eval '[ "$(grab info; count_where "$SHOT" $((248 + 33 + 56)) $((96 + 8 + 68)) 100 13 "r < 100")" -gt 10 ]'
grab info
keep info
check 'o hře, "statistika:"' $((248 + 33 + 8)) $((96 + 8 + 36)) 44 13
check 'o hře, "výsledky:"' $((248 + 33 + 8)) $((96 + 8 + 68)) 44 13
check 'o hře, an address' $((248 + 33 + 56)) $((96 + 8 + 36)) 200 13
check 'o hře, the address on clActiveBorder' $((248 + 33 + 56)) $((96 + 8 + 20)) 200 13
check 'o hře, the box'"'"'s caption' $((248 + 33 + 6)) $((96 + 8 - 2)) 70 12
click_at $((248 + 5)) $((96 + 5))
wait_window_gone '^o hře$'

# techinfo: the about box at 491, 101.
click_until_window ${BTN_TECHINFO} '^techinfo$'
wait_until "the about box's texts" eval '[ "$(grab about; count_where "$SHOT" $((491 + 208)) $((101 + 128)) 181 13 "r < 100")" -gt 10 ]'
grab about
keep about
check 'techinfo, "Kulomat v. 0.7"' $((491 + 120)) $((101 + 16)) 183 20
check 'techinfo, "29.7.05"' $((491 + 352)) $((101 + 32)) 40 13
check 'techinfo, "autor: "' $((491 + 272)) $((101 + 56)) 46 16
check 'techinfo, the e-mail address' $((491 + 272)) $((101 + 72)) 148 16
check 'techinfo, "Délka zdrojového ..."' $((491 + 208)) $((101 + 128)) 181 13
# shellcheck disable=SC2086
click_at $ABOUT_BARE
wait_window_gone '^techinfo$'

[ ${#FAILED[@]} -eq 0 ] || fail "texts below 4.5 : 1 or not in their fixed colours under the $THEME theme: $(printf '%s; ' "${FAILED[@]}")"
kill "$GAME_PID"
wait_game_exit || true
log "ok"
