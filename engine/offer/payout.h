// What a loan pays out: its kursværdi less kurtage, fees and tinglysning,
// each rounded as the lender rounds it.
#pragma once

#include "engine/offer/offer.h"

namespace offer {

struct Payout {
    Oere marketValue = 0;   // kursværdi H x K / 100, to the øre
    Oere brokerage = 0;     // kurtage, whole kroner
    Oere fees = 0;          // F
    Oere registration = 0;  // tinglysning, 0 without it
    Oere proceeds = 0;      // provenu: kursværdi - kurtage - F - tinglysning
};

// The payout of `principal` on the offer's kurs and costs. `replacedPrincipal`
// is the tinglyst hovedstol of a pantebrev the loan replaces at an omlægning:
// the tinglysning's percentage part is then paid only on what the hovedstol
// exceeds it (tinglysningsafgiftsloven § 5 a); 0 for a new pant.
Payout PayoutOf(const OfferInputs& in, Oere principal, Oere replacedPrincipal);

}  // namespace offer
