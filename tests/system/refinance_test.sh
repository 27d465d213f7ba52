#!/usr/bin/env bash
# The real program under Xvfb, keys alone: Ctrl+M opens "Omlægning" before any
# instalment loan, the worked omlægning is typed in with Enter and Tab, Alt+K
# copies it (read back with xclip as text and as HTML), Tab alone goes round
# every control, a refused kurs shows its line and keeps the focus and the
# last omlægning, and Esc closes the window. XVFB_SCREEN sets the screen
# (1280 x 1024 unless told).
# Usage: refinance_test.sh PATH-TO-SOLVIRA
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"

[[ $# -eq 1 ]] || fail "usage: $0 PATH-TO-SOLVIRA"
need_tools Xvfb xdotool xclip
XVFB_SCREEN=${XVFB_SCREEN:-1280x1024x24}
start_xvfb
start_program "$1"

enter_worked_omlaegning
# The title "Omlægning", matched without its æ: xdotool reads the pattern in the C locale.
window_title="^Oml.*gning$"
[[ -n "$(visible_windows "$window_title")" ]] || fail "no window named Omlægning (windows: $(shown_window_names))"

# Copies with Alt+K and waits until the clipboard holds an omlægning that
# `check` accepts; sets `clipboard`.
copy_omlaegning() {
    local check=$1
    xdotool key alt+k
    clipboard=
    copied() { clipboard=$(xclip -o -selection clipboard 2>/dev/null) && "$check"; }
    poll 50 copied
}
an_omlaegning() { [[ "$clipboard" == *" Det gamle lån pr. år"* && "$clipboard" == *" Det nye lån pr. år"* ]]; }
copy_omlaegning an_omlaegning || fail "5 s after Alt+K the clipboard holds no omlægning:
$clipboard"
expect_running

# The key figures as the window shows them (label, colon, blanks, value), the
# line of the year the loan is paid back, and the first year of each loan:
# ydelse før skat, rente + bidrag, skatteværdi, efter skat, afdrag and
# restgæld, and beside the new loan's the gain.
status=0
for line in "Ny hovedstol: +1539000\.00 kr\." "Provenu: +1500206\.00 kr\." \
    "Til udbetaling: +206\.00 kr\." "Gevinst efter 1 år \(2027\): +-23669\.97 kr\." \
    "Omlægningen er tjent hjem i 2029\." \
    "  2027      89783\.02      62622\.91      20087\.83      69695\.19      27160\.11    1472839\.89" \
    "  2027      65375\.82      41337\.73      13926\.68      51449\.14      24038\.09    1514961\.91     -23669\.97"; do
    grep -qE "^$line\$" <<<"$clipboard" || { echo "no line '$line' in the copy" >&2; status=1; }
done
(( status == 0 )) || fail "the copied omlægning lacks lines; clipboard:
$clipboard"

html=$(xclip -o -selection clipboard -t text/html 2>/dev/null)
# The inputs and the key figures as tables of label, value and unit, then each loan's years.
[[ $(grep -o "<table" <<<"$html" | wc -l) -eq 4 ]] || fail "the HTML copy has not four tables:
$html"
grep -qF '<td align="right" sdval="89783.02" sdnum="1033;0;0.00" x:num="89783.02">89783.02</td>' \
    <<<"$html" || fail "the old loan's ydelse in 2027 is no number cell in the HTML copy"

# Tab alone from the key figures: the table, the four buttons, round through
# the old loan, its redemption (the kurs of the bonds is off while they are
# redeemed at kurs 100), the new loan's kind, boxes and ekstraordinære afdrag
# ("Fjern" is off while the list is empty) and the tax, back to the key figures.
walk=()
for step in $(seq 50); do
    xdotool key Tab
    sleep 0.15
    walk+=("$(focused_control)")
    [[ "${walk[-1]}" == *": Nøgletal" ]] && break
done
expected_walk="$(printf '%s\n' "Pr. år" "Kopi til Klippebordet" "Udskriv" "Graf" "Luk" \
    "Omlægningsdato" "Restgæld" "Det gamle låns kuponrente" "Det gamle låns terminer pr. år" \
    "Det gamle lån betales pr. måned" "Sidste terminsdato" "Det gamle låns bidragssats" \
    "Det gamle låns år uden afdrag" "Det gamle låns bidragssats uden afdrag" "Tinglyst hovedstol" \
    "Indfri til kurs 100" "Indfrielsesgebyr" "Realkreditlån" "Afrunding af hovedstol" \
    "Kuponrente" "Løbetid" "Terminer pr. år" "Betaling pr. måned" "Kurs" "Kurtage" "Gebyrer" \
    "Tinglysning" "Tinglysning, fast afgift" "Tinglysning, procent" "Bidragssats" \
    "Bidragssats uden afdrag" "År uden afdrag" "Ekstraordinært afdrag, terminsdato" \
    "Ekstraordinært afdrag, beløb" "Ekstraordinært afdrag, kurs" "Kortere løbetid" \
    "Tilføj ekstraordinært afdrag" "Ekstraordinære afdrag" "Skatteprocent" "Antal låntagere" \
    "Nøgletal")"
walked="$(printf '%s\n' "${walk[@]}" | sed 's/^[^:]*: //')"
[[ "$walked" == "$expected_walk" ]] || fail "Tab went another way round the window:
$(diff <(echo "$expected_walk") <(echo "$walked"))"

# A refused kurs of the new loan: its line stands in the window, the focus
# stays in the box, and the last omlægning stays shown and is what Alt+K
# copies.
for step in $(seq 20); do
    is_focused "text: Kurs" && break
    xdotool key shift+Tab
    sleep 0.1
done
is_focused "text: Kurs" || fail "Shift+Tab did not reach the new loan's kurs (focus: $(focused_control))"
figures_before=$(ask_accessible text "Nøgletal")
[[ "$figures_before" == *Provenu*1500206* ]] || fail "no key figures before the refusal: $figures_before"
enter_fields 130
refusal_shown() { [[ "$(ask_accessible label "Kursen skal være fra 50 til 120.")" == shown ]]; }
poll 50 refusal_shown || fail "no refusal line after the kurs 130"
figures_after=$(ask_accessible text "Nøgletal")
[[ "$figures_after" == "$figures_before" ]] || fail "the key figures changed with the refused kurs:
$(diff <(echo "$figures_before") <(echo "$figures_after"))"
is_focused "text: Kurs" || fail "the refusal took the focus away (focus: $(focused_control))"
[[ "$(ask_accessible text "Kurs")" == 130 ]] || fail "the refused kurs did not stay in its box"
# Something else on the clipboard first, so that a copy is seen to arrive.
echo -n "nothing copied" | xclip -selection clipboard
the_last_omlaegning() { an_omlaegning && grep -qE "^Nyt lån, kurs: +98\.2$" <<<"$clipboard"; }
copy_omlaegning the_last_omlaegning || fail "Alt+K during the refusal did not copy the last omlægning:
$clipboard"
is_focused "text: Kurs" || fail "Alt+K took the focus from the refused kurs (focus: $(focused_control))"

xdotool key Escape
gone() { [[ -z "$(visible_windows "$window_title")" ]]; }
poll 50 gone || fail "Esc did not close the omlægning window"
poll 50 has_keyboard "$wid" || fail "the main window did not get the keyboard back after Esc"
expect_running
echo "PASS"
