/*
 * Computes every offer with the loan offer's own code, works it through again at a raised and a
 * lowered coupon, and ranks the results. ComputeComparison first gathers the refusals of all
 * offers and goes on only when there are none. ResultOf reads the horizon's years and the rate
 * steps from the Comparison, so these must be set before the first offer is handed to it. Marking
 * the best comes last, since it needs the figures of all offers.
 */
#include "engine/compare/compare.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/compare/compare_checks.h"
#include "engine/numbers/annual_cost.h"
#include "engine/offer/calendar_years.h"
#include "engine/offer/offer_texts.h"
#include "engine/offer/payments_in_time.h"

namespace compare {

namespace {

using offer::Millionths;
using offer::ToMillionths;
using offer::ToOere;

// A checked offer in exact units, as the loan offer computes it.
offer::ExactLoan ExactLoanOf(const offer::OfferInputs& in) {
    // The values are matched by position, so their order must follow the fields of ExactLoan.
    return {ToOere(in.principal),
            ToMillionths(in.nominalRate),
            ToMillionths(in.contribution),
            ToMillionths(in.contributionNoRepayment),
            in.termsPerYear,
            in.years,
            in.yearsWithoutRepayment,
            in.firstTermDate};
}

// The ÅOP of `terms` paid out as `proceeds`, as the loan offer computes its
// own; a rate beyond every number is +inf.
long double AnnualCostOf(const std::vector<offer::Term>& terms, const offer::OfferInputs& in,
                         Oere proceeds) {
    const std::vector<TimedPayment> payments =
        offer::PaymentsInTime(terms, in.termsPerYear, in.payMonthly);
    // The proceeds are in øre, so 9850000 goes in as 98500. A missing rate becomes +inf, which
    // fails the test against kLargestShownRate in ResultOf and so sets the flag for a rate too
    // large to show.
    return YearlyPercentOfPayments(payments, proceeds / 100.0L,
                                   in.payMonthly ? 12 : in.termsPerYear)
        .value_or(std::numeric_limits<long double>::infinity());
}

// The month figures, the horizon's sums and restgæld, and the nettoomkostning.
void HorizonFigures(ScenarioFigures& s, const std::vector<offer::Term>& terms,
                    const std::vector<offer::Year>& years, Oere principal, Oere proceeds,
                    std::int32_t termsPerYear, std::int32_t firstYear, std::int32_t lastYear) {
    // A loan that starts in the autumn with four terms a year may have one term in its first year;
    // the next year, with four, is then the one shown.
    const auto whole = std::find_if(years.begin(), years.end(), [termsPerYear](const auto& y) {
        return y.terms == termsPerYear;
    });
    // Needs at least one year in the list, as the first is read when none is whole.
    const offer::Year& month = whole != years.end() ? *whole : years.front();
    s.monthYear = month.year;
    s.monthBeforeTax = month.monthBeforeTax;
    s.monthAfterTax = month.monthAfterTax;

    // The horizon starts with the earliest offer, so another may have its first term after
    // lastYear. It then keeps the whole principal as balance and has no payments.
    s.balance = principal;
    for (const offer::Year& year : years) {
        // Stopping here relies on the years coming in rising order; the balance left standing is
        // that of the last year within the horizon.
        if (year.year > lastYear) break;
        s.balance = year.balance;
        if (year.year >= firstYear) s.paymentsAfterTax += year.paymentAfterTax;
    }
    for (const offer::Term& term : terms) {
        if (term.date.year > lastYear) break;
        if (term.date.year >= firstYear) s.extraPaid += term.extraAmount + term.extraBrokerage;
    }
    // With 300000 paid after tax, nothing extra, a balance of 800000 and proceeds of 980000, the
    // net cost is 120000.
    s.netCost = s.paymentsAfterTax + s.extraPaid + s.balance - proceeds;
}

// Takes the agreed offer by value and moves it into the result at the very end, because the
// scenarios and the annual cost read it until then.
OfferResult ResultOf(const NamedOffer& named, offer::Offer agreed, const Comparison& c) {
    const offer::OfferInputs& in = named.inputs;
    const offer::ExactLoan loan = ExactLoanOf(in);
    OfferResult result;
    result.name = named.name;
    result.reset = named.reset;
    result.principal = loan.principal;
    result.nominalRate = loan.nominalRate;
    const std::optional<std::int32_t> resetTerm =
        FirstResetTerm(loan, TermsPerReset(named.reset, in.termsPerYear));
    if (resetTerm) result.firstReset = offer::TermDate(loan, *resetTerm);

    const Millionths own = loan.nominalRate;
    const Millionths taxShare = ToMillionths(in.taxShare);
    for (const Scenario scenario : kScenarios) {
        Millionths coupon = own;
        if (resetTerm && scenario == Scenario::Rise) coupon = own + c.rise;
        // A coupon of 0.5 with a fall of 1 point gives 500000 - 1000000 millionths, which is
        // raised to 0.
        if (resetTerm && scenario == Scenario::Fall) coupon = std::max<Millionths>(own - c.fall, 0);
        ScenarioFigures& s = result.scenarios[static_cast<std::size_t>(scenario)];
        s.coupon = coupon;
        // Equal also when the step is 0, or when a coupon of 0 would fall. The scenario's own
        // terms then stay empty, which makes OfferResult::Terms and Years hand out the agreed
        // ones.
        if (coupon == own) {
            // No reset changes the coupon: the Lånetilbud's own terms.
            s.creditCosts = agreed.figures.creditCosts;
        } else {
            // The coupon differs from the offer's own only when there is a reset, so resetTerm
            // holds a value here.
            s.ownTerms = ResetTerms(loan, *resetTerm, {coupon});
            s.ownYears = offer::BuildYears(s.ownTerms, in.termsPerYear, taxShare, in.borrowers);
            for (const offer::Term& term : s.ownTerms) s.creditCosts += term.payment;
            s.creditCosts -= agreed.figures.proceeds;
        }
        HorizonFigures(s, s.ownTerms.empty() ? agreed.terms : s.ownTerms,
                       s.ownYears.empty() ? agreed.years : s.ownYears, loan.principal,
                       agreed.figures.proceeds, in.termsPerYear, c.firstYear, c.lastYear);
    }

    const ScenarioFigures& rise = result.In(Scenario::Rise);
    result.riseAnnualCost = rise.coupon == own
                                ? agreed.figures.annualCost
                                : AnnualCostOf(rise.ownTerms, in, agreed.figures.proceeds);
    // Written as a negation so that a rate that is not a number counts as too large as well.
    result.riseAnnualCostTooLarge = !(result.riseAnnualCost <= kLargestShownRate);
    result.offer = std::move(agreed);
    return result;
}

// A percentage as shown, in hundredths: ties are ties of what the user sees.
std::int64_t ShownHundredths(long double percent, bool tooLarge) {
    // The largest number ranks behind any rate that can be shown, and offers that are all too
    // large tie.
    if (tooLarge) return std::numeric_limits<std::int64_t>::max();
    std::string text = offer::PercentText(percent);
    // A text of "12.68 %" becomes 1268, so two rates that differ only beyond the shown decimals
    // get equal keys.
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char ch) { return ch == '.' || ch == ' ' || ch == '%'; }),
               text.end());
    return std::stoll(text);
}

