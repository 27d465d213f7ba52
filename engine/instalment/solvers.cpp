#include <cmath>

#include "engine/instalment/announcements.h"
#include "engine/instalment/calculator.h"
#include "engine/instalment/count_search.h"
#include "engine/instalment/summary_lines.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"

void Calculator::Solve() {
    std::int32_t field = 0;
    for (std::int32_t k = FIELD_RATE; k <= FIELD_PRINCIPAL && field == 0; ++k) {
        if (!Fields[k].Known) field = k;
    }
    if (field == 0) {
        // Every field is known: there is nothing to compute.
        ReadyToSolve = false;
        SolveError = false;
        return;
    }

    lastProblem_.clear();
    if (!InputsWithinLimits(field)) {
        ClearSummaries();
        FailSolve("Tallene blev for store");
    } else if (field == FIELD_RATE) {
        SolveRate();
    } else if (field == FIELD_COUNT) {
        SolveCount();
    } else if (field == FIELD_PAYMENT) {
        SolvePayment();
    } else {
        SolvePrincipal();
    }

    if (SolveError) {
        LastLoan.reset();
        LoanProblem.clear();
        ClearTable();
        CalcBlocked = true;
        form_->SetLookupEnabled(false);
        form_->Announce(FailedAnnouncement(lastProblem_));
    } else {
        BuildScheduleTable();
        RecordComputedLoan();
        form_->SetSummary(Summary::Total, TotalSummary);
        form_->SetSummary(Summary::Interest, InterestSummary);
        form_->SetSummary(Summary::LastPayment, LastPaymentSummary);
        form_->ClearTableView();
        form_->SetLookupVisible(true);
        form_->SetLookupEnabled(true);
        form_->Announce(
            SolvedAnnouncement(field, Fields[field].ValueText,
                               {RateSummary, TotalSummary, InterestSummary, LastPaymentSummary}));
    }
    ReadyToSolve = false;
    SolveError = false;
}

void Calculator::ClearSummaries() {
    RateSummary.clear();
    TotalSummary.clear();
    InterestSummary.clear();
    LastPaymentSummary.clear();
}

void Calculator::FailSolve(const char* message) {
    SolveError = true;
    CalcBlocked = true;
    ShowProblem(message);
}

// Typed input always lies within the field's limits; a result carried over as
// input (RememberTargetValue) need not. Within the limits every intermediate
// stays finite and every search short: the count search settles after at most
// about 690 000 candidates, at 0.001 % per term. Beyond them a computed
// principal taken over and multiplied round after round grows without bound,
// and at a rate far below 0.001 % the count search has billions of candidates
// to go through.
bool Calculator::InputsWithinLimits(std::int32_t target) const {
    for (std::int32_t k = FIELD_RATE; k <= FIELD_PRINCIPAL; ++k) {
        if (k != target && !WithinLimits(Fields[k])) return false;
    }
    return true;
}

void Calculator::ShowSolvedField(std::int32_t field, const std::string& text) {
    Fields[field].ValueText = text;
    valueMatchesText_[field] = true;
    ShowFieldText(field, Fields[field].ValueText);
}

// The annual cost, the total of the payments and the total interest, in Label7
// to Label9. r is the rate per term as a fraction.
void Calculator::ShowSummaries(long double r, long double total, long double interest) {
    const long double annualCost = (GrowthFactor(InterestPeriodsPerYear, r) - 1) * 100;
    RateSummary = RateSummaryText(PlainAmountText(annualCost));
    form_->SetSummary(Summary::Rate, RateSummary);
    TotalSummary = TotalSummaryText(PlainAmountText(total));
    form_->SetSummary(Summary::Total, TotalSummary);
    InterestSummary = InterestSummaryText(PlainAmountText(interest));
    form_->SetSummary(Summary::Interest, InterestSummary);
}

void Calculator::SolvePrincipal() {
    const long double r = Fields[FIELD_RATE].Value / 100;
    const std::int32_t n = Fields[FIELD_COUNT].ToTerm;
    const long double P = Fields[FIELD_PAYMENT].Value;

    // A loan needs at least one payment and a positive rate (the formula
    // divides by it); anything else is refused like a tripped guard.
    const bool computable = n >= 1 && r > 0;
    const long double A = computable ? PresentValue(n, r, P) : 0;
    const bool failed = !computable || SolveError || !std::isfinite(A);

    ClearSummaries();
    if (failed) {
        FailSolve();
        return;
    }
    Fields[FIELD_PRINCIPAL].Value = A;
    ShowSolvedField(FIELD_PRINCIPAL, ResultAmountText(A));
    ShowSummaries(r, n * P, n * P - A);
}

void Calculator::SolvePayment() {
    const long double r = Fields[FIELD_RATE].Value / 100;
    const std::int32_t n = Fields[FIELD_COUNT].ToTerm;
    const long double A = Fields[FIELD_PRINCIPAL].Value;

    const bool computable = n >= 1 && r > 0;
    long double y = computable ? AnnuityPayment(n, A, r) : 0;
    const bool failed = !computable || SolveError || !std::isfinite(y);
    if (!failed) y = truncl(y * 100 + 0.5L) / 100;  // whole hundredths, halves upward

    ClearSummaries();
    if (failed) {
        FailSolve();
        return;
    }
    Fields[FIELD_PAYMENT].Value = y;
    ShowSolvedField(FIELD_PAYMENT, ResultAmountText(y));
    ShowSummaries(r, n * y, n * y - A);
}

void Calculator::SolveCount() {
    const long double r = Fields[FIELD_RATE].Value / 100;
    const long double P = Fields[FIELD_PAYMENT].Value;
    const long double A = Fields[FIELD_PRINCIPAL].Value;

    // The search of k = 1, 2, ... until the present value of k payments reaches
    // the principal, or has settled below it: then the payment cannot repay
    // it. SearchCount finds the candidate where it stops without trying every
    // one; its present value, and the guard's flags, are formed here again.
    std::int32_t k = 0;
    long double V = 0;
    bool failed = !(r > 0 && P > 0);
    if (!failed) {
        const CountSearchResult search = SearchCount(r, P, A);
        k = search.lastCandidate;
        V = PresentValue(k, r, P);
        failed = SolveError || search.settled || A > V || !std::isfinite(V);
    }

    // Stopping just past the principal with a small present value: one
    // payment fewer, the last one larger. One payment is the least there is.
    std::int32_t count = k;
    if (k >= 2 && A < V && V < 1.1L * P) count = k - 1;

    ClearSummaries();
    if (failed) {
        FailSolve();
        return;
    }
    Fields[FIELD_COUNT].FromTerm = count;
    Fields[FIELD_COUNT].ToTerm = count;
    ShowSolvedField(FIELD_COUNT, WithoutLeadingSpaces(IntToText(count, 12)));

    // f is the balance after count regular payments: what the last payment
    // takes on (positive) or leaves off (negative).
    const long double f = RemainingBalance(count, A, r, P);
    ShowSummaries(r, count * P + f, (count * P - A) + f);
    if (fabsl(f) <= 0.005L) {
        form_->HideSummary(Summary::LastPayment);
    } else {
        LastPaymentSummary = LastPaymentSummaryText(PlainAmountText(P + f));
        form_->SetSummary(Summary::LastPayment, LastPaymentSummary);
    }
}
