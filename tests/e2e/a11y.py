# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader finds of the running game: its accessibility tree.

The end-to-end tests ask this tool, through lib.sh, which control has the
focus, which panels show, what a control is named and whether it is enabled
or checked. It reads the tree over AT-SPI, as Orca does, from the program
whose process id is in GAME_PID, on the accessibility bus of the session bus
in DBUS_SESSION_BUS_ADDRESS.

A control is named by a selector: the name of its window, then " > " and
"role:name" or "role~regular expression" steps, each a descendant at any
depth of the one before, e.g.
"Kulomat v. 0.7 > panel:Šťastných 10  > check box:1". Names are compared
exactly, trailing blanks included; a name ending in "*" matches every name
that begins so. A selector that matches more than one object is an error
where one control is meant: a check must say which control it means.

    a11y.py wait SELECTOR CONDITION...   until all conditions hold
    a11y.py query SELECTOR...            one line each (see query)
    a11y.py listen                       the names heard changing (see listen)

Conditions: a state ("focused", "showing", "enabled", "checked", ...) or,
with a leading "!", its absence; "name=TEXT" for the exact name, "name~RE"
for a name that the regular expression matches as a whole. Waits end
at a deadline of E2E_DEADLINE seconds (30). A failure names the control,
what was expected and what it is, and where the focus is.
"""

import os
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

STEP = " > "
POLL_S = 0.05


class Missing(Exception):
    """The selector matches nothing (yet), or more than one object."""


def deadline_s():
    return float(os.environ.get("E2E_DEADLINE", "30"))


def game_application():
    """The game's application object on the accessibility bus."""
    pid = int(os.environ["GAME_PID"])
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                # Every question goes to the program; nothing is answered
                # from what an earlier question saw.
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        except GLib.Error:
            continue
    raise Missing(f"no program with process id {pid} on the accessibility bus")


def children(obj):
    result = []
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            result.append(child)
    return result


# Roles that AT-SPI has renamed, by their new name: the libatspi of Debian 13
# and later calls a push button "button", in its role's name and in the role's
# own nick alike.
RENAMED_ROLES = {"button": "push button"}


def role_name(obj):
    """The role as the steps name it ("push button", "check box"), the same
    on every release of AT-SPI."""
    name = obj.get_role().value_nick.replace("-", " ")
    return RENAMED_ROLES.get(name, name)


class Node:
    """An object of the tree with its role and name, each asked for once in a
    walk of the tree."""

    def __init__(self, obj):
        self.obj = obj
        self.role = role_name(obj)
        self.name = obj.get_name()


def describe(obj):
    return f"{role_name(obj)} '{obj.get_name()}'"


def states(obj):
    state_set = obj.get_state_set()
    return [s.value_nick for s in state_set.get_states()]


def name_matches(name, pattern):
    if pattern.endswith("*"):
        return name.startswith(pattern[:-1])
    return name == pattern


def step_matches(node, step):
    """A step is "role:name" or "role~regular expression"."""
    split = re.match(r"([a-z ]+)([:~])(.*)", step, re.DOTALL)
    if split is None:
        return name_matches(node.name, step)
    role, sep, name = split.groups()
    if node.role != role:
        return False
    if sep == "~":
        return re.fullmatch(name, node.name) is not None
    return name_matches(node.name, name)


def walk():
    """Every object of the game's windows, each as the chain of objects from
    its window down to it, in the order of the tree."""
    pending = [[Node(window)] for window in children(game_application())]
    while pending:
        chain = pending.pop(0)
        yield chain
        pending[0:0] = [chain + [Node(child)] for child in children(chain[-1].obj)]


def chain_matches(chain, steps):
    """Whether the chain from a window down to an object fits the selector's
    steps: the first names the window, the last the object, those between
    ancestors of it in their order."""
    if len(chain) < len(steps) or not name_matches(chain[0].name, steps[0]):
        return False
    if len(steps) == 1:
        return len(chain) == 1
    if not step_matches(chain[-1], steps[-1]):
        return False
    middle = iter(chain[1:-1])
    return all(any(step_matches(node, step) for node in middle) for step in steps[1:-1])


def find_all(selector, tree=None):
    """The objects the selector names, in the order of the tree."""
    steps = selector.split(STEP)
    return [chain[-1].obj for chain in (tree if tree is not None else walk()) if chain_matches(chain, steps)]


def find(selector, tree=None):
    """The one object the selector names."""
    tree = tree if tree is not None else list(walk())
    found = find_all(selector, tree)
    if not found:
        raise Missing(f"nothing matches '{selector}'{nearest(selector, tree)}")
    if len(found) > 1:
        raise Missing(f"'{selector}' matches {len(found)} objects: {', '.join(describe(o) for o in found)}")
    return found[0]


def nearest(selector, tree):
    """What lies where a selector that matches nothing stops matching: the
    children of the deepest object that its first steps name."""
    steps = selector.split(STEP)
    for length in range(len(steps) - 1, 0, -1):
        found = find_all(STEP.join(steps[:length]), tree)
        if len(found) == 1:
            inside = ", ".join(describe(child) for child in children(found[0]))
            return f"; '{STEP.join(steps[:length])}' holds {inside or 'nothing'}"
    return ""


