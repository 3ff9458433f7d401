#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A blind player with Orca: what the screen reader really says. A session as
# a desktop makes it (an X server, a session bus from dbus-run-session, the
# accessibility bus launcher, a window manager) on a fresh account, where
# accessibility was never on; Orca speaks through speech-dispatcher, whose
# output module writes every text it is given to a file. The game is started
# as a desktop starts it, without QT_LINUX_ACCESSIBILITY_ALWAYS_ON. One round
# of each game is played by keyboard, and what was spoken must carry each
# result once: the values are read from the window as the screen reader reads
# it, or worked out from the prize table below, never taken from the game's
# own sentences.
#
# Twice: with Orca started first, and with the game started first, before
# Orca ever ran. Orca refuses to start while another Orca of the same user
# runs anywhere on the machine; the test waits for that one to end.
#
# Needs, besides lib.sh's: dbus-run-session, the AT-SPI bus launcher, openbox,
# orca, speech-dispatcher and its generic output module, python3-pyatspi.
source "$(dirname "$0")/lib.sh"

readonly SCREEN=$(dirname "$0")/orca_screen.py
readonly PYTHON=/usr/bin/python3

# What the prize table pays for 5 ticked numbers, by hits 0 to 5: stakes.
readonly PAYS_FOR_FIVE=(0 0 0 2 16 200)
readonly STAKE=10

