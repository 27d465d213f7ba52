// The terms of the loan offer: rente, bidrag and afdrag of each, exact to the
// øre, with the annuity over the terms that remain after the years without
// afdrag, and the ekstraordinære afdrag paid with them.
#pragma once

#include <cstdint>
#include <optional>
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

// A checked ekstraordinært afdrag in exact units, at its term.
struct ExactExtra {
    std::int32_t term = 0;  // 1 .. n
    Oere amount = 0;
    Millionths kurs = 0;  // 100 % is 100 000 000
    Oere brokerage = 0;   // kurtage in whole kroner, 0 at kurs 100
    ExtraMode mode = ExtraMode::LowerPayment;
    std::int32_t input = 0;  // its index in OfferInputs::extraPayments
};

// An ekstraordinært afdrag that the loan cannot take: either more than the
// debt after its term's own afdrag, or after the loan is paid off.
struct RefusedExtra {
    ExactExtra extra;
    Date date;  // of its term
    bool afterPayoff = false;
    Oere debt = 0;           // after the term's own afdrag
    Oere largestAmount = 0;  // the most that may be paid at its kurs
    Term lastTerm;           // the term that paid the loan off, when afterPayoff
};

struct BuiltTerms {
    std::vector<Term> terms;
    std::optional<RefusedExtra> refused;  // and no terms
};

// The payment without bidrag, rente + afdrag, that repays `debt` over `terms`
// terms at `nominalRate` a year: debt i / (1 - (1 + i)^-terms), i = c / m /
// 100, or debt / terms at a rate of 0, to the øre.
Oere AnnuityPayment(Oere debt, Millionths nominalRate, std::int32_t termsPerYear,
                    std::int32_t terms);

// The number of the loan's term dated `date`, or nothing when no term of the
// agreed loan falls on it.
std::optional<std::int32_t> TermOnDate(const ExactLoan& loan, const Date& date);
// The date of term `number`, 1-based.
Date TermDate(const ExactLoan& loan, std::int32_t number);

// What `amount` paid at `kurs` takes off the debt: amount x 100 / kurs to the
// øre.
Oere DebtReduction(Oere amount, Millionths kurs);
// The largest amount whose DebtReduction at `kurs` is at most `debt`.
Oere LargestAmount(Oere debt, Millionths kurs);

// Every term, the last one's afdrag the whole remaining debt.
std::vector<Term> BuildTerms(const ExactLoan& loan);
// The same with the ekstraordinære afdrag, at most one a term, in any order.
// Once one is paid the loan ends with the term that brings its debt to 0.
BuiltTerms BuildTerms(const ExactLoan& loan, std::vector<ExactExtra> extras);

}  // namespace offer
