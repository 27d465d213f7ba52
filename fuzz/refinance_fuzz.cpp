// The omlægning on inputs drawn from the fuzzer's bytes, most of them within
// the limits and the old loan's last term mostly a whole number of its terms
// after the omlægning, so that most inputs are computed. After every
// computation: no refusal or text shows a non-finite number, both loans' debts
// end at 0.00, the new hovedstol is the smallest multiple of the rounding step
// whose provenu covers what the omlægning must pay (a plain search over the
// multiples below it is the oracle), and the year table's rows are as wide as
// its heading.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/numbers/text_util.h"
#include "engine/offer/dates.h"
#include "engine/offer/offer.h"
#include "engine/offer/payout.h"
#include "engine/refinance/new_loan.h"
#include "engine/refinance/refinance.h"
#include "engine/refinance/refinance_texts.h"
#include "fuzz/checks.h"

namespace {

using offer::Date;
using offer::Oere;
using refinance::RefinanceInputs;

// The plain search tries every multiple of the step below a hovedstol of up
// to 20 000 steps, and the last 20 000 below a larger one; when none up to
// the largest hovedstol covers, the last 100 000 up to it (a tenth of them at
// steps of 1 000 kr; all would take two seconds under the sanitizers).
constexpr Oere kScannedMultiples = 20'000;
constexpr Oere kScannedMultiplesBelowTheLargest = 100'000;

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

Date AnyDate(FuzzedDataProvider& input) {
    Date date;
    date.year = input.ConsumeIntegralInRange<std::int32_t>(1895, 2205);
    date.month = input.ConsumeIntegralInRange<std::int32_t>(0, 13);
    date.day = input.ConsumeBool() ? 1 : input.ConsumeIntegralInRange<std::int32_t>(0, 32);
    return date;
}

bool IsTermsPerYear(std::int32_t m) { return m == 1 || m == 2 || m == 4 || m == 12; }

// A date `terms` terms of m a year after `date`, or any date when that has
// none.
Date TermsLater(FuzzedDataProvider& input, const Date& date, std::int32_t m) {
    const std::int32_t terms = input.ConsumeIntegralInRange<std::int32_t>(0, 500);
    if (input.ConsumeBool() && offer::IsRealDate(date) && IsTermsPerYear(m))
        return offer::AddMonths(date, terms * (12 / m));
    return AnyDate(input);
}

offer::OfferInputs NewLoanFrom(FuzzedDataProvider& input, const Date& date) {
    offer::OfferInputs in = offer::DefaultInputs(
        input.ConsumeBool() ? offer::LoanKind::Bank : offer::LoanKind::Realkredit, {2026, 12, 17});
    in.nominalRate = Decimal(input, 2'100, 100);
    in.years = input.ConsumeIntegralInRange<std::int32_t>(0, 41);
    in.termsPerYear = OneOf<std::int32_t>(input, {1, 2, 4, 12, 3});
    in.payMonthly = in.termsPerYear == 4 && input.ConsumeBool();
    in.kurs = Decimal(input, 12'500, 100);
    in.brokerage = Decimal(input, 5'500, 1'000);
    in.fees = Decimal(input, 5'000'000, 100);
    in.registration = input.ConsumeBool();
    in.registrationFee = Decimal(input, 500'000, 100);
    in.registrationRate = Decimal(input, 1'100, 100);
    in.contribution = Decimal(input, 5'100, 1'000);
    in.contributionNoRepayment = Decimal(input, 5'100, 1'000);
    in.yearsWithoutRepayment = input.ConsumeIntegralInRange<std::int32_t>(0, 12);
    in.taxShare = Decimal(input, 6'500, 100);
    in.borrowers = input.ConsumeIntegralInRange<std::int32_t>(0, 3);
    // Ekstraordinære afdrag on the new loan's terms, its first being one term
    // after the omlægning.
    for (std::int32_t k = input.ConsumeIntegralInRange<std::int32_t>(0, 2); k > 0; --k) {
        offer::ExtraPayment extra;
        extra.date = TermsLater(input, date, in.termsPerYear);
        extra.amount = Amount(input);
        extra.kurs = Decimal(input, 10'000, 100);
        extra.mode =
            input.ConsumeBool() ? offer::ExtraMode::ShorterTerm : offer::ExtraMode::LowerPayment;
        in.extraPayments.push_back(extra);
    }
    return in;
}

RefinanceInputs InputsFrom(FuzzedDataProvider& input) {
    RefinanceInputs in;
    in.date = AnyDate(input);
    refinance::OldLoan& old = in.old;
    old.termsPerYear = OneOf<std::int32_t>(input, {1, 2, 4, 12, 3});
    old.lastTermDate = TermsLater(input, in.date, old.termsPerYear);
    old.balance = Amount(input);
    old.nominalRate = Decimal(input, 5'100, 100);
    old.payMonthly = old.termsPerYear == 4 && input.ConsumeBool();
    old.contribution = Decimal(input, 5'100, 1'000);
    old.yearsWithoutRepayment = input.ConsumeIntegralInRange<std::int32_t>(0, 41);
    old.contributionNoRepayment = Decimal(input, 5'100, 1'000);
    old.registeredPrincipal = input.ConsumeBool() ? 0 : Amount(input);
    in.redemption =
        input.ConsumeBool() ? refinance::Redemption::BuyBack : refinance::Redemption::AtPar;
    in.buyBackKurs = Decimal(input, 10'500, 100);
    in.redemptionFee = Decimal(input, 2'000'000, 100);
    in.roundingStep = OneOf<std::int32_t>(input, {1'000, 100, 1, 10});
    in.newLoan = NewLoanFrom(input, in.date);
    return in;
}

Oere Proceeds(const RefinanceInputs& in, Oere principal) {
    return offer::PayoutOf(in.newLoan, principal, std::llround(in.old.registeredPrincipal * 100))
        .proceeds;
}

// What the omlægning must pay, written plainly: the restgæld, or the bonds
// at their kurs to the øre with kurtage in whole kroner; then the gebyr.
Oere ToCover(const RefinanceInputs& in) {
    const Oere balance = std::llround(in.old.balance * 100);
    Oere cover = balance;
    if (in.redemption == refinance::Redemption::BuyBack) {
        const Oere kurs = std::llround(in.buyBackKurs * 100);  // hundredths
        cover = (2 * balance * kurs + 10'000) / 20'000;
        const Oere brokerage = std::llround(in.newLoan.brokerage * 1'000);  // thousandths
        cover += (2 * static_cast<__int128>(cover) * brokerage + 10'000'000) / 20'000'000 * 100;
    }
    return cover + std::llround(in.redemptionFee * 100);
}

// Every multiple of the step below `below`, from the first, pays out less
// than `target`; only the last `most` of them when there are more.
void RequireNoneCovers(const RefinanceInputs& in, Oere step, Oere below, Oere target, Oere most) {
    Oere first = step;
    if (below / step > most) first = below - most * step;
    for (Oere principal = first; principal < below; principal += step)
        Require(Proceeds(in, principal) < target,
                "a smaller hovedstol covers: " + std::to_string(principal) + " øre");
}

void RequireTerms(const std::vector<offer::Term>& terms, Oere start, const char* loan) {
    Require(!terms.empty(), std::string(loan) + " has no terms");
    Oere debt = start;
    for (const offer::Term& term : terms) {
        Require(term.interest >= 0 && term.contribution >= 0 && term.repayment >= 0,
                std::string(loan) + ": a negative part in term " + std::to_string(term.number));
        Require(term.payment == term.interest + term.contribution + term.repayment,
                std::string(loan) + ": term " + std::to_string(term.number) + " does not add up");
        debt -= term.repayment + term.extraRepayment;
        Require(term.balance == debt && debt >= 0,
                std::string(loan) + ": the debt after term " + std::to_string(term.number));
    }
    Require(terms.back().balance == 0, std::string(loan) + "'s debt does not end at 0.00");
}

void CheckRefinance(const refinance::Refinance& r, const RefinanceInputs& in) {
    const Oere step = Oere{100} * in.roundingStep;
    const refinance::RefinanceCosts& costs = r.costs;
    Require(r.newPrincipal >= step && r.newPrincipal <= refinance::kLargestPrincipal &&
                r.newPrincipal % step == 0,
            "the new hovedstol is no multiple of the step within the limits");
    Require(costs.toCover == ToCover(in), "what the omlægning must pay");
    Require(Proceeds(in, r.newPrincipal) >= costs.toCover, "the new hovedstol does not cover");
    RequireNoneCovers(in, step, r.newPrincipal, costs.toCover, kScannedMultiples);
    Require(r.newOffer.figures.proceeds == Proceeds(in, r.newPrincipal),
            "the new loan's offer pays out other than the search found");
    Require(costs.payout == r.newOffer.figures.proceeds - costs.toCover && costs.payout >= 0,
            "til udbetaling");

    RequireTerms(r.oldTerms, r.oldBalance, "the old loan");
    RequireTerms(r.newOffer.terms, r.newPrincipal, "the new loan");
    const refinance::ComparedYear& last = r.years.back();
    Require(last.oldLoan.balance == 0 && last.newLoan.balance == 0,
            "a restgæld above 0.00 in the last year");
    for (std::size_t k = 1; k < r.years.size(); ++k)
        Require(r.years[k].year == r.years[k - 1].year + 1, "the years are not one after another");
    Require(r.gains.back().oldLoanEnds && r.gains.back().year == in.old.lastTermDate.year,
            "the last gain is not at the old loan's end");

    const std::vector<std::string> table = refinance::YearTableLines(r);
    Require(table.size() == r.years.size() + 3, "a year table without one line per year");
    const std::size_t width = CharacterCount(table.front());
    for (std::size_t k = 0; k < table.size(); ++k) {
        RequireFinite(table[k], "the year table");
        if (k >= 2)
            Require(CharacterCount(table[k]) == width,
                    "the year table has a line of another width: '" + table[k] + "'");
    }
    for (const std::string& line : refinance::KeyFigureLines(r))
        RequireFinite(line, "the key figures");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const RefinanceInputs in = InputsFrom(input);
    const refinance::RefinanceOutcome outcome = refinance::ComputeRefinance(in);
    Require(outcome.refinance.has_value() == outcome.problems.empty(),
            "an omlægning together with problems, or neither");
    for (const refinance::RefinanceProblem& problem : outcome.problems) {
        Require(!problem.message.empty(), "a refusal without a line");
        RequireFinite(problem.message, "a refusal");
        if (problem.field == refinance::RefinanceField::NewPrincipal) {
            const Oere step = Oere{100} * in.roundingStep;
            RequireNoneCovers(in, step, refinance::kLargestPrincipal + step, ToCover(in),
                              kScannedMultiplesBelowTheLargest);
        }
    }
    if (outcome.refinance) CheckRefinance(*outcome.refinance, in);
    return 0;
}
