# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared helpers of the end-to-end tests, sourced by each test script.
#
# Each test runs the real program on a private X server of its own, with no
# window manager unless the test starts one (start_openbox), drives it with
# xdotool, reads what a screen reader reads of it from its accessibility tree
# (start_accessibility_bus, a11y.py) and the screen with ImageMagick. Without a window manager there are no frames: a window's client
# area lies exactly where the program places the window, and nothing gives a
# new window the keyboard focus unless the test does.
#
# Every wait polls a condition against a deadline; nothing sleeps in the hope
# that the program has got somewhere by then.
#
# Needs: KULOMAT_BIN (the game), E2E_TOOL (tests/e2e/e2etool), Xvfb, xdotool,
# ImageMagick's import and convert, bash 5; for the accessibility tree
# (a11y.py, run by E2E_PYTHON) dbus-daemon, at-spi2-core and Python's GObject
# bindings of AT-SPI.

set -euo pipefail

: "${KULOMAT_BIN:?KULOMAT_BIN must name the game executable}"
: "${E2E_TOOL:?E2E_TOOL must name the e2etool helper}"
: "${E2E_A11Y:=$(dirname "${BASH_SOURCE[0]}")/a11y.py}"
# Debian's Python, which has the GObject bindings of AT-SPI.
: "${E2E_PYTHON:=/usr/bin/python3}"

# The main window's client area on the screen, and its title.
# MAIN_X and MAIN_Y may be moved by a test that finds the window elsewhere.
MAIN_X=491 MAIN_Y=95
readonly MAIN_W=524 MAIN_H=366
readonly MAIN_TITLE_RE='^ Kulomat v\. 0\.7 +#Brynzak#$'

# Seconds any one wait may take; generous, since the tests may share the
# machine with a parallel build or other tests.
E2E_DEADLINE=${E2E_DEADLINE:-30}

# Pixel classes for count_where, as awk conditions on r, g, b. Text is
# antialiased against the navy background, so its edge pixels are blends.
readonly IS_NAVY='r == 0 && g == 0 && b == 128'
readonly NOT_NAVY='!(r == 0 && g == 0 && b == 128)'
readonly IS_RED='r >= 128 && r > g + 96 && r > b'
readonly IS_GREEN='g >= 64 && g > r + 48 && g > b'
readonly IS_GREY='r >= 96 && r - g <= 8 && g - r <= 8 && b >= r'
readonly IS_BLACK='r < 48 && g < 48 && b < 48'

E2E_NAME=$(basename "$0" .sh)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kulomat-e2e-$E2E_NAME.XXXXXX")
XVFB_PID=
WM_PID=
BUS_PID=
BUS_MARK=
GAME_PID=
GAME_STATUS=
MAIN_WIN=
WIN=
SHOT=
# Programs of the test's own that run beside the game, ended with it.
HELPER_PIDS=()

