// The annual percentage rate with costs, as Danish credit law defines it: the
// yearly rate X at which what the borrower is paid out equals, in present
// value, everything the borrower pays,
//     amount of credit = sum over k = 1..n of (p_k + fee) (1 + X)^(-k/m),
// with the payments p_k at the end of each term and m terms a year of twelve
// equal months. Without costs X is the growth of the rate per term over a year.
#pragma once

#include <cstdint>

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

// Above this percentage the rate with costs is not shown as a number.
inline constexpr long double kLargestShownRate = 1e10L;

struct CostFigures {
    long double amountOfCredit = 0;  // "Samlet kreditbeløb": the principal less set-up costs
    long double totalToRepay = 0;    // "Samlet tilbagebetalingsbeløb": the payments and their fees
    long double totalCost = 0;       // "Samlede kreditomkostninger"
    long double borrowingRate = 0;   // "Debitorrente p.a.", percent: rate per term x terms a year
    long double rateWithCosts = 0;   // "ÅOP med omkostninger", percent; valid unless rateTooLarge
    bool rateTooLarge = false;       // rateWithCosts lies above kLargestShownRate
    long double rateWithoutCosts = 0;  // percent, the instalment form's own figure
};

// The rate per term q of the equation above, as ln(1 + q): the root of a
// function that falls strictly with it, found by bisection between 0 and
// ln(total / amountOfCredit), where its sign is known to change. It always
// ends, with the root to within a few units in the last place. Needs
// amountOfCredit > 0, a positive total and payments and fee of 0 or more.
long double GrowthPerTermWithCosts(const ComputedLoan& loan, long double amountOfCredit,
                                   long double fee);

// Every figure for the loan with `setupCosts` paid at the start and `fee` with
// each payment. Needs setupCosts below the principal, and both 0 or more.
CostFigures ComputeCostFigures(const ComputedLoan& loan, long double setupCosts, long double fee);
