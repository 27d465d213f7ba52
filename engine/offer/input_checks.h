// The limits of the loan offer's inputs, each refusal with a Danish line.
#pragma once

#include <vector>

#include "engine/offer/offer.h"

namespace offer {

// Every input outside its limits, in the order of the fields; empty when all
// may be computed from.
std::vector<OfferProblem> InputProblems(const OfferInputs& inputs);

}  // namespace offer
