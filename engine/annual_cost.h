// The annual percentage rate with costs, as Danish credit law defines it: the
// yearly rate X at which what the borrower is paid out equals, in present
// value, everything the borrower pays,
//     amount paid out = sum of every payment a (1 + X)^(-t),
// t the payment's time in years from the payout. For an instalment loan the
// payments fall at the end of each of m terms a year of twelve equal months.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

// A payment of `amount` made `years` after the credit is paid out (a month
// counts as 1/12 year).
struct TimedPayment {
    long double amount = 0;
    long double years = 0;
};

// The yearly rate X, as a fraction (0.2171 for 21.71 %), with
//     amountPaidOut = sum of amount (1 + X)^(-years) over the payments.
// The sum falls strictly as X rises, so there is exactly one X whenever it can
// be met: an amountPaidOut above 0, and payments each finite with an amount of
// 0 or more at a time above 0, some amount above 0 and a finite total. X is
// above 0 when the payments total more than was paid out, exactly 0 when they
// total the same, and below 0 (above -1, to which it may round) when they
// total less: a lender who gets back less than was paid out. Costs paid at the
// start belong in amountPaidOut (less them), not in the list. X is +inf where
// it lies beyond the largest long double. No value when the conditions fail.
//
// Found by bisection on ln(1 + X) between 0 and a bound where the sign is
// known to change, so it always ends, with ln(1 + X) to within a few units in
// the last place. The payments need not be in the order of their times; a
// run of equal, equally spaced ones costs no more than one payment.
std::optional<long double> YearlyRateOfPayments(std::span<const TimedPayment> payments,
                                                long double amountPaidOut);

// A computed loan as its schedule table runs: `count` payments at the end of
// each term, every one `payment` but the last, which is `lastPayment`.
struct ComputedLoan {
    long double principal = 0;
    long double ratePerTerm = 0;  // a fraction, as the formulas take it
    std::int32_t count = 0;
    long double payment = 0;
    long double lastPayment = 0;
    std::int32_t paymentsPerYear = 0;
};

// The table corrected the last payment to leave the balance at exactly zero:
// it differs from the others by half an øre or more.
bool LastPaymentCorrected(const ComputedLoan& loan);

// Above this percentage the rate with costs is not shown as a number.
inline constexpr long double kLargestShownRate = 1e10L;

struct CostFigures {
    long double amountOfCredit = 0;  // "Samlet kreditbeløb": the principal less set-up costs
    long double totalToRepay = 0;    // "Samlet tilbagebetalingsbeløb": the payments and their fees
    long double totalCost = 0;       // "Samlede kreditomkostninger"
    long double borrowingRate = 0;   // "Debitorrente p.a.", percent: rate per term x terms a year
    long double rateWithCosts = 0;   // "ÅOP", percent; valid unless rateTooLarge
    bool rateTooLarge = false;       // rateWithCosts lies above kLargestShownRate
    // "Effektiv rente uden omkostninger", percent: the instalment form's own
    // figure, the growth of the rate per term over a year.
    long double rateWithoutCosts = 0;
};

// Every figure for the loan with `setupCosts` paid at the start and `fee` with
// each payment. Needs setupCosts below the principal, both 0 or more, and a
// last payment above 0; otherwise rateWithCosts is not a number. Without costs
// and fee, on a loan whose last payment was corrected, the payments are worth
// exactly the principal at the rate per term: the two rates are then the same
// quantity, and the ÅOP is the form's figure itself, so that both read alike.
CostFigures ComputeCostFigures(const ComputedLoan& loan, long double setupCosts, long double fee);
