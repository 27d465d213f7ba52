// The limits of a comparison's inputs, each refusal with a Danish line; a line
// about one offer names it by its place ("Tilbud 2: ...").
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/compare/compare.h"

namespace compare {

inline constexpr std::size_t kFewestOffers = 2;
inline constexpr std::size_t kMostOffers = 4;
inline constexpr std::int32_t kLongestHorizon = 30;
// The largest step of a scenario, in percentage points.
inline constexpr long double kLargestStep = 10;

// "Tilbud 2: " for the offer at index 1.
std::string OfferPrefix(std::size_t index);

// The comparison's own inputs: the number of offers, the horizon and the
// steps of the scenarios.
std::vector<CompareProblem> ComparisonProblems(const CompareInputs& inputs);

// What the comparison asks of offer `index` beyond what the loan offer
// checks: a name that is filled, short and its own, a known rentetilpasning
// that its terms allow, and no ekstraordinære afdrag with rentetilpasning.
std::vector<CompareProblem> NamedOfferProblems(const CompareInputs& inputs, std::size_t index);

// A refusal of offer `index` by the loan offer, with its line after the prefix.
CompareProblem OfferRefusal(std::size_t index, const offer::OfferProblem& problem);

}  // namespace compare
