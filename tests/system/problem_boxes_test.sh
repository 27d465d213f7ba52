#!/usr/bin/env bash
# The real program under Xvfb: several "Ups " boxes that follow each other,
# each closed with Enter, leave the keyboard with the instalment form, so that
# Ctrl+P then opens the print dialog (in Danish, whatever the locale).
# Usage: problem_boxes_test.sh PATH-TO-SOLVIRA
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"

[[ $# -eq 1 ]] || fail "usage: $0 PATH-TO-SOLVIRA"
need_tools Xvfb xdotool
start_xvfb
start_program "$1"

# The visible windows of the program whose title matches `pattern`.
visible_windows() {
    xdotool search --all --onlyvisible --pid "$program_pid" --name "$1" 2>/dev/null
}

# Sets `dialog` to the first visible window whose title matches `pattern`.
find_dialog() {
    dialog=$(visible_windows "$1" | head -n 1)
    [[ -n "$dialog" ]]
}

# The window `id` whose title matched `pattern` is no longer shown.
window_gone() {
    ! visible_windows "$1" | grep -qx "$2"
}

has_keyboard() {
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]
}

# Closes every "Ups " box with Enter as it comes, until none has come for two
# seconds; sets `boxes` to how many were closed.
close_problem_boxes() {
    boxes=0
    local box quiet=0
    while (( quiet < 20 )); do
        box=$(visible_windows '^Ups $' | head -n 1)
        if [[ -z "$box" ]]; then
            (( ++quiet ))
            sleep 0.1
            continue
        fi
        quiet=0
        # The box takes the keyboard itself once it is shown.
        poll 50 has_keyboard "$box" ||
            fail "problem box $((boxes + 1)) did not get the keyboard (focus: $(xdotool getwindowfocus 2>&1))"
        xdotool key Return
        poll 50 window_gone '^Ups $' "$box" || fail "Enter did not close problem box $((boxes + 1))"
        (( ++boxes ))
        (( boxes < 10 )) || fail "more than ten problem boxes in a row"
    done
    expect_running
}

# Ctrl+P must open the print dialog, with Qt's Danish title; it is closed
# again with Esc.
expect_ctrl_p_prints() {
    local what=$1
    xdotool key ctrl+p
    poll 50 find_dialog '^(Udskriv|Print)$' || fail "after $what, Ctrl+P opened no print dialog (window with the keyboard focus: $(xdotool getwindowfocus 2>&1))"
    [[ "$(xdotool getwindowname "$dialog")" == Udskriv ]] ||
        fail "the print dialog is titled '$(xdotool getwindowname "$dialog")', not 'Udskriv': Qt's texts are not Danish"
    # Shown is not yet focused: Esc must wait until the dialog has the keyboard.
    poll 50 has_keyboard "$dialog" ||
        fail "the print dialog did not get the keyboard (focus: $(xdotool getwindowfocus 2>&1))"
    xdotool key Escape
    poll 50 window_gone '^(Udskriv|Print)$' "$dialog" || fail "Esc did not close the print dialog"
    poll 50 has_keyboard "$wid" ||
        fail "the main window did not get the keyboard back after the print dialog (focus: $(xdotool getwindowfocus 2>&1))"
    expect_running
}

# A refused count, two boxes: "Fejl i angivelse af termin", then the limit.
choose_twelve_payments_a_year
enter_fields 1.5 20000,
close_problem_boxes
(( boxes >= 2 )) || fail "expected two problem boxes for the count '20000,', got $boxes"
# The refused count keeps the keyboard in its box.
poll 50 is_focused "text: Antal ydelser" ||
    fail "after the boxes for the count the count's box has no focus (focus: $(focused_control))"
expect_ctrl_p_prints "$boxes problem boxes for a refused count"

# OK with two refused fields: a box for each of them.
choose_twelve_payments_a_year
for text in 20000 12 0.5; do
    xdotool type --delay 30 "$text"
    xdotool key Tab
done
close_problem_boxes
click_toolbar_button OK
close_problem_boxes
(( boxes >= 2 )) || fail "expected a problem box for each of two refused fields after OK, got $boxes"
expect_ctrl_p_prints "$boxes problem boxes after OK"

echo "PASS: the keyboard stays with the program after problem boxes in a row"
