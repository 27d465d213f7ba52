// Loan offers compared side by side ("Sammenligning af lånetilbud"): 2 to 4
// offers, each a Lånetilbud (engine/offer) with a name and a fixed rate or
// rentetilpasning (rate_reset.h), over a horizon of whole calendar years
// under three rate scenarios: "Uændret rente", "Rentestigning" and
// "Rentefald". For each offer and scenario: provenu, ÅOP, the ydelse a month
// before and after tax, the ydelser after tax over the horizon, the restgæld
// at its end, the kreditomkostninger and the nettoomkostning that ranks the
// offers, with the best of each row marked. Amounts come out in whole øre;
// every figure is rounded to the øre with halves away from zero.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/compare/rate_reset.h"
#include "engine/offer/exact.h"
#include "engine/offer/offer.h"

namespace compare {

using offer::Oere;

struct NamedOffer {
    std::string name;  // the column's heading: 1 .. 24 characters, not only blanks
    offer::OfferInputs inputs;
    RateReset reset = RateReset::Fixed;
};

// What the user gives. The steps are in percentage points, 0 .. 10, taken to
// a millionth.
struct CompareInputs {
    std::vector<NamedOffer> offers;  // 2 .. 4
    std::int32_t horizonYears = 5;   // 1 .. 30 whole calendar years
    long double risePoints = 2;      // "Rentestigning": the coupon rises by this at the first reset
    long double fallPoints = 1;      // "Rentefald": it falls by this, never below 0
};

// The longest name, in characters, so that a column stays readable.
inline constexpr std::int32_t kLongestName = 24;

enum class Scenario { Unchanged, Rise, Fall };
inline constexpr std::array<Scenario, 3> kScenarios{Scenario::Unchanged, Scenario::Rise,
                                                    Scenario::Fall};

// The rows of each scenario, in the order they are shown.
enum class Row {
    Principal,         // hovedstol; not ranked
    Proceeds,          // provenu; the highest is best
    AnnualCost,        // the law's ÅOP, at an unchanged rate
    RiseAnnualCost,    // "ÅOP ved rentestigning (eksempel)": shown under Rentestigning only
    MonthBeforeTax,    // ydelse a month før skat
    MonthAfterTax,     // and efter skat
    PaymentsAfterTax,  // the ydelser efter skat over the horizon
    ExtraPaid,    // what a fixed offer's ekstraordinære afdrag cost in the horizon; not ranked
    Balance,      // restgæld at the horizon's end
    CreditCosts,  // samlede kreditomkostninger
    NetCost,      // nettoomkostning over horisonten
};
inline constexpr std::size_t kRowCount = 11;

// The input a refusal is about.
enum class CompareField {
    OfferCount,
    Horizon,
    RisePoints,
    FallPoints,
    Name,
    RateReset,
    ExtraPayments,  // on an offer with rentetilpasning
    Offer,          // refused by the loan offer: CompareProblem::offerProblem says how
};

// One refusal with a Danish line; a line about one offer starts "Tilbud 2: ".
struct CompareProblem {
    CompareField field = CompareField::OfferCount;
    std::int32_t offer = -1;  // its index in CompareInputs::offers, or -1
    std::string message;
    offer::OfferProblem offerProblem;  // with CompareField::Offer
};

// One offer under one scenario.
struct ScenarioFigures {
    // The coupon from the first reset on: the offer's own for a fixed rate,
    // or when the loan ends before its first reset.
    offer::Millionths coupon = 0;
    // The terms and years under the scenario's rates where the coupon
    // changes; empty where they are the Lånetilbud's own. Read them through
    // OfferResult::Terms and Years.
    std::vector<offer::Term> ownTerms;
    std::vector<offer::Year> ownYears;
    // The average month before and after tax of the first calendar year that
    // holds m terms, or of the first year when none does (as the Lånetilbud's
    // key figure "Pr. måned før skat").
    std::int32_t monthYear = 0;
    Oere monthBeforeTax = 0;
    Oere monthAfterTax = 0;
    // Over the horizon's calendar years: the ydelser after tax, what was paid
    // for ekstraordinære afdrag (kurtage included), and the restgæld after
    // the last term dated in them (the hovedstol before the first).
    Oere paymentsAfterTax = 0;
    Oere extraPaid = 0;
    Oere balance = 0;
    // Every ydelse of the loan as agreed (without ekstraordinære afdrag) at the
    // scenario's rates, less the provenu; under "Uændret rente" the law's.
    Oere creditCosts = 0;
    // paymentsAfterTax + extraPaid + balance - provenu.
    Oere netCost = 0;
    // The best of each ranked row among the offers under this scenario: the
    // lowest, or for the provenu the highest, all of them where they tie.
    // Percentages rank as shown, to two decimals.
    std::array<bool, kRowCount> best{};
};

struct OfferResult {
    std::string name;
    RateReset reset = RateReset::Fixed;
    Oere principal = 0;                 // hovedstol
    offer::Millionths nominalRate = 0;  // the offer's own coupon
    // The Lånetilbud as agreed: the hovedstol, provenu, the law's ÅOP (at an
    // unchanged rate) and its kreditomkostninger.
    offer::Offer offer;
    // The date of the first reset, when one falls before the last term.
    std::optional<offer::Date> firstReset;
    // The ÅOP of the loan as agreed under "Rentestigning" (kreditaftaleloven
    // § 7 a); a fixed offer's own ÅOP, whose rate does not move.
    long double riseAnnualCost = 0;
    bool riseAnnualCostTooLarge = false;
    std::array<ScenarioFigures, kScenarios.size()> scenarios;

    const ScenarioFigures& In(Scenario scenario) const {
        return scenarios[static_cast<std::size_t>(scenario)];
    }
    // The terms and years the offer pays under `scenario`, a fixed offer's
    // ekstraordinære afdrag included.
    const std::vector<offer::Term>& Terms(Scenario scenario) const {
        const ScenarioFigures& s = In(scenario);
        return s.ownTerms.empty() ? offer.terms : s.ownTerms;
    }
    const std::vector<offer::Year>& Years(Scenario scenario) const {
        const ScenarioFigures& s = In(scenario);
        return s.ownYears.empty() ? offer.years : s.ownYears;
    }
};

struct Comparison {
    // The horizon: the calendar years firstYear .. lastYear, the first being
    // the year of the earliest first term date among the offers.
    std::int32_t horizonYears = 0;
    std::int32_t firstYear = 0;
    std::int32_t lastYear = 0;
    offer::Millionths rise = 0;  // the steps in millionths of a percentage point
    offer::Millionths fall = 0;
    // A fixed offer has ekstraordinære afdrag, so the row ExtraPaid is shown.
    bool extraPayments = false;
    std::vector<OfferResult> offers;
};

// Either the problems (every refused input, in the order of the fields, each
// offer's in its order) and no comparison, or the comparison and no problems.
struct CompareOutcome {
    std::vector<CompareProblem> problems;
    std::optional<Comparison> comparison;
};

CompareOutcome ComputeComparison(const CompareInputs& inputs);

}  // namespace compare
