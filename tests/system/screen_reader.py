#!/usr/bin/env python3
"""Listens to a running program over AT-SPI as the Orca screen reader does,
and writes what Orca would say about it, one line each, until it is ended.

  screen_reader.py PID

Besides the control that gets the keyboard focus (by name and role, for an
edit box not its description), Orca (43, Debian 12) speaks:
  - a change of the description or the name of that focused control, by the
    text the event carries (event.any_data, not the control's own text);
  - a control with the notification role that becomes showing, by its name.
Lines: "ready" once listening, "focus: ROLE: NAME", "heard: TEXT".
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

EVENTS = (
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:property-change:accessible-description",
    "object:property-change:accessible-name",
)


def say(line):
    print(line, flush=True)


class Listener:
    def __init__(self, pid):
        self.pid = pid
        self.focus = None

    def __call__(self, event):
        try:
            source = event.source
            if source is None or source.get_process_id() != self.pid:
                return
            self.handle(event, source)
        except gi.repository.GLib.Error:
            pass  # the control has gone meanwhile

    def handle(self, event, source):
        kind = event.type
        if kind.startswith("object:state-changed:focused"):
            if event.detail1:
                self.focus = source
                say(f"focus: {source.get_role_name()}: {source.get_name()}")
        elif kind.startswith("object:state-changed:showing"):
            if event.detail1 and source.get_role() == Atspi.Role.NOTIFICATION:
                say(f"heard: {source.get_name()}")
        elif source == self.focus and isinstance(event.any_data, str) and event.any_data:
            say(f"heard: {event.any_data}")


def main():
    listener = Listener(int(sys.argv[1]))
    registered = Atspi.EventListener.new(listener)
    for kind in EVENTS:
        registered.register(kind)
    say("ready")
    Atspi.event_main()


if __name__ == "__main__":
    main()
