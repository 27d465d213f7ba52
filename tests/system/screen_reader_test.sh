#!/usr/bin/env bash
# The real program under Xvfb, listened to as the Orca screen reader listens
# (screen_reader.py): a solve, a row lookup and a failed solve are each heard
# in words, and the keyboard focus stays where the form puts it.
# Usage: screen_reader_test.sh PATH-TO-SOLVIRA
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"

[[ $# -eq 1 ]] || fail "usage: $0 PATH-TO-SOLVIRA"
need_tools Xvfb xdotool
start_xvfb
start_program "$1"
start_screen_reader

# Waits until the screen reader has said `text` and the focus is on `control`.
expect_heard_with_focus() {
    local text=$1 control=$2 what=$3
    poll 50 heard "$text" || fail "after $what the screen reader did not hear '$text'; it heard:
$(heard_lines)"
    is_focused "$control" || fail "after $what the focus moved to $(focused_control), not $control"
    expect_running
}

choose_twelve_payments_a_year
enter_fields 1 12 888.49
expect_heard_with_focus "Afbetalingsbeløb 10000,02, ÅOP, Årlig Omkostning i Procent 12,68 %. Ydelser i alt 10661,88, Rentetillæg i alt 661,86" \
    "text: Ydelsens størrelse" "the third Enter"

tab_to "text: Vis ydelse nr"
enter_fields 3
expect_heard_with_focus "Ydelse nummer 3, Ydelser i alt 2665,47, Rentetillæg i alt 276,27, Saldo 7610,82" \
    "text: Vis ydelse nr" "the row lookup"

# 102 % a term over 10000 payments: the growth factor's guard stops the solve.
choose_twelve_payments_a_year
enter_fields 102 10000 1000
poll 50 find_dialog '^Ups $' || fail "the failed solve showed no problem box"
close_window '^Ups $' Return
expect_heard_with_focus "Beregningen mislykkedes, Fejl i inddata." "text: Ydelsens størrelse" "the failed solve"

echo "PASS: a screen reader hears the solve, the row lookup and the failed solve"