// Lower is better; nothing for a row that is not ranked.
std::optional<std::int64_t> RankKey(const OfferResult& r, Scenario scenario, Row row) {
    const ScenarioFigures& s = r.In(scenario);
    const offer::KeyFigures& f = r.offer.figures;
    switch (row) {
    case Row::Principal:
    case Row::ExtraPaid: return std::nullopt;
    // Negated so that the highest proceeds give the lowest key: -980000 comes before -970000.
    case Row::Proceeds: return -f.proceeds;
    case Row::AnnualCost: return ShownHundredths(f.annualCost, f.annualCostTooLarge);
    case Row::RiseAnnualCost:
        // Without a key outside this scenario, the row gets no mark there.
        if (scenario != Scenario::Rise) return std::nullopt;
        return ShownHundredths(r.riseAnnualCost, r.riseAnnualCostTooLarge);
    case Row::MonthBeforeTax: return s.monthBeforeTax;
    case Row::MonthAfterTax: return s.monthAfterTax;
    case Row::PaymentsAfterTax: return s.paymentsAfterTax;
    case Row::Balance: return s.balance;
    case Row::CreditCosts: return s.creditCosts;
    case Row::NetCost: return s.netCost;
    }
    return std::nullopt;
}

// Goes through the offers twice for each row, first for the lowest key and then to mark every
// offer that has it: keys 1268, 1301 and 1268 mark the first and the third. The row numbers are
// cast to Row, so kRowCount must match the enumerators.
void MarkBest(std::vector<OfferResult>& offers) {
    for (const Scenario scenario : kScenarios) {
        const auto index = static_cast<std::size_t>(scenario);
        for (std::size_t row = 0; row < kRowCount; ++row) {
            std::optional<std::int64_t> best;
            for (const OfferResult& r : offers) {
                const std::optional<std::int64_t> key = RankKey(r, scenario, static_cast<Row>(row));
                if (key && (!best || *key < *best)) best = key;
            }
            if (!best) continue;
            for (OfferResult& r : offers)
                r.scenarios[index].best[row] = RankKey(r, scenario, static_cast<Row>(row)) == best;
        }
    }
}

}  // namespace

CompareOutcome ComputeComparison(const CompareInputs& in) {
    CompareOutcome outcome;
    outcome.problems = ComparisonProblems(in);
    std::vector<offer::Offer> agreed;
    // Goes on after a refusal, so that the user sees the problems of all offers at once.
    for (std::size_t k = 0; k < in.offers.size(); ++k) {
        for (CompareProblem& problem : NamedOfferProblems(in, k))
            outcome.problems.push_back(std::move(problem));
        offer::OfferOutcome computed = offer::ComputeOffer(in.offers[k].inputs);
        for (const offer::OfferProblem& problem : computed.problems)
            outcome.problems.push_back(OfferRefusal(k, problem));
        if (computed.offer) agreed.push_back(std::move(*computed.offer));
    }
    // Past this point agreed must hold one entry for each offer, in the same order, since the loop
    // below pairs them by index. Returning here also keeps an empty list of offers from reaching
    // front().
    if (!outcome.problems.empty()) return outcome;

    Comparison comparison;
    comparison.horizonYears = in.horizonYears;
    comparison.firstYear = in.offers.front().inputs.firstTermDate.year;
    for (const NamedOffer& named : in.offers)
        comparison.firstYear = std::min(comparison.firstYear, named.inputs.firstTermDate.year);
    // Both ends count: 5 years from 2025 end with 2029.
    comparison.lastYear = comparison.firstYear + in.horizonYears - 1;
    comparison.rise = ToMillionths(in.risePoints);
    comparison.fall = ToMillionths(in.fallPoints);
    for (std::size_t k = 0; k < in.offers.size(); ++k) {
        comparison.extraPayments |= !in.offers[k].inputs.extraPayments.empty();
        comparison.offers.push_back(ResultOf(in.offers[k], std::move(agreed[k]), comparison));
    }
    MarkBest(comparison.offers);
    outcome.comparison = std::move(comparison);
    return outcome;
}

}  // namespace compare
