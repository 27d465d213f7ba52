// The loan offer by calendar year, with the tax value of the interest
// deduction (rentefradrag) of its rente and bidrag.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/offer/exact.h"
#include "engine/offer/offer.h"

namespace offer {

// The 50 000 kr of net interest expenses per borrower that are deducted at
// the kommune- and kirkeskat share plus 8 points (personskatteloven § 11).
inline constexpr Oere kHigherDeductionLimit = 5'000'000;
inline constexpr Millionths kHigherDeductionExtra = 8 * kMillionthsPerPercent;

// S = (s + 8)% min(D, 50 000 b) + s% max(D - 50 000 b, 0) to the øre, with
// D = `deductible` and b the borrowers.
Oere TaxValue(Oere deductible, Millionths taxShare, std::int32_t borrowers);

// One row per calendar year that holds a term date, in order. A year's months
// are the months its terms cover, terms x 12 / m: 12 for a whole year, fewer
// for a first or last year that holds only some of the terms; the averages a
// month are the year's figures over those months.
std::vector<Year> BuildYears(const std::vector<Term>& terms, std::int32_t termsPerYear,
                             Millionths taxShare, std::int32_t borrowers);

}  // namespace offer