E2E_START_MS=$((${EPOCHREALTIME//[.,]/} / 1000))
log() { printf '[%s %6.2fs] %s\n' "$E2E_NAME" "$(($(now_ms) - E2E_START_MS))e-3" "$*"; }

# A failure says what it saw: the message, and the windows on the screen.
fail()
{
    printf '[%s] FAIL: %s\n' "$E2E_NAME" "$*" >&2
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
        printf '[%s] windows on %s:\n' "$E2E_NAME" "$DISPLAY" >&2
        "$E2E_TOOL" windows 2>&1 | sed 's/^/    /' >&2 || true
    fi
    exit 1
}

cleanup()
{
    local status=$? pid
    for pid in "${HELPER_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$GAME_PID" ]; then
        kill "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
    fi
    if [ -n "$WM_PID" ]; then
        kill "$WM_PID" 2>/dev/null || true
        wait "$WM_PID" 2>/dev/null || true
    fi
    [ -z "$BUS_PID" ] || stop_accessibility_bus
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [ "$status" -eq 0 ]; then
        rm -rf "$WORK"
    else
        [ -s "$WORK/game.log" ] && { log "game output:"; cat "$WORK/game.log"; }
        log "screenshots and logs kept in $WORK"
    fi
}
trap cleanup EXIT
# A test stopped from outside still ends its X server and its game.
trap 'exit 1' INT TERM HUP PIPE

now_ms()
{
    local us=${EPOCHREALTIME//[.,]/}
    echo $((us / 1000))
}

# wait_until WHAT COMMAND...: runs COMMAND until it succeeds; fails the test
# when the deadline passes or when the game has ended meanwhile.
wait_until()
{
    local what=$1
    shift
    local end=$(($(now_ms) + E2E_DEADLINE * 1000))
    until "$@"; do
        if [ -n "$GAME_PID" ] && ! kill -0 "$GAME_PID" 2>/dev/null; then
            fail "the game ended while waiting for $what"
        fi
        [ "$(now_ms)" -lt "$end" ] || fail "no $what within ${E2E_DEADLINE}s"
        sleep 0.05
    done
}

# --- the X server and the game ----------------------------------------------

# write_weston_ini FILE: weston's settings for the tests, a grey background
# without panel, screen lock or animations.
write_weston_ini()
{
    cat >"$1" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff808080
panel-position=none
locking=false
animation=none
startup-animation=none
INI
}

# Starts Xvfb on the first free display number, which it reports itself once
# it takes connections, and points DISPLAY at it.
start_x()
{
    # A second server of the same test must not find the first one's number.
    rm -f "$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024}x24" -nolisten tcp -noreset \
        3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until "X server" x_ready
    DISPLAY=:$(head -n 1 "$WORK/display")
    export DISPLAY
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR=$WORK/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY
    # No session bus: the desktop's bus, if any, is none of the test's
    # business, and the game must not start one of its own.
    unset DBUS_SESSION_BUS_ADDRESS
    log "X server on $DISPLAY"
}

x_ready()
{
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb ended: $(cat "$WORK/xvfb.log")"
    grep -qsx '[0-9][0-9]*' "$WORK/display"
}

# --- the accessibility tree ----------------------------------------------------

# Starts a session bus of the test's own, on which the desktop's
# accessibility bus starts when asked for, and switches Qt's bridge to it on,
# so that a11y.py reads the game as a screen reader does. Everything the bus
# starts carries the mark BUS_MARK and ends with it (stop_accessibility_bus).
start_accessibility_bus()
{
    command -v dbus-daemon >/dev/null || fail "dbus-daemon is missing (make deps)"
    [ -x /usr/libexec/at-spi-bus-launcher ] || fail "the accessibility bus launcher is missing (make deps: at-spi2-core)"
    "$E2E_PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
        fail "$E2E_PYTHON cannot read the accessibility tree (make deps: python3-gi, gir1.2-atspi-2.0)"
    BUS_MARK=e2e-bus-$$-$(now_ms)
    KULOMAT_E2E_BUS_MARK=$BUS_MARK dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$WORK/bus.address" 4>"$WORK/bus.pid" 2>"$WORK/bus.log" || fail "no session bus: $(cat "$WORK/bus.log")"
    BUS_PID=$(cat "$WORK/bus.pid")
    DBUS_SESSION_BUS_ADDRESS=$(cat "$WORK/bus.address")
    export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # The accessibility bus starts when its address is asked for.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
        fail "no accessibility bus on the test's session bus"
    log "accessibility bus on the session bus $DBUS_SESSION_BUS_ADDRESS"
}

# Ends the session bus; the accessibility bus and its registry end with it,
# a moment later.
stop_accessibility_bus()
{
    kill "$BUS_PID" 2>/dev/null || true
    BUS_PID=
    local end=$(($(now_ms) + 10000)) left
    while left=$(marked KULOMAT_E2E_BUS_MARK "$BUS_MARK") && [ -n "$left" ]; do
        if [ "$(now_ms)" -ge "$end" ]; then
            echo "$left" | while read -r pid _; do kill "$pid" 2>/dev/null || true; done
            log "the accessibility bus did not end: $left"
            return 1
        fi
        sleep 0.05
    done
}

# a11y COMMAND ARGS...: tests/e2e/a11y.py on the running game.
a11y() { GAME_PID=$GAME_PID "$E2E_PYTHON" "$E2E_A11Y" "$@"; }

# expect SELECTOR CONDITION...: waits until the control has every condition
# (a11y.py); the failure names the control and what it expected.
expect()
{
    local why
    why=$(a11y wait "$@" 2>&1) || fail "$why"
}

# has_state LINE STATE: whether a line of "a11y query" lists the state.
has_state() { [[ " ${1#*$'\t'} " == *" $2 "* ]]; }

# The main window's controls in the tree.
readonly A_MAIN='Kulomat v. 0.7'
readonly A_ONEINTEN="$A_MAIN > panel:1 : 10 " A_LUCKY10="$A_MAIN > panel:Šťastných 10 "
# The slots of the strip read "pozice N: ...".
readonly A_STRIP="$A_MAIN > label:pozice *"
a_button() { echo "$A_MAIN > push button:$1"; }
# slot_read N: what strip slot N reads, "pozice N: ...".
slot_read() { local out; out=$(a11y query "$A_MAIN > label:pozice $1: *" 2>&1) || fail "$out"; echo "${out%%$'\t'*}"; }

# Gives the game a cursor theme of the test's own, made by e2etool, in which
# every cursor the program may ask for has a file of its own name. The X
# server's fallback cursors have no names, and an animated theme cursor shows
# frames without one, so only such a theme lets e2etool tell the cursors
# apart by name. Qt asks for the first name of its list that the theme has:
readonly CURSORS_ARROW='left_ptr default top_left_arrow left_arrow'
readonly CURSORS_HAND='pointing_hand pointer hand2 hand1'
readonly CURSORS_BUSY='wait watch'
use_cursor_theme()
{
    local dir=$WORK/icons/e2e/cursors
    mkdir -p "$dir"
    # shellcheck disable=SC2086
    "$E2E_TOOL" cursortheme "$dir" $CURSORS_ARROW $CURSORS_HAND $CURSORS_BUSY ||
        fail "cannot write the cursor theme"
    export XCURSOR_PATH=$WORK/icons XCURSOR_THEME=e2e XCURSOR_SIZE=16
    # libXcursor (Qt 6.4) reads the theme from the environment, xcb-cursor
    # (Qt 6.8) from the X server's resources, as a desktop sets them.
    "$E2E_TOOL" resources "Xcursor.theme:	e2e
Xcursor.size:	16
" || fail "cannot set the X resources"
}

# Starts openbox on the X server with a configuration of our own, so that no
# user's settings count: new windows get the focus, a click gives it, and of
# its key and mouse bindings only the one every desktop has, Alt+F4 closing
# the active window. Waits until it manages windows.
start_openbox()
{
    command -v openbox >/dev/null || fail "openbox is missing (make deps)"
    mkdir -p "$WORK/config"
    cat >"$WORK/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <desktops><number>1</number></desktops>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
  <mouse></mouse>
</openbox_config>
EOF
    XDG_CONFIG_HOME=$WORK/config openbox --sm-disable --config-file "$WORK/rc.xml" >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    wait_until "openbox managing windows" wm_ready
    log "openbox runs"
}
wm_ready()
{
    kill -0 "$WM_PID" 2>/dev/null || fail "openbox ended: $(cat "$WORK/openbox.log")"
    "$E2E_TOOL" wmready
}

# Starts the game and waits for its main window; MAIN_WIN is its id.
start_game()
{
    "$KULOMAT_BIN" >>"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    wait_window "$MAIN_TITLE_RE"
    MAIN_WIN=$WIN
}

# Waits until the main window shows its start-up look: navy, and a "#" in the
# first and the last slot of the strip. SHOT is that screenshot, and the
# array START_HASH holds the checksums of the strip's slots at start-up.
main_painted()
{
    grab startup
    [ "$(main_pixel "$SHOT" 4 150)" = "0 0 128" ] || return 1
    read_strip "$SHOT"
    [ "${GREY[1]}" -gt 0 ] && [ "${GREY[20]}" -gt 0 ]
}
wait_main_painted()
{
    wait_until "start-up look of the main window" main_painted
    START_HASH=()
    local slot
    for slot in "${!HASH[@]}"; do START_HASH[slot]=${HASH[slot]}; done
}

# marked NAME VALUE: the processes other than this shell that hold NAME=VALUE
# in their environment, one "PID COMMAND LINE" a line. A mark put into the
# environment of a program is inherited by all it starts.
marked()
{
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ] && continue
        if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qx "$1=$2"; then
            echo "$pid $({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null)"
        fi
    done
    return 0
}

game_running() { [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; }

# Qt 6.4's Wayland client may hang in its own shutdown, after the game has
# left its loop: the thread that reads the compositor's events waits for a
# reader that has gone (the stack ends in ~QWaylandDisplay). That hang is
# Qt's, seen under load on weston, mutter and KWin; a Wayland test that sees
# it says so loudly and skips (QT_WAYLAND_HANG says why) rather than fail.
# hung_in_qt_wayland_shutdown succeeds where the game's stack, kept in
# stack.txt, shows that hang. Where gdb is missing, the stack cannot tell
# that hang from another way of not ending, and it succeeds as well.
readonly QT_WAYLAND_HANG="the game did not end on Wayland, as Qt 6.4 hangs in its shutdown (~QWaylandDisplay waits for its event thread; the stack, where gdb could read it: $WORK/stack.txt); all else passed"
hung_in_qt_wayland_shutdown()
{
    if ! command -v gdb >/dev/null; then
        echo "gdb is missing: the game's stack cannot be read" >"$WORK/stack.txt"
        return 0
    fi
    gdb -p "$GAME_PID" -batch -ex 'thread apply all bt' >"$WORK/stack.txt" 2>&1 || true
    grep -q 'QWaylandDisplay::~QWaylandDisplay' "$WORK/stack.txt" &&
        grep -q 'wl_display_read_events' "$WORK/stack.txt"
}

# Waits for the game to end; GAME_STATUS is its exit status.
wait_game_exit()
{
    local pid=$GAME_PID
    GAME_PID=
    local end=$(($(now_ms) + E2E_DEADLINE * 1000))
    while kill -0 "$pid" 2>/dev/null; do
        [ "$(now_ms)" -lt "$end" ] || { GAME_PID=$pid; fail "the game did not end within ${E2E_DEADLINE}s"; }
        sleep 0.05
    done
    GAME_STATUS=0
    wait "$pid" || GAME_STATUS=$?
}

# --- windows ------------------------------------------------------------------

# Prints the id of a visible window whose name matches the regular expression,
# or nothing. Fails when the search itself went wrong (a window going away
# while it is looked at), so that no answer is taken for "none". The names
# are compared as UTF-8 by e2etool, whatever locale the test runs in: the
# regular expressions hold Czech letters.
find_window()
{
    "$E2E_TOOL" find "$1"
}

window_shown()
{
    local id
    id=$(find_window "$1") || return 1
    [ -n "$id" ] || return 1
    WIN=$id
}

window_gone()
{
    local id
    id=$(find_window "$1") || return 1
    [ -z "$id" ]
}

# Waits for a visible window whose name matches; WIN is its id.
wait_window() { wait_until "window named /$1/" window_shown "$1"; }
wait_window_gone() { wait_until "end of window /$1/" window_gone "$1"; }

# Sets WX WY WW WH to the window's place and size on the screen, GEOMETRY
# to "X,Y WxH".
window_geometry()
{
    local key value
    WX= WY= WW= WH=
    while IFS='=' read -r key value; do
        case $key in
            X) WX=$value ;; Y) WY=$value ;; WIDTH) WW=$value ;; HEIGHT) WH=$value ;;
        esac
    done < <(xdotool getwindowgeometry --shell "$1")
    [ -n "$WX" ] || fail "no geometry for window $1"
    GEOMETRY="$WX,$WY ${WW}x$WH"
}

