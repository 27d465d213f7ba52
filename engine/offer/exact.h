// Exact arithmetic of the loan offer: amounts in whole øre, rates in
// millionths of a percent, and quotients rounded as the lender rounds them.
#pragma once

#include <cstdint>

#include "engine/offer/offer.h"

namespace offer {

// A rate in millionths of a percent: 4 % is 4 000 000.
using Millionths = std::int64_t;
inline constexpr std::int64_t kMillionthsPerPercent = 1'000'000;
// A fraction is percent / 100, so millionths / 10^8.
inline constexpr std::int64_t kMillionthsPerWhole = 100 * kMillionthsPerPercent;

// Kroner to the nearest øre, halves away from zero.
Oere ToOere(long double kroner);
// A percentage to the nearest millionth, halves away from zero.
Millionths ToMillionths(long double percent);

// numerator / denominator to the nearest whole number, halves away from
// zero; the denominator is above 0.
std::int64_t RoundedQuotient(__int128 numerator, __int128 denominator);
// numerator / denominator rounded up; both 0 or more, the denominator above 0.
std::int64_t QuotientUp(__int128 numerator, __int128 denominator);

// amount x rate / 10^8 (the rate's part of the amount) to the øre.
Oere PartOf(Oere amount, Millionths rate);
// The same part in whole kroner, as kurtage is charged.
Oere WholeKronerPartOf(Oere amount, Millionths rate);

}  // namespace offer
