#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game under a real window manager, openbox: the main window in its place
# and size, the keyboard alone playing both games, and the prize table at its
# outer size of 496x253, frame and title bar included.
#
# The keyboard: at start "techinfo" has the focus; Tab moves it to "1 : 10"
# and Space chooses that game, which hands the focus to "&Losuj"; Space there
# plays a round and leaves the focus on "&Losuj", so Space plays again. The
# same with "Šťastných 10", reached with Shift+Tab, after Tab to the first box
# of the board, Space to tick it and Shift+Tab back: after a round the focus
# is still on "&Losuj", so Space plays again instead of unticking the box.
# What the keys did is read from the accessibility tree: the focused
# control, the panel that shows, box 1, what the strip's slots read.
source "$(dirname "$0")/lib.sh"

start_x
start_accessibility_bus
use_cursor_theme
start_openbox

# geometry WINDOW: the shell assignments of e2etool geometry.
read_geometry()
{
    local key value
    X= Y= WIDTH= HEIGHT=
    while IFS='=' read -r key value; do
        printf -v "$key" '%s' "$value"
    done < <("$E2E_TOOL" geometry "$1")
    [ -n "$X" ] || return 1
    GEOMETRY="client $X,$Y ${WIDTH}x$HEIGHT, frame extents left $FRAME_LEFT right $FRAME_RIGHT top $FRAME_TOP bottom $FRAME_BOTTOM, outer $OUTER_X,$OUTER_Y ${OUTER_WIDTH}x$OUTER_HEIGHT, frame window $TOP_X,$TOP_Y ${TOP_WIDTH}x$TOP_HEIGHT"
}
# Framed: the window manager has put it into a frame and said how thick.
framed() { read_geometry "$1" && [ "$FRAME_TOP" -gt 0 ] && [ "$TOP_WIDTH" -gt "$WIDTH" ]; }

log "start-up: the main window's place and size"
start_game
wait_until "main window framed" framed "$MAIN_WIN"
log "main window: $GEOMETRY"
[ "${WIDTH}x$HEIGHT" = "${MAIN_W}x$MAIN_H" ] || fail "main window's client area is ${WIDTH}x$HEIGHT, expected ${MAIN_W}x$MAIN_H ($GEOMETRY)"
[ "$X,$Y" = "491,95" ] || [ "$OUTER_X,$OUTER_Y" = "491,95" ] ||
    fail "neither the main window's client area nor its frame is at 491,95 ($GEOMETRY)"
# The clicks and screenshots below go where the client area is.
MAIN_X=$X MAIN_Y=$Y
wait_main_painted

FAILURES=()
miss() { FAILURES+=("$*"); printf '[%s] MISS: %s\n' "$E2E_NAME" "$*" >&2; }

panel_is() { snapshot; [ "$STATE_PANEL" = "$1" ]; }

log "the prize table at its outer size"
click_main $BTN_LUCKY10
# SpeedButton1 "tabulka výher" at GroupBox5-relative 296,200, 89x22.
click_main $((8 + 296 + 44)) $((200 + 11))
wait_window '^tabulka výher$'
table=$WIN
wait_until "prize table framed" framed "$table"
outer_right() { framed "$table" && [ "${OUTER_WIDTH}x$OUTER_HEIGHT" = "496x253" ]; }
# The program sets the outer size once the frame is known; it may take a
# moment after the window is first framed.
if ! (wait_until "prize table at outer size 496x253" outer_right) 2>/dev/null; then
    read_geometry "$table"
    miss "prize table: outer size ${OUTER_WIDTH}x$OUTER_HEIGHT, expected 496x253 ($GEOMETRY)"
fi
read_geometry "$table"
log "prize table: $GEOMETRY"
close_window "$table"
wait_window_gone '^tabulka výher$'

# The keyboard on a new game: at start the focus is on "techinfo".
close_window "$MAIN_WIN"
wait_game_exit
start_game
wait_until "main window framed" framed "$MAIN_WIN"
MAIN_X=$X MAIN_Y=$Y
wait_main_painted
wait_until "focus on the main window" has_focus "$MAIN_WIN"

