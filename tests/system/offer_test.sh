#!/usr/bin/env bash
# The real program under Xvfb, keys alone: Ctrl+L opens "Lånetilbud" before any
# instalment loan, the first worked example is typed in with Enter and Tab, a
# refused kurs shows its line and keeps the focus, Alt+K copies the offer
# (read back with xclip as text and as HTML), Tab alone goes round every
# control, and Esc closes the window. XVFB_SCREEN sets the screen (1280 x 1024
# unless told).
# Usage: offer_test.sh PATH-TO-SOLVIRA
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"

[[ $# -eq 1 ]] || fail "usage: $0 PATH-TO-SOLVIRA"
need_tools Xvfb xdotool xclip
XVFB_SCREEN=${XVFB_SCREEN:-1280x1024x24}
start_xvfb
start_program "$1"

enter_first_offer_example
# The title "Lånetilbud", matched without its å: xdotool reads the pattern in the C locale.
window=$(xdotool search --onlyvisible --name "netilbud" | head -n 1)
[[ -n "$window" ]] || fail "no window named Lånetilbud"

read_clipboard() {
    clipboard=$(xclip -o -selection clipboard 2>/dev/null) && [[ "$clipboard" == *Lånetilbud* ]]
}
xdotool key alt+k
clipboard=
poll 50 read_clipboard || fail "5 s after Alt+K the clipboard holds no offer:
$clipboard"
expect_running

# Each key figure as the window shows it: label, colon, blanks, value.
status=0
for figure in "Kursværdi:.* 1970000.00 kr\." "Kurtage:.* 2955.00 kr\." \
    "Tinglysning:.* 30825.00 kr\." "Provenu:.* 1931220.00 kr\." "Debitorrente:.* 4.06 %" \
    "ÅOP:.* 5.31 %" "Samlet tilbagebetalingsbeløb:.* 4086581.56 kr\."; do
    grep -qE "^$figure\$" <<<"$clipboard" || { echo "no line '$figure' in the copy" >&2; status=1; }
done
# The first term: rente and bidrag of 2 000 000 kr, no afdrag yet, paid in three months.
grep -qE "^ +1 +01\.01\.2027 +20000\.00 +5000\.00 +0\.00 +25000\.00 +8333\.33 +8333\.34 +2000000\.00\$" \
    <<<"$clipboard" || { echo "no first term line in the copy" >&2; status=1; }
(( status == 0 )) || fail "the copied offer lacks lines; clipboard:
$clipboard"

html=$(xclip -o -selection clipboard -t text/html 2>/dev/null)
# The inputs and the key figures as tables of label, value and unit, then the two tables.
[[ $(grep -o "<table" <<<"$html" | wc -l) -eq 4 ]] || fail "the HTML copy has not four tables:
$html"
grep -qF '<td align="right" sdval="25000.00" sdnum="1033;0;0.00" x:num="25000.00">25000.00</td>' \
    <<<"$html" || fail "the first term's ydelse is no number cell in the HTML copy"

# Tab alone from the key figures: the table shown, the four buttons, round
# through the kind and every box back to the key figures.
walk=()
for step in $(seq 40); do
    xdotool key Tab
    sleep 0.15
    walk+=("$(focused_control)")
    [[ "${walk[-1]}" == *": Nøgletal" ]] && break
done
expected_walk="$(printf '%s\n' "Pr. termin" "Kopi til Klippebordet" "Udskriv" "Graf" "Luk" \
    "Realkreditlån" "Hovedstol" "Kuponrente" "Løbetid" "Terminer pr. år" "Betaling pr. måned" "Kurs" \
    "Kurtage" "Gebyrer" "Tinglysning" "Tinglysning, fast afgift" "Tinglysning, procent" "Bidragssats" \
    "Bidragssats uden afdrag" "År uden afdrag" "Første terminsdato" "Skatteprocent" "Antal låntagere" \
    "Ekstraordinært afdrag, terminsdato" "Ekstraordinært afdrag, beløb" "Ekstraordinært afdrag, kurs" \
    "Kortere løbetid" "Tilføj ekstraordinært afdrag" "Ekstraordinære afdrag" \
    "Nøgletal")"
walked="$(printf '%s\n' "${walk[@]}" | sed 's/^[^:]*: //')"
[[ "$walked" == "$expected_walk" ]] || fail "Tab went another way round the window:
$(diff <(echo "$expected_walk") <(echo "$walked"))"

# A refused kurs: its line stands in the window, the focus stays in the box,
# and the last offer stays shown for the inputs before it.
xdotool key --delay 100 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
    shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
    shift+Tab shift+Tab
poll 50 is_focused "text: Kurs" || fail "Shift+Tab did not reach the kurs (focus: $(focused_control))"
figures_shown() { figures=$(ask_accessible text "Nøgletal") && [[ "$figures" == *Provenu* ]]; }
figures_shown || fail "no key figures before the refusal"
enter_fields 130
refusal_shown() { [[ "$(ask_accessible label "Kursen skal være fra 50 til 120.")" == shown ]]; }
poll 50 refusal_shown || fail "no refusal line after the kurs 130"
figures_shown || fail "the last offer's key figures went with the refused kurs: $figures"
is_focused "text: Kurs" || fail "the refusal took the focus away (focus: $(focused_control))"

xdotool key Escape
gone() { [[ -z "$(xdotool search --onlyvisible --name "netilbud" 2>/dev/null)" ]]; }
poll 50 gone || fail "Esc did not close the offer window"
expect_running
echo "PASS"
