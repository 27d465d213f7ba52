# Shared steps of the tests that run the real program under Xvfb: a private X
# display and session bus, the program on it, keyboard and mouse through
# xdotool, and the program's accessibility tree (AT-SPI) to find its controls.
# Sourced by the test scripts; every failure ends the script with a message.
# Every wait is a bounded poll of a state, never a fixed sleep.

system_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
    echo "FAIL: $*" >&2
    if [[ -n "${session_dir:-}" && -s "$session_dir/program.log" ]]; then
        echo "--- program output" >&2
        cat "$session_dir/program.log" >&2
    fi
    exit 1
}

end_session() {
    [[ -n "${reader_pid:-}" ]] && kill "$reader_pid" 2>/dev/null && wait "$reader_pid" 2>/dev/null
    [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [[ -n "${bus_pid:-}" ]] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null
    [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    [[ -n "${session_dir:-}" ]] && rm -rf "$session_dir"
    return 0
}

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
}

# Starts Xvfb on a display that Xvfb finds free itself, so that sessions
# started at the same time never share one, and exports DISPLAY. The screen is
# 1024x768 unless XVFB_SCREEN gives another (such as 2560x2048x24).
start_xvfb() {
    session_dir=$(mktemp -d)
    trap end_session EXIT
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp \
        3>"$session_dir/display" >"$session_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local try n
    for try in $(seq 100); do
        n=$(<"$session_dir/display")
        if [[ -n "$n" ]]; then
            export DISPLAY=":$n"
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    cat "$session_dir/xvfb.log" >&2
    fail "Xvfb did not start"
}

# Runs `command...` until it succeeds, at most `tries` times 0.1 s apart;
# false when it never does.
poll() {
    local tries=$1 try
    shift
    for try in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A session bus of our own, on which the program's accessibility bus starts,
# so that the tests can find the controls as a screen reader does.
start_session_bus() {
    need_tools dbus-daemon /usr/bin/python3
    /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
        fail "AT-SPI for Python is not installed (gir1.2-atspi-2.0, python3-gi)"
    dbus-daemon --session --nofork --print-address=3 3>"$session_dir/bus" \
        >"$session_dir/bus.log" 2>&1 &
    bus_pid=$!
    poll 100 test -s "$session_dir/bus" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$session_dir/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# Starts the program and waits for its main window; sets program_pid and wid.
start_program() {
    local program=$1
    [[ -x "$program" ]] || fail "no program at '$program'"
    # A session that has its bus already (a screen reader's) keeps it.
    if [[ -z "${bus_pid:-}" ]]; then
        export XDG_RUNTIME_DIR="$session_dir/runtime"
        mkdir -m 700 "$XDG_RUNTIME_DIR"
        start_session_bus
    fi
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$session_dir/program.log" 2>&1 &
    program_pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name Solvira | head -n 1) || true
    [[ -n "$wid" ]] || fail "the program's window did not appear"
    expect_running
    xdotool windowfocus --sync "$wid" || fail "could not give the window the keyboard focus"
}

expect_running() {
    kill -0 "$program_pid" 2>/dev/null || fail "the program has exited"
}

# What the program's accessibility tree answers (see accessible.py).
ask_accessible() {
    /usr/bin/python3 "$system_dir/accessible.py" "$program_pid" "$@" 2>/dev/null
}

# The role and name of the control with the keyboard focus, such as
# "text: Rentefod pr. termin".
focused_control() {
    ask_accessible focus
}

is_focused() {
    [[ "$(focused_control)" == "$1" ]]
}

# "Afbetaling" > "12 ydelser pr. år" by keyboard: the fourth item. The choice
# puts the keyboard into the rate's box.
choose_twelve_payments_a_year() {
    xdotool key --delay 150 alt+a Down Down Down Return
    poll 50 is_focused "text: Rentefod pr. termin" ||
        fail "after the frequency was chosen the rate's box has no focus (focus: $(focused_control))"
    expect_running
}

# Types each text into the box that has the focus and presses Enter after it.
# The keys reach the program in the order they are sent, so nothing is waited for.
enter_fields() {
    local text
    for text in "$@"; do
        xdotool type --delay 30 "$text"
        xdotool key Return
    done
    expect_running
}

# Sets `position` to the screen centre of the shown button named `name`.
find_button() {
    position=$(ask_accessible button "$1" "$2")
}

# Clicks the centre of the shown button whose accessible name is `name` (its
# tooltip), where the accessibility tree places it on the screen.
click_toolbar_button() {
    local name=$1 width
    width=$(xdotool getwindowgeometry --shell "$wid" | sed -n 's/^WIDTH=//p')
    poll 50 find_button "$name" "$width" ||
        fail "no shown button named '$name' in the program's accessibility tree"
    xdotool mousemove $position click 1
    expect_running
}

# The visible windows of the program whose title matches `pattern`.
visible_windows() {
    xdotool search --all --onlyvisible --pid "$program_pid" --name "$1" 2>/dev/null
}

# Sets `dialog` to the first visible window whose title matches `pattern`.
find_dialog() {
    dialog=$(visible_windows "$1" | head -n 1)
    [[ -n "$dialog" ]]
}

# The titles of the program's visible windows, for messages.
shown_window_names() {
    local id
    for id in $(visible_windows .); do printf "'%s' " "$(xdotool getwindowname "$id")"; done
}

# The window `id` whose title matched `pattern` is no longer shown.
window_gone() {
    ! visible_windows "$1" | grep -qx "$2"
}

has_keyboard() {
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]
}

# Closes the open window whose title matches `title` with `keys` and waits
# until the main window has the keyboard again.
close_window() {
    local title=$1 keys=$2 window
    find_dialog "$title" || fail "no window titled '$title' is open (windows: $(shown_window_names))"
    window=$dialog
    poll 50 has_keyboard "$window" || fail "the window '$title' did not get the keyboard"
    # shellcheck disable=SC2086
    xdotool key --delay 150 $keys
    poll 50 window_gone "$title" "$window" || fail "'$keys' did not close the window '$title'"
    poll 50 has_keyboard "$wid" || fail "the main window did not get the keyboard back after '$title'"
    expect_running
}

# Presses `keys` (Tab unless given) until the control `control` (as
# focused_control names it) has the focus; at most 12 times.
tab_to() {
    local control=$1 key=${2:-Tab} try
    for try in $(seq 12); do
        is_focused "$control" && return 0
        xdotool key "$key"
        poll 10 is_focused "$control" && return 0
    done
    fail "$key did not bring the focus to $control (focus: $(focused_control))"
}

# Listens to the program as a screen reader does (screen_reader.py), into
# $session_dir/heard.log.
start_screen_reader() {
    /usr/bin/python3 "$system_dir/screen_reader.py" "$program_pid" >"$session_dir/heard.log" 2>&1 &
    reader_pid=$!
    poll 100 grep -qx ready "$session_dir/heard.log" || fail "the screen reader did not start listening"
}

# The screen reader has said `text`.
heard() {
    grep -qxF -- "heard: $1" "$session_dir/heard.log"
}

heard_lines() {
    grep '^heard: ' "$session_dir/heard.log"
}

# "Afbetaling" > "Lånetilbud…" by its shortcut, then the first worked example
# of the loan offer typed into its boxes in turn, each value followed by Enter
# and Tab (which selects the next box's text for typing over); "-" is a check
# box left checked. Ends with the focus on the key figures.
enter_first_offer_example() {
    xdotool key ctrl+l
    poll 50 is_focused "text: Hovedstol" ||
        fail "the offer window did not open with the focus in its first box (focus: $(focused_control))"
    local value
    for value in "2 000 000" 4 30 4 - "98,5" "0,15" "5 000" - "1 825" "1,45" "0,75" "1,00" 10 \
        01.01.2027 "25,69" 1; do
        [[ "$value" == - ]] || enter_fields "$value"
        xdotool key Tab
    done
    # On past the ekstraordinære afdrag: date, amount, kurs, mode, Tilføj and the list.
    xdotool key --delay 100 Tab Tab Tab Tab Tab Tab
    on_key_figures() { [[ "$(focused_control)" == *": Nøgletal" ]]; }
    poll 50 on_key_figures ||
        fail "Tab did not reach the key figures after the last box (focus: $(focused_control))"
}

# "Afbetaling" > "Omlægning…" by its shortcut, then the worked omlægning typed
# into a window that shows its defaults, each value followed by Enter and Tab:
# "-" passes a check box or radio button as it stands, "+" toggles the check
# box with Space. Ends with the focus on the key figures.
enter_worked_omlaegning() {
    xdotool key ctrl+m
    poll 50 is_focused "text: Omlægningsdato" ||
        fail "the omlægning window did not open with the focus in its first box (focus: $(focused_control))"
    local value
    # The old loan, not paid monthly; redeemed at kurs 100 (the buy-back kurs is
    # off and skipped) without gebyr; the new loan, a realkreditlån, its monthly
    # payment cleared and its tinglysning left ticked.
    for value in 01.01.2027 "1 500 000" 5 4 - 01.10.2049 "0,6" 0 "0,6" "1 600 000" \
        - 0 \
        - 1000 3 30 4 + "98,2" "0,15" "7 000" - "1 825" "1,45" "0,6" "0,6" 0; do
        case $value in
        -) ;;
        +) xdotool key space ;;
        *) enter_fields "$value" ;;
        esac
        xdotool key Tab
    done
    # Past the ekstraordinære afdrag (date, amount, kurs, mode, Tilføj, list) to the tax.
    xdotool key --delay 100 Tab Tab Tab Tab Tab Tab
    poll 50 is_focused "text: Skatteprocent" ||
        fail "Tab did not reach the skatteprocent after the new loan (focus: $(focused_control))"
    for value in "25,69" 1; do
        enter_fields "$value"
        xdotool key Tab
    done
    on_key_figures() { [[ "$(focused_control)" == *": Nøgletal" ]]; }
    poll 50 on_key_figures ||
        fail "Tab did not reach the key figures after the last box (focus: $(focused_control))"
}
