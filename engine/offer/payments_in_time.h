// The adapter between the loan offer and the ÅOP solver: every ydelse as an
// amount at its time in years, as the ÅOP solver takes them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/numbers/annual_cost.h"
#include "engine/offer/offer.h"

namespace offer {

// Term j at j / m; or, paid monthly (m = 4), the three months of term j at
// (3j - 2) / 12, (3j - 1) / 12 and 3j / 12, the first two with a third of its
// ydelse each, to the øre, and the last with the rest.
std::vector<TimedPayment> PaymentsInTime(const std::vector<Term>& terms, std::int32_t termsPerYear,
                                         bool monthly);

}  // namespace offer
