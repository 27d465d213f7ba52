// The old loan from the omlægning on, as the lender's schedule runs it: any
// years still without afdrag, then the annuity of its debt over the terms
// that remain, with bidrag on the debt before each term, to 0.00 at its last
// term.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/offer/exact.h"
#include "engine/offer/offer.h"

namespace refinance {

// A checked old loan in exact units.
struct ExactOldLoan {
    offer::Oere balance = 0;  // after the term of the omlægning
    offer::Millionths nominalRate = 0;
    offer::Millionths contribution = 0;
    offer::Millionths contributionNoRepayment = 0;
    std::int32_t termsPerYear = 4;
    std::int32_t terms = 0;                  // n, after the omlægning
    std::int32_t termsWithoutRepayment = 0;  // the first of them; fewer than n
    offer::Date date;                        // the omlægning
};

// Term `number` after the omlægning on `date`: number x 12 / m months later.
offer::Date TermAfter(const offer::Date& date, std::int32_t termsPerYear, std::int32_t number);

// How many terms of m a year run from `date` to `lastTermDate`; nothing when
// `lastTermDate` is not a whole number of terms after `date`. Both are real
// dates and m is 1, 2, 4 or 12.
std::optional<std::int32_t> TermsBetween(const offer::Date& date, const offer::Date& lastTermDate,
                                         std::int32_t termsPerYear);

// Its terms after the omlægning, numbered from 1.
std::vector<offer::Term> OldLoanTerms(const ExactOldLoan& loan);

}  // namespace refinance
