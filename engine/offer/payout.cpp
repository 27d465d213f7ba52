#include "engine/offer/payout.h"

#include <algorithm>

#include "engine/offer/exact.h"

namespace offer {

namespace {

// The tinglysningsafgift's percentage part is rounded up to whole 100 kr.
constexpr Oere kRegistrationStep = 10'000;

}  // namespace

Payout PayoutOf(const OfferInputs& in, Oere principal, Oere replacedPrincipal) {
    Payout payout;
    // Kurs is a percentage of the hovedstol.
    payout.marketValue = PartOf(principal, ToMillionths(in.kurs));
    // Kurtage is whole kroner.
    payout.brokerage = WholeKronerPartOf(payout.marketValue, ToMillionths(in.brokerage));
    payout.fees = ToOere(in.fees);
    if (in.registration) {
        const Oere taxed = std::max<Oere>(principal - replacedPrincipal, 0);
        const Oere part =
            QuotientUp(static_cast<__int128>(taxed) * ToMillionths(in.registrationRate),
                       static_cast<__int128>(kMillionthsPerWhole) * kRegistrationStep);
        payout.registration = ToOere(in.registrationFee) + part * kRegistrationStep;
    }
    payout.proceeds = payout.marketValue - payout.brokerage - payout.fees - payout.registration;
    return payout;
}

}  // namespace offer