# The pause after a round is over once the pointer over Losuj is no longer
# the busy one; moving the pointer there does not move the focus.
xdotool mousemove $((MAIN_X + ${BTN_LOSUJ% *})) $((MAIN_Y + ${BTN_LOSUJ#* }))
not_busy() { local name; name=$("$E2E_TOOL" cursor) && [[ " $CURSORS_BUSY " != *" $name "* ]]; }
pause_over() { wait_until "end of the pause after the round" not_busy; }

readonly A_BOX1="$A_LUCKY10 > check box:1"

# The state the keys are judged by, as a screen reader reads it: what the
# strip's slots read, the panel that shows (none, oneinten or lucky10),
# box 1 ticked (1) or not (0), and the focused control.
snapshot()
{
    local out lines
    out=$(a11y query "$A_STRIP" "$A_ONEINTEN" "$A_LUCKY10" "$A_BOX1" focus 2>&1) ||
        fail "cannot read the accessibility tree: $out"
    mapfile -t lines <<<"$out"
    STATE_STRIP=${lines[0]}
    STATE_PANEL=none
    if has_state "${lines[2]}" showing; then STATE_PANEL=lucky10
    elif has_state "${lines[1]}" showing; then STATE_PANEL=oneinten
    fi
    STATE_BOX=0
    [ "$STATE_PANEL" != lucky10 ] || ! has_state "${lines[3]}" checked || STATE_BOX=1
    STATE_FOCUS=${lines[4]}
}

# What keys did to the game, once something shows: a window ("window NAME"),
# a round ("round"), another panel ("panel NAME") or box 1 ticked or unticked
# ("box 1"). A key the focused control ignores shows nothing: "nothing" after
# a few seconds, far longer than the game takes to answer.
observe()
{
    local strip=$STATE_STRIP panel=$STATE_PANEL box=$STATE_BOX re
    local end=$(($(now_ms) + 5000))
    OUTCOME=nothing
    while [ "$(now_ms)" -lt "$end" ]; do
        game_running || fail "the game ended after $1"
        for re in '^Sportka$' '^Keno$' '^techinfo$' '^Konec hry$' '^tabulka výher$' '^o hře$'; do
            if window_shown "$re"; then OUTCOME="window $re"; return; fi
        done
        snapshot
        [ "$STATE_STRIP" = "$strip" ] || { OUTCOME=round; return; }
        [ "$STATE_PANEL" = "$panel" ] || { OUTCOME="panel $STATE_PANEL"; return; }
        [ "$STATE_BOX" = "$box" ] || { OUTCOME="box 1"; return; }
        sleep 0.05
    done
}

# press WHAT EXPECTED FOCUS KEY...: the keys must bring EXPECTED and leave
# the focus on the control FOCUS (a selector of a11y.py; "-" while a window
# comes up). Otherwise the miss is noted and the game is brought by mouse to
# where the keys should have brought it, so that the next step is judged on
# its own.
press()
{
    local what=$1 expected=$2 focus=$3
    shift 3
    snapshot
    local k before_panel=$STATE_PANEL
    for k in "$@"; do key "$k"; done
    observe "$what"
    [ "$OUTCOME" = round ] && pause_over
    if [ "$OUTCOME" = "$expected" ]; then
        [ "$focus" = - ] || focus_on "$what" "$focus"
        return 0
    fi
    miss "$what: the keys $* brought $OUTCOME, expected $expected"
    case $OUTCOME in
        window*)
            if [ "$OUTCOME" = 'window ^techinfo$' ]; then click_at $((MAIN_X + 300)) $((MAIN_Y + 206)); else key Return; fi
            wait_window_gone "${OUTCOME#window }"
            ;;
    esac
    case $expected in
        'panel oneinten')
            panel_is oneinten || { click_main $BTN_ONEINTEN; wait_until "1 : 10 panel" panel_is oneinten; } ;;
        'panel lucky10')
            panel_is lucky10 || { click_main $BTN_LUCKY10; wait_until "Šťastných 10 panel" panel_is lucky10; } ;;
        'box 1')
            snapshot
            if [ "$STATE_BOX" = 0 ]; then
                click_main 22 32
                tick1() { snapshot; [ "$STATE_BOX" = 1 ]; }
                wait_until "box 1 ticked" tick1
            fi ;;
        round)
            # A round by mouse in the game of before: the focus on Losuj as
            # a click puts it.
            case $before_panel in
                oneinten) panel_is oneinten || { click_main $BTN_ONEINTEN; wait_until "1 : 10 panel" panel_is oneinten; } ;;
                lucky10) panel_is lucky10 || { click_main $BTN_LUCKY10; wait_until "Šťastných 10 panel" panel_is lucky10; } ;;
            esac
            snapshot
            if [ "$STATE_PANEL" = lucky10 ] && [ "$STATE_BOX" = 0 ]; then
                click_main 22 32
                tick1() { snapshot; [ "$STATE_BOX" = 1 ]; }
                wait_until "box 1 ticked" tick1
            fi
            OLD_STRIP=$STATE_STRIP
            click_main $BTN_LOSUJ
            strip_moved() { snapshot; [ "$STATE_STRIP" != "$OLD_STRIP" ]; }
            wait_until "round from a click on Losuj" strip_moved
            pause_over ;;
    esac
}

