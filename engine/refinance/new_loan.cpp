#include "engine/refinance/new_loan.h"

#include <algorithm>

#include "engine/offer/dates.h"
#include "engine/offer/exact.h"
#include "engine/offer/payout.h"

namespace refinance {

namespace {

using offer::Millionths;

constexpr __int128 kWhole = offer::kMillionthsPerWhole;

// The new loan's costs in exact units, as offer::PayoutOf takes them.
struct ExactCosts {
    Millionths kurs = 0;
    Millionths brokerage = 0;
    Oere fixed = 0;  // the fees and the tinglysning's fixed fee
    Millionths registrationRate = 0;
    Oere replacedPrincipal = 0;
};

ExactCosts ExactCostsOf(const offer::OfferInputs& in, Oere replacedPrincipal) {
    ExactCosts costs;
    costs.kurs = offer::ToMillionths(in.kurs);
    costs.brokerage = offer::ToMillionths(in.brokerage);
    costs.fixed = offer::ToOere(in.fees);
    if (in.registration) {
        costs.fixed += offer::ToOere(in.registrationFee);
        costs.registrationRate = offer::ToMillionths(in.registrationRate);
    }
    costs.replacedPrincipal = replacedPrincipal;
    return costs;
}

// The provenu does not rise steadily with the hovedstol: the tinglysning
// steps by 100 kr and the kurtage by 1 kr. This bound of it does: the
// kursværdi half an øre up, the kurtage half a krone down and the
// tinglysning's percentage part not rounded up. With D = 10^8 and the rates
// in millionths, the bound times D^2 is
//   (H K + D/2)(D - b) + (50 - fixed) D^2 - r max(H - H0, 0) D,
// which rises by at least 0.375 D^2 an øre within the offer's limits (kurs
// from 50, kurtage up to 5 %, tinglysning up to 10 %).
bool BoundCovers(const ExactCosts& c, Oere principal, Oere target) {
    const __int128 taxed = std::max<Oere>(principal - c.replacedPrincipal, 0);
    const __int128 bound =
        (static_cast<__int128>(principal) * c.kurs + kWhole / 2) * (kWhole - c.brokerage) +
        (50 - static_cast<__int128>(c.fixed)) * kWhole * kWhole -
        c.registrationRate * taxed * kWhole;
    return bound >= static_cast<__int128>(target) * kWhole * kWhole;
}

}  // namespace

offer::OfferInputs NewLoanInputs(const RefinanceInputs& in, Oere principal) {
    offer::OfferInputs loan = in.newLoan;
    loan.principal = static_cast<long double>(principal) / 100;
    // A date or a number of terms the checks refuse is left for them to name.
    const std::int32_t m = loan.termsPerYear;
    const bool termsFine = m == 1 || m == 2 || m == 4 || m == 12;
    loan.firstTermDate =
        termsFine && offer::IsRealDate(in.date) ? offer::AddMonths(in.date, 12 / m) : in.date;
    return loan;
}

std::optional<Oere> NewPrincipal(const offer::OfferInputs& newLoan, Oere replacedPrincipal,
                                 Oere target, Oere step) {
    const ExactCosts costs = ExactCostsOf(newLoan, replacedPrincipal);
    const Oere most = kLargestPrincipal / step;
    if (!BoundCovers(costs, most * step, target)) return std::nullopt;
    // No hovedstol below the first whose bound covers the target can cover
    // it; found by halving, since the bound rises.
    Oere low = 1;
    Oere high = most;
    while (low < high) {
        const Oere middle = low + (high - low) / 2;
        if (BoundCovers(costs, middle * step, target)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    // The provenu is at most 101 øre of rounding and the 100 kr of the
    // tinglysning below the bound, so the first that covers the target is
    // within 10 101 / 0.375 øre: at most 270 steps of 1 kr.
    for (Oere k = low; k <= most; ++k) {
        if (offer::PayoutOf(newLoan, k * step, replacedPrincipal).proceeds >= target)
            return k * step;
    }
    return std::nullopt;
}

}  // namespace refinance
