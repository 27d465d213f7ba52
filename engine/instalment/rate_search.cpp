#include <cmath>

#include "engine/instalment/calculator.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"

// The rate has no closed form: scan upward in steps of 10 percentage points
// until the present value has dropped to the principal, then halve the bracket
// from 0 to that rate. The search runs on its own trial rate; the rate field
// gets the rate found, or after a failed scan the last rate tried.
void Calculator::SolveRate() {
    Felter& rate = Fields[FIELD_RATE];
    const Felter& count = Fields[FIELD_COUNT];
    const long double P = Fields[FIELD_PAYMENT].Value;
    const long double A = Fields[FIELD_PRINCIPAL].Value;

    // No rate at or above 0 repays more than the payments add up to.
    const long double most = P * count.FromTerm;
    ErrorText = "Afbetalingsbeløbet må højst være " + WithoutLeadingSpaces(RealToText(most, 15, 2));
    SolveError = most < A;
    if (SolveError) {
        form_->ClearTableView();
        ShowProblem(ErrorText);
        CalcBlocked = true;
        return;
    }

    ClearSummaries();
    // A range whose last term is below 1 passes the check above but describes
    // no loan.
    if (count.ToTerm < 1) {
        FailSolve();
        return;
    }

    // The present value of the payments at a trial rate in percent per term;
    // each evaluation records the guards' flags.
    const std::int32_t n = count.ToTerm;
    const auto presentValueAt = [&](long double trial) { return PresentValue(n, trial / 100, P); };

    long double low = 0;
    // The present value falls as the rate rises; the probe at 10 % only leaves
    // the guard's message behind when it trips.
    presentValueAt(10);
    long double trial = 0.01L;
    long double V = presentValueAt(trial);
    while (V > A && trial < 10000 && !SolveError) {
        trial = trial + 10;
        V = presentValueAt(trial);
    }
    long double high = trial;
    if (high >= 10000 || SolveError) {
        // The field keeps the last rate tried, its text what it showed.
        rate.Value = trial;
        valueMatchesText_[FIELD_RATE] = false;
        SolveError = true;
        CalcBlocked = true;
        ShowProblem("Renten bliver større end 10000 %");
        return;
    }

    // The stop is relative to the upper end; a bracket that shrinks to almost
    // nothing at 0 means the rate is taken as zero.
    do {
        trial = (low + high) / 2;
        V = presentValueAt(trial);
        if (V <= A) {
            high = trial;
        } else {
            low = trial;
        }
        if (low == 0 && high < 1e-10L) trial = 0;
    } while (trial != 0 && !((high - low) / high < 1e-5L));

    rate.Value = (low + high) / 2;
    ShowSolvedField(FIELD_RATE, WithoutLeadingSpaces(RealToText(rate.Value, 10, 3)));
    ShowSummaries(rate.Value / 100, n * P, fabsl(n * P - A));
}
