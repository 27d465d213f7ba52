// The old and the new loan side by side by calendar year from the omlægning
// on, the gain G at each year's end, and each loan's ydelse in its first
// whole calendar year.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/offer/offer.h"
#include "engine/refinance/refinance.h"

namespace refinance {

// A row per calendar year from the first term of either loan to the last:
// `oldYears` of the old loan, whose debt was `oldBalance` at the omlægning;
// the years of the new loan's offer, of hovedstol `newPrincipal`; and
// `payout`, what the new loan paid out beyond the redemption.
std::vector<ComparedYear> CompareYears(const std::vector<offer::Year>& oldYears, Oere oldBalance,
                                       const offer::Offer& newOffer, Oere newPrincipal,
                                       Oere payout);

// G after 1, 5 and 10 years while the old loan runs, and in `oldLastYear`,
// the year of its last term.
std::vector<GainAt> Gains(const std::vector<ComparedYear>& years, std::int32_t oldLastYear);

// The first year up to `oldLastYear` whose G is 0 or more.
std::optional<std::int32_t> PaidBackYear(const std::vector<ComparedYear>& years,
                                         std::int32_t oldLastYear);

// The ydelse of the first year holding m terms, or of the first year.
YearPayments FirstWholeYearPayments(const std::vector<offer::Year>& years,
                                    std::int32_t termsPerYear);

}  // namespace refinance
