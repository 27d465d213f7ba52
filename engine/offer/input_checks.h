// The limits of the loan offer's inputs, each refusal with a Danish line.
#pragma once

#include <vector>

#include "engine/offer/offer.h"
#include "engine/offer/terms.h"

namespace offer {

// Every input outside its limits, in the order of the fields, then the
// ekstraordinære afdrag in their order; empty when all may be computed from.
std::vector<OfferProblem> InputProblems(const OfferInputs& inputs);

// The refusal of an ekstraordinært afdrag that only the terms can tell: more
// than the debt, or after the loan is paid off.
OfferProblem ExtraPaymentRefusal(const RefusedExtra& refused);

}  // namespace offer
