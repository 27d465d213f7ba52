#!/usr/bin/env bash
# Takes a picture of "Omkostninger og ÅOP" under Xvfb after the loan of its
# example: 10000 kr over 12 monthly payments at 10 % a year (0.8333... % a
# term), the payment computed, with 500 kr of set-up costs.
# Usage: screenshot-costs.sh PATH-TO-SOLVIRA OUTPUT.png
set -uo pipefail
source "$(dirname "$0")/../tests/system/xvfb_session.sh"

[[ $# -eq 2 ]] || fail "usage: $0 PATH-TO-SOLVIRA OUTPUT.png"
need_tools Xvfb xdotool import
start_xvfb
start_program "$1"

choose_twelve_payments_a_year
enter_fields 0.83333333333333 12
# Tab to the checked target button, then Up makes the payment the target and
# puts the focus into the principal's box.
xdotool key --delay 150 Tab Tab Up
enter_fields 10000
xdotool key ctrl+o
poll 50 is_focused "text: Stiftelsesomkostninger" ||
    fail "the window did not open with the focus in its first box (focus: $(focused_control))"
enter_fields 500
poll 50 is_focused "text: Gebyr pr. ydelse" || fail "Enter did not move on to the fee"
window=$(xdotool search --onlyvisible --name "Omkostninger og" | head -n 1)
[[ -n "$window" ]] || fail "no window named Omkostninger og ÅOP"
sleep 0.5
expect_running

mkdir -p "$(dirname "$2")"
import -window "$window" -frame "$2" || fail "could not take the picture"
echo "picture in $2"
