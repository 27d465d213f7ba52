#!/usr/bin/env bash
# Takes a picture of "Lånetilbud" under Xvfb after the first worked example,
# typed in with keys alone: a realkreditlån of 2 000 000 kr at 4 % over 30
# years, 4 terms paid monthly, kurs 98.5, kurtage 0.15 %, 5 000 kr of fees,
# tinglysning 1 825 kr + 1.45 %, bidrag 0.75 % (1.00 % without afdrag), 10
# years without afdrag, the first term on 1 January 2027; then an
# ekstraordinært afdrag of 100 000 kr with term 41 (01.01.2037), kortere løbetid.
# Usage: screenshot-offer.sh PATH-TO-SOLVIRA OUTPUT.png
set -uo pipefail
source "$(dirname "$0")/../tests/system/xvfb_session.sh"

[[ $# -eq 2 ]] || fail "usage: $0 PATH-TO-SOLVIRA OUTPUT.png"
need_tools Xvfb xdotool import
export XVFB_SCREEN=${XVFB_SCREEN:-1280x1024x24}
start_xvfb
start_program "$1"

enter_first_offer_example
# Back from the key figures past the list, Tilføj, the mode, the kurs and the amount.
xdotool key --delay 100 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
poll 30 is_focused "text: Ekstraordinært afdrag, terminsdato" ||
    fail "Shift+Tab did not reach the afdrag's date (focus: $(focused_control))"
xdotool type --delay 50 01.01.2037
xdotool key Tab
xdotool type --delay 50 100000
xdotool key Return
# The title "Lånetilbud", matched without its å: xdotool reads the pattern in the C locale.
window=$(xdotool search --onlyvisible --name "netilbud" | head -n 1)
[[ -n "$window" ]] || fail "no window named Lånetilbud"
sleep 0.5
expect_running

mkdir -p "$(dirname "$2")"
import -window "$window" -frame "$2" || fail "could not take the picture"
echo "picture in $2"