if [ -z "${KULOMAT_ORCA_MARK:-}" ]; then
    command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (make deps)"
    [ -x /usr/libexec/at-spi-bus-launcher ] || fail "the accessibility bus launcher is missing (make deps: at-spi2-core)"
    command -v orca >/dev/null || fail "orca is missing (make deps)"
    command -v speech-dispatcher >/dev/null || fail "speech-dispatcher is missing (make deps)"
    [ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || fail "speech-dispatcher's generic module is missing (make deps)"
    "$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (make deps)"
    for order in orca-first game-first; do
        log "$order"
        mark=orca-$order-$$-$(now_ms)
        status=0
        # A fresh account: a home of its own, and settings kept in memory,
        # where accessibility was never switched on. The session's bus and
        # all it starts (the accessibility bus reads the settings) share it.
        home=$WORK/$order
        mkdir -p "$home"
        HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
            GSETTINGS_BACKEND=memory KULOMAT_ORCA_MARK=$mark KULOMAT_ORCA_ORDER=$order \
            dbus-run-session -- bash "$0" || status=$?
        # speech-dispatcher leaves its session on its own, a moment later;
        # whatever else is left of the session is ended by its id.
        gone() { [ -z "$(marked KULOMAT_ORCA_MARK "$mark")" ]; }
        if ! (E2E_DEADLINE=10 wait_until "the session's processes ending" gone) 2>/dev/null; then
            marked KULOMAT_ORCA_MARK "$mark" | while read -r pid _; do kill "$pid" 2>/dev/null || true; done
        fi
        [ "$status" -eq 0 ] || fail "$order: what Orca said did not carry every result (status $status)"
    done
    log "ok"
    exit 0
fi

# --- inside the session -------------------------------------------------------

ORDER=$KULOMAT_ORCA_ORDER
session_bus=${DBUS_SESSION_BUS_ADDRESS:?the session bus is set}
start_x
export DBUS_SESSION_BUS_ADDRESS=$session_bus
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS

mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

# speech-dispatcher with one output module, the generic one, whose command
# appends the time, the language and each text to a file: one line a text. Its audio goes
# nowhere.
SPOKEN=$WORK/spoken.txt
: >"$SPOKEN"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogDir "$WORK/speechd"
LogLevel 3
EOF
mkdir -p "$WORK/speechd"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/file.conf" <<EOF
GenericExecuteSynth "printf '%s|%s|%s\\\\n' \"\\\$(date +%s.%N)\" \\'\$LANGUAGE\\' \\'\$DATA\\' >>$SPOKEN"
AddVoice "en" "male1" "en"
AddVoice "cs" "male1" "cs"
GenericMaxChunkLength 100000
EOF
# The module hands the text on in the character set of its language: UTF-8
# under every name of a language that Orca may give.
for language in en en-US en-us en_US en-GB C c cs cs-CZ cs_CZ; do
    echo "GenericLanguage \"$language\" \"$language\" \"utf-8\""
done >>"$XDG_CONFIG_HOME/speech-dispatcher/modules/file.conf"

start_openbox
use_cursor_theme
# The desktop starts the accessibility bus when it starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    fail "no accessibility bus on the session's bus"
a11y_enabled()
{
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Get \
        string:org.a11y.Status string:IsEnabled | grep -q 'boolean true'
}
a11y_enabled && fail "accessibility is on before any screen reader ran: not a fresh account"

# --- what was spoken ------------------------------------------------------------

# The lines spoken since line $1, without the time, with non-breaking spaces
# as plain ones.
spoken_since() { tail -n +"$(($1 + 1))" "$SPOKEN" | cut -d'|' -f3- | sed 's/\xc2\xa0/ /g'; }
spoken_lines() { wc -l <"$SPOKEN"; }
# spoken_match SINCE REGEX: a line spoken since then matches.
spoken_match() { spoken_since "$1" | grep -Eq -- "$2"; }
# key_says KEY REGEX: presses the key and waits until what is spoken after it
# matches; MARK is the line count before the key, KEY_MS its time.
key_says()
{
    MARK=$(spoken_lines)
    KEY_MS=$(now_ms)
    xdotool key "$1"
    wait_until "Orca saying /$2/ after $1" spoken_match "$MARK" "$2"
}
# The milliseconds from KEY_MS to the first line since MARK that matches.
speech_delay()
{
    tail -n +"$((MARK + 1))" "$SPOKEN" | sed 's/\xc2\xa0/ /g' | grep -E -m1 -- "$1" |
        awk -F'|' -v key="$KEY_MS" '{ split($1, t, "."); printf "%d", t[1] * 1000 + substr(t[2], 1, 3) - key }'
}
# expect_once SINCE WHAT REGEX...: exactly one line spoken since then matches
# every pattern.
expect_once()
{
    local since=$1 what=$2 n
    shift 2
    local lines
    lines=$(spoken_since "$since")
    for pattern in "$@"; do
        lines=$(grep -E -- "$pattern" <<<"$lines" || true)
    done
    n=$(grep -c . <<<"$lines" || true)
    [ "$n" -eq 1 ] || {
        log "spoken:"; spoken_since "$since" | sed 's/^/    /'
        fail "$what: $n spoken lines carry it, not one"
    }
}

# screen NAME: a value of the main window, as the screen reader reads it.
screen() { "$PYTHON" "$SCREEN" values 2>/dev/null | sed -n "s/^$1=//p"; }

# What the Orca here says and when differs between its releases.
ORCA_VERSION=$(orca --version 2>/dev/null | grep -Eo '[0-9]+(\.[0-9]+)*' | head -n 1)

start_orca()
{
    # Orca starts only where no other Orca of this user runs. Another may
    # start between the look and this one's own: this one then ends, saying
    # so, and the test waits for its turn again.
    no_other_orca() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
    orca_on()
    {
        if ! kill -0 "$ORCA_PID" 2>/dev/null; then
            grep -q 'Another screen reader process is already running' "$WORK/orca.log" && return 0
            fail "Orca ended: $(cat "$WORK/orca.log")"
        fi
        spoken_match 0 'Screen reader on'
    }
    local turns_end=$(($(now_ms) + 300000))
    while :; do
        E2E_DEADLINE=180 wait_until "another Orca on this machine ending" no_other_orca
        orca >"$WORK/orca.log" 2>&1 &
        ORCA_PID=$!
        wait_until "Orca speaking" orca_on
        kill -0 "$ORCA_PID" 2>/dev/null && break
        wait "$ORCA_PID" 2>/dev/null || true
        [ "$(now_ms)" -lt "$turns_end" ] || fail "another Orca on this machine kept starting first"
        log "another Orca started first; waiting for it to end"
    done
    # Orca says it is on before it has asked for the changes of the focus;
    # what changes before that is not told to it.
    local a11y
    a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
    read -r a11y <<<"$a11y"
    orca_listens()
    {
        dbus-send --bus="$a11y" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
            org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null | grep -qi 'StateChanged:Focused'
    }
    wait_until "Orca listening to the focus" orca_listens
    log "Orca speaks"
}
ORCA_PID=
stop_orca()
{
    [ -n "$ORCA_PID" ] || return 0
    kill "$ORCA_PID" 2>/dev/null || true
    # Orca takes a moment to say goodbye; one that does not end is killed.
    local end=$(($(now_ms) + 10000))
    while kill -0 "$ORCA_PID" 2>/dev/null && [ "$(now_ms)" -lt "$end" ]; do sleep 0.1; done
    kill -KILL "$ORCA_PID" 2>/dev/null || true
    wait "$ORCA_PID" 2>/dev/null || true
    ORCA_PID=
}
# What the session leaves is kept when the test fails: cleanup reads the status.
trap 'keep=$?; set +e; stop_orca; (exit $keep); cleanup' EXIT

start_game_as_desktop()
{
    "$KULOMAT_BIN" >>"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    wait_window "$MAIN_TITLE_RE"
    MAIN_WIN=$WIN
}

if [ "$ORDER" = orca-first ]; then
    start_orca
    a11y_enabled || fail "Orca did not switch accessibility on"
    start=$(spoken_lines)
    start_game_as_desktop
    wait_until "Orca naming the window" spoken_match "$start" '^Kulomat v'
    wait_until "Orca saying the balance at start" spoken_match "$start" 'konto 1000 \$$'
    # A notification (Qt before 6.8) is spoken with its role, an announcement
    # (Qt 6.8) without.
    expect_once "$start" "the balance at start" '^(notification )?konto 1000 \$$'
else
    start_game_as_desktop
    a11y_enabled && fail "accessibility is on before Orca started"
    start_orca
    wait_until "Orca naming the window of the game started before it" spoken_match 0 '^Kulomat v'
fi
log "Orca names the game's window"

# The pointer rests on the window, where it shows whether the game is busy.
xdotool mousemove $((MAIN_X + 300)) $((MAIN_Y + 240))
not_busy() { local name; name=$("$E2E_TOOL" cursor) && [[ " $CURSORS_BUSY " != *" $name "* ]]; }

# --- "1 : 10" -------------------------------------------------------------------

key_says Tab '^1 : 10 (push )?button'
balance=$(screen balance)
[ "$balance" = 1000 ] || fail "the window shows the balance $balance at start, not 1000"
key_says space 'otevřena hra 1 : 10'
expect_once "$MARK" "the game chosen and the balance" "otevřena hra 1 : 10" "konto $balance \\\$"

# The digit 0 is chosen at start; one round at the stake of 10.
key_says alt+l 'vylosováno'
digit_shown() { [ -n "$(screen generator)" ]; }
wait_until "the drawn digit on the window" digit_shown
digit=$(screen generator)
if [ "$digit" = 0 ]; then
    result='kolo vyhráno' profit=$((9 * STAKE))
else
    result='kolo prohráno' profit=$((-STAKE))
fi
balance=$((balance + profit))
[ "$(screen balance)" = "$balance" ] || fail "the window shows the balance $(screen balance), not $balance"
expect_once "$MARK" "the result of the \"1 : 10\" round" "vylosováno $digit\\b" "$result" \
    "zisk $profit \\\$" "konto $balance \\\$"
log "1 : 10: digit $digit, spoken $(speech_delay 'vylosováno') ms after Alt+L:"
spoken_since "$MARK" | grep 'vylosováno' | sed 's/^/    /'
wait_until "the end of the pause" not_busy

# --- "Šťastných 10" ---------------------------------------------------------------

# Back from Losuj to the game buttons: the stake, Keno, Sportka, Šťastných 10.
key_says shift+Tab '^sázka'
key_says shift+Tab '^Keno (push )?button'
key_says shift+Tab '^Sportka (push )?button'
key_says shift+Tab '^Šťastných 10 (push )?button'
key_says space 'otevřena hra Šťastných 10'
expect_once "$MARK" "the game chosen and the balance" "otevřena hra Šťastných 10" "konto $balance \\\$"

# Losuj has the focus; the board follows it. Ticks 1 to 5, one after another.
for n in 1 2 3 4 5; do
    key_says Tab "^$n check box"
    key_says space "vybraných čísel: $n\\b"
    expect_once "$MARK" "the count of $n ticked numbers" "vybraných čísel: $n\\b"
    # The box's new state is said too. Orca up to 48 says it first and
    # queues the count after it; a later Orca says the announcement as it
    # comes, before the state it takes from its own queue of events.
    first_of() { spoken_since "$MARK" | grep -n -m1 -E -- "$1" | cut -d: -f1; }
    checked_at=$(first_of '^(checked|zaškrtnuto)\b')
    count_at=$(first_of "vybraných čísel: $n\\b")
    if [ -z "$checked_at" ] || { [ "${ORCA_VERSION%%.*}" -le 48 ] && [ "$checked_at" -gt "$count_at" ]; }; then
        spoken_since "$MARK" | sed 's/^/    /'
        fail "the box $n's new state is not said before the count"
    fi
done

key_says alt+l 'uhodnuto'
strip_full() { local strip; strip=$(screen strip) && [ -n "$strip" ] && [[ "$strip" != *'#'* ]]; }
wait_until "the twenty drawn numbers on the window" strip_full
read -ra drawn <<<"$(screen strip)"
hits=()
for number in "${drawn[@]}"; do
    [ "$number" -le 5 ] && hits+=("$number")
done
IFS=$'\n' read -d '' -ra hits < <(printf '%s\n' "${hits[@]}" | sort -n) || true
paid=$((STAKE * PAYS_FOR_FIVE[${#hits[@]}]))
profit=$((paid - STAKE))
balance=$((balance - STAKE + paid))
[ "$(screen balance)" = "$balance" ] || fail "the window shows the balance $(screen balance), not $balance"
patterns=("uhodnuto ${#hits[@]} z 5\\b" "výhra $paid \\\$" "zisk $profit \\\$" "konto $balance \\\$")
for number in "${hits[@]}"; do
    patterns+=("[:,a] $number\\b")
done
expect_once "$MARK" "the result of the Lucky-10 round" "${patterns[@]}"
log "Šťastných 10: drawn ${drawn[*]}; hits ${hits[*]:-none}; spoken $(speech_delay 'uhodnuto') ms after Alt+L:"
spoken_since "$MARK" | grep 'uhodnuto' | sed 's/^/    /'
wait_until "the end of the pause" not_busy

# The balance and the last result again, on demand.
key_says alt+k "konto $balance \\\$"
expect_once "$MARK" "the balance and the last result again" "konto $balance \\\$" "uhodnuto ${#hits[@]} z 5\\b"

# --- the small windows --------------------------------------------------------

# Orca 43 reads the texts of a window that opens without a focus (the
# information window, the about box); Orca 48 says nothing of such a window,
# not even its title, and what it is to be told is not found yet: there the
# test only shows what it said.
reads_unfocused_windows() { [ "${ORCA_VERSION%%.*}" -le 43 ]; }

# heard WHAT CHECK...: waits until the check holds; at the deadline shows
# what was spoken since MARK and fails.
heard()
{
    local what=$1 end=$(($(now_ms) + E2E_DEADLINE * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -lt "$end" ] || { log "spoken:"; spoken_since "$MARK" | sed 's/^/    /'; fail "no $what within ${E2E_DEADLINE}s"; }
        sleep 0.05
    done
}

# alt_f4_closes TITLE_RE: the desktop's close shortcut hides the window, and
# the game's main window is active again.
alt_f4_closes()
{
    xdotool key alt+F4
    wait_window_gone "$1"
    main_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$((MAIN_WIN))" ]; }
    wait_until "the main window active again" main_active
}

# The prize table of "Šťastných 10": the focus lands on the table, 10 ticked
# and 10 hit its current cell, and the arrows walk it. Orca reads the whole
# row on Up and Down, the cell alone on Left and Right; each cell says its
# hits, ticked numbers and what it pays, as the prize table has it.
key_says alt+t 'tabulka výher Šťastných 10'
log "the prize table, as Orca read it on opening:"
spoken_since "$MARK" | sed 's/^/    /'
# cell_says KEY HITS TICKED PAYS: the key makes Orca read that cell, once.
cell_says()
{
    key_says "$1" "uhodnuto $2 z $3: $4\\b"
    expect_once "$MARK" "the cell of $3 ticked and $2 hit after $1" "uhodnuto $2 z $3: $4\\b"
    log "$1: $(spoken_since "$MARK" | tr '\n' ' ')"
}
cell_says Down 9 10 10000krát
cell_says Up 10 10 200000krát
cell_says Down 9 10 10000krát
cell_says Right 9 9 50000krát
cell_says Down 8 9 2000krát
cell_says Down 7 9 200krát
cell_says Down 6 9 20krát
cell_says Down 5 9 3krát
cell_says Down 4 9 'bez výhry'
cell_says Right 4 8 1krát
cell_says Right 4 7 2krát
cell_says End 4 1 'bez výhry'
alt_f4_closes '^tabulka výher$'
log "Alt+F4 closed the prize table"

# Where to read about the game: the addresses as text, each with its
# caption, as the window shows them.
MARK=$(spoken_lines)
xdotool key alt+o
wait_window '^o hře$'
mapfile -t info < <("$PYTHON" "$SCREEN" texts 'o hře')
[ "${#info[@]}" -eq 4 ] || fail "the game-information window reads ${#info[@]} texts, not its four lines: ${info[*]}"
info_says() { spoken_since "$MARK" | tr '\n' ' ' | grep -Fq -- "$1"; }
for text in "${info[@]}"; do
    [[ "$text" =~ ^(info|statistika|pravidla|výsledky):\ adresa\ https://[^\ ]+$ ]] ||
        fail "the game-information window reads \"$text\", not a caption with its address"
    if reads_unfocused_windows; then
        heard "Orca reading \"$text\"" info_says "$text"
    fi
done
reads_unfocused_windows || log "NOT CHECKED with Orca $ORCA_VERSION: what it reads of a window that opens without a focus"
log "the game-information window, as Orca read it:"
spoken_since "$MARK" | sed 's/^/    /'
alt_f4_closes '^o hře$'
log "Alt+F4 closed the game-information window"

# The about box, by Enter (techinfo is the default button): its texts as the
# window writes them, the author and the contacts read with what they are.
# Orca may break a line where it sees the end of a sentence ("v.").
MARK=$(spoken_lines)
xdotool key Return
wait_window '^techinfo$'
about_says() { spoken_since "$MARK" | tr '\n' ' ' | grep -Eq -- "$1"; }
for text in 'Kulomat v\. +0\.7' 'Délka zdrojového textu je 2600 řádků, kdybych uměl lépe programovat délka by byla poloviční :-\)' \
    'autor: [^ ]' 'kontakt: e-mail [^ ]+@example\.com' 'kontakt ICQ: [0-9]+' 'verze z 29\.7\.05'; do
    if reads_unfocused_windows; then
        heard "Orca reading /$text/" about_says "$text"
    fi
done
reads_unfocused_windows || log "NOT CHECKED with Orca $ORCA_VERSION: what it reads of a window that opens without a focus"
log "the about box, as Orca read it:"
spoken_since "$MARK" | sed 's/^/    /'
alt_f4_closes '^techinfo$'
log "Alt+F4 closed the about box"

close_window "$MAIN_WIN"
wait_game_exit
stop_orca
# Qt complains of events about objects that a screen reader cannot be told of.
if grep -q 'Cannot create accessible' "$WORK/game.log"; then
    cat "$WORK/game.log"
    fail "the game told the screen reader of objects that have no interface"
fi
log "ok"
