#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs tst_screenreader ($SCREENREADER_TEST) as a screen reader would meet the
# game: on an X server, with a session bus of its own, on which the
# desktop's accessibility bus starts when Qt asks for it, and Qt's bridge to
# it switched on. Whatever the session started is gone when the test ends.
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
log "ok"
