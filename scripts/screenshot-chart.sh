#!/usr/bin/env bash
# Takes a picture of the window "Graf over forløbet" under Xvfb: twelve
# payments a year at 1 % per term, COUNT payments (12 unless given) of the
# computed payment on PRINCIPAL (10000 unless given), the mouse pointing at a
# payment. CHART_SIZE=WIDTHxHEIGHT resizes the window first (XVFB_SCREEN sets
# the screen's size). CHART_WM=openbox runs the program under openbox, and the
# picture is then of the whole screen, title bars included.
# Usage: screenshot-chart.sh PATH-TO-SOLVIRA OUTPUT.png [RATE COUNT PRINCIPAL]
set -uo pipefail
source "$(dirname "$0")/../tests/system/xvfb_session.sh"

[[ $# -eq 2 || $# -eq 5 ]] || fail "usage: $0 PATH-TO-SOLVIRA OUTPUT.png [RATE COUNT PRINCIPAL]"
rate=${3:-1}
count=${4:-12}
principal=${5:-10000}
need_tools Xvfb xdotool import
start_xvfb
if [[ "${CHART_WM:-}" == openbox ]]; then
    need_tools openbox
    openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
    wm_pid=$!
    trap 'kill "$wm_pid" 2>/dev/null; end_session' EXIT
    sleep 1
fi
start_program "$1"

sleep 3.2  # until the splash picture is gone
choose_twelve_payments_a_year
enter_fields "$rate" "$count"
# Tab to the checked target button, then Up makes the payment the target and
# puts the focus into the principal's box.
xdotool key --delay 150 Tab Tab Up
enter_fields "$principal"
xdotool key ctrl+g
chart=$(timeout 10 xdotool search --sync --onlyvisible --name "Graf over forløbet" | head -n 1) || true
[[ -n "$chart" ]] || fail "the chart window did not appear"
if [[ -n "${CHART_SIZE:-}" ]]; then
    xdotool windowmove --sync "$chart" 0 0 windowsize --sync "$chart" "${CHART_SIZE%x*}" "${CHART_SIZE#*x}"
    sleep 2
fi
# Two thirds along the plot, a third down.
eval "$(xdotool getwindowgeometry --shell "$chart")"
xdotool mousemove --window "$chart" $((WIDTH * 2 / 3)) $((HEIGHT / 3))
sleep 0.5
expect_running

mkdir -p "$(dirname "$2")"
window=$chart
[[ -n "${wm_pid:-}" ]] && window=root
import -window "$window" "$2" || fail "could not take the picture"
echo "picture in $2"
