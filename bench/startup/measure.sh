#!/usr/bin/env bash
# Start-up of Solvira beside a minimal Qt Widgets program (a menu bar and four
# edit boxes, built with the same flags): the time from launch to the first
# painted frame, the processor time used until then (less sensitive to other
# load on the machine) and the peak resident memory at that frame. The two programs
# are started in turn, `runs` times each after one warm-up start, on a private
# Xvfb display; the script prints the medians and Solvira's ratios to the
# minimal program. first_frame_probe.so, preloaded, reports the frame and ends
# each program there.
#
# Usage: bash bench/startup/measure.sh [build-dir] [runs] [solvira-program]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
solvira=${3:-$build/ui/solvira}
minimal=$build/bench/startup/startup_minimal
probe=$(realpath "$build/bench/startup/first_frame_probe.so")
for file in "$solvira" "$minimal" "$probe"; do
    [[ -e "$file" ]] || { echo "missing $file: build with cmake --build $build first" >&2; exit 1; }
done

source "$(dirname "$0")/../../tests/system/xvfb_session.sh"
start_xvfb  # a display of its own; its folder is removed at the end
work=$session_dir

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One start: appends "milliseconds KiB cpu-milliseconds" to the program's result file.
start_once() {
    local program=$1 results=$2 start report
    start=$EPOCHREALTIME
    report=$(LD_PRELOAD="$probe" timeout 20 "$program" 2>>"$work/programs.log") ||
        { echo "$program did not show a frame" >&2; cat "$work/programs.log" >&2; exit 1; }
    awk -v start="$start" '$1 == "first_frame_ns" {
        split(start, s, "."); printf "%.2f %d %s\n", ($2 - (s[1] * 1e9 + s[2] * 1e3)) / 1e6, $4, $6 }' \
        <<<"$report" >>"$results"
}

median() {  # of column $1 of file $2
    sort -n -k"$1,$1" "$2" | awk -v c="$1" '{ v[NR] = $c } END {
        if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

start_once "$minimal" "$work/warm-up"
start_once "$solvira" "$work/warm-up"
for _ in $(seq "$runs"); do
    start_once "$minimal" "$work/minimal"
    start_once "$solvira" "$work/solvira"
done

minimal_ms=$(median 1 "$work/minimal"); minimal_kib=$(median 2 "$work/minimal"); minimal_cpu=$(median 3 "$work/minimal")
solvira_ms=$(median 1 "$work/solvira"); solvira_kib=$(median 2 "$work/solvira"); solvira_cpu=$(median 3 "$work/solvira")
echo "Start-up on Xvfb, median of $runs starts each"
printf '%-10s %18s %18s %18s\n' "program" "first frame (ms)" "CPU time (ms)" "peak RSS (KiB)"
printf '%-10s %18s %18s %18s\n' "minimal" "$minimal_ms" "$minimal_cpu" "$minimal_kib"
printf '%-10s %18s %18s %18s\n' "solvira" "$solvira_ms" "$solvira_cpu" "$solvira_kib"
awk -v a="$solvira_ms" -v b="$minimal_ms" -v c="$solvira_cpu" -v d="$minimal_cpu" \
    -v e="$solvira_kib" -v f="$minimal_kib" \
    'BEGIN { printf "%-10s %18.2f %18.2f %18.2f\n", "ratio", a / b, c / d, e / f }'
