# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktops the game is tried on, each started on the test's private X
# server (Xvfb, Mesa's software GL), sourced after lib.sh:
#
#   openbox         openbox on X11
#   weston          weston's X11 back end, the game on Wayland (Qt draws the
#                   title bar)
#   mutter-wayland  GNOME's compositor nested in an X window, the game on
#                   Wayland; mutter draws no decorations, so Qt draws the bar
#   mutter-x11      GNOME's compositor as the X11 window manager
#   kwin-wayland    KDE's compositor nested in an X window, the game on
#                   Wayland with KWin's own (Breeze) decorations
#   kwin-x11        KDE's compositor as the X11 window manager
#
# A nested compositor shows a screen of SESSION_SCREEN (800x600 unless
# set) in its X window at the top left of the X server's 1280x1024: small
# enough that a desktop has to lay the windows of the game over each other.
#
# start_session NAME starts the X server and the desktop, with a session bus
# of its own for mutter and KWin, and sets SESSION_WAYLAND (1 where the game
# runs on Wayland) and the game's environment (QT_QPA_PLATFORM,
# WAYLAND_DISPLAY). In every session the whole screen is the X server's
# root window, so grab, xdotool and the colour finders work as without a
# desktop. run_game starts the game in it. A desktop that is not installed
# skips the test (status 77), loudly.

SESSION=
SESSION_WAYLAND=0
SESSION_BUS_PID=
SESSION_BUS=
SESSION_SCREEN=${SESSION_SCREEN:-800x600}
readonly SESSION_SOCKET=wayland-kulomat

session_skip()
{
    printf '\n[%s] ********************************************************\n' "$E2E_NAME" >&2
    printf '[%s] SKIPPED: %s\n' "$E2E_NAME" "$*" >&2
    case $* in
    *"is missing"*) printf '[%s] The game is NOT tested on %s. Install it with: make deps\n' "$E2E_NAME" "$SESSION" >&2 ;;
    esac
    printf '[%s] ********************************************************\n\n' "$E2E_NAME" >&2
    exit 77
}

# The desktop and its helpers run in a process group of their own, so that
# the end of the test also ends what they started (Xwayland, kwin's helpers).
session_cleanup()
{
    if [ -n "$WM_PID" ]; then
        kill -- "-$WM_PID" 2>/dev/null || kill "$WM_PID" 2>/dev/null || true
        wait "$WM_PID" 2>/dev/null || true
        WM_PID=
    fi
    if [ -n "$SESSION_BUS_PID" ]; then
        kill -- "-$SESSION_BUS_PID" 2>/dev/null || true
        wait "$SESSION_BUS_PID" 2>/dev/null || true
    fi
}
# lib.sh's cleanup reads the test's status from $?, which the subshell hands
# on; errexit is off by then, or that status would end the trap there.
# The game ends before its desktop: a game that outlived its compositor would
# only report the broken connection.
session_end_game()
{
    if [ -n "$GAME_PID" ]; then
        kill "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
    fi
}
trap 'session_status=$?; set +e; session_end_game; session_cleanup; (exit $session_status); cleanup' EXIT

# A session bus of the test's own: mutter and KWin need one. It runs in a
# process group of its own with the services it starts for them (KWin's
# kglobalaccel), which end with it.
start_session_bus()
{
    setsid dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$WORK/bus" >"$WORK/bus.log" 2>&1 &
    SESSION_BUS_PID=$!
    bus_ready() { kill -0 "$SESSION_BUS_PID" 2>/dev/null || fail "dbus-daemon ended: $(cat "$WORK/bus.log")"; [ -s "$WORK/bus" ]; }
    wait_until "session bus" bus_ready
    SESSION_BUS=$(head -n 1 "$WORK/bus")
}

# The compositor in its own process group, on the session bus where there is
# one; its output in $WORK/NAME.log. The game gets no bus, as in the other
# tests: what it would ask there (a portal, the accessibility bus) could
# start services that hold it up for the length of a D-Bus timeout.
start_compositor()
{
    local name=$1
    shift
    if [ -n "$SESSION_BUS" ]; then
        DBUS_SESSION_BUS_ADDRESS=$SESSION_BUS setsid "$@" >"$WORK/$name.log" 2>&1 &
    else
        setsid "$@" >"$WORK/$name.log" 2>&1 &
    fi
    WM_PID=$!
}

# A compositor that a signal ends before it is ready (mutter 43 has crashed
# so, once in some hundreds of starts on a loaded machine) is started once
# more, and the test says so; any other end, or a second one, fails.
SESSION_RESTARTED=
compositor_alive()
{
    kill -0 "$WM_PID" 2>/dev/null && return 0
    local status=0
    wait "$WM_PID" 2>/dev/null || status=$?
    if [ "$status" -gt 128 ] && [ -z "$SESSION_RESTARTED" ]; then
        SESSION_RESTARTED=1
        mv "$WORK/$SESSION.log" "$WORK/$SESSION-crashed.log"
        log "$SESSION ended by signal $((status - 128)) while starting (its log: $WORK/$SESSION-crashed.log); starting it once more"
        rm -f "$XDG_RUNTIME_DIR/$SESSION_SOCKET" "$XDG_RUNTIME_DIR/$SESSION_SOCKET.lock"
        launch_compositor
        return 1
    fi
    fail "$SESSION ended (status $status): $(tail -n 30 "$WORK/$SESSION.log")"
}

