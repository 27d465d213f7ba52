// The limits of an omlægning's inputs, each refusal with a Danish line; the
// new loan's inputs are checked as the loan offer checks them.
#pragma once

#include <vector>

#include "engine/offer/offer.h"
#include "engine/refinance/refinance.h"

namespace refinance {

// Every input outside its limits, the old loan's and the redemption's in the
// order of the fields, then the new loan's; empty when all may be computed
// from.
std::vector<RefinanceProblem> InputProblems(const RefinanceInputs& inputs);

// A refusal of the new loan, with the offer's line.
RefinanceProblem NewLoanProblem(const offer::OfferProblem& problem);

}  // namespace refinance
