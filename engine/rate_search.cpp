#include <cmath>

#include "engine/calculator.h"
#include "engine/number_text.h"
#include "engine/text_util.h"

// The rate has no closed form: scan upward in steps of 10 percentage points
// until the present value has dropped to the principal, then halve the bracket
// from 0 to that rate. Every trial rate is written into the rate field, whose
// present value PresentValueOfFields evaluates.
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

    // From here on the rate field holds trial rates, not the rate its text shows.
    valueMatchesText_[FIELD_RATE] = false;
    long double low = 0;
    // The present value falls as the rate rises; the probe at 10 % only leaves
    // the guard's message behind when it trips.
    rate.Value = 10;
    PresentValueOfFields();
    rate.Value = 0.01L;
    long double V = PresentValueOfFields();
    while (V > A && rate.Value < 10000 && !SolveError) {
        rate.Value = rate.Value + 10;
        V = PresentValueOfFields();
    }
    long double high = rate.Value;
    if (high >= 10000 || SolveError) {
        SolveError = true;
        CalcBlocked = true;
        ShowProblem("Renten bliver større end 10000 %");
        return;
    }

    // The stop is relative to the upper end; a bracket that shrinks to almost
    // nothing at 0 means the rate is taken as zero.
    do {
        const long double middle = (low + high) / 2;
        rate.Value = middle;
        V = PresentValueOfFields();
        if (V <= A) {
            high = middle;
        } else {
            low = middle;
        }
        if (low == 0 && high < 1e-10L) rate.Value = 0;
    } while (rate.Value != 0 && !((high - low) / high < 1e-5L));

    rate.Value = (low + high) / 2;
    ShowSolvedField(FIELD_RATE, WithoutLeadingSpaces(RealToText(rate.Value, 10, 3)));

    const std::int32_t n = count.ToTerm;
    ShowSummaries(rate.Value / 100, n * P, fabsl(n * P - A));
}
