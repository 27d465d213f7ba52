#!/usr/bin/env python3
"""Starts the Orca screen reader (/usr/bin/orca) with a debug file that is
written line by line, so that what Orca says can be read while it runs.

  orca_launcher.py DEBUG-FILE

Orca writes "SPEECH OUTPUT: '...'" into that file for every utterance. It
refuses to start while another Orca of the same user runs, wherever; this one
has a session bus of its own, so Orcas of other sessions are no concern.
"""
import builtins
import importlib.machinery
import importlib.util
import sys

ORCA = "/usr/bin/orca"


def line_buffered_open(file, mode="r", *args, **kwargs):
    if "w" in mode and "b" not in mode:
        kwargs["buffering"] = 1
    return builtins.open(file, mode, *args, **kwargs)


def main():
    debug_file = sys.argv[1]
    sys.argv = [ORCA, "--debug-file=" + debug_file]
    loader = importlib.machinery.SourceFileLoader("orca_program", ORCA)
    module_spec = importlib.util.spec_from_loader("orca_program", loader)
    program = importlib.util.module_from_spec(module_spec)
    loader.exec_module(program)
    program.open = line_buffered_open
    program.otherOrcas = lambda: []
    sys.exit(program.main())


if __name__ == "__main__":
    main()
