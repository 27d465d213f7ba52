# The real Orca screen reader in a session of its own, for the test scripts:
# Xvfb, a private session bus with its accessibility bus, openbox, Orca in
# Danish writing every utterance into a debug file, and keys at human speed.
# Sourced after xvfb_session.sh. Orca is never started with --replace (that
# ends every Orca of the user); it and the speech-dispatcher it spawns are
# ended by their process ids.

orca_skip_code=77

# Ends Orca with SIGKILL (it ignores SIGTERM), then the speech-dispatcher it
# spawned with its speech modules, then the rest of the session.
end_orca_session() {
    local speech_pid=
    if [[ -n "${orca_pid:-}" ]]; then
        kill -KILL "$orca_pid" 2>/dev/null
        wait "$orca_pid" 2>/dev/null
    fi
    [[ -n "${XDG_RUNTIME_DIR:-}" ]] &&
        speech_pid=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null)
    if [[ -n "$speech_pid" ]]; then
        local module
        for module in $(pgrep -P "$speech_pid"); do kill -KILL "$module" 2>/dev/null; done
        kill -KILL "$speech_pid" 2>/dev/null
    fi
    # ORCA_DEBUG_COPY names a file to keep Orca's debug file in, for a look.
    [[ -n "${ORCA_DEBUG_COPY:-}" && -n "${orca_log:-}" ]] && cp "$orca_log" "$ORCA_DEBUG_COPY"
    local pid
    for pid in ${openbox_pid:-} ${atspi_pid:-} ${pulse_pid:-}; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    end_session
}

# Skips the test (exit code 77) when Orca is not installed; fails when
# another tool the session needs is missing.
need_orca() {
    if ! command -v orca >/dev/null || [[ ! -r /usr/bin/orca ]]; then
        echo "SKIP: the Orca screen reader is not installed"
        exit "$orca_skip_code"
    fi
    need_tools Xvfb xdotool xset openbox dbus-daemon speech-dispatcher espeak-ng pulseaudio
    [[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi-bus-launcher is not installed (at-spi2-core)"
}

# Xvfb, the session bus and its accessibility bus, openbox, no auto-repeat,
# and the environment of a Danish desktop in which Qt talks to screen readers.
start_orca_session() {
    XVFB_SCREEN=1280x1024x24 start_xvfb
    trap end_orca_session EXIT
    export HOME="$session_dir/home" XDG_RUNTIME_DIR="$session_dir/runtime"
    mkdir -p "$HOME/.config/speech-dispatcher" && mkdir -m 700 "$XDG_RUNTIME_DIR"
    export LANG=da_DK.UTF-8 LC_ALL=da_DK.UTF-8 LANGUAGE=da
    export GTK_MODULES=gail:atk-bridge QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
    export NO_AT_BRIDGE=0
    sed -e 's/^LogLevel .*/LogLevel 5/' -e "s|^LogDir .*|LogDir \"$session_dir\"|" \
        -e 's/^#\? *DefaultModule .*/DefaultModule espeak-ng/' \
        -e 's/^#\? *AudioOutputMethod .*/AudioOutputMethod "pulse"/' \
        /etc/speech-dispatcher/speechd.conf >"$HOME/.config/speech-dispatcher/speechd.conf"
    start_session_bus
    start_silent_sound
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$session_dir/atspi.log" 2>&1 &
    atspi_pid=$!
    poll 100 accessibility_bus_up || fail "the accessibility bus did not start"
    openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
    openbox_pid=$!
    xset r off || fail "could not turn off the keyboard's auto-repeat"
}

# Speech is played in real time into a sink that nobody hears: without a sound
# device, speech-dispatcher stops answering once a key interrupts it.
start_silent_sound() {
    pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
        --load="module-native-protocol-unix" \
        --load="module-null-sink sink_name=silent" \
        --load="module-always-sink" >"$session_dir/pulse.log" 2>&1 &
    pulse_pid=$!
    poll 100 pactl set-default-sink silent 2>/dev/null || fail "the sound server did not start"
}

accessibility_bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

# Starts Orca and waits until it has said that it is on.
start_orca() {
    orca_log="$session_dir/orca-debug.log"
    /usr/bin/python3 "$system_dir/orca_launcher.py" "$orca_log" >"$session_dir/orca.log" 2>&1 &
    orca_pid=$!
    poll 300 orca_said "Skærmlæser slået til" || {
        cat "$session_dir/orca.log" >&2
        fail "Orca did not start (it said: $(spoken_lines 1))"
    }
    # The first Orca on a fresh bus misses a window that appears in its first
    # seconds, and the first menu opened then closes at once.
    sleep 6
}

orca_said() {
    grep -qF -- "SPEECH OUTPUT: '$1" "$orca_log" 2>/dev/null
}

# What Orca said from line `from` of its debug file on, one utterance a line.
spoken_lines() {
    tail -n +"$1" "$orca_log" 2>/dev/null | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *\({.*}\)\?\$/\1/p"
}

log_mark() {
    wc -l <"$orca_log"
}

# Presses `keys` (one xdotool key name each, such as ctrl+t) as a person does:
# the modifiers first, the key held for 80 ms and let go before them, then a
# pause before the next key.
press() {
    local key
    for key in "$@"; do
        local modifiers=() part
        IFS=+ read -ra parts <<<"$key"
        for part in "${parts[@]:0:${#parts[@]}-1}"; do modifiers+=("$part"); done
        part=${parts[-1]}
        for m in "${modifiers[@]}"; do xdotool keydown "$m"; done
        ((${#modifiers[@]})) && sleep 0.08
        xdotool keydown "$part" && sleep 0.08 && xdotool keyup "$part" || fail "xdotool could not press $key"
        ((${#modifiers[@]})) && sleep 0.08
        for m in "${modifiers[@]}"; do xdotool keyup "$m"; done
        sleep 0.45
    done
}

# Types `text` key by key at the same speed.
type_slowly() {
    local text=$1 i c
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        case $c in
        .) press period ;;
        ,) press comma ;;
        *) press "$c" ;;
        esac
    done
}
