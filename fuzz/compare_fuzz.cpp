// Offers compared under rate scenarios, on inputs drawn from the fuzzer's
// bytes: 1 to 5 offers, most with names of their own and some from a list
// (empty, blank, too long and repeated ones among them), any rentetilpasning;
// seven in eight loans within the offer's limits, with first term dates a few
// years apart and a fixed rate's ekstraordinære afdrag on its term dates, the
// eighth anywhere around the limits (an unknown rentetilpasning too); and a
// horizon and steps around their limits. After every comparison: no refusal or text shows a
// non-finite number; in every scenario every debt runs down term by term to 0.00, a loan with
// rentetilpasning on its agreed last term date; the coupon from the first reset is the scenario's,
// never below 0, and a fixed offer is the same in all three; the horizon's figures are the sums of
// its calendar years and the nettoomkostning equals its parts; the marks sit on the best figures;
// and every line of figures is as wide as the names' line.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/compare/compare.h"
#include "engine/compare/compare_checks.h"
#include "engine/compare/compare_texts.h"
#include "engine/numbers/text_util.h"
#include "engine/offer/dates.h"
#include "engine/offer/offer.h"
#include "engine/offer/terms.h"
#include "fuzz/checks.h"

namespace {

using compare::Comparison;
using compare::OfferResult;
using compare::Row;
using compare::Scenario;
using compare::ScenarioFigures;
using offer::Date;
using offer::Oere;

template <typename T>
T OneOf(FuzzedDataProvider& input, const std::vector<T>& values) {
    return values[input.ConsumeIntegralInRange<std::size_t>(0, values.size() - 1)];
}

// Hundredths, thousandths ... of a unit: a rate or kurs typed with decimals.
long double Decimal(FuzzedDataProvider& input, std::int64_t most, long double unit) {
    return static_cast<long double>(input.ConsumeIntegralInRange<std::int64_t>(0, most)) / unit;
}

// An amount in kroner from 1 øre to about 1 000 000 000 kr, as often small
// as large; 0 at times.
long double Amount(FuzzedDataProvider& input) {
    std::int64_t oere = input.ConsumeIntegralInRange<std::int64_t>(0, 99'999);
    for (std::int32_t e = input.ConsumeIntegralInRange<std::int32_t>(0, 6); e > 0; --e) oere *= 10;
    return static_cast<long double>(oere) / 100;
}

// A hovedstol from 10 000 kr to 1 000 000 000 kr.
long double Principal(FuzzedDataProvider& input) {
    std::int64_t oere = input.ConsumeIntegralInRange<std::int64_t>(1'000, 99'999);
    for (std::int32_t e = input.ConsumeIntegralInRange<std::int32_t>(3, 6); e > 0; --e) oere *= 10;
    return static_cast<long double>(oere) / 100;
}

// The 1st of a month in 2026 .. 2033; when `wild`, any date, real or not.
Date FirstTermDate(FuzzedDataProvider& input, bool wild) {
    if (!wild)
        return {input.ConsumeIntegralInRange<std::int32_t>(2026, 2033),
                input.ConsumeIntegralInRange<std::int32_t>(1, 12), 1};
    Date date;
    date.year = input.ConsumeIntegralInRange<std::int32_t>(1895, 2205);
    date.month = input.ConsumeIntegralInRange<std::int32_t>(0, 13);
    date.day = input.ConsumeIntegralInRange<std::int32_t>(0, 32);
    return date;
}

const std::vector<std::string> kNames{
    "Nordea F1", "Totalkredit F5",           "F-kort", "Fast rente", "Banklån", "Æøå", "",
    "   ",       "Ærø Sparekasse åben ø-lån"};

// A loan within the offer's limits, its costs small beside its hovedstol, and
// ekstraordinære afdrag of a tenth of it at most on its term dates, only with
// a fixed rate; or, when `wild`, every input anywhere around its limits.
offer::OfferInputs LoanFrom(FuzzedDataProvider& input, bool wild, bool fixed) {
    offer::OfferInputs in = offer::DefaultInputs(
        input.ConsumeBool() ? offer::LoanKind::Bank : offer::LoanKind::Realkredit, {2026, 12, 17});
    in.principal = wild ? Amount(input) : Principal(input);
    in.nominalRate = Decimal(input, wild ? 5'100 : 1'500, 100);
    in.years = wild ? input.ConsumeIntegralInRange<std::int32_t>(0, 41)
                    : input.ConsumeIntegralInRange<std::int32_t>(1, 40);
    in.termsPerYear = wild ? OneOf<std::int32_t>(input, {4, 12, 2, 1, 3})
                           : OneOf<std::int32_t>(input, {4, 12, 2, 1});
    in.payMonthly = in.termsPerYear == 4 && input.ConsumeBool();
    in.kurs =
        wild ? Decimal(input, 12'500, 100)
             : static_cast<long double>(input.ConsumeIntegralInRange<std::int32_t>(9'000, 10'500)) /
                   100;
    in.brokerage = Decimal(input, wild ? 5'500 : 500, 1'000);
    // In whole øre, up to 3 % of the hovedstol when tame.
    in.fees = wild ? Decimal(input, 5'000'000, 100)
                   : static_cast<long double>(
                         std::llround(in.principal * Decimal(input, 300, 1e4L) * 100)) /
                         100;
    in.registration = input.ConsumeBool();
    in.registrationFee = Decimal(input, wild ? 500'000 : 182'500, 100);
    in.registrationRate = Decimal(input, wild ? 1'100 : 145, 100);
    in.contribution = Decimal(input, wild ? 5'100 : 1'500, 1'000);
    in.contributionNoRepayment = Decimal(input, wild ? 5'100 : 2'000, 1'000);
    in.yearsWithoutRepayment =
        input.ConsumeIntegralInRange<std::int32_t>(0, wild ? 12 : std::min(10, in.years - 1));
    in.firstTermDate = FirstTermDate(input, wild);
    in.taxShare = Decimal(input, wild ? 6'500 : 6'000, 100);
    in.borrowers = wild ? input.ConsumeIntegralInRange<std::int32_t>(0, 3)
                        : input.ConsumeIntegralInRange<std::int32_t>(1, 2);
    // Ekstraordinære afdrag on the loan's term dates, or on any date.
    const std::int32_t extras = input.ConsumeIntegralInRange<std::int32_t>(0, 2);
    if (!wild && !fixed) return in;
    for (std::int32_t k = 0; k < extras; ++k) {
        offer::ExtraPayment extra;
        const std::int32_t terms = input.ConsumeIntegralInRange<std::int32_t>(
            0, wild ? 500 : in.years * in.termsPerYear - 1);
        extra.date = offer::IsRealDate(in.firstTermDate) && in.termsPerYear > 0
                         ? offer::AddMonths(in.firstTermDate, terms * (12 / in.termsPerYear))
                         : in.firstTermDate;
        extra.amount = wild ? Amount(input)
                            : static_cast<long double>(
                                  std::llround(in.principal * Decimal(input, 1'000, 1e4L) * 100)) /
                                  100;
        extra.kurs = wild ? Decimal(input, 10'000, 100)
                          : static_cast<long double>(
                                input.ConsumeIntegralInRange<std::int32_t>(9'000, 10'000)) /
                                100;
        extra.mode =
            input.ConsumeBool() ? offer::ExtraMode::ShorterTerm : offer::ExtraMode::LowerPayment;
        in.extraPayments.push_back(extra);
    }
    return in;
}

compare::CompareInputs InputsFrom(FuzzedDataProvider& input) {
    compare::CompareInputs in;
    in.horizonYears = input.ConsumeIntegralInRange<std::int32_t>(0, 31);
    in.risePoints = Decimal(input, 1'100, 100);
    in.fallPoints = Decimal(input, 1'100, 100);
    const auto count = input.ConsumeIntegralInRange<std::size_t>(1, 5);
    for (std::size_t k = 0; k < count; ++k) {
        compare::NamedOffer named;
        // One offer in eight is wild; most have a name of their own.
        const bool wild = input.ConsumeIntegralInRange<int>(0, 7) == 0;
        named.name = input.ConsumeIntegralInRange<int>(0, 3) > 0 ? "Tilbud " + std::to_string(k + 1)
                                                                 : OneOf(input, kNames);
        named.reset =
            static_cast<compare::RateReset>(input.ConsumeIntegralInRange<int>(0, wild ? 5 : 4));
        named.inputs = LoanFrom(input, wild, named.reset == compare::RateReset::Fixed);
        in.offers.push_back(std::move(named));
    }
    return in;
}

std::string Where(const OfferResult& r, Scenario scenario) {
    return r.name + ", scenario " + std::to_string(static_cast<int>(scenario));
}

void CheckTerms(const OfferResult& r, Scenario scenario, const compare::NamedOffer& named) {
    const std::vector<offer::Term>& terms = r.Terms(scenario);
    const std::string where = Where(r, scenario);
    Require(!terms.empty(), where + ": no terms");
    Oere debt = r.principal;
    for (const offer::Term& term : terms) {
        Require(term.interest >= 0 && term.contribution >= 0 && term.repayment >= 0,
                where + ": a negative part in term " + std::to_string(term.number));
        Require(term.payment == term.interest + term.contribution + term.repayment,
                where + ": term " + std::to_string(term.number) + " does not add up");
        debt -= term.repayment + term.extraRepayment;
        Require(term.balance == debt && debt >= 0,
                where + ": the debt after term " + std::to_string(term.number));
    }
    Require(terms.back().balance == 0, where + ": the debt does not end at 0.00");
    const offer::OfferInputs& in = named.inputs;
    if (named.reset != compare::RateReset::Fixed) {
        const offer::ExactLoan loan{0, 0, 0, 0, in.termsPerYear, in.years, 0, in.firstTermDate};
        const std::int32_t n = in.years * in.termsPerYear;
        Require(static_cast<std::int32_t>(terms.size()) == n &&
                    terms.back().date == offer::TermDate(loan, n),
                where + ": the loan does not end on its last term date");
    }
    Oere byYear = 0;
    for (const offer::Year& year : r.Years(scenario)) byYear += year.payment;
    Oere byTerm = 0;
    for (const offer::Term& term : terms) byTerm += term.payment;
    Require(byYear == byTerm, where + ": the years do not add up to the terms");
}

void CheckScenarios(const OfferResult& r, const Comparison& c) {
    const offer::Millionths own = r.nominalRate;
    const ScenarioFigures& unchanged = r.In(Scenario::Unchanged);
    Require(unchanged.coupon == own, r.name + ": the coupon moves without a change of rate");
    Require(unchanged.creditCosts == r.offer.figures.creditCosts,
            r.name + ": unchanged, the kreditomkostninger are not the offer's");
    const offer::Millionths rise = r.firstReset ? own + c.rise : own;
    const offer::Millionths fall =
        r.firstReset ? std::max<offer::Millionths>(own - c.fall, 0) : own;
    Require(r.In(Scenario::Rise).coupon == rise, r.name + ": the coupon after a rise");
    Require(r.In(Scenario::Fall).coupon == fall && fall >= 0, r.name + ": the coupon after a fall");
    if (r.firstReset) return;
    for (const Scenario scenario : {Scenario::Rise, Scenario::Fall}) {
        const ScenarioFigures& s = r.In(scenario);
        const std::vector<offer::Term>& terms = r.Terms(scenario);
        const std::vector<offer::Term>& agreed = r.Terms(Scenario::Unchanged);
        Require(terms.size() == agreed.size() && s.netCost == unchanged.netCost &&
                    s.creditCosts == unchanged.creditCosts,
                Where(r, scenario) + ": a loan without a reset moves with the rate");
        for (std::size_t k = 0; k < terms.size(); ++k)
            Require(terms[k].payment == agreed[k].payment,
                    Where(r, scenario) + ": a loan without a reset moves with the rate");
    }
}

// The sums written plainly: the years and terms dated in the horizon.
void CheckHorizon(const OfferResult& r, Scenario scenario, const Comparison& c) {
    const ScenarioFigures& s = r.In(scenario);
    const std::string where = Where(r, scenario);
    Oere afterTax = 0;
    for (const offer::Year& year : r.Years(scenario))
        if (year.year >= c.firstYear && year.year <= c.lastYear) afterTax += year.paymentAfterTax;
    Oere extra = 0;
    Oere balance = r.principal;
    for (const offer::Term& term : r.Terms(scenario)) {
        if (term.date.year > c.lastYear) continue;
        extra += term.extraAmount + term.extraBrokerage;
        balance = term.balance;
    }
    Require(c.lastYear - c.firstYear + 1 == c.horizonYears, "the horizon's years");
    Require(s.paymentsAfterTax == afterTax, where + ": the ydelser efter skat of the horizon");
    Require(s.extraPaid == extra, where + ": what was paid for ekstraordinære afdrag");
    Require(s.balance == balance, where + ": the restgæld at the horizon's end");
    Require(s.netCost == afterTax + extra + balance - r.offer.figures.proceeds,
            where + ": the nettoomkostning is not its parts");
}

// The amounts' marks: every marked figure is the lowest (the highest
// provenu), every other one above (below) it.
void CheckMarks(const Comparison& c) {
    struct Ranked {
        Row row;
        Oere (*value)(const OfferResult&, Scenario);
    };
    const Ranked ranked[] = {
        {Row::Proceeds, [](const OfferResult& r, Scenario) { return -r.offer.figures.proceeds; }},
        {Row::MonthBeforeTax,
         [](const OfferResult& r, Scenario s) { return r.In(s).monthBeforeTax; }},
        {Row::MonthAfterTax,
         [](const OfferResult& r, Scenario s) { return r.In(s).monthAfterTax; }},
        {Row::PaymentsAfterTax,
         [](const OfferResult& r, Scenario s) { return r.In(s).paymentsAfterTax; }},
        {Row::Balance, [](const OfferResult& r, Scenario s) { return r.In(s).balance; }},
        {Row::CreditCosts, [](const OfferResult& r, Scenario s) { return r.In(s).creditCosts; }},
        {Row::NetCost, [](const OfferResult& r, Scenario s) { return r.In(s).netCost; }},
    };
    for (const Scenario scenario : compare::kScenarios) {
        for (const Ranked& rank : ranked) {
            Oere best = rank.value(c.offers.front(), scenario);
            for (const OfferResult& r : c.offers) best = std::min(best, rank.value(r, scenario));
            for (const OfferResult& r : c.offers) {
                const bool marked = r.In(scenario).best[static_cast<std::size_t>(rank.row)];
                Require(marked == (rank.value(r, scenario) == best),
                        Where(r, scenario) + ": a wrong mark in row " +
                            std::to_string(static_cast<int>(rank.row)));
            }
        }
    }
}

void CheckTexts(const Comparison& c) {
    const std::vector<std::string> lines = compare::ComparisonLines(c);
    Require(lines.size() > 3, "no lines");
    const std::size_t width = CharacterCount(lines[2]);
    for (const std::string& line : lines) {
        RequireFinite(line, "the comparison");
        Require(CharacterCount(line) <= width, "a line wider than the names': '" + line + "'");
    }
    const std::string net = compare::RowLabel(Row::NetCost, c) + "  ";
    std::size_t nets = 0;
    for (const std::string& line : lines) {
        if (line.rfind(net, 0) != 0) continue;
        ++nets;
        Require(CharacterCount(line) == width, "a line of figures narrower than the names'");
    }
    Require(nets == compare::kScenarios.size(), "not one nettoomkostning per scenario");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const compare::CompareInputs in = InputsFrom(input);
    const compare::CompareOutcome outcome = compare::ComputeComparison(in);
    Require(outcome.comparison.has_value() == outcome.problems.empty(),
            "a comparison together with problems, or neither");
    for (const compare::CompareProblem& problem : outcome.problems) {
        Require(!problem.message.empty(), "a refusal without a line");
        RequireFinite(problem.message, "a refusal");
        if (problem.offer >= 0) {
            const std::string prefix =
                compare::OfferPrefix(static_cast<std::size_t>(problem.offer));
            Require(problem.message.rfind(prefix, 0) == 0,
                    "a refusal that does not name its offer: " + problem.message);
        }
    }
    if (!outcome.comparison) return 0;
    const Comparison& c = *outcome.comparison;
    Require(c.offers.size() == in.offers.size(), "an offer left out");
    for (std::size_t k = 0; k < c.offers.size(); ++k) {
        const OfferResult& r = c.offers[k];
        CheckScenarios(r, c);
        for (const Scenario scenario : compare::kScenarios) {
            CheckTerms(r, scenario, in.offers[k]);
            CheckHorizon(r, scenario, c);
        }
    }
    CheckMarks(c);
    CheckTexts(c);
    return 0;
}
