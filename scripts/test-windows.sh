#!/usr/bin/env bash
# Tests the Windows build of Solvira under Wine, on an Xvfb display of its own
# and in a fresh Wine prefix (scripts/build-windows.sh builds it and runs this):
#   1. the engine tests (C and Danish locale) and the Qt Test executables;
#   2. the same 20 000 pseudo-random loans through the Linux and the Windows
#      engine: every text must be equal;
#   3. the installer, run silently, then the installed program driven with
#      xdotool beside the Linux program: the copied reports must be equal byte
#      for byte; screenshots of the installed program, its chart, its loan
#      offer window and its omlægning window;
#   4. the installer and the uninstaller while the installed program runs:
#      silently they exit non-zero and change nothing, interactively they ask
#      in a box that Solvira be closed;
#   5. the program closed with its own keys, then the uninstaller, run
#      silently: program, Start-menu entry and uninstall key gone.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows/common.sh
source tests/system/xvfb_session.sh

need_tools wine wineboot xdotool xclip import
[[ -f "$solvira_build/solvira.exe" ]] || fail "no Windows build in $solvira_build: run scripts/build-windows.sh"
installer=$(ls "$out"/Solvira-*-setup.exe 2>/dev/null | head -n 1)
[[ -n "$installer" ]] || fail "no installer in $out: run scripts/build-windows.sh"

start_xvfb
export WINEPREFIX="$session_dir/wine" WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installer dialogs in a fresh prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
# One Wine server for the whole run, not one started for each test program;
# it ends with the session.
mkdir -p "$WINEPREFIX"
wineserver -p || fail "the Wine server did not start"
trap '{ wineserver -k 2>/dev/null || true; }; end_session' EXIT
wineboot -i >/dev/null 2>&1 || fail "wineboot could not prepare a Wine prefix"
# A Windows machine has "Courier New"; Wine maps it to the metric twin that
# stands in for it on Linux too.
for font in "Courier New" Courier; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /t REG_SZ /d "Liberation Mono" /f \
        >/dev/null 2>&1 || fail "could not map $font to Liberation Mono"
done
# The test executables find Qt and the MinGW runtime here; Qt's Danish texts
# where the Qt build looks for its translations.
mingw_runtime=$(dirname "$($triplet-gcc-posix -print-libgcc-file-name)")
export WINEPATH="$(winepath -w "$qt_prefix/bin");$(winepath -w "$mingw_runtime");$(winepath -w "/usr/$triplet/lib")"
mkdir -p "$qt_prefix/translations"
cp /usr/share/qt6/translations/qtbase_da.qm "$qt_prefix/translations/"

# The offscreen platform reads fonts from a folder, not from Windows: the
# Linux build's fonts, with Liberation Mono for "Courier New".
fonts="$session_dir/fonts"
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf /usr/share/fonts/truetype/liberation/Liberation{Mono,Sans}-*.ttf "$fonts/"
export WINEQT_QPA_FONTDIR="$(winepath -w "$fonts")"

echo "== Tests of the Windows build under Wine"
# Left out on Windows, for a reason given in README.md: they print through
# Qt's own print dialog, which Windows replaces by its native one, and read the
# PDF with pdftotext. (The spreadsheet test, which starts LibreOffice for
# Linux, is not built for Windows.)
excluded="^(printing_test|report_wiring_test)$"
# Two at a time: most of each Qt Test program's time under Wine is its start.
if ! ctest --test-dir "$solvira_build" --output-on-failure --timeout 600 -j"$jobs" -E "$excluded"; then
    grep -rl --include="*.log" "^FAIL!" "$solvira_build" | xargs -r cat >&2
    fail "tests failed under Wine"
fi

echo "== The same loans on Linux and on Windows"
linux_build="$root/build"
cmake -S "$root" -B "$linux_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$linux_build" -j"$jobs" --target loan_texts solvira
loans=20000
"$linux_build/tests/engine/loan_texts" "$loans" >"$session_dir/loans-linux.txt"
wine "$solvira_build/loan_texts.exe" "$loans" | tr -d '\r' >"$session_dir/loans-windows.txt"
if ! cmp -s "$session_dir/loans-linux.txt" "$session_dir/loans-windows.txt"; then
    diff "$session_dir/loans-linux.txt" "$session_dir/loans-windows.txt" | head -n 20 >&2
    fail "the Windows engine shows other texts than the Linux engine ($(diff "$session_dir/loans-linux.txt" \
        "$session_dir/loans-windows.txt" | grep -c '^<') of $loans loans differ)"
