#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the game's main window shows, as a screen reader reads it from the
accessibility bus: prints one NAME=VALUE a line, for the values the Orca test
checks what was spoken against.

    orca_screen.py values

  generator=7        the big number under "vylosováno:" or "uhodnuto:"
  balance=990        the balance
  profit=-10         the profit of the last round
  paid=20            what the last Lucky-10 round paid, while it is shown
  strip=5 17 ...     the twenty slots of the strip, "#" for an empty one

A value the window does not show yet is left out.

    orca_screen.py texts TITLE

prints the names of the texts that the game's window named TITLE shows, one
a line, in the order of its tree. Exits with 1 when the game, or that window,
is not on the bus."""

import re
import sys

import pyatspi

APP_NAME = re.compile(r"^Kulomat v\. ")
# "caption: value unit", as each value reads with what it is.
VALUES = {
    "generator": re.compile(r"^(?:vylosováno|uhodnuto): (-?\d+)$"),
    "balance": re.compile(r"^konto: (-?\d+) \$$"),
    "profit": re.compile(r"^zisk: (-?\d+) \$$"),
    "paid": re.compile(r"^výhra: (\d+) \$$"),
}
SLOT = re.compile(r"^pozice (\d+): (\d+|prázdná)(?:, uhodnuto)?$")


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and APP_NAME.match(app.name or ""):
            return app
    return None


def walk(node, found):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        states = child.getState()
        name = child.name or ""
        showing = states.contains(pyatspi.STATE_SHOWING)
        if child.getRole() == pyatspi.ROLE_LABEL and showing:
            for key, pattern in VALUES.items():
                match = pattern.match(name)
                if match:
                    found[key] = match.group(1)
            match = SLOT.match(name)
            if match:
                found.setdefault("slots", {})[int(match.group(1))] = match.group(2)
        if showing or child.getRole() == pyatspi.ROLE_FRAME:
            walk(child, found)


def texts(node, found):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if child.getRole() == pyatspi.ROLE_LABEL and child.name:
            found.append(child.name)
        texts(child, found)


def main():
    app = game()
    if app is None:
        return 1
    if sys.argv[1:2] == ["texts"]:
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.name == sys.argv[2]:
                found = []
                texts(window, found)
                print("\n".join(found))
                return 0
        return 1
    found = {}
    walk(app, found)
    slots = found.pop("slots", {})
    if slots:
        found["strip"] = " ".join("#" if slots.get(p, "prázdná") == "prázdná" else slots[p]
                                  for p in range(1, 21))
    for key, value in found.items():
        print(f"{key}={value}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