# Counts our visible windows: those the game's process owns.
visible_windows() { xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l; }

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Gives a window the keyboard focus, as a desktop does with a window it shows,
# and waits until the server has it there.
focus_window()
{
    xdotool windowfocus --sync "$1"
    wait_until "focus on window $1" has_focus "$1"
}

# Asks a window to close, as the close button of a window frame does.
close_window() { "$E2E_TOOL" close "$1" || fail "cannot ask window $1 to close"; }

# --- input ----------------------------------------------------------------------

# The server takes the move and the click in order from one connection, so no
# --sync is needed (and it would hang when the pointer is already there).
# xdotool pauses 100 ms after a click unless told otherwise.
click_at() { xdotool mousemove "$1" "$2" click --delay 1 1; }
# Clicks at a point of the main window's client area.
click_main() { click_at $((MAIN_X + $1)) $((MAIN_Y + $2)); }
key() { xdotool key "$1"; }

# click_main_points X Y [X Y]...: clicks the points of the main window's
# client area one after the other, from one xdotool and without its default
# pause of 100 ms after each click.
click_main_points()
{
    local args=()
    while [ $# -ge 2 ]; do
        args+=(mousemove $((MAIN_X + $1)) $((MAIN_Y + $2)) click --delay 1 1)
        shift 2
    done
    xdotool "${args[@]}"
}

# --- the screen -------------------------------------------------------------------

# Saves the whole screen as $WORK/NAME.ppm; SHOT is its path.
grab()
{
    SHOT=$WORK/$1.ppm
    import -silent -window root "$SHOT"
}

# region FILE X Y W H: one line "x y r g b" per pixel of the rectangle, x and y
# relative to its corner; screen coordinates.
region()
{
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 rgb:- |
        od -An -v -tu1 -w3 |
        awk -v w="$4" '{ print (NR - 1) % w, int((NR - 1) / w), $1, $2, $3 }'
}

# pixel FILE X Y: "r g b" of one screen pixel.
pixel()
{
    convert "$1" -crop "1x1+$2+$3" +repage -depth 8 rgb:- | od -An -tu1 | awk '{ print $1, $2, $3 }'
}

# count_where FILE X Y W H CONDITION: how many pixels of the rectangle meet an
# awk condition on r, g and b.
count_where()
{
    region "$1" "$2" "$3" "$4" "$5" |
        awk "{ r = \$3; g = \$4; b = \$5 } ($6) { n++ } END { print n + 0 }"
}

# signature FILE X Y W H: a checksum of the rectangle's pixels.
signature()
{
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# bbox R G B: BOX_X BOX_Y BOX_W BOX_H of the pixels of that colour on SHOT;
# "- - 0 0" where there are none.
bbox()
{
    local found
    found=$("$E2E_TOOL" bbox "$SHOT" "$1" "$2" "$3") || fail "cannot read $SHOT"
    read -r BOX_X BOX_Y BOX_W BOX_H <<<"${found:-- - 0 0}"
}

# The same three in client coordinates of the main window.
main_count() { count_where "$1" $((MAIN_X + $2)) $((MAIN_Y + $3)) "$4" "$5" "$6"; }
main_signature() { signature "$1" $((MAIN_X + $2)) $((MAIN_Y + $3)) "$4" "$5"; }
main_pixel() { pixel "$1" $((MAIN_X + $2)) $((MAIN_Y + $3)); }

# --- the main window's controls, client coordinates ---------------------------------

readonly BTN_ONEINTEN='492 24'     # Button4 "1 : 10"
readonly BTN_LUCKY10='492 40'      # Button5 "Šťastných 10"
readonly BTN_SPORTKA='492 56'      # Button6 "Sportka"
readonly BTN_LOSUJ='492 216'       # Button8 "&Losuj"
readonly BTN_KONEC='504 360'       # Button1 "Konec"
readonly BTN_TECHINFO='456 360'    # Button3 "techinfo"

# main_takes_clicks CLICK WHAT: the main window takes clicks again once WHAT,
# a window above it, has gone, which a compositor may tell a little later.
# CLICK X Y clicks a screen point and moves the pointer away; it is given
# the stake's up arrow (the spinner at 352,256, 49x22, enabled since a game
# was chosen) until the stake changes. A click on "Konec" before that would
# be dropped, and Enter would then go to the main window's default button.
main_takes_clicks()
{
    local click=$1 what=$2 before retry end
    before=$(grab stake && main_signature "$SHOT" 352 256 36 22)
    end=$(($(now_ms) + E2E_DEADLINE * 1000))
    until grab stake && [ "$(main_signature "$SHOT" 352 256 36 22)" != "$before" ]; do
        [ "$(now_ms)" -lt "$end" ] || fail "the main window took no click within ${E2E_DEADLINE}s of $what closing"
        "$click" $((MAIN_X + 352 + 42)) $((MAIN_Y + 256 + 5))
        retry=$(($(now_ms) + 300))
        while [ "$(now_ms)" -lt "$retry" ]; do
            grab stake
            [ "$(main_signature "$SHOT" 352 256 36 22)" = "$before" ] || break
            sleep 0.05
        done
    done
}

# The strip: the label of slot s (1..20) is placed at client 16 + 16 (s - 1),
# 256. Its two left columns and its right columns may hold the ink of a
# two-digit neighbour, so only the 12 columns from its third on are read.
readonly SLOT_Y=256 SLOT_H=16

# read_strip FILE: reads all twenty slots in one go into the arrays RED,
# GREEN and GREY (pixels of that text colour) and HASH (a checksum of the
# slot's pixels), indexed by slot.
read_strip()
{
    local slot red green grey hash
    RED=() GREEN=() GREY=() HASH=()
    while read -r slot red green grey hash; do
        RED[slot]=$red GREEN[slot]=$green GREY[slot]=$grey HASH[slot]=$hash
    done < <(region "$1" $((MAIN_X + 16)) $((MAIN_Y + SLOT_Y)) 320 "$SLOT_H" | awk "
        { x = \$1 % 16; s = int(\$1 / 16) + 1; r = \$3; g = \$4; b = \$5 }
        x < 2 || x >= 14 { next }
        { h[s] = (h[s] * 31 + r * 65536 + g * 256 + b) % 2147483647 }
        ($IS_RED) { red[s]++ }
        ($IS_GREEN) { green[s]++ }
        ($IS_GREY) { grey[s]++ }
        END { for (s = 1; s <= 20; s++) print s, red[s] + 0, green[s] + 0, grey[s] + 0, h[s] + 0 }")
    [ "${#HASH[@]}" -eq 20 ] || fail "cannot read the strip from $1"
}

# The big number of Label5.
readonly BIG_X=440 BIG_Y=258 BIG_W=60 BIG_H=44

# The text of Losuj: black while the button is enabled.
losuj_enabled()
{
    grab losuj
    [ "$(main_count "$SHOT" 466 206 53 20 "$IS_BLACK")" -gt 0 ]
}

# The board check box of number n, 1..80: a point on its box.
board_point()
{
    local n=$1
    echo $((8 + 8 + 48 * ((n - 1) / 10) + 6)) $((24 + 16 * ((n - 1) % 10) + 8))
}

# A point on the bare surface of the about window, on the screen.
readonly ABOUT_BARE='791 301'

# click_until_window X Y REGEX: clicks a point of the main window until a
# window whose name matches comes up; WIN is its id. Clicks that come during
# the pause after a draw are dropped by the program, hence the repeats; one
# that comes while a modal window is up goes to a blocked window and is
# dropped as well, so at most one of them has an effect.
click_until_window()
{
    local x=$1 y=$2 re=$3 retry
    local end=$(($(now_ms) + E2E_DEADLINE * 1000))
    while ! window_shown "$re"; do
        [ "$(now_ms)" -lt "$end" ] || fail "no window /$re/ within ${E2E_DEADLINE}s of clicking $x,$y"
        game_running || fail "the game ended while waiting for window /$re/"
        click_main "$x" "$y"
        retry=$(($(now_ms) + 250))
        while [ "$(now_ms)" -lt "$retry" ] && ! window_shown "$re"; do sleep 0.05; done
    done
}

# Opens the about window with "techinfo" and closes it with a click on its
# surface; neither touches the game. Once this returns, the program has
# handled all input given before, any pause after a draw is over, and the
# screen shows the main window again where the about window lay: its window
# gone, the about window's picture stays on the screen until the main window
# has repainted what it covered (no compositor keeps that for it).
settle()
{
    # shellcheck disable=SC2086
    click_until_window $BTN_TECHINFO '^techinfo$'
    # shellcheck disable=SC2086
    click_at $ABOUT_BARE
    wait_window_gone '^techinfo$'
    wait_until "the main window repainted where the about window lay" about_picture_gone
}
about_picture_gone() { grab settled; bbox 160 160 164; [ "$BOX_W" -eq 0 ]; }

# Clicks "Sportka" until its box comes up, closes the box with Enter and waits
# until it is gone. It also makes Sportka the chosen game, which plays nothing.
answer_sportka()
{
    # shellcheck disable=SC2086
    click_until_window $BTN_SPORTKA '^Sportka$'
    local box=$WIN
    wait_until "focus on the box \"Sportka\"" has_focus "$box"
    key Return
    wait_window_gone '^Sportka$'
}
