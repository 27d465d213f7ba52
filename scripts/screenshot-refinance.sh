#!/usr/bin/env bash
# Takes a picture of "Omlægning" under Xvfb after the worked omlægning, typed
# in with keys alone: on 01.01.2027 an old loan of 1 500 000 kr at 5 % with 4
# terms to 01.10.2049, bidrag 0.6 %, tinglyst hovedstol 1 600 000, redeemed at
# kurs 100; a new realkreditlån at 3 % over 30 years, kurs 98.2, kurtage
# 0.15 %, 7 000 kr of fees, tinglysning 1 825 kr + 1.45 %, bidrag 0.6 %, in
# whole 1 000 kr. The focus ends on the key figures. XVFB_SCREEN sets the
# screen (1280 x 1024 unless told).
# Usage: screenshot-refinance.sh PATH-TO-SOLVIRA OUTPUT.png
set -uo pipefail
source "$(dirname "$0")/../tests/system/xvfb_session.sh"

[[ $# -eq 2 ]] || fail "usage: $0 PATH-TO-SOLVIRA OUTPUT.png"
need_tools Xvfb xdotool import
export XVFB_SCREEN=${XVFB_SCREEN:-1280x1024x24}
start_xvfb
start_program "$1"

enter_worked_omlaegning
# The title "Omlægning", matched without its æ: xdotool reads the pattern in the C locale.
window=$(visible_windows "^Oml.*gning$" | head -n 1)
[[ -n "$window" ]] || fail "no window named Omlægning"
sleep 0.5
expect_running

mkdir -p "$(dirname "$2")"
import -window "$window" -frame "$2" || fail "could not take the picture"
echo "picture in $2"
