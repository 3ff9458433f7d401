#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a listening screen reader hears of the strip, in two parts. First
# tst_screenreader ($SCREENREADER_TEST), the game's windows in the test's
# process with draws of its choosing, listening in Qt's place: on an X
# server, with a session bus of its own, on which the desktop's
# accessibility bus starts when Qt asks for it, and Qt's bridge to it
# switched on. Whatever the session started is gone when that part ends.
# Then the real game on the accessibility bus, heard through AT-SPI as a
# screen reader hears it (a11y.py listen): after a round of each game, every
# slot of the strip that reads otherwise was heard with its new name, the
# same as the tree reads, a hit only on a ticked number.
source "$(dirname "$0")/lib.sh"

: "${SCREENREADER_TEST:?SCREENREADER_TEST must name the tst_screenreader program}"
command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (make deps)"
[ -x /usr/libexec/at-spi-bus-launcher ] || fail "the accessibility bus launcher is missing (make deps: at-spi2-core)"

start_x
mark=screenreader-$$-$(now_ms)
status=0
# The desktop starts its accessibility bus at log-in; here asking for its
# address starts it.
KULOMAT_SCREENREADER_MARK=$mark QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    dbus-run-session -- bash -c '
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null &&
        exec "$SCREENREADER_TEST"' || status=$?

# The session's bus has ended; the accessibility bus and its registry end
# with it, a moment later.
gone() { [ -z "$(marked KULOMAT_SCREENREADER_MARK "$mark")" ]; }
if ! (E2E_DEADLINE=10 wait_until "the session's processes ending" gone) 2>/dev/null; then
    marked KULOMAT_SCREENREADER_MARK "$mark" | while read -r pid _; do kill "$pid" 2>/dev/null || true; done
    fail "the session's processes did not end"
fi
[ "$status" -eq 0 ] || fail "tst_screenreader failed with status $status"

log "the real game, heard through the accessibility bus"
start_accessibility_bus
"$E2E_PYTHON" "$E2E_A11Y" listen >"$WORK/heard" 2>"$WORK/listen.log" &
HELPER_PIDS+=($!)
listener=$!
registered()
{
    kill -0 "$listener" 2>/dev/null || fail "the listener ended: $(cat "$WORK/listen.log")"
    grep -qx listening "$WORK/heard" || return 1
    local bus
    bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress) || return 1
    read -r bus <<<"$bus"
    dbus-send --bus="$bus" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
        org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null | grep -qi 'PropertyChange:AccessibleName'
}
wait_until "the listener in the accessibility registry" registered
start_game
wait_main_painted

# strip_reads: READ[N], what strip slot N reads in the tree.
strip_reads()
{
    local out
    out=$(a11y query "$A_STRIP" 2>&1) || fail "$out"
    IFS=$'\t' read -r -a READ <<<"$out"
    [ "${#READ[@]}" -eq 20 ] || fail "the strip has ${#READ[@]} slots in the accessibility tree, expected 20"
}
# last_heard N: the last name heard of strip slot N from the game, or nothing.
last_heard() { awk -F '\t' -v pid="$GAME_PID" -v p="pozice $1: " '$1 == pid && index($3, p) == 1 { n = $3 } END { print n }' "$WORK/heard"; }
# heard_as_read SLOT...: each slot was last heard as it reads in the tree.
heard_as_read()
{
    local slot
    for slot in "$@"; do [ "$(last_heard "$slot")" = "${READ[slot - 1]}" ] || return 1; done
}
# round: plays a round with Losuj and waits until it has changed slot 1;
# CHANGED then lists the slots that read otherwise than before it.
round()
{
    local before slot
    strip_reads
    before=("${READ[@]}")
    expect "$(a_button Losuj)" enabled
    click_main $BTN_LOSUJ
    expect "$A_MAIN > label:pozice 1: *" "name~pozice 1: [0-9]+(, uhodnuto)?"
    # The round fills the strip at once; wait until the program is idle.
    settle
    strip_reads
    CHANGED=()
    for slot in $(seq 20); do [ "${READ[slot - 1]}" = "${before[slot - 1]}" ] || CHANGED+=("$slot"); done
    local end=$(($(now_ms) + E2E_DEADLINE * 1000))
    until heard_as_read "${CHANGED[@]}"; do
        if [ "$(now_ms)" -ge "$end" ]; then
            for slot in "${CHANGED[@]}"; do
                [ "$(last_heard "$slot")" = "${READ[slot - 1]}" ] ||
                    fail "strip slot $slot reads \"${READ[slot - 1]}\" in the tree, but a screen reader last heard \"$(last_heard "$slot")\" of it"
            done
        fi
        sleep 0.05
    done
}

log "1 : 10: a round, heard in slot 1"
click_main $BTN_ONEINTEN
expect "$A_ONEINTEN" showing
round
[[ ${READ[0]} =~ ^"pozice 1: "[0-9]$ ]] || fail "strip slot 1 reads \"${READ[0]}\", expected one digit"
[ "${CHANGED[*]}" = 1 ] || fail "the round of 1 : 10 changed the strip slots ${CHANGED[*]}, expected slot 1 alone"

log "Šťastných 10: ten numbers ticked, a round, heard in all twenty slots"
click_main $BTN_LUCKY10
expect "$A_LUCKY10" showing
readonly TICKED=(3 9 14 22 35 41 50 58 66 77)
for n in "${TICKED[@]}"; do
    # shellcheck disable=SC2046
    click_main $(board_point "$n")
    expect "$A_LUCKY10 > check box:$n" checked
done
round
for slot in $(seq 20); do
    reads=${READ[slot - 1]}
    [[ $reads =~ ^"pozice $slot: "([0-9]+)(", uhodnuto")?$ ]] || fail "strip slot $slot reads \"$reads\", expected a number"
    number=${BASH_REMATCH[1]}
    if [ -n "${BASH_REMATCH[2]}" ]; then
        [[ " ${TICKED[*]} " == *" $number "* ]] || fail "strip slot $slot reads \"$reads\": a hit on $number, which is not ticked"
    else
        [[ " ${TICKED[*]} " != *" $number "* ]] || fail "strip slot $slot reads \"$reads\": the ticked $number drawn but not a hit"
    fi
done
# Slots 2 to 20 were empty; slot 1 may by chance read as after the last round.
[[ " ${CHANGED[*]} " == *" $(seq -s ' ' 2 20) "* ]] ||
    fail "the round of Šťastných 10 changed the strip slots ${CHANGED[*]}, expected 2 to 20 at least"
log "heard: ${#CHANGED[@]} slots, $(grep -c "^$GAME_PID"$'\t' "$WORK/heard") names in all"

close_window "$MAIN_WIN"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS, expected 0"
log "ok"