fi
echo "$loans loans: every text equal"

echo "== Installer"
wine "$installer" /S || fail "the installer failed"
profile="$WINEPREFIX/drive_c/users/$(id -un)"
installed="$profile/AppData/Local/Programs/Solvira"
start_menu="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
[[ -f "$installed/solvira.exe" ]] || fail "the installer put no solvira.exe in $installed"
[[ -f "$installed/uninstall.exe" ]] || fail "the installer made no uninstaller"
[[ -f "$start_menu/Solvira.lnk" ]] || fail "the installer made no Start-menu entry"

echo "== The installed program beside the Linux program"
# The same keys to both: 12 payments a year, rate 1, count 12, payment 888.49,
# then "Kopi til Klippebordet" from its menu item.
copy_report_of() {
    local program_window=$1 before
    before=$(xclip -o -selection clipboard 2>/dev/null || true)
    xdotool windowfocus --sync "$program_window"
    xdotool key --delay 150 alt+a Down Down Down Return
    sleep 1
    for text in 1 12 888.49; do
        xdotool type --delay 60 "$text"
        xdotool key Return
        sleep 0.3
    done
    xdotool key ctrl+shift+c
    poll 100 clipboard_differs "$before" || fail "no new report on the clipboard"
}
clipboard_differs() { [[ "$(xclip -o -selection clipboard 2>/dev/null)" != "$1" ]]; }

# The installed program in a Wine desktop of its own; sets program_pid (the
# desktop's process on Linux) and wid (its window).
start_installed_program() {
    wine explorer /desktop=Solvira,1024x768 "$(winepath -w "$installed/solvira.exe")" \
        >"$session_dir/wine-program.log" 2>&1 &
    program_pid=$!
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name "Solvira" | tail -n 1) || true
    [[ -n "$wid" ]] || fail "the installed program's window did not appear"
    poll 300 installed_program_runs || fail "the installed program's window appeared, but no solvira.exe runs"
    sleep 5  # the splash picture
}
# Wine gives each Windows process its command line as its Linux one: the
# program's path comes first, while the desktop's explorer.exe only names it.
installed_program_runs() { pgrep -f '^([^ ]*[\\/])?solvira\.exe( |$)' >/dev/null; }
installed_program_stopped() { ! installed_program_runs; }
desktop_closed() { ! kill -0 "$program_pid" 2>/dev/null; }

# Closes the installed program as a user would, with "Filer" > "Afslut", and
# waits until no solvira.exe runs in the prefix and its desktop has closed.
close_installed_program() {
    xdotool windowfocus --sync "$wid"
    xdotool key --delay 150 alt+f a
    poll 300 installed_program_stopped ||
        fail "solvira.exe still runs 30 s after Filer > Afslut: $(pgrep -af 'solvira\.exe' | tr '\n' ' ')"
    # The desktop closes by itself a few seconds after its last window.
    poll 300 desktop_closed || kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}

start_program "$linux_build/ui/solvira"
sleep 3.5  # the splash picture
copy_report_of "$wid"
xclip -o -selection clipboard >"$session_dir/report-linux.txt"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

start_installed_program
copy_report_of "$wid"
xclip -o -selection clipboard >"$session_dir/report-windows.txt"
import -window root "$out/screenshot-wine.png" || fail "could not take the picture"
if ! cmp "$session_dir/report-linux.txt" "$session_dir/report-windows.txt"; then
    diff "$session_dir/report-linux.txt" "$session_dir/report-windows.txt" >&2 || true
    fail "the report copied under Wine differs from the Linux program's"
fi
echo "the copied reports are equal, $(wc -c <"$session_dir/report-linux.txt") bytes; picture in $out/screenshot-wine.png"