wayland_ready()
{
    compositor_alive || return 1
    [ -S "$XDG_RUNTIME_DIR/$SESSION_SOCKET" ]
}

x11_wm_ready()
{
    compositor_alive || return 1
    "$E2E_TOOL" wmready
}

# Starts the session's compositor; KWin Wayland's copy is made by
# start_session.
launch_compositor()
{
    case $SESSION in
    weston)
        start_compositor weston weston --backend=x11-backend.so --use-pixman --width="${SESSION_SCREEN%x*}" --height="${SESSION_SCREEN#*x}" \
            --socket=$SESSION_SOCKET --config="$WORK/weston.ini"
        ;;
    mutter-wayland)
        # Nested: one X window of the screen's size shows the compositor's
        # screen; no Xwayland, the game is a Wayland client.
        MUTTER_DEBUG_DUMMY_MODE_SPECS=$SESSION_SCREEN start_compositor mutter-wayland \
            mutter --nested --wayland --no-x11 --wayland-display=$SESSION_SOCKET
        ;;
    mutter-x11)
        start_compositor mutter-x11 mutter --x11 --replace
        ;;
    kwin-wayland)
        start_compositor kwin-wayland "$WORK/kwin_wayland" --x11-display "$DISPLAY" --socket $SESSION_SOCKET \
            --width "${SESSION_SCREEN%x*}" --height "${SESSION_SCREEN#*x}" --no-lockscreen --no-global-shortcuts
        ;;
    kwin-x11)
        start_compositor kwin-x11 kwin_x11 --replace
        ;;
    esac
}

start_session()
{
    SESSION=$1
    case $SESSION in
    openbox | weston | mutter-wayland | mutter-x11 | kwin-wayland | kwin-x11) ;;
    *) fail "no session named $SESSION" ;;
    esac
    local need=${SESSION%%-*}
    [ "$need" = kwin ] && need=kwin_${SESSION#kwin-}
    command -v "$need" >/dev/null || session_skip "$need is missing"
    # Newer releases drop ways of running that this needs (mutter's nested
    # X11 back end, for one); such a desktop is not tried.
    local option=
    case $SESSION in
    mutter-wayland) option=--nested ;;
    mutter-x11) option=--x11 ;;
    kwin-wayland) option=--x11-display ;;
    esac
    local program
    program=$(command -v "$need")
    if [ "$SESSION" = kwin-wayland ]; then
        # kwin_wayland carries a file capability (cap_sys_resource) that a
        # container may refuse to run; a copy without it runs the same.
        cp "$program" "$WORK/kwin_wayland"
        program=$WORK/kwin_wayland
    fi
    if [ -n "$option" ] && ! "$program" --help 2>&1 | grep -q -- "$option"; then
        session_skip "$need $("$program" --version 2>/dev/null | head -n 1) has no $option"
    fi
    if [ "${SESSION#*-}" = wayland ] || [ "$SESSION" = weston ]; then
        # Asked of Qt itself: the plugin's file name differs between releases.
        "$E2E_TOOL" platforms | grep -qx wayland ||
            session_skip "Qt's Wayland platform (qt6-wayland) is missing"
    fi
    start_x
    # The compositors draw with OpenGL; Xvfb offers Mesa's software renderer.
    export LIBGL_ALWAYS_SOFTWARE=1
    case $SESSION in
    openbox)
        start_openbox
        return
        ;;
    mutter-wayland | mutter-x11 | kwin-wayland | kwin-x11) start_session_bus ;;
    weston) write_weston_ini "$WORK/weston.ini" ;;
    esac
    launch_compositor
    if [ "${SESSION#*-}" = wayland ] || [ "$SESSION" = weston ]; then
        wait_until "$SESSION" wayland_ready
        SESSION_WAYLAND=1
        export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$SESSION_SOCKET
    else
        wait_until "$SESSION managing windows" x11_wm_ready
    fi
    log "$SESSION runs"
}

# Starts the game in the session; GAME_PID is its process.
run_game()
{
    "$KULOMAT_BIN" >>"$WORK/game.log" 2>&1 &
    GAME_PID=$!
}

# Clicks count on release. park puts the pointer out of the windows' way, but for a nested compositor
# inside its X window, where the X server sends the keys (no window manager
# gives that window the keyboard: the focus follows the pointer).
# weston's and mutter's nested screens follow the X pointer by its relative
# moves as well: a move into the top-left corner first makes the target
# exact. KWin, which starts its overview there, follows the pointer exactly.
point_at()
{
    case $SESSION in
    weston | mutter-wayland) xdotool mousemove 0 0 mousemove "$1" "$2" ;;
    *) xdotool mousemove "$1" "$2" ;;
    esac
}
park()
{
    if [ "$SESSION_WAYLAND" = 1 ]; then
        xdotool mousemove $((${SESSION_SCREEN%x*} - 10)) 10
    else
        xdotool mousemove 1270 1000
    fi
}
click_point()
{
    point_at "$1" "$2"
    xdotool click --delay 1 1
}
click_park()
{
    click_point "$1" "$2"
    park
}
