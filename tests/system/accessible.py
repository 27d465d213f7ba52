#!/usr/bin/env python3
"""Reads a running program's accessibility tree over AT-SPI.

  accessible.py PID button NAME WINDOW-WIDTH
      the centre of the button named NAME in a shown window, as "X Y" in X
      pixels. WINDOW-WIDTH is the width X gives that window: Qt may report
      extents in device-independent pixels (under QT_SCALE_FACTOR), so they
      are scaled by the X width over the accessible width of the window.
  accessible.py PID focus
      the role and the name of the control that has the keyboard focus.
  accessible.py PID text NAME
      the text of the shown edit box or text view named NAME.
  accessible.py PID label TEXT
      "shown" when a shown label says TEXT.
  accessible.py PID geometry NAME
      where the shown text view named NAME lies on the screen, as WxH+X+Y.

Exits 1 when the program or what is asked for is not (yet) in the tree.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

BUTTON_ROLES = {Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON}


def shown_windows(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_process_id() != pid:
            continue
        # States are read from the program, not from what an earlier look saw.
        app.clear_cache()
        for k in range(app.get_child_count()):
            window = app.get_child_at_index(k)
            if window is not None and is_showing(window):
                yield window


def is_showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def find(node, wanted):
    node.clear_cache()
    if wanted(node):
        return node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        found = find(child, wanted) if child is not None else None
        if found is not None:
            return found
    return None


def button_centre(pid, name, window_width):
    def wanted(node):
        return node.get_role() in BUTTON_ROLES and node.get_name() == name and is_showing(node)

    for window in shown_windows(pid):
        button = find(window, wanted)
        if button is None:
            continue
        frame = window.get_extents(Atspi.CoordType.SCREEN)
        box = button.get_extents(Atspi.CoordType.SCREEN)
        if box.width <= 0 or box.height <= 0:
            return None
        scale = window_width / frame.width if frame.width > 0 else 1.0
        return f"{round((box.x + box.width / 2) * scale)} {round((box.y + box.height / 2) * scale)}"
    return None


def focused(pid):
    # Qt 6.4 marks the current page tab focused whether it has the keyboard or
    # not: a page tab counts only where nothing else is focused.
    def wanted(node):
        return (node.get_state_set().contains(Atspi.StateType.FOCUSED)
                and node.get_role() != Atspi.Role.PAGE_TAB)

    def tab(node):
        return node.get_state_set().contains(Atspi.StateType.FOCUSED)

    for question in (wanted, tab):
        for window in shown_windows(pid):
            control = find(window, question)
            if control is not None:
                return f"{control.get_role_name()}: {control.get_name()}"
    return None


def text_control(pid, name):
    def wanted(node):
        return (node.get_name() == name and is_showing(node)
                and "Text" in node.get_interfaces()
                and node.get_role() not in BUTTON_ROLES)

    for window in shown_windows(pid):
        control = find(window, wanted)
        if control is not None:
            return control
    return None


def text(pid, name):
    control = text_control(pid, name)
    return None if control is None else Atspi.Text.get_text(control, 0, -1)


def label(pid, text):
    def wanted(node):
        return (node.get_role() == Atspi.Role.LABEL and node.get_name() == text
                and is_showing(node))

    for window in shown_windows(pid):
        if find(window, wanted) is not None:
            return "shown"
    return None


def geometry(pid, name):
    control = text_control(pid, name)
    if control is None:
        return None
    box = control.get_extents(Atspi.CoordType.SCREEN)
    return f"{box.width}x{box.height}+{box.x}+{box.y}"


def main():
    pid, what = int(sys.argv[1]), sys.argv[2]
    if what == "button":
        answer = button_centre(pid, sys.argv[3], int(sys.argv[4]))
    elif what == "focus":
        answer = focused(pid)
    elif what == "text":
        answer = text(pid, sys.argv[3])
    elif what == "label":
        answer = label(pid, sys.argv[3])
    elif what == "geometry":
        answer = geometry(pid, sys.argv[3])
    else:
        sys.exit(f"unknown question {what}")
    if answer is None:
        return 1
    print(answer)
    return 0


if __name__ == "__main__":
    sys.exit(main())
