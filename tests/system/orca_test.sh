#!/usr/bin/env bash
# The real program with the real Orca screen reader (Danish, espeak-ng) in a
# session of its own, driven by keys at human speed. Each step presses its
# keys and then waits until Orca has said what a Danish listener must hear;
# every step's utterances are printed, and the test fails at the end when a
# step was not heard. Skips (77) when Orca is not installed.
# Usage: orca_test.sh PATH-TO-SOLVIRA
set -uo pipefail
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/orca_session.sh"

[[ $# -eq 1 ]] || fail "usage: $0 PATH-TO-SOLVIRA"
need_orca
start_orca_session
start_orca
start_program "$1"

failed=()

# step NAME EXPECTED ACTION...: runs ACTION and waits (at most 10 s) until
# Orca has said, for each part of EXPECTED between "|", an utterance that
# contains it ("=TEXT": that is the whole utterance, "~REGEX": one that
# matches the extended regular expression).
step() {
    local name=$1 expected=$2 mark
    shift 2
    mark=$(($(log_mark) + 1))
    "$@"
    if poll 100 said_all_since "$mark" "$expected"; then
        echo "ok    $name"
    else
        echo "FAIL  $name: Orca did not say '$expected'"
        failed+=("$name")
    fi
    spoken_lines "$mark" | sed 's/^/        heard: /'
    expect_running
}

said_all_since() {
    local part heard
    heard=$(spoken_lines "$1")
    IFS='|' read -ra parts <<<"$2"
    for part in "${parts[@]}"; do
        if [[ $part == =* ]]; then
            grep -qxF -- "${part#=}" <<<"$heard" || return 1
        elif [[ $part == ~* ]]; then
            grep -qE -- "${part:1}" <<<"$heard" || return 1
        else
            grep -qF -- "$part" <<<"$heard" || return 1
        fi
    done
}

# "Afbetaling" > "12 ydelser pr. år"; the choice puts the keyboard into the
# rate's box. A menu that closes at once on a loaded machine is opened again.
choose_twelve_payments() {
    local try
    for try in 1 2 3; do
        press alt+a Down Down Down Return
        poll 30 is_focused "text: Rentefod pr. termin" && return 0
        press Escape
    done
    fail "the menu did not choose 12 payments a year (focus: $(focused_control))"
}

# Types each text followed by Enter.
enter_each() {
    local text
    for text in "$@"; do
        type_slowly "$text"
        press Return
    done
}

start_with() {
    choose_twelve_payments
    enter_each "$@"
}

close_problem_box() {
    poll 100 find_dialog '^Ups $' || fail "the failed solve showed no problem box"
    press Return
}

fail_a_solve() {
    start_with 102 10000 1000
    close_problem_box
}

step "the solve" "Afbetalingsbeløb 10000,02, ÅOP" start_with 1 12 888.49
# The exit from the payment's box computes the principal again, just before
# the principal's box takes the focus: Orca reads its value but not its name.
step "a box's value in full" "=10000,02" press Tab
step "the lookup box's name" "Vis ydelse nr tekst" press Tab Tab
step "a row lookup" "Ydelse nummer 3, Ydelser i alt 2665,47" enter_each 3
step "a change of target" "påmindelse Beregner nu Rentefod per termin" press shift+Tab Down
step "the table shown" "påmindelse Tabellen over forløbet vises, 15 linjer. F6 går til tabellen" press ctrl+t
step "into the table" "Tabel over forløbet skrivebeskyttet tekst" press F6
step "a line of the table" "2665,47" press Down Down Down
# The change of target put the keyboard into the count's box.
step "back from the table" "Antal ydelser tekst" press F6
step "a failed solve" "påmindelse Beregningen mislykkedes, Fejl i inddata" fail_a_solve
# A loan again, its chart pointing at the last payment, then the costs window
# with set-up costs of 500.
chart_of_a_loan() {
    start_with 1 12 888.49
    press ctrl+g
    poll 100 find_dialog '^Graf over forløbet$' || fail "Ctrl+G opened no chart"
    press End
}
step "the chart's pointed payment" "påmindelse Ydelse nummer 12" chart_of_a_loan
step "the costs window's result" "påmindelse Samlet kreditbeløb 9500,02" press Escape ctrl+o 5 0 0 Return

# The loan offer: its date box whole, a refused date, the key figures and a
# table line with the decimal comma, the line with its columns' headings.
date_of_the_offer() {
    press Escape ctrl+l
    poll 50 is_focused "text: Hovedstol" || fail "Ctrl+L opened no loan offer (focus: $(focused_control))"
    press Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
    poll 30 is_focused "text: Første terminsdato" || fail "14 Tabs did not reach the date (focus: $(focused_control))"
    enter_each 01.01.2027
    press shift+Tab Tab
}
step "the offer's date whole" "Første terminsdato|01.01.2027" date_of_the_offer
step "a refused date" "påmindelse Første terminsdato 31. februar 2027 findes ikke" enter_each 31.02.2027
step "the offer computed" "~påmindelse Kursværdi [0-9]+,00 kr" enter_each 01.01.2027
# Past the ekstraordinære afdrag's six controls to the key figures.
step "a key figure" "Nøgletal|~Kursværdi: +[0-9]+,00 kr" press Tab Tab Tab Tab Tab Tab Tab Tab Tab
step "the monthly payment" "~Første ydelse, 1\. og 2\. måned: +[0-9]+,[0-9]{2} kr" \
    press Down Down Down Down Down Down
step "a line of the term table" "~Nummer 1, Dato 1\. januar 2027, Rente [0-9]+,[0-9]{2}, Bidrag" press Tab Down Down
# Back to the ekstraordinære afdrag: a date and an amount, the mode by its
# label, and the afdrag added and heard in the list.
mode_of_an_extra_payment() {
    press shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
    poll 30 is_focused "text: Ekstraordinært afdrag, terminsdato" ||
        fail "7 Shift+Tabs did not reach the afdrag's date (focus: $(focused_control))"
    type_slowly 01.01.2037
    press Tab
    type_slowly 100000
    press Tab Tab
}
step "the mode of an ekstraordinært afdrag" "Kortere løbetid|valgt radioknap" mode_of_an_extra_payment
step "an ekstraordinært afdrag added" "~påmindelse .*Sparet rente og bidrag [0-9]+,[0-9]{2} kr" \
    press Return
step "an ekstraordinært afdrag in the list" \
    "~1\. januar 2037, 100000,00 kr\. til kurs 100, kortere løbetid" press Tab Tab Tab Tab Tab


# The omlægning: its first box, the worked omlægning typed where it differs
# from the window's defaults (the dates, which follow today, among them), its
# result as one utterance of figures, each named before its value with a
# decimal comma, and a line of the year table with its columns' headings.
open_omlaegning() {
    press Escape ctrl+m
    poll 50 is_focused "text: Omlægningsdato" ||
        fail "Ctrl+M opened no omlægning (focus: $(focused_control))"
}
# Tab N times, then the focus is on `control` (as focused_control names it).
tab_on() {
    local times=$1 control=$2 keys=()
    while ((times-- > 0)); do keys+=(Tab); done
    press "${keys[@]}"
    poll 30 is_focused "$control" || fail "Tab did not reach $control (focus: $(focused_control))"
}
worked_omlaegning() {
    enter_each 01.01.2027
    tab_on 5 "text: Sidste terminsdato"
    enter_each 01.10.2049
    tab_on 1 "text: Det gamle låns bidragssats"
    enter_each 0,6
    # Past the old loan's years and bidrag without afdrag, its tinglyst
    # hovedstol, the redemption at kurs 100, its gebyr, the kind and the
    # rounding step.
    tab_on 8 "text: Kuponrente"
    enter_each 3
    tab_on 3 "check box: Betaling pr. måned"
    press space
    tab_on 1 "text: Kurs"
    enter_each 98,2
    tab_on 6 "text: Bidragssats"
    enter_each 0,6
}
step "the omlægning's first box" "Omlægningsdato" open_omlaegning
step "the omlægning computed" \
    "~påmindelse .*Ny hovedstol 1539000,00 kr\..*Til udbetaling 206,00 kr\..*Gevinst efter 1 år \(2027\) (minus )?-?23669,97 kr\..*Omlægningen er tjent hjem i 2029[^.0-9]" \
    worked_omlaegning
step "a line of the year table" \
    "Pr. år|~År 2027, Gl\. ydelse før skat 89783,02, Gl\. rente \+ bidrag 62622,91, Gl\. skatteværdi 20087,83, Gl\. ydelse efter skat 69695,19, .*, Gevinst 31\. december (minus )?-?23669,97$" \
    press F6 Down Down
step "back from the year table" "Bidragssats" press F6
# The title "Omlægning", matched without its æ: xdotool reads the pattern in the C locale.
omlaegning_gone() { [[ -z "$(visible_windows "^Oml.*gning$")" ]]; }
press Escape
poll 50 omlaegning_gone || fail "Esc did not close the omlægning"

echo "--- pronunciation of the solve (espeak-ng)"
solve_text=$(spoken_lines 1 | grep -m1 -F 'Afbetalingsbeløb 10000') || true
phonemes=$(espeak-ng -v da -q -x "$solve_text" 2>/dev/null | tr '\n' ' ')
echo "$phonemes"
[[ $phonemes == *k,Vm\&:* ]] || failed+=("the decimal comma is not said as 'komma'")

# A loss is a figure below 0: espeak-ng's Danish voice drops a "-" before a
# figure, so only "minus" tells the listener that the gain is a loss.
echo "--- pronunciation of the omlægning's gain after 1 year (espeak-ng)"
loss_text=$(spoken_lines 1 | grep -oE 'Gevinst efter 1 år \(2027\) (-|minus )23669,97 kr\.' | tail -n 1) || true
phonemes=$(espeak-ng -v da -q -x "$loss_text" 2>/dev/null | tr '\n' ' ')
echo "$loss_text: $phonemes"
[[ -n $loss_text && $phonemes == *"m'?in?us"* ]] || failed+=("the loss after 1 year is not said with 'minus'")

((${#failed[@]} == 0)) || fail "not heard: $(printf "'%s' " "${failed[@]}")"
echo "PASS: Orca says the solve, the failed solve, the row lookup, a box's value, the target, the table, the chart's payment, the costs and the loan offer's date, refusal, key figures, monthly payment, table line and an ekstraordinært afdrag, and the omlægning's first box, result and year table line"
