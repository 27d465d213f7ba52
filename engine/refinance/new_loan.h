// The new loan of an omlægning: its inputs as a loan offer, and its hovedstol,
// the smallest multiple of the rounding step whose provenu covers what the
// omlægning must pay.
#pragma once

#include <optional>

#include "engine/offer/offer.h"
#include "engine/refinance/refinance.h"

namespace refinance {

// The loan offer's largest hovedstol, 1 000 000 000 kr.
inline constexpr Oere kLargestPrincipal = 100'000'000'000;

// The new loan as the loan offer takes it: the hovedstol `principal`, paid
// out on the omlægning, so its first term date one of its own terms later.
offer::OfferInputs NewLoanInputs(const RefinanceInputs& in, Oere principal);

// The smallest multiple of `step` (øre), up to kLargestPrincipal, whose
// provenu on the kurs and costs of `newLoan` is `target` or more, the
// tinglysning's percentage part paid only above `replacedPrincipal`; nothing
// when there is none. The inputs of `newLoan` have passed the offer's checks.
std::optional<Oere> NewPrincipal(const offer::OfferInputs& newLoan, Oere replacedPrincipal,
                                 Oere target, Oere step);

}  // namespace refinance
