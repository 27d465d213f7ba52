# Shared steps of the tests that run the real program under Xvfb: a private X
# display, the program on it, and keyboard and mouse through xdotool.
# Sourced by the test scripts; every failure ends the script with a message.

fail() {
    echo "FAIL: $*" >&2
    if [[ -n "${session_dir:-}" && -s "$session_dir/program.log" ]]; then
        echo "--- program output" >&2
        cat "$session_dir/program.log" >&2
    fi
    exit 1
}

end_session() {
    [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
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

# Starts the program and waits for its main window; sets program_pid and wid.
start_program() {
    local program=$1
    [[ -x "$program" ]] || fail "no program at '$program'"
    export XDG_RUNTIME_DIR="$session_dir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    QT_QPA_PLATFORM=xcb "$program" >"$session_dir/program.log" 2>&1 &
    program_pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name Solvira | head -n 1) || true
    [[ -n "$wid" ]] || fail "the program's window did not appear"
    expect_running
    xdotool windowfocus --sync "$wid" || fail "could not give the window the keyboard focus"
}

expect_running() {
    kill -0 "$program_pid" 2>/dev/null || fail "the program has exited"
}

# "Afbetaling" > "12 ydelser pr. år" by keyboard: the fourth item.
choose_twelve_payments_a_year() {
    xdotool key --delay 150 alt+a Down Down Down Return
    sleep 0.5
    expect_running
}

# Types each text into the box that has the focus and presses Enter after it.
enter_fields() {
    local text
    for text in "$@"; do
        xdotool type --delay 30 "$text"
        xdotool key Return
        sleep 0.2
    done
    expect_running
}

# Clicks the toolbar button whose left edge is at `left` in the form. The form
# starts below the menu bar; the buttons are 33 pixels high at top 8, so a click
# 50 pixels below the window's top hits them for any menu bar from 18 to 36
# pixels high. Under QT_SCALE_FACTOR (a whole number) every length is scaled.
click_toolbar_button() {
    local left=$1 scale=${QT_SCALE_FACTOR:-1}
    xdotool mousemove --window "$wid" $(((left + 16) * scale)) $((50 * scale)) click 1
    sleep 0.3
    expect_running
}
