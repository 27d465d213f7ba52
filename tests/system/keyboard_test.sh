#!/usr/bin/env bash
# The real program under Xvfb, used with the keyboard alone (xdotool keys, no
# mouse): every function of the program, one step each, in the order of the
# steps list. A new window is one more step: a function that opens it with
# its keys through visit_window, and its name in the list.
# Usage: keyboard_test.sh PATH-TO-SOLVIRA
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"

[[ $# -eq 1 ]] || fail "usage: $0 PATH-TO-SOLVIRA"
need_tools Xvfb xdotool xclip import md5sum
start_xvfb
start_program "$1"

readonly heading="Tastaturtest"

# The text of the edit box or text view named `name`.
text_of() {
    ask_accessible text "$1"
}

# True once the box named `name` shows `text`.
shows() {
    [[ "$(text_of "$1")" == "$2" ]]
}

# A checksum of what the table view shows on the screen.
table_picture() {
    import -window root -crop "$(ask_accessible geometry "Tabel over forløbet")" png:- 2>/dev/null | md5sum
}

# Presses `keys`, waits for the window whose title matches `title` and closes
# it again with `close_keys` (see close_window).
visit_window() {
    local keys=$1 title=$2 close_keys=$3
    # shellcheck disable=SC2086
    xdotool key --delay 150 $keys
    poll 50 find_dialog "$title" ||
        fail "'$keys' opened no window titled '$title' (windows: $(shown_window_names))"
    close_window "$title" "$close_keys"
}

# --- The steps -------------------------------------------------------------

step_choose_frequency() {
    choose_twelve_payments_a_year
}

# OK from the keyboard, in a cleared form: Shift+Tab from the rate's box
# reaches it (the toolbar's only tab stop); with one field filled it complains.
step_ok_button() {
    xdotool type --delay 30 1
    tab_to "push button: OK" shift+Tab
    xdotool key space
    poll 50 find_dialog '^Ups $' || fail "OK with one filled field showed no problem box"
    close_window '^Ups $' Return
    is_focused "push button: OK" || fail "after the problem box the focus is on $(focused_control), not OK"
}

step_enter_fields() {
    enter_fields 1 120 1000
    poll 50 shows "Afbetalingsbeløb" "69700,52" ||
        fail "the principal was not computed: its box shows '$(text_of Afbetalingsbeløb)'"
    is_focused "text: Ydelsens størrelse" || fail "after the solve the focus is on $(focused_control)"
}

step_row_lookup() {
    tab_to "text: Vis ydelse nr"
    enter_fields 3
    local row
    # Read through the accessible text, which says the figures with a decimal comma.
    row=$(printf '%6s %18s %18s %18s' 3 3000,00 2081,90 68782,42)
    poll 50 shows "Tabel over forløbet" "$row" ||
        fail "the looked-up row is not in the table view: '$(text_of "Tabel over forløbet")'"
}

step_whole_table() {
    tab_to "text: Rentefod pr. termin"
    xdotool key ctrl+t
    poll 50 table_has_lines 144 || fail "Ctrl+T did not show the whole table (144 lines)"
    is_focused "text: Rentefod pr. termin" || fail "Ctrl+T moved the focus to $(focused_control)"
}

# Each scroll key changes what the view shows; Ctrl+Home brings back its start.
step_scroll_table() {
    local start shown
    start=$(table_picture)
    for key in Next ctrl+End Prior ctrl+Home; do
        shown=$(table_picture)
        xdotool key "$key"
        if [[ "$key" == ctrl+Home ]]; then
            poll 50 table_shows "$start" || fail "Ctrl+Home did not scroll back to the table's start"
        else
            poll 50 table_changed_from "$shown" || fail "$key did not scroll the table"
        fi
    done
    is_focused "text: Rentefod pr. termin" || fail "scrolling moved the focus to $(focused_control)"
    shows "Rentefod pr. termin" 1 || fail "a scroll key changed the rate's box"
}

step_heading_dialog() {
    xdotool key ctrl+n
    poll 50 find_dialog '^   Overskrift$' || fail "Ctrl+N opened no heading dialog"
    poll 50 has_keyboard "$dialog" || fail "the heading dialog did not get the keyboard"
    xdotool type --delay 30 "$heading"
    # Enter moves to OK, the second Enter presses it.
    close_window '^   Overskrift$' "Return Return"
}

step_copy_report() {
    xdotool key ctrl+shift+c
    poll 50 clipboard_line_is 2 "$heading" ||
        fail "Ctrl+Shift+C did not copy the report with its heading; clipboard: $(xclip -o -selection clipboard 2>&1 | head -n 3)"
}

# Titles are matched in the C locale the tests run in: up to their first
# letter beyond ASCII.
step_costs_window() {
    visit_window ctrl+o '^Omkostninger og ' Escape
}

# The arrow keys point at payments; Esc closes.
step_chart_window() {
    visit_window ctrl+g '^Graf over forl' "End Left Escape"
}

step_print_dialog() {
    visit_window ctrl+p '^Udskriv$' Escape
}

step_guide_window() {
    visit_window "alt+h v" '^Vejledning$' Return
}

step_about_box() {
    visit_window "alt+h o" '^Om programmet$' Return
}

step_clear_fields() {
    tab_to "text: Antal ydelser"
    xdotool key ctrl+r
    poll 50 is_focused "text: Rentefod pr. termin" || fail "after Ctrl+R the focus is on $(focused_control)"
    local box
    for box in "Rentefod pr. termin" "Antal ydelser" "Ydelsens størrelse" "Afbetalingsbeløb"; do
        shows "$box" "" || fail "Ctrl+R left '$(text_of "$box")' in $box"
    done
}

step_exit() {
    xdotool key --delay 150 alt+f a
    poll 50 program_ended || fail "Alt+F, A did not end the program"
}

steps=(
    choose_frequency
    enter_fields
    row_lookup
    whole_table
    scroll_table
    heading_dialog
    copy_report
    costs_window
    chart_window
    print_dialog
    guide_window
    about_box
    clear_fields
    ok_button
    exit
)

# --- Checks the steps use ----------------------------------------------------

table_has_lines() {
    local lines
    lines=$(text_of "Tabel over forløbet" | wc -l)
    (( lines == $1 ))
}
table_shows() { [[ "$(table_picture)" == "$1" ]]; }
table_changed_from() { [[ "$(table_picture)" != "$1" ]]; }
clipboard_line_is() {
    [[ "$(xclip -o -selection clipboard 2>/dev/null | sed -n "$1p")" == "$2" ]]
}
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

for step in "${steps[@]}"; do
    echo "step: $step"
    "step_$step"
done
program_pid=
echo "PASS: every function of the program works from the keyboard"