# focus_on WHAT SELECTOR: the focus is on that control, or a miss says where
# it is.
focus_on()
{
    local why
    why=$(a11y wait "$2" focused 2>&1) || miss "$1: $why"
}

# The window manager hands the keyboard back to the main window once a
# window above it has gone.
main_has_keyboard() { wait_until "focus back on the main window" has_focus "$MAIN_WIN"; }
# close_about: a click on a bare part of the about window, which closes it,
# once the window manager has given the window the keyboard. The two clicks
# that close the about window twice come at the same place, often within the
# double-click time: the second counts as a click too.
close_about()
{
    window_shown '^techinfo$' || return 0
    local about=$WIN
    wait_until "focus on the about window" has_focus "$about"
    window_geometry "$about"
    click_at $((WX + 300)) $((WY + 200))
    wait_window_gone '^techinfo$'
    main_has_keyboard
    focus_on "after the about window" "$(a_button techinfo)"
}
# answer_box REGEX FOCUS: Enter on the box just seen (WIN), once it has the
# keyboard, which closes it; the focus is back on FOCUS.
answer_box()
{
    local box=$WIN
    wait_until "focus on the box /$1/" has_focus "$box"
    key Return
    wait_window_gone "$1"
    main_has_keyboard
    focus_on "after the box /$1/" "$2"
}
# The window manager gives the keyboard back to the main window when the
# about window or a message box goes, and there the focus is where it was:
# the same key does the same again.
log "keyboard: the focus after the about window and a box"
focus_on "at start" "$(a_button techinfo)"
press "Enter on techinfo" 'window ^techinfo$' - Return
close_about
press "Enter on techinfo again, after the about window" 'window ^techinfo$' - Return
close_about

log "keyboard: 1 : 10"
losuj=$(a_button Losuj)
press "Tab from techinfo, Space on 1 : 10" 'panel oneinten' "$losuj" Tab space
press "Space right after choosing 1 : 10" round "$losuj" space
press "Space after a round of 1 : 10" round "$losuj" space
log "keyboard: Šťastných 10"
# From Losuj back over the spinner, Keno and Sportka; "1 : 10" is disabled.
press "Shift+Tab four times from Losuj, Space on Šťastných 10" 'panel lucky10' "$losuj" shift+Tab shift+Tab shift+Tab shift+Tab space
press "Tab from Losuj to box 1, Space" 'box 1' "$A_BOX1" Tab space
press "Shift+Tab from box 1 to Losuj, Space" round "$losuj" shift+Tab space
press "Space after a round of Šťastných 10" round "$losuj" space
# Left on Losuj goes back to the stake as Shift+Tab does, on to Keno, and
# Left on Keno back to Sportka.
press "Left from Losuj, Shift+Tab, Left to Sportka, Space" 'window ^Sportka$' - Left shift+Tab Left space
answer_box '^Sportka$' "$(a_button Sportka)"
press "Space on Sportka again, after its box" 'window ^Sportka$' - space
answer_box '^Sportka$' "$(a_button Sportka)"

close_window "$MAIN_WIN"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS, expected 0"
[ "${#FAILURES[@]}" -eq 0 ] || fail "${#FAILURES[@]} checks failed under openbox:$(printf '\n    %s' "${FAILURES[@]}")"
log "ok"
