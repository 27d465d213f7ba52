// The terms of the loan offer: rente, bidrag and afdrag of each, exact to the
// øre, with the annuity over the terms that remain after the years without
// afdrag.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/offer/exact.h"
#include "engine/offer/offer.h"

namespace offer {

// A checked loan in exact units.
struct ExactLoan {
    Oere principal = 0;
    Millionths nominalRate = 0;
    Millionths contribution = 0;
    Millionths contributionNoRepayment = 0;
    std::int32_t termsPerYear = 4;
    std::int32_t years = 30;
    std::int32_t yearsWithoutRepayment = 0;
    Date firstTermDate;
};

// The payment without bidrag, rente + afdrag, that repays `debt` over `terms`
// terms at `nominalRate` a year: debt i / (1 - (1 + i)^-terms), i = c / m /
// 100, or debt / terms at a rate of 0, to the øre.
Oere AnnuityPayment(Oere debt, Millionths nominalRate, std::int32_t termsPerYear,
                    std::int32_t terms);

// Every term, the last one's afdrag the whole remaining debt.
std::vector<Term> BuildTerms(const ExactLoan& loan);

}  // namespace offer
