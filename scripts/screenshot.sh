#!/usr/bin/env bash
# Takes a picture of the instalment form under Xvfb after a computed payment
# with the whole table shown: a look at the form as a user sees it. XVFB_SCREEN
# sets the screen (XVFB_SCREEN=640x480x24 for the smallest one).
# Usage: screenshot.sh PATH-TO-SOLVIRA OUTPUT.png
set -uo pipefail
source "$(dirname "$0")/../tests/system/xvfb_session.sh"

[[ $# -eq 2 ]] || fail "usage: $0 PATH-TO-SOLVIRA OUTPUT.png"
need_tools Xvfb xdotool import
start_xvfb
start_program "$1"

sleep 3.2  # until the splash picture is gone
choose_twelve_payments_a_year
enter_fields 1 12
# Tab to the checked target button, then Up makes the payment the target and
# puts the focus into the principal's box.
xdotool key --delay 150 Tab Tab Up
enter_fields 10000
click_toolbar_button "Tabel over forløbet"
# On a small screen the form is wider than the window: the wheel scrolls it to
# its right end, where the summary lines end.
xdotool mousemove --window "$wid" 300 200 click --repeat 8 --delay 50 7
xdotool mousemove --window "$wid" 600 300
sleep 0.5
expect_running

mkdir -p "$(dirname "$2")"
import -window root "$2" || fail "could not take the picture"
echo "picture in $2"