def path_of(obj):
    """A selector for obj: its window, then each ancestor with a name."""
    steps = []
    node = obj
    while node is not None and node.get_role() != Atspi.Role.APPLICATION:
        parent = node.get_parent()
        if parent is None or parent.get_role() == Atspi.Role.APPLICATION:
            steps.append(node.get_name())
        elif node is obj or node.get_name():
            steps.append(f"{role_name(node)}:{node.get_name()}")
        node = parent
    return STEP.join(reversed(steps))


def focused(tree=None):
    """The focused object of the game, or None."""
    for chain in (tree if tree is not None else walk()):
        if Atspi.StateType.FOCUSED in chain[-1].obj.get_state_set().get_states():
            return chain[-1].obj
    return None


def unmet(obj, conditions):
    """What obj is instead, for each condition it does not meet."""
    have = states(obj)
    name = obj.get_name()
    missing = []
    for condition in conditions:
        if condition.startswith("name="):
            if name != condition[len("name="):]:
                missing.append(f"named '{name}'")
        elif condition.startswith("name~"):
            if not re.fullmatch(condition[len("name~"):], name):
                missing.append(f"named '{name}'")
        elif condition.startswith("!"):
            if condition[1:] in have:
                missing.append(condition[1:])
        elif condition not in have:
            missing.append(f"not {condition}")
    return missing


def focus_text():
    try:
        obj = focused()
    except (Missing, GLib.Error) as error:
        return f"the focus cannot be read: {error}"
    return "the focus is nowhere in the game" if obj is None else f"the focus is on '{path_of(obj)}'"


def game_running():
    try:
        os.kill(int(os.environ["GAME_PID"]), 0)
    except ProcessLookupError:
        return False
    return True


def wait(selector, conditions):
    end = time.monotonic() + deadline_s()
    while True:
        if not game_running():
            print(f"'{selector}': the game ended while waiting for {', '.join(conditions)}", file=sys.stderr)
            return 1
        try:
            obj = find(selector)
            missing = unmet(obj, conditions)
            if not missing:
                return 0
            seen = f"{describe(obj)} is {', '.join(missing)} (states: {', '.join(states(obj)) or 'none'})"
        except (Missing, GLib.Error) as error:
            seen = str(error)
        if time.monotonic() >= end:
            expected = ", ".join(f"not {c[1:]}" if c.startswith("!") else c for c in conditions)
            print(f"'{selector}': expected {expected} within {deadline_s():g}s; {seen}; {focus_text()}",
                  file=sys.stderr)
            return 1
        time.sleep(POLL_S)


def query(selectors):
    """One line for each selector, all read from one walk of the tree: for
    "application" the program's name and states as the registry lists it, for
    "focus" the focused control as a selector, for a selector ending in "*"
    the names of all it matches, tab-separated, otherwise the one object's
    name and, after a tab, its states. A window that comes or goes during the
    walk makes the walk start again."""
    end = time.monotonic() + deadline_s()
    while True:
        try:
            lines = read_lines(selectors)
            break
        except GLib.Error:
            if time.monotonic() >= end:
                raise
            time.sleep(POLL_S)
    print("\n".join(lines))
    return 0


def read_lines(selectors):
    tree = list(walk())
    lines = []
    for selector in selectors:
        if selector == "application":
            app = game_application()
            lines.append(f"{app.get_name()}\t{' '.join(states(app))}")
        elif selector == "focus":
            obj = focused(tree)
            lines.append("" if obj is None else path_of(obj))
        elif selector.endswith("*"):
            lines.append("\t".join(obj.get_name() for obj in find_all(selector, tree)))
        else:
            obj = find(selector, tree)
            lines.append(f"{obj.get_name()}\t{' '.join(states(obj))}")
    return lines


def listen():
    """What a screen reader hears of names that change, as it runs: for each
    such event of any program on the bus a line "PID<tab>SELECTOR<tab>NAME",
    the program's process id, a selector for the object (path_of) and the
    name the event tells. The first line, "listening", comes once the
    registry lists the listener; a program started after it is told of it
    at its start. Runs until it is ended."""

    def heard(event):
        try:
            name = event.any_data if isinstance(event.any_data, str) else event.source.get_name()
            pid = event.source.get_application().get_process_id()
            print(f"{pid}\t{path_of(event.source)}\t{name}", flush=True)
        except GLib.Error as error:
            print(f"?\t?\tunreadable event: {error}", flush=True)

    listener = Atspi.EventListener.new(heard)
    listener.register("object:property-change:accessible-name")
    print("listening", flush=True)
    Atspi.event_main()
    return 0


def main(argv):
    command, args = (argv[1], argv[2:]) if len(argv) > 1 else ("", [])
    try:
        if command == "wait" and len(args) >= 2:
            return wait(args[0], args[1:])
        if command == "query" and args:
            return query(args)
        if command == "listen" and not args:
            return listen()
    except (Missing, GLib.Error) as error:
        print(error, file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
