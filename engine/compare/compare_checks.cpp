/*
 * Judges what belongs to the comparison rather than to a single loan, and words each refusal in
 * Danish. One function looks at the input as a whole, another at one offer among the others, and a
 * third wraps a refusal made by the loan offer. They collect problems instead of stopping at the
 * first, and an empty list means that nothing was refused.
 */
#include "engine/compare/compare_checks.h"

#include "engine/numbers/text_util.h"

namespace compare {

namespace {

// False for NaN as well.
bool Within(long double value, long double low, long double high) {
    return value >= low && value <= high;
}

// An enum can hold a number that is none of its names, for instance after a cast. A new kind of
// reset must be added here too, or its offers are refused.
bool IsKnown(RateReset reset) {
    switch (reset) {
    case RateReset::Fixed:
    case RateReset::HalfYear:
    case RateReset::OneYear:
    case RateReset::ThreeYears:
    case RateReset::FiveYears: return true;
    }
    return false;
}

// True for an empty text as well, where nothing is found. Only the space counts as a blank.
bool OnlyBlanks(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

std::string OfferPrefix(std::size_t index) { return "Tilbud " + std::to_string(index + 1) + ": "; }

std::vector<CompareProblem> ComparisonProblems(const CompareInputs& in) {
    std::vector<CompareProblem> problems;
    // The index -1 marks a problem that is about no single offer.
    auto unless = [&problems](bool fine, CompareField field, const char* message) {
        if (!fine) problems.push_back({field, -1, message, {}});
    };
    unless(in.offers.size() >= kFewestOffers && in.offers.size() <= kMostOffers,
           CompareField::OfferCount, "Der skal være fra 2 til 4 tilbud at sammenligne.");
    unless(in.horizonYears >= 1 && in.horizonYears <= kLongestHorizon, CompareField::Horizon,
           "Horisonten skal være fra 1 til 30 hele år.");
    // Both limits are allowed; a step of 0 leaves the coupon as it is.
    unless(Within(in.risePoints, 0, kLargestStep), CompareField::RisePoints,
           "Rentestigningen skal være fra 0 til 10 procentpoint.");
    unless(Within(in.fallPoints, 0, kLargestStep), CompareField::FallPoints,
           "Rentefaldet skal være fra 0 til 10 procentpoint.");
    return problems;
}

// The index must lie within the offers. The name is tested for blanks, then length, then
// repetition, and gives at most one refusal.
std::vector<CompareProblem> NamedOfferProblems(const CompareInputs& in, std::size_t index) {
    const NamedOffer& named = in.offers[index];
    const auto offerIndex = static_cast<std::int32_t>(index);
    std::vector<CompareProblem> problems;
    auto unless = [&](bool fine, CompareField field, const std::string& message) {
        if (!fine) problems.push_back({field, offerIndex, OfferPrefix(index) + message, {}});
    };
    if (OnlyBlanks(named.name)) {
        unless(false, CompareField::Name, "Navnet skal udfyldes.");
    } else if (CharacterCount(named.name) > static_cast<std::size_t>(kLongestName)) {
        unless(false, CompareField::Name,
               "Navnet må højst have " + std::to_string(kLongestName) + " tegn.");
    } else {
        // Only earlier offers are searched, so a shared name is reported once, on the later one:
        // with the names A, B, A the third offer is told that "Tilbud 1" has its name.
        for (std::size_t k = 0; k < index; ++k) {
            if (in.offers[k].name != named.name) continue;
            unless(false, CompareField::Name,
                   "Tilbud " + std::to_string(k + 1) +
                       " har samme navn; giv hvert tilbud sit eget navn.");
            break;
        }
    }
    if (!IsKnown(named.reset)) {
        unless(false, CompareField::RateReset,
               "Rentetilpasningen skal være fast rente, F-kort, F1, F3 eller F5.");
        // The rules below treat whatever is not Fixed as a resetting loan, so an unknown kind with
        // extra payments would otherwise get a second, misleading refusal.
        return problems;
    }
    // The loan offer refuses other terms a year itself.
    unless(named.reset != RateReset::HalfYear || named.inputs.termsPerYear != 1,
           CompareField::RateReset,
           "F-kort (rentetilpasning hvert halve år) kræver mindst 2 terminer om året.");
    // With kortere løbetid a reset would have to choose between the agreed
    // end and the shortened one; the offers are compared as the lender makes
    // them instead.
    unless(named.reset == RateReset::Fixed || named.inputs.extraPayments.empty(),
           CompareField::ExtraPayments,
           "Et lån med rentetilpasning sammenlignes uden ekstraordinære afdrag; fjern dem.");
    return problems;
}

CompareProblem OfferRefusal(std::size_t index, const offer::OfferProblem& problem) {
    // The original problem goes along whole, so that a caller can still tell which input of the
    // loan offer it concerns; only the outer message gets the prefix.
    return {CompareField::Offer, static_cast<std::int32_t>(index),
            OfferPrefix(index) + problem.message, problem};
}

}  // namespace compare
