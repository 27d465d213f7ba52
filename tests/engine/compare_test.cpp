// Offers compared under rate scenarios: the terms of a loan with
// rentetilpasning against a second model written plainly here, term by term;
// then the scenarios, the horizon's figures, the ÅOP after a rise, the best of
// each row, the texts and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/compare/compare.h"
#include "engine/compare/compare_texts.h"
#include "engine/compare/rate_reset.h"
#include "engine/numbers/text_util.h"
#include "engine/offer/exact.h"
#include "engine/offer/offer.h"
#include "engine/offer/offer_texts.h"
#include "engine/offer/terms.h"

namespace {

using compare::CompareField;
using compare::CompareInputs;
using compare::Comparison;
using compare::NamedOffer;
using compare::OfferResult;
using compare::RateReset;
using compare::Row;
using compare::Scenario;
using compare::ScenarioFigures;
using offer::Date;
using offer::Millionths;
using offer::Oere;

std::int64_t Kr(double kroner) { return std::llround(kroner * 100); }
Millionths Percent(double percent) { return std::llround(percent * 1'000'000); }

// ---------------------------------------------------------------------------
// A second model of a loan with rentetilpasning, written plainly: the annuity
// from std::pow, the dates by counting months, and the coupon of each term
// looked up from the resets that came before it.
namespace plain {

struct Loan {
    Oere principal = 0;
    Millionths coupon = 0;
    Millionths contribution = 0;
    Millionths contributionNoRepayment = 0;
    std::int32_t termsPerYear = 4;
    std::int32_t years = 10;
    std::int32_t yearsWithoutRepayment = 0;
    Date firstTermDate{2027, 1, 1};  // on the 1st, so every month has the day
};

// num / den to the nearest whole, halves up; num >= 0.
Oere Rounded(__int128 num, __int128 den) { return static_cast<Oere>((2 * num + den) / (2 * den)); }

Oere Annuity(Oere debt, Millionths coupon, std::int32_t m, std::int32_t terms) {
    if (coupon == 0) return Rounded(debt, terms);
    const long double i = coupon / (1e8L * m);
    return std::llround(debt * i / (1 - std::pow(1 + i, -terms)));
}

// The coupon of term j: the loan's own before the first reset, then
// coupons[k - 1] after the k-th, the last one beyond the list.
Millionths CouponOf(const Loan& loan, std::int32_t every, const std::vector<Millionths>& coupons,
                    std::int32_t j) {
    const std::int32_t resets = (j - 1) / every;
    if (resets == 0) return loan.coupon;
    return coupons[static_cast<std::size_t>(std::min<std::int32_t>(resets, coupons.size())) - 1];
}

std::vector<offer::Term> Terms(const Loan& loan, std::int32_t every,
                               const std::vector<Millionths>& coupons) {
    const std::int32_t m = loan.termsPerYear;
    const std::int32_t n = loan.years * m;
    const std::int32_t free = loan.yearsWithoutRepayment * m;
    std::vector<offer::Term> terms;
    Oere debt = loan.principal;
    Oere payment = 0;
    Date date = loan.firstTermDate;
    for (std::int32_t j = 1; j <= n; ++j) {
        const Millionths coupon = CouponOf(loan, every, coupons, j);
        const bool changed = j > 1 && coupon != CouponOf(loan, every, coupons, j - 1);
        if (j == free + 1 || (j > free + 1 && changed))
            payment = Annuity(debt, coupon, m, n - j + 1);
        offer::Term term;
        term.number = j;
        term.date = date;
        term.interest = Rounded(static_cast<__int128>(debt) * coupon, 100'000'000LL * m);
        term.contribution =
            Rounded(static_cast<__int128>(debt) *
                        (j <= free ? loan.contributionNoRepayment : loan.contribution),
                    100'000'000LL * m);
        if (j > free) term.repayment = j == n ? debt : payment - term.interest;
        term.payment = term.interest + term.contribution + term.repayment;
        debt -= term.repayment;
        term.balance = debt;
        terms.push_back(term);
        date.month += 12 / m;
        if (date.month > 12) {
            date.month -= 12;
            ++date.year;
        }
    }
    return terms;
}

}  // namespace plain

offer::ExactLoan ExactOf(const plain::Loan& loan) {
    return {
        loan.principal,    loan.coupon, loan.contribution,          loan.contributionNoRepayment,
        loan.termsPerYear, loan.years,  loan.yearsWithoutRepayment, loan.firstTermDate};
}

struct ResetCase {
    const char* name;
    plain::Loan loan;
    RateReset reset;
    std::vector<Millionths> coupons;
    Date lastTermDate;
};

class ResetTerms : public testing::TestWithParam<ResetCase> {};

// Term by term as the plain model has them, and the loan ends at 0.00 on its
// agreed last term date.
TEST_P(ResetTerms, AsThePlainModelToTheLoansLastDate) {
    const ResetCase& c = GetParam();
    const std::int32_t every = compare::TermsPerReset(c.reset, c.loan.termsPerYear);
    const std::vector<offer::Term> terms = compare::ResetTerms(ExactOf(c.loan), every, c.coupons);
    const std::vector<offer::Term> expected = plain::Terms(c.loan, every, c.coupons);
    ASSERT_EQ(terms.size(), expected.size());
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const offer::Term& t = terms[k];
        const offer::Term& e = expected[k];
        SCOPED_TRACE("term " + std::to_string(e.number));
        ASSERT_EQ(t.date, e.date);
        ASSERT_EQ(t.interest, e.interest);
        ASSERT_EQ(t.contribution, e.contribution);
        ASSERT_EQ(t.repayment, e.repayment);
        ASSERT_EQ(t.payment, e.payment);
        ASSERT_EQ(t.balance, e.balance);
    }
    EXPECT_EQ(terms.back().date, c.lastTermDate);
    EXPECT_EQ(terms.back().balance, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Loans, ResetTerms,
    testing::Values(
        // Reset each year: up, down, the same (the ydelse stays), to 0 and up
        // again, the last rate kept beyond the list.
        ResetCase{"F1ThroughFiveRates",
                  {Kr(1'000'000), Percent(4), Percent(0.5), Percent(0.8), 4, 10, 0},
                  RateReset::OneYear,
                  {Percent(6), Percent(3), Percent(3), Percent(0), Percent(4.5)},
                  {2036, 10, 1}},
        // The first reset (after term 20) falls in the 7 years without
        // afdrag: the rente changes, and the annuity of term 29 is at the new
        // coupon; the later resets keep it.
        ResetCase{"F5RiseInTheYearsWithoutAfdrag",
                  {Kr(2'000'000), Percent(3.5), Percent(0.6125), Percent(0.975), 4, 30, 7},
                  RateReset::FiveYears,
                  {Percent(5.5)},
                  {2056, 10, 1}},
        ResetCase{"F5RiseAfterTheYearsWithoutAfdrag",
                  {Kr(2'000'000), Percent(3.5), Percent(0.6125), Percent(0.975), 4, 30, 3},
                  RateReset::FiveYears,
                  {Percent(5.5), Percent(6.25)},
                  {2056, 10, 1}},
        ResetCase{"FKortMonthlyFallingToZero",
                  {Kr(500'000), Percent(0.75), 0, 0, 12, 20, 0},
                  RateReset::HalfYear,
                  {0},
                  {2046, 12, 1}},
        ResetCase{"F3TwoTermsAYear",
                  {Kr(750'000), Percent(5), Percent(1), Percent(1), 2, 15, 1},
                  RateReset::ThreeYears,
                  {Percent(7.125), Percent(2)},
                  {2041, 7, 1}}),
    [](const testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

// With the coupon unchanged at every reset the terms are the Lånetilbud's
// own, so "Uændret rente" shows what the offer shows.
TEST(ResetTermsAlone, AnUnchangedCouponLeavesTheOffersOwnTerms) {
    const offer::ExactLoan loan =
        ExactOf({Kr(1'234'567.89), Percent(4.125), Percent(0.7), Percent(1), 12, 25, 2});
    const std::vector<offer::Term> own = offer::BuildTerms(loan);
    for (const std::vector<Millionths>& coupons :
         {std::vector<Millionths>{}, std::vector<Millionths>{Percent(4.125)}}) {
        const std::vector<offer::Term> terms = compare::ResetTerms(loan, 6, coupons);
        ASSERT_EQ(terms.size(), own.size());
        for (std::size_t k = 0; k < own.size(); ++k) {
            ASSERT_EQ(terms[k].payment, own[k].payment) << k;
            ASSERT_EQ(terms[k].balance, own[k].balance) << k;
        }
    }
}

// ---------------------------------------------------------------------------
// The comparison.

offer::OfferInputs Realkredit(long double rate) {
    offer::OfferInputs in = offer::DefaultInputs(offer::LoanKind::Realkredit, {2026, 12, 17});
    in.nominalRate = rate;
    return in;  // 2 000 000 kr, 30 years, 4 terms paid monthly from 01.01.2027
}

// A banklån at kurs 100 without costs or bidrag: its provenu is its hovedstol.
offer::OfferInputs Bank(long double principal, long double rate, std::int32_t years) {
    offer::OfferInputs in = offer::DefaultInputs(offer::LoanKind::Bank, {2026, 12, 17});
    in.principal = principal;
    in.nominalRate = rate;
    in.years = years;
    in.fees = 0;
    return in;  // 12 terms from 01.01.2027
}

// F1, F5 and F-kort at their rates beside a fixed rate.
CompareInputs FourOffers() {
    CompareInputs in;
    in.offers = {{"F1", Realkredit(3), RateReset::OneYear},
                 {"F5", Realkredit(3.5), RateReset::FiveYears},
                 {"F-kort", Realkredit(2.5), RateReset::HalfYear},
                 {"Fast rente", Realkredit(4.5), RateReset::Fixed}};
    return in;
}

Comparison Computed(const CompareInputs& in) {
    compare::CompareOutcome outcome = compare::ComputeComparison(in);
    EXPECT_TRUE(outcome.problems.empty()) << outcome.problems.front().message;
    EXPECT_TRUE(outcome.comparison.has_value());
    return outcome.comparison.value_or(Comparison{});
}

const ScenarioFigures& In(const Comparison& c, std::size_t offer, Scenario scenario) {
    return c.offers.at(offer).In(scenario);
}

const std::vector<offer::Term>& TermsOf(const Comparison& c, std::size_t offer, Scenario scenario) {
    return c.offers.at(offer).Terms(scenario);
}

void ExpectSameTerms(const std::vector<offer::Term>& a, const std::vector<offer::Term>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        ASSERT_EQ(a[k].payment, b[k].payment) << "term " << k + 1;
        ASSERT_EQ(a[k].balance, b[k].balance) << "term " << k + 1;
    }
}

// The worked comparison: four realkreditlån of 2 000 000 kr over 30 years, 4
// terms paid monthly from 01.01.2027, each paying out 1 970 000 less kurtage
// 2 955, fees 7 000 and tinglysning 30 825.
TEST(CompareExample, FourRealkreditlaan) {
    const Comparison c = Computed(FourOffers());
    EXPECT_EQ(c.offers[0].offer.figures.proceeds, Kr(1'929'220));
    // F1 after the rise to 5 %: the annuity of the debt after term 4 over
    // the 116 terms left, and bidrag on top.
    const std::vector<offer::Term>& risen = TermsOf(c, 0, Scenario::Rise);
    EXPECT_EQ(risen[3].payment, Kr(28'349.82));
    EXPECT_EQ(risen[4].payment, Kr(35'065.84));
    EXPECT_EQ(risen.back().date, (Date{2056, 10, 1}));
    const ScenarioFigures& f1 = In(c, 0, Scenario::Unchanged);
    EXPECT_EQ(f1.monthBeforeTax, Kr(9'457.93));
    EXPECT_EQ(f1.monthAfterTax, Kr(7'589.90));
    EXPECT_EQ(f1.paymentsAfterTax, Kr(456'768.98));
    EXPECT_EQ(f1.balance, Kr(1'777'885.04));
    const Oere net[3][4] = {{Kr(305'434.02), Kr(341'857.90), Kr(269'245.30), Kr(415'317.78)},
                            {Kr(420'654.30), Kr(341'857.90), Kr(399'387.70), Kr(415'317.78)},
                            {Kr(249'146.08), Kr(341'857.90), Kr(208'859.49), Kr(415'317.78)}};
    const std::size_t best[3] = {2, 1, 2};  // F-kort, F5, F-kort
    for (std::size_t s = 0; s < 3; ++s) {
        for (std::size_t k = 0; k < 4; ++k) {
            const ScenarioFigures& figures = In(c, k, compare::kScenarios[s]);
            EXPECT_EQ(figures.netCost, net[s][k]) << s << " " << k;
            EXPECT_EQ(figures.best[static_cast<std::size_t>(Row::NetCost)], k == best[s]);
        }
    }
    const char* law[] = {"4.00 %", "4.53 %", "3.47 %", "5.60 %"};
    const char* example[] = {"5.94 %", "5.83 %", "5.50 %", "5.60 %"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(offer::PercentText(c.offers[k].offer.figures.annualCost), law[k]);
        EXPECT_EQ(offer::PercentText(c.offers[k].riseAnnualCost), example[k]);
    }
}

TEST(CompareScenarios, AFixedOfferIsTheSameInAllThree) {
    const Comparison c = Computed(FourOffers());
    const OfferResult& fixed = c.offers[3];
    EXPECT_FALSE(fixed.firstReset.has_value());
    const ScenarioFigures& unchanged = fixed.In(Scenario::Unchanged);
    for (const Scenario scenario : {Scenario::Rise, Scenario::Fall}) {
        const ScenarioFigures& s = fixed.In(scenario);
        EXPECT_EQ(s.coupon, Percent(4.5));
        ExpectSameTerms(fixed.Terms(scenario), fixed.Terms(Scenario::Unchanged));
        EXPECT_EQ(s.paymentsAfterTax, unchanged.paymentsAfterTax);
        EXPECT_EQ(s.balance, unchanged.balance);
        EXPECT_EQ(s.creditCosts, unchanged.creditCosts);
        EXPECT_EQ(s.netCost, unchanged.netCost);
    }
    EXPECT_EQ(fixed.riseAnnualCost, fixed.offer.figures.annualCost);
}

// Unchanged, a loan with rentetilpasning is the Lånetilbud as computed alone,
// and its kreditomkostninger are the law's.
TEST(CompareScenarios, UnchangedRateIsTheLaanetilbud) {
    const CompareInputs in = FourOffers();
    const Comparison c = Computed(in);
    for (std::size_t k = 0; k < in.offers.size(); ++k) {
        const offer::OfferOutcome alone = offer::ComputeOffer(in.offers[k].inputs);
        ASSERT_TRUE(alone.offer);
        const ScenarioFigures& s = In(c, k, Scenario::Unchanged);
        ExpectSameTerms(c.offers[k].Terms(Scenario::Unchanged), alone.offer->terms);
        EXPECT_EQ(s.creditCosts, alone.offer->figures.creditCosts);
        EXPECT_EQ(s.monthBeforeTax, alone.offer->figures.monthBeforeTax);
        EXPECT_EQ(s.monthAfterTax, alone.offer->figures.monthAfterTax);
        EXPECT_EQ(c.offers[k].offer.figures.annualCost, alone.offer->figures.annualCost);
    }
}

// The first reset is one period after the payout, a term before the first
// term date 01.01.2027; the terms up to it are as agreed, and the rente of
// the next is at the new coupon.
TEST(CompareScenarios, TheRiseBeginsAtTheFirstReset) {
    const Comparison c = Computed(FourOffers());
    struct Expected {
        std::size_t offer;
        std::size_t termsBefore;
        Date reset;
    };
    for (const Expected& e : {Expected{0, 4, {2027, 10, 1}}, Expected{1, 20, {2031, 10, 1}},
                              Expected{2, 2, {2027, 4, 1}}}) {
        const OfferResult& r = c.offers[e.offer];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.firstReset, e.reset);
        const ScenarioFigures& unchanged = r.In(Scenario::Unchanged);
        const ScenarioFigures& rise = r.In(Scenario::Rise);
        const std::vector<offer::Term>& agreed = r.Terms(Scenario::Unchanged);
        const std::vector<offer::Term>& risen = r.Terms(Scenario::Rise);
        EXPECT_EQ(rise.coupon, r.nominalRate + Percent(2));
        EXPECT_EQ(risen[e.termsBefore - 1].date, e.reset);
        for (std::size_t k = 0; k < e.termsBefore; ++k)
            ASSERT_EQ(risen[k].payment, agreed[k].payment) << k;
        const Oere debt = risen[e.termsBefore - 1].balance;
        EXPECT_EQ(risen[e.termsBefore].interest,
                  offer::RoundedQuotient(static_cast<__int128>(debt) * rise.coupon, 400'000'000));
        EXPECT_GT(risen[e.termsBefore].payment, agreed[e.termsBefore].payment);
        EXPECT_EQ(risen.back().date, (Date{2056, 10, 1}));
        EXPECT_EQ(risen.back().balance, 0);
        EXPECT_GT(rise.creditCosts, unchanged.creditCosts);
        EXPECT_LT(r.In(Scenario::Fall).creditCosts, unchanged.creditCosts);
    }
}

TEST(CompareScenarios, TheFallStopsAtZero) {
    CompareInputs in = FourOffers();
    in.offers[0].inputs.nominalRate = 0.5;
    in.fallPoints = 1;
    const Comparison c = Computed(in);
    EXPECT_EQ(In(c, 0, Scenario::Fall).coupon, 0);
    const std::vector<offer::Term>& fall = TermsOf(c, 0, Scenario::Fall);
    for (std::size_t k = 0; k < fall.size(); ++k) {
        if (k < 4) {
            EXPECT_GT(fall[k].interest, 0) << k;
        } else {
            ASSERT_EQ(fall[k].interest, 0) << k;
        }
    }
    // At 0 % the annuity is the debt over the 116 terms left.
    EXPECT_EQ(fall[4].repayment, offer::RoundedQuotient(fall[3].balance, 116));
    EXPECT_EQ(fall.back().balance, 0);
    // A step to exactly 0 is taken too.
    in.offers[0].inputs.nominalRate = 1;
    EXPECT_EQ(In(Computed(in), 0, Scenario::Fall).coupon, 0);
}

// A reset needs a term after it: an F5 of 5 years never resets and is the
// same in every scenario.
TEST(CompareScenarios, NoResetBeforeTheLastTerm) {
    CompareInputs in = FourOffers();
    in.offers[1].inputs.years = 5;
    const Comparison c = Computed(in);
    EXPECT_FALSE(c.offers[1].firstReset.has_value());
    EXPECT_EQ(In(c, 1, Scenario::Rise).netCost, In(c, 1, Scenario::Unchanged).netCost);
    EXPECT_EQ(c.offers[1].riseAnnualCost, c.offers[1].offer.figures.annualCost);
}

// ---------------------------------------------------------------------------
// The horizon.

// At 0 % without costs every figure is known by hand: 1 000 kr a month, no
// tax, the provenu the hovedstol.
TEST(CompareHorizon, ByHandAtNoRate) {
    CompareInputs in;
    in.offers = {{"Uden gebyr", Bank(120'000, 0, 10), RateReset::Fixed},
                 {"Med gebyr", Bank(120'000, 0, 10), RateReset::Fixed}};
    in.offers[1].inputs.fees = 1'000;
    for (const std::int32_t horizon : {1, 3, 30}) {
        in.horizonYears = horizon;
        const Comparison c = Computed(in);
        SCOPED_TRACE(horizon);
        EXPECT_EQ(c.firstYear, 2027);
        EXPECT_EQ(c.lastYear, 2026 + horizon);
        const Oere paid = Kr(12'000) * std::min(horizon, 10);
        const ScenarioFigures& a = In(c, 0, Scenario::Unchanged);
        const ScenarioFigures& b = In(c, 1, Scenario::Unchanged);
        EXPECT_EQ(a.paymentsAfterTax, paid);
        EXPECT_EQ(a.balance, Kr(120'000) - paid);
        EXPECT_EQ(a.monthBeforeTax, Kr(1'000));
        EXPECT_EQ(a.monthAfterTax, Kr(1'000));
        EXPECT_EQ(a.netCost, 0);
        EXPECT_EQ(b.netCost, Kr(1'000));
        EXPECT_EQ(b.creditCosts, Kr(1'000));
    }
}

// The horizon is the same calendar years for every offer, from the year of
// the earliest first term: a loan that starts later has fewer terms in it.
// Its sums are those of the years in it, its restgæld that at the end of the
// last, and the nettoomkostning their sum less the provenu.
TEST(CompareHorizon, TheSameCalendarYearsForEveryOffer) {
    CompareInputs in = FourOffers();
    in.offers[1].inputs.firstTermDate = {2028, 4, 1};
    in.offers[2].inputs.termsPerYear = 12;
    in.offers[2].inputs.payMonthly = false;
    in.offers[2].inputs.firstTermDate = {2027, 8, 1};
    in.offers[3].inputs.extraPayments = {
        {{2029, 7, 1}, 50'000, 97.5, offer::ExtraMode::ShorterTerm},
        {{2030, 1, 1}, 10'000, 100, offer::ExtraMode::LowerPayment}};
    in.horizonYears = 3;
    const Comparison c = Computed(in);
    EXPECT_EQ(c.firstYear, 2027);
    EXPECT_EQ(c.lastYear, 2029);
    EXPECT_TRUE(c.extraPayments);
    for (std::size_t k = 0; k < c.offers.size(); ++k) {
        for (const Scenario scenario : compare::kScenarios) {
            const ScenarioFigures& s = In(c, k, scenario);
            SCOPED_TRACE(c.offers[k].name + " " + std::to_string(static_cast<int>(scenario)));
            Oere afterTax = 0;
            Oere extra = 0;
            Oere balance = c.offers[k].principal;
            std::int32_t terms = 0;
            for (const offer::Term& term : c.offers[k].Terms(scenario)) {
                if (term.date.year > 2029) break;
                ++terms;
                balance = term.balance;
                extra += term.extraAmount + term.extraBrokerage;
            }
            for (const offer::Year& year : c.offers[k].Years(scenario))
                if (year.year <= 2029) afterTax += year.paymentAfterTax;
            EXPECT_EQ(s.paymentsAfterTax, afterTax);
            EXPECT_EQ(s.extraPaid, extra);
            EXPECT_EQ(s.balance, balance);
            EXPECT_EQ(s.netCost, s.paymentsAfterTax + s.extraPaid + s.balance -
                                     c.offers[k].offer.figures.proceeds);
            const std::int32_t expectedTerms[] = {12, 7, 29, 12};
            EXPECT_EQ(terms, expectedTerms[k]);
        }
    }
    // 50 000 at kurs 97.5 takes 51 282.05 off the debt, with 75 kr of
    // kurtage; the afdrag of 2030 is after the horizon.
    EXPECT_EQ(TermsOf(c, 3, Scenario::Rise)[10].extraRepayment, Kr(51'282.05));
    EXPECT_EQ(In(c, 3, Scenario::Rise).extraPaid, Kr(50'075));
}

// ---------------------------------------------------------------------------
// The ÅOP after a rise.

TEST(CompareAnnualCost, TheExampleIsTheAgreedLoanAfterTheRise) {
    CompareInputs in;
    in.offers = {{"F1", Bank(1'000'000, 4, 30), RateReset::OneYear},
                 {"Fast", Bank(1'000'000, 5, 30), RateReset::Fixed}};
    const Comparison c = Computed(in);
    const OfferResult& f1 = c.offers[0];
    // Without costs the law's ÅOP is the debitorrente, (1 + 4 % / 12)^12 - 1.
    EXPECT_EQ(offer::PercentText(f1.offer.figures.annualCost), "4.07 %");
    // A year at 4 % and 29 at 6 %: below (1 + 6 % / 12)^12 - 1, the first
    // year weighing most.
    EXPECT_GT(f1.riseAnnualCost, 5.9L);
    EXPECT_LT(f1.riseAnnualCost, 6.1678L);
    EXPECT_EQ(c.offers[1].riseAnnualCost, c.offers[1].offer.figures.annualCost);
    // The fixed loan is the better under a rise, the F1 under the law's ÅOP.
    EXPECT_TRUE(f1.In(Scenario::Rise).best[static_cast<std::size_t>(Row::AnnualCost)]);
    EXPECT_FALSE(f1.In(Scenario::Rise).best[static_cast<std::size_t>(Row::RiseAnnualCost)]);
    EXPECT_TRUE(c.offers[1].In(Scenario::Rise).best[static_cast<std::size_t>(Row::RiseAnnualCost)]);
    // Without a rise the example is the law's.
    in.risePoints = 0;
    EXPECT_EQ(Computed(in).offers[0].riseAnnualCost, f1.offer.figures.annualCost);
}

// ---------------------------------------------------------------------------
// The best of each row.

bool Best(const Comparison& c, std::size_t offer, Scenario scenario, Row row) {
    return In(c, offer, scenario).best[static_cast<std::size_t>(row)];
}

TEST(CompareBest, TiesAreMarkedOnAll) {
    CompareInputs in;
    in.offers = {{"A", Realkredit(4), RateReset::Fixed},
                 {"B", Realkredit(4), RateReset::Fixed},
                 {"C", Realkredit(4.5), RateReset::Fixed}};
    const Comparison c = Computed(in);
    for (const Scenario scenario : compare::kScenarios) {
        for (const Row row :
             {Row::AnnualCost, Row::MonthBeforeTax, Row::MonthAfterTax, Row::PaymentsAfterTax,
              Row::Balance, Row::CreditCosts, Row::NetCost}) {
            SCOPED_TRACE(static_cast<int>(row));
            EXPECT_TRUE(Best(c, 0, scenario, row));
            EXPECT_TRUE(Best(c, 1, scenario, row));
            EXPECT_FALSE(Best(c, 2, scenario, row));
        }
        // The same kurs and costs: one provenu, best in all three.
        for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(Best(c, k, scenario, Row::Proceeds));
        // Neither the hovedstol nor the rise's example outside its scenario
        // is ranked.
        EXPECT_FALSE(Best(c, 0, scenario, Row::Principal));
        EXPECT_EQ(Best(c, 0, scenario, Row::RiseAnnualCost), scenario == Scenario::Rise);
    }
}

// The highest provenu is best; a lower restgæld can be bought with a higher
// ydelse; and ÅOPs that show alike tie, though they differ far behind.
TEST(CompareBest, EachRowOnItsOwn) {
    CompareInputs in;
    in.offers = {{"Kurs 99", Realkredit(4), RateReset::Fixed},
                 {"Kurs 98.5", Realkredit(4), RateReset::Fixed},
                 {"20 år", Realkredit(4), RateReset::Fixed}};
    in.offers[0].inputs.kurs = 99;
    in.offers[2].inputs.years = 20;
    const Comparison c = Computed(in);
    const Scenario u = Scenario::Unchanged;
    EXPECT_TRUE(Best(c, 0, u, Row::Proceeds));
    EXPECT_FALSE(Best(c, 1, u, Row::Proceeds));
    EXPECT_TRUE(Best(c, 2, u, Row::Balance));
    EXPECT_FALSE(Best(c, 2, u, Row::MonthBeforeTax));
    EXPECT_TRUE(Best(c, 0, u, Row::MonthBeforeTax));
    EXPECT_TRUE(Best(c, 1, u, Row::MonthBeforeTax));

    in.offers[1].inputs.kurs = 99;
    in.offers[1].inputs.fees += 1;
    const Comparison alike = Computed(in);
    const offer::KeyFigures& a = alike.offers[0].offer.figures;
    const offer::KeyFigures& b = alike.offers[1].offer.figures;
    ASSERT_NE(a.annualCost, b.annualCost);
    ASSERT_EQ(offer::PercentText(a.annualCost), offer::PercentText(b.annualCost));
    EXPECT_TRUE(Best(alike, 0, u, Row::AnnualCost));
    EXPECT_TRUE(Best(alike, 1, u, Row::AnnualCost));
    EXPECT_FALSE(Best(alike, 1, u, Row::NetCost));
}

// ---------------------------------------------------------------------------
// The texts.

// The lines of a row: its label and at least the two blanks before the first
// column.
std::vector<std::string> RowLines(const std::vector<std::string>& lines, const std::string& label) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.rfind(label + "  ", 0) == 0) found.push_back(line);
    return found;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& wanted) {
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

TEST(CompareTexts, ColumnsPerOfferAndTheBestMarked) {
    CompareInputs in;
    in.offers = {{"Banklån F1", Bank(1'000'000, 4, 30), RateReset::OneYear},
                 {"Banklån fast", Bank(1'000'000, 5, 30), RateReset::Fixed}};
    in.risePoints = 2.5;
    const Comparison c = Computed(in);
    const std::vector<std::string> lines = compare::ComparisonLines(c);
    ASSERT_GT(lines.size(), 30u);
    EXPECT_EQ(lines[0], "Sammenligning af lånetilbud over 5 år: 2027-2031");
    // The labels are as wide as the longest, "ÅOP ved rentestigning
    // (eksempel)"; each column is at least 13 wide, then its mark.
    const std::string labels(32, ' ');
    EXPECT_EQ(lines[2], labels + "     Banklån F1    Banklån fast ");
    EXPECT_EQ(RowLines(lines, "Hovedstol").front(),
              "Hovedstol" + std::string(23, ' ') + "     1000000.00      1000000.00 ");
    // Twelve terms after the payout, a term before 01.01.2027.
    EXPECT_EQ(RowLines(lines, "Første rentetilpasning").front(),
              "Første rentetilpasning" + std::string(10, ' ') + "     01.12.2027           ingen ");
    const std::size_t width = CharacterCount(lines[2]);
    for (const std::string& line : lines) EXPECT_LE(CharacterCount(line), width) << line;

    // Each cell is the figure and its mark: "*" or a blank.
    for (const Row row : {Row::AnnualCost, Row::MonthAfterTax, Row::NetCost}) {
        const std::vector<std::string> shown = RowLines(lines, compare::RowLabel(row, c));
        ASSERT_EQ(shown.size(), 3u);
        for (std::size_t s = 0; s < 3; ++s) {
            SCOPED_TRACE(shown[s]);
            EXPECT_EQ(CharacterCount(shown[s]), width);
            EXPECT_EQ(shown[s].find(','), std::string::npos);
            for (std::size_t k = 0; k < 2; ++k) {
                const std::string figure =
                    compare::FigureText(c.offers[k], compare::kScenarios[s], row);
                const bool best = c.offers[k].scenarios[s].best[static_cast<std::size_t>(row)];
                EXPECT_NE(shown[s].find(" " + figure + (best ? "*" : " ")), std::string::npos);
            }
        }
    }
    // The F1's ÅOP and the fixed loan's after the rise are the best.
    EXPECT_NE(RowLines(lines, "ÅOP").front().find(" 4.07 %*"), std::string::npos);
    const std::vector<std::string> example = RowLines(lines, "ÅOP ved rentestigning (eksempel)");
    ASSERT_EQ(example.size(), 1u);
    EXPECT_NE(example[0].find(" 5.12 %*"), std::string::npos) << example[0];

    EXPECT_TRUE(HasLine(lines, "Rentestigning: +2.5 procentpoint fra første rentetilpasning"));
    EXPECT_TRUE(HasLine(lines, "Uændret rente"));
    const std::vector<std::string> coupon = RowLines(lines, "Rente fra første rentetilpasning");
    ASSERT_EQ(coupon.size(), 2u);
    EXPECT_NE(coupon[0].find(" 6.5 %    "), std::string::npos) << coupon[0];
    EXPECT_NE(coupon[1].find(" 3 %    "), std::string::npos) << coupon[1];
    EXPECT_EQ(RowLines(lines, "Restgæld 31.12.2031").size(), 3u);
    EXPECT_EQ(RowLines(lines, "Ydelser efter skat 2027-2031").size(), 3u);
    EXPECT_TRUE(RowLines(lines, "Betalt for ekstraordinære afdrag").empty());
}

// ---------------------------------------------------------------------------
// Refusals.

struct RefusalCase {
    const char* name;
    void (*change)(CompareInputs&);
    CompareField field;
    std::int32_t offer;
    const char* message;
};

class CompareRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(CompareRefusal, OneLineNamingTheOffer) {
    const RefusalCase& c = GetParam();
    CompareInputs in = FourOffers();
    c.change(in);
    const compare::CompareOutcome outcome = compare::ComputeComparison(in);
    EXPECT_FALSE(outcome.comparison.has_value());
    std::string lines;
    for (const compare::CompareProblem& problem : outcome.problems) lines += problem.message + "\n";
    ASSERT_EQ(outcome.problems.size(), 1u) << lines;
    EXPECT_EQ(outcome.problems[0].field, c.field);
    EXPECT_EQ(outcome.problems[0].offer, c.offer);
    EXPECT_EQ(outcome.problems[0].message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CompareRefusal,
    testing::Values(
        RefusalCase{"OneOffer", [](CompareInputs& in) { in.offers.resize(1); },
                    CompareField::OfferCount, -1,
                    "Der skal være fra 2 til 4 tilbud at sammenligne."},
        RefusalCase{"FiveOffers",
                    [](CompareInputs& in) {
                        in.offers.push_back(in.offers[0]);
                        in.offers.back().name = "Femte";
                    },
                    CompareField::OfferCount, -1,
                    "Der skal være fra 2 til 4 tilbud at sammenligne."},
        RefusalCase{"NoHorizon", [](CompareInputs& in) { in.horizonYears = 0; },
                    CompareField::Horizon, -1, "Horisonten skal være fra 1 til 30 hele år."},
        RefusalCase{"HorizonBeyondThirty", [](CompareInputs& in) { in.horizonYears = 31; },
                    CompareField::Horizon, -1, "Horisonten skal være fra 1 til 30 hele år."},
        RefusalCase{"RiseAboveTen", [](CompareInputs& in) { in.risePoints = 10.000001L; },
                    CompareField::RisePoints, -1,
                    "Rentestigningen skal være fra 0 til 10 procentpoint."},
        RefusalCase{"RiseNotANumber", [](CompareInputs& in) { in.risePoints = NAN; },
                    CompareField::RisePoints, -1,
                    "Rentestigningen skal være fra 0 til 10 procentpoint."},
        RefusalCase{"FallBelowZero", [](CompareInputs& in) { in.fallPoints = -0.5; },
                    CompareField::FallPoints, -1,
                    "Rentefaldet skal være fra 0 til 10 procentpoint."},
        RefusalCase{"NoName", [](CompareInputs& in) { in.offers[1].name = ""; }, CompareField::Name,
                    1, "Tilbud 2: Navnet skal udfyldes."},
        RefusalCase{"OnlyBlanks", [](CompareInputs& in) { in.offers[1].name = "   "; },
                    CompareField::Name, 1, "Tilbud 2: Navnet skal udfyldes."},
        // 25 characters, five of them two bytes each.
        RefusalCase{"NameTooLong",
                    [](CompareInputs& in) { in.offers[2].name = "Ærø Sparekasse åben ø-lån"; },
                    CompareField::Name, 2, "Tilbud 3: Navnet må højst have 24 tegn."},
        RefusalCase{"SameName", [](CompareInputs& in) { in.offers[3].name = "F1"; },
                    CompareField::Name, 3,
                    "Tilbud 4: Tilbud 1 har samme navn; giv hvert tilbud sit eget navn."},
        RefusalCase{"UnknownReset",
                    [](CompareInputs& in) { in.offers[0].reset = static_cast<RateReset>(7); },
                    CompareField::RateReset, 0,
                    "Tilbud 1: Rentetilpasningen skal være fast rente, F-kort, F1, F3 eller F5."},
        RefusalCase{"FKortOnceAYear",
                    [](CompareInputs& in) {
                        in.offers[2].inputs.termsPerYear = 1;
                        in.offers[2].inputs.payMonthly = false;
                    },
                    CompareField::RateReset, 2,
                    "Tilbud 3: F-kort (rentetilpasning hvert halve år) kræver mindst 2 terminer "
                    "om året."},
        RefusalCase{"ExtraPaymentsWithReset",
                    [](CompareInputs& in) {
                        in.offers[1].inputs.extraPayments = {
                            {{2030, 1, 1}, 10'000, 100, offer::ExtraMode::ShorterTerm}};
                    },
                    CompareField::ExtraPayments, 1,
                    "Tilbud 2: Et lån med rentetilpasning sammenlignes uden ekstraordinære "
                    "afdrag; fjern dem."},
        RefusalCase{"RefusedByTheOffer", [](CompareInputs& in) { in.offers[3].inputs.kurs = 40; },
                    CompareField::Offer, 3, "Tilbud 4: Kursen skal være fra 50 til 120."},
        RefusalCase{"NoProvenu", [](CompareInputs& in) { in.offers[0].inputs.fees = 9'000'000; },
                    CompareField::Offer, 0,
                    "Tilbud 1: Provenuet bliver 0 kr. eller mindre: kursværdien dækker ikke "
                    "kurtage, gebyrer og tinglysning."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(CompareRefusals, EveryRefusalInTheOrderOfTheFieldsAndOffers) {
    CompareInputs in = FourOffers();
    in.offers[2].inputs.kurs = 40;
    in.offers[2].inputs.years = 0;
    in.offers[1].name = "";
    in.fallPoints = 11;
    const compare::CompareOutcome outcome = compare::ComputeComparison(in);
    ASSERT_EQ(outcome.problems.size(), 4u);
    EXPECT_EQ(outcome.problems[0].field, CompareField::FallPoints);
    EXPECT_EQ(outcome.problems[1].field, CompareField::Name);
    EXPECT_EQ(outcome.problems[2].message, "Tilbud 3: Løbetiden skal være fra 1 til 40 hele år.");
    EXPECT_EQ(outcome.problems[2].offerProblem.field, offer::OfferField::Years);
    EXPECT_EQ(outcome.problems[3].offerProblem.field, offer::OfferField::Kurs);
}

TEST(CompareRefusals, TheLimitsThemselvesAreTaken) {
    CompareInputs in = FourOffers();
    in.horizonYears = 30;
    in.risePoints = 10;
    in.fallPoints = 0;
    in.offers[0].name = "Ærø Sparekasse åben lån.";  // 24 characters
    in.offers[2].inputs.termsPerYear = 2;
    in.offers[2].inputs.payMonthly = false;
    const Comparison c = Computed(in);
    EXPECT_EQ(c.lastYear, 2056);
    EXPECT_EQ(In(c, 0, Scenario::Rise).coupon, Percent(13));
    EXPECT_EQ(In(c, 0, Scenario::Fall).netCost, In(c, 0, Scenario::Unchanged).netCost);
    EXPECT_EQ(c.offers[2].firstReset, (Date{2027, 1, 1}));
    for (const OfferResult& r : c.offers) EXPECT_EQ(r.In(Scenario::Rise).balance, 0);
}

}  // namespace