# The chart of that loan, pointing at its last payment, the loan offer and the
# omlægning.
picture_of_window() {
    local keys=$1 title=$2 picture=$3 window
    xdotool windowfocus --sync "$wid"
    xdotool key --delay 150 $keys
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | tail -n 1) || true
    [[ -n "$window" ]] || fail "the window \"$title\" did not open under Wine"
    sleep 2
    xdotool key End
    sleep 1
    import -window root "$out/$picture" || fail "could not take the picture of \"$title\""
    xdotool key Escape
    sleep 1
    echo "\"$title\" opened under Wine; picture in $out/$picture"
}
picture_of_window ctrl+g "Graf over" screenshot-wine-chart.png
picture_of_window ctrl+l "Lånetilbud" screenshot-wine-offer.png
picture_of_window ctrl+m "Oml.*gning" screenshot-wine-refinance.png

echo "== Installer and uninstaller while Solvira runs"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Solvira'
wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the installer registered no uninstaller"
installation_state() {
    (cd "$installed" && find . -type f -exec stat -c '%n %s %Y' {} + | sort)
    ls "$start_menu/Solvira.lnk" 2>&1 || true
    { wine reg query "$uninstall_key" 2>&1 || true; } | tr -d '\r'
}
installation_state >"$session_dir/installed-before.txt"
installation_unchanged() {
    installation_state >"$session_dir/installed-after.txt"
    cmp -s "$session_dir/installed-before.txt" "$session_dir/installed-after.txt" ||
        fail "$1 changed the installation of the running program: $(diff "$session_dir/installed-before.txt" \
            "$session_dir/installed-after.txt" | head -n 5 | tr '\n' ' ')"
}
# NSIS's uninstaller copies itself away and returns at once; "_?=" keeps it in
# place, so that its exit code is its own.
in_place="_?=$(winepath -w "$installed")"
status=0
wine "$installer" /S || status=$?
((status != 0)) || fail "the silent installer succeeded over a running Solvira"
installation_unchanged "the silent installer"
echo "the silent installer refused (exit $status) and changed nothing"
status=0
wine "$installed/uninstall.exe" /S "$in_place" || status=$?
((status != 0)) || fail "the silent uninstaller succeeded while Solvira ran"
installation_unchanged "the silent uninstaller"
echo "the silent uninstaller refused (exit $status) and changed nothing"

# Interactively each asks, in a box of its own, that Solvira be closed; Esc
# (Annuller) gives up.
asks_to_close() {
    local caption=$1 picture=$2 box status=0
    shift 2
    wine "$@" >"$session_dir/asking.log" 2>&1 &
    local asking_pid=$!
    box=$(timeout 60 xdotool search --sync --onlyvisible --name "$caption" | head -n 1) || true
    [[ -n "$box" ]] || fail "no box titled \"$caption\" asked to close Solvira"
    sleep 1
    import -window root "$out/$picture" || fail "could not take the picture of the box"
    xdotool windowfocus --sync "$box"
    xdotool key Escape
    wait "$asking_pid" || status=$?
    ((status != 0)) || fail "\"$caption\" went on after Annuller"
    echo "\"$caption\" asked to close Solvira; Annuller ended it (exit $status); picture in $out/$picture"
}
asks_to_close "Installation" screenshot-wine-installer-running.png "$installer"
installation_unchanged "the installer"
asks_to_close "Afinstallation" screenshot-wine-uninstaller-running.png "$installed/uninstall.exe" "$in_place"
installation_unchanged "the uninstaller"

close_installed_program
echo "the installed program closed with Filer > Afslut"

echo "== Uninstaller"
# NSIS's uninstaller copies itself away and goes on from there.
wine "$installed/uninstall.exe" /S || fail "the uninstaller failed"
installation_gone() { [[ ! -e "$installed" && ! -e "$start_menu/Solvira.lnk" ]]; }
poll 300 installation_gone || fail "the uninstaller left $(ls -A "$installed" "$start_menu/Solvira.lnk" 2>&1 | tr '\n' ' ')"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall key is still in the registry"
echo "the uninstaller removed the program, its Start-menu entry and its key"
echo "PASS: the Windows build under Wine"
