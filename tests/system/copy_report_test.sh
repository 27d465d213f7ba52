#!/usr/bin/env bash
# The real program under Xvfb: choose 12 payments a year from the menu, type
# rate, count and payment with Enter after each, let the principal be
# computed, press "Kopi til Klippebordet" and read the clipboard back.
# Usage: copy_report_test.sh PATH-TO-SOLVIRA
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"

[[ $# -eq 1 ]] || fail "usage: $0 PATH-TO-SOLVIRA"
need_tools Xvfb xdotool xclip
start_xvfb
start_program "$1"

# Reads the clipboard as text into `clipboard`; true when it holds text that
# differs from `before`.
read_new_clipboard() {
    clipboard=$(xclip -o -selection clipboard 2>/dev/null) && [[ -n "$clipboard" && "$clipboard" != "$1" ]]
}

choose_twelve_payments_a_year
enter_fields 1 12 888.49
click_toolbar_button "Kopi til Klippebordet"

blanks() { printf '%*s' "$1" ''; }
# The clipboard: a line holding one blank, then the report without a heading
# and without table lines (the table view is empty after a calculation).
expected=(
    " "
    " Afbetaling"
    " "
    "12 ydelser pr. år     12 rentetilskrivninger  pr. år"
    " "
    "Rentefod pr. termin:   1 %   $(blanks 12)ÅOP: Årlig Omkostning i Procent: 12.68 %"
    "Antal ydelser:         12   $(blanks 13)Ydelser i alt:        10661.88"
    "Ydelsens størrelse:    888.49   $(blanks 9)Rentetillæg i alt:    661.86"
    "Afbetalingsbeløb:      10000.02  *   "
    " "
    " "
)

clipboard=
poll 50 read_new_clipboard ""
expect_running
[[ -n "$clipboard" ]] || fail "the clipboard holds no text 5 s after the copy button was pressed"

mapfile -t actual <<<"$clipboard"
grep -qF "Afbetalingsbeløb:      10000.02  *" <<<"$clipboard" ||
    fail "the computed principal 10000.02 is not in the principal's line; clipboard:
$clipboard"

status=0
for i in "${!expected[@]}"; do
    if [[ "${actual[$i]-<missing>}" != "${expected[$i]}" ]]; then
        echo "line $((i + 1)): expected '${expected[$i]}'" >&2
        echo "line $((i + 1)):      got '${actual[$i]-<missing>}'" >&2
        status=1
    fi
done
if (( ${#actual[@]} != ${#expected[@]} )); then
    echo "expected ${#expected[@]} lines, got ${#actual[@]}" >&2
    status=1
fi
(( status == 0 )) || fail "the copied report differs from the expected report"

# With the whole table shown the report carries it too, and the HTML form of
# the clipboard holds it as a table.
first_copy=$clipboard
click_toolbar_button "Tabel over forløbet"
click_toolbar_button "Kopi til Klippebordet"
amount() { printf '%18s' "$1"; }
table_start=(
    "  Ydelse           Ydelser          Rentetillæg          Saldo"
    "    nr.             i alt              i alt"
    "     0$(blanks 39)$(amount 10000.02)"
)
last_row="    12 $(amount 10661.88) $(amount 661.86) $(amount 0.00)"

poll 50 read_new_clipboard "$first_copy" ||
    fail "5 s after the second copy the clipboard still holds the first report (or no text):
$clipboard"
mapfile -t actual <<<"$clipboard"
# 11 lines as before, the two header lines, 1 + 12 + 2 table lines, 2 blank lines.
(( ${#actual[@]} == 30 )) || fail "expected 30 lines with the table, got ${#actual[@]}:
$clipboard"
for i in 0 1 2; do
    [[ "${actual[$((11 + i))]}" == "${table_start[$i]}" ]] ||
        fail "line $((12 + i)): expected '${table_start[$i]}', got '${actual[$((11 + i))]}'"
done
[[ "${actual[27]}" == "$last_row" ]] || fail "the last payment's row: expected '$last_row', got '${actual[27]}'"
[[ "${actual[28]}" == " " && "${actual[29]}" == " " ]] || fail "the report does not end in two blank lines"

html=$(xclip -o -selection clipboard -t text/html 2>/dev/null) || fail "the clipboard offers no HTML"
grep -qi "<table" <<<"$html" || fail "the HTML on the clipboard holds no <table>:
$html"

echo "PASS: the copied report matches, with and without the table"
