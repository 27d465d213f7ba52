// The instalment loan's figures of "Omkostninger og ÅOP": its payments, with
// a fee on each and set-up costs paid at the start, given to the ÅOP solver
// (engine/numbers/annual_cost.h). The payments fall at the end of each of m
// terms a year of twelve equal months.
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

// The table corrected the last payment to leave the balance at exactly zero:
// it differs from the others by half an øre or more.
bool LastPaymentCorrected(const ComputedLoan& loan);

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
