// The loan offer's figures: the two worked offers, then each rule on loans
// chosen so that a wrong rounding, a wrong term count or a wrong period shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/numbers/annual_cost.h"
#include "engine/offer/calendar_years.h"
#include "engine/offer/offer.h"
#include "engine/offer/payments_in_time.h"
#include "engine/offer/terms.h"

namespace {

using offer::ComputeOffer;
using offer::Date;
using offer::LoanKind;
using offer::Oere;
using offer::Offer;
using offer::OfferInputs;

// A fixed day, so that the default first term date does not follow the clock: the next quarter and
// the next month both begin on 1 January 2027.
constexpr Date kToday{2026, 12, 17};

// A realkreditlån of 2 000 000 kr at 4 % over 30 years, paid monthly, with
// 10 years without afdrag.
OfferInputs Mortgage() {
    // The first term date, the tax share and the number of borrowers are left at their defaults;
    // the tests of the calendar years count on 25.69 % and one borrower.
    OfferInputs in = offer::DefaultInputs(LoanKind::Realkredit, kToday);
    in.principal = 2'000'000;
    in.nominalRate = 4;
    in.years = 30;
    in.termsPerYear = 4;
    in.payMonthly = true;
    in.kurs = 98.5;
    in.brokerage = 0.15;
    in.fees = 5'000;
    in.registration = true;
    in.registrationFee = 1'825;
    in.registrationRate = 1.45;
    in.contribution = 0.75;
    in.contributionNoRepayment = 1.00;
    in.yearsWithoutRepayment = 10;
    return in;
}

// A banklån of 10 000 kr at 0 % over 2 years, monthly, with 2 000 kr of fees.
OfferInputs SmallBankLoan() {
    // At 0 % the fees are the only cost of this loan, so tests that want a loan without costs set
    // them to 0, and those that want rente set the rate.
    OfferInputs in = offer::DefaultInputs(LoanKind::Bank, kToday);
    in.principal = 10'000;
    in.nominalRate = 0;
    in.years = 2;
    in.termsPerYear = 12;
    in.fees = 2'000;
    return in;
}

// Used for loans that must be accepted: any problem fails the test and shows the first message.
// After such a failure the caller goes on with an empty Offer, because ASSERT cannot leave a
// function that returns a value.
Offer Computed(const OfferInputs& in) {
    offer::OfferOutcome outcome = ComputeOffer(in);
    EXPECT_TRUE(outcome.problems.empty()) << outcome.problems.front().message;
    EXPECT_TRUE(outcome.offer.has_value());
    return outcome.offer.value_or(Offer{});
}

// Rounds to whole øre, so a decimal that binary holds slightly too low, or a quotient such as 100
// 000 / 12, becomes the nearest øre.
std::int64_t Kr(double kroner) { return std::llround(kroner * 100); }

// ---------------------------------------------------------------------------
// The worked offers.

TEST(OfferExample, MortgageWithTenYearsWithoutAfdrag) {
    const Offer o = Computed(Mortgage());
    // The payout step by step: 2 000 000 x 98.5 % is 1 970 000. Kurtage is taken of that
    // kursværdi, 0.15 % or 2 955, but tinglysning of the principal, 1.45 % or 29 000 plus 1 825.
    // With the 5 000 of fees taken off too, 1 931 220 is left.
    const offer::KeyFigures& f = o.figures;
    EXPECT_EQ(f.marketValue, Kr(1'970'000.00));
    EXPECT_EQ(f.brokerage, Kr(2'955));
    EXPECT_EQ(f.registration, Kr(30'825));
    EXPECT_EQ(f.proceeds, Kr(1'931'220.00));
    ASSERT_EQ(o.terms.size(), 120u);

    // One quarter of 4 % and of 1.00 % on the full debt: 20 000 and 5 000, with no afdrag.
    const offer::Term& first = o.terms[0];
    EXPECT_EQ(first.interest, Kr(20'000));
    EXPECT_EQ(first.contribution, Kr(5'000));
    EXPECT_EQ(first.repayment, 0);
    EXPECT_EQ(first.payment, Kr(25'000));

    // Term 41 is the first after 10 x 4 terms without afdrag. The bidrag rate drops to 0.75 %
    // there, giving 3 750, and the annuity of 36 437.70 less 20 000 of rente leaves 16 437.70 of
    // afdrag.
    const offer::Term& firstWithAfdrag = o.terms[40];
    EXPECT_EQ(firstWithAfdrag.number, 41);
    EXPECT_EQ(firstWithAfdrag.interest, Kr(20'000));
    EXPECT_EQ(firstWithAfdrag.contribution, Kr(3'750));
    EXPECT_EQ(firstWithAfdrag.repayment, Kr(16'437.70));
    EXPECT_EQ(firstWithAfdrag.payment, Kr(40'187.70));
    EXPECT_EQ(firstWithAfdrag.balance, Kr(1'983'562.30));

    EXPECT_EQ(o.terms.back().payment, Kr(36'505.38));
    EXPECT_EQ(o.terms.back().balance, 0);
    // The rates are compared in hundredths of a percent, as two decimals would show them: a term
    // rate of 1 % grows to 1.01^4 - 1 = 4.06 % over a year.
    EXPECT_EQ(std::round(f.borrowingRate * 100), 406);
    EXPECT_EQ(std::round(f.annualCost * 100), 531);
    EXPECT_EQ(f.totalRepaid, Kr(4'086'581.56));
    EXPECT_EQ(f.creditCosts, f.totalRepaid - f.proceeds);
    EXPECT_EQ(f.firstPayment, Kr(25'000));
    EXPECT_EQ(f.firstPaymentWithRepayment, Kr(40'187.70));
}

TEST(OfferExample, BankLoanAtNoInterest) {
    const Offer o = Computed(SmallBankLoan());
    EXPECT_EQ(o.figures.proceeds, Kr(8'000));
    ASSERT_EQ(o.terms.size(), 24u);
    // The last term is left out because it takes the remainder: 23 x 416.67 is 9 583.41, and 10
    // 000 less that is 416.59.
    for (std::size_t j = 0; j + 1 < o.terms.size(); ++j)
        EXPECT_EQ(o.terms[j].payment, Kr(416.67)) << "term " << j + 1;
    EXPECT_EQ(o.terms.back().payment, Kr(416.59));
    EXPECT_EQ(std::round(o.figures.annualCost * 100), 2487);
    EXPECT_EQ(o.figures.totalRepaid, Kr(10'000));
}

// ---------------------------------------------------------------------------
// What is paid out.

struct PayoutCase {
    const char* name;
    double principal;
    double kurs;
    double brokerage;
    bool registration;
    double fees;
    double marketValue;
    double brokerageKroner;
    // Includes the fixed fee, which Mortgage sets to 1 825; the part in percent is rounded up to
    // whole hundreds before the two are added.
    double registrationKroner;
};

class OfferPayout : public testing::TestWithParam<PayoutCase> {};

// Each case changes a few inputs of the mortgage and keeps its tinglysning rate and fee. The
// provenu is checked against the other figures themselves and not a typed number, so it must
// balance to the øre.
TEST_P(OfferPayout, KursvaerdiKurtageTinglysningAndProvenu) {
    const PayoutCase& c = GetParam();
    OfferInputs in = Mortgage();
    in.principal = c.principal;
    in.kurs = c.kurs;
    in.brokerage = c.brokerage;
    in.registration = c.registration;
    in.fees = c.fees;
    const offer::KeyFigures f = Computed(in).figures;
    EXPECT_EQ(f.marketValue, Kr(c.marketValue));
    EXPECT_EQ(f.brokerage, Kr(c.brokerageKroner));
    EXPECT_EQ(f.registration, Kr(c.registrationKroner));
    EXPECT_EQ(f.proceeds, f.marketValue - f.brokerage - f.fees - f.registration);
}

// Three roundings meet here: tinglysning always up to the next hundred, so 14 500.000145 becomes
// 14 600; kurtage to the nearest krone, with 0.50 up to 1; and the kursværdi to the nearest øre,
// with 500.005 up to 500.01.
INSTANTIATE_TEST_SUITE_P(
    Rules, OfferPayout,
    testing::Values(
        // 1.45 % of 1 922 000 is 27 869, which a published offer took as 27 900.
        PayoutCase{"TinglysningRoundedUpToHundreds", 1'922'000, 100, 0, true, 0, 1'922'000, 0,
                   1'825 + 27'900},
        PayoutCase{"TinglysningUpForOneOere", 1'000'000.01, 100, 0, true, 0, 1'000'000.01, 0,
                   1'825 + 14'600},
        PayoutCase{"NoTinglysning", 1'000'000, 100, 0, false, 0, 1'000'000, 0, 0},
        // 509 633 kr x 0.15 % = 764.4495: kurtage is whole kroner, as 764.45 -> 764.
        PayoutCase{"KurtageToWholeKroner", 509'633, 100, 0.15, false, 0, 509'633, 764, 0},
        PayoutCase{"KurtageHalfKroneUp", 100, 100, 0.5, false, 0, 100, 1, 0},
        // 1 234.57 x 98.75 % = 1 219.137875 kr.
        PayoutCase{"KursvaerdiToTheOere", 1'234.57, 98.75, 0, false, 0, 1'219.14, 0, 0},
        // 0.01 kr at kurs 50 is half an øre, which rounds away from zero.
        PayoutCase{"KursvaerdiHalfOereUp", 1'000.01, 50, 0, false, 0, 500.01, 0, 0}),
    [](const testing::TestParamInfo<PayoutCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The terms.

TEST(OfferTerms, AnnuityBeginsAfterTheYearsWithoutAfdragOverTheTermsThatRemain) {
    OfferInputs in = Mortgage();
    // Each term is then one payment, though the terms checked here do not depend on it.
    in.payMonthly = false;
    const Offer o = Computed(in);
    // All 40 terms without afdrag must leave the debt untouched, so that the annuity is later
    // computed on the whole principal.
    for (std::int32_t j = 0; j < 40; ++j) {
        EXPECT_EQ(o.terms[j].repayment, 0) << "term " << j + 1;
        EXPECT_EQ(o.terms[j].balance, Kr(2'000'000));
    }
    // The same debt over the 80 terms that remain, with no period without afdrag.
    EXPECT_EQ(offer::AnnuityPayment(Kr(2'000'000), 4'000'000, 4, 80), Kr(36'437.70));
    // Rente and afdrag together stay at the annuity while their shares shift. The last term is
    // skipped, since it repays what rounding has left and may differ by some øre.
    for (std::int32_t j = 40; j + 1 < 120; ++j) {
        const offer::Term& t = o.terms[j];
        EXPECT_EQ(t.interest + t.repayment, Kr(36'437.70)) << "term " << j + 1;
    }
}

TEST(OfferTerms, EveryTermAddsUpAndTheDebtEndsAtZero) {
    // The seed is fixed, so a failing loan comes back on the next run.
    std::mt19937_64 random(20);
    for (int loan = 0; loan < 200; ++loan) {
        OfferInputs in = Mortgage();
        in.kind = LoanKind::Bank;
        in.kurs = 100;
        // Drawn as whole øre, from 1 kr to 1 000 000 kr, so that the principal converts back to
        // the same number of øre for the running debt.
        in.principal =
            std::uniform_int_distribution<std::int64_t>(100, 100'000'000)(random) / 100.0;
        in.nominalRate = std::uniform_int_distribution<int>(0, 2000)(random) / 100.0;
        in.years = std::uniform_int_distribution<int>(1, 40)(random);
        in.termsPerYear = std::vector<int>{1, 2, 4, 12}[random() % 4];
        in.payMonthly = false;
        // At most one year less than the loan has, so that there is always a year of terms to
        // repay it in.
        in.yearsWithoutRepayment = std::uniform_int_distribution<int>(0, in.years - 1)(random);
        // The costs of the mortgage would be larger than the smallest principals and make the
        // provenu negative; they play no part in what is checked here.
        in.brokerage = 0;
        in.fees = 0;
        in.registration = false;
        const Offer o = Computed(in);
        ASSERT_EQ(o.terms.size(), static_cast<std::size_t>(in.years * in.termsPerYear));
        Oere debt = Kr(in.principal);
        Oere repaid = 0;
        for (const offer::Term& t : o.terms) {
            // No term may add to the debt: an annuity below the rente would show as a negative
            // afdrag.
            ASSERT_GE(t.repayment, 0) << "term " << t.number;
            ASSERT_EQ(t.payment, t.interest + t.contribution + t.repayment);
            debt -= t.repayment;
            // The debt is followed from the afdrag alone, so an error in one balance cannot hide
            // in the next. At the end the sum of the afdrag must be the principal, with no øre
            // lost or gained.
            ASSERT_EQ(t.balance, debt);
            repaid += t.repayment;
        }
        EXPECT_EQ(o.terms.back().balance, 0);
        EXPECT_EQ(repaid, Kr(in.principal));
    }
}

// The rente and bidrag of a term are the debt before it times a rate, to the
// nearest øre with halves away from zero.
struct TermPartCase {
    const char* name;
    double principal;
    double nominalRate;
    double contributionNoRepayment;
    double interest;
    double contribution;
};

class OfferTermParts : public testing::TestWithParam<TermPartCase> {};

// The first term of a loan with years without afdrag owes exactly the principal and is charged
// contributionNoRepayment, so one multiplication and one rounding can be checked on their own.
TEST_P(OfferTermParts, FirstTermWithoutAfdrag) {
    const TermPartCase& c = GetParam();
    OfferInputs in = Mortgage();
    in.principal = c.principal;
    in.nominalRate = c.nominalRate;
    in.contributionNoRepayment = c.contributionNoRepayment;
    in.brokerage = 0;
    in.fees = 0;
    in.registration = false;
    const offer::Term t = Computed(in).terms.front();
    EXPECT_EQ(t.interest, Kr(c.interest));
    EXPECT_EQ(t.contribution, Kr(c.contribution));
}

// The half øre cases fail if the rates are kept as binary fractions, since 1.9 and 0.3 may be held
// slightly too low and a product that is exactly a half would then round down.
INSTANTIATE_TEST_SUITE_P(Rules, OfferTermParts,
                         testing::Values(
                             // 1 983 562.50 x 1 % is 19 835.625: the half øre goes up.
                             TermPartCase{"HalfOereUp", 1'983'562.50, 4, 0, 19'835.63, 0},
                             TermPartCase{"BelowHalfDown", 1'983'562.40, 4, 0, 19'835.62, 0},
                             // Rates with no exact binary fraction: 1.9 % / 4 of 10 000 is 47.50
                             // exactly and 0.6125 % / 4 of it 15.3125; of 20 kr, 1.9 % / 4 is 9.5
                             // øre and 0.3 % / 4 is 1.5 øre.
                             TermPartCase{"DecimalRatesExact", 10'000, 1.9, 0.6125, 47.50, 15.31},
                             TermPartCase{"DecimalRateHalfOereUp", 20, 1.9, 0, 0.10, 0},
                             TermPartCase{"BidragHalfOereUp", 20, 0, 0.3, 0, 0.02}),
                         [](const testing::TestParamInfo<TermPartCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(OfferTerms, AtNoInterestTheDebtIsSharedOverTheTermsLeft) {
    // 1 000 000 øre over 24 terms is 41 666.67, rounded to 41 667. A rate of 0 needs its own way,
    // because the annuity formula divides by zero there.
    EXPECT_EQ(offer::AnnuityPayment(Kr(10'000), 0, 12, 24), Kr(416.67));
    // 1 øre over 2 terms: half an øre, which goes up.
    EXPECT_EQ(offer::AnnuityPayment(1, 0, 12, 2), 1);
}

// 300 / 480 is 0.625 øre, which rounds up to 1, so the debt is gone after 300 terms instead of
// 480. The last 180 terms remain in the list with payments of 0.
TEST(OfferTerms, ALoanOfAFewKronerOverManyTermsIsRepaidEarlyAndNeverBelowZero) {
    OfferInputs in = SmallBankLoan();
    in.principal = 3;  // 300 øre over 480 terms: 1 øre a term after rounding
    in.years = 40;
    // The 2 000 kr of fees from the small loan would exceed a principal of 3 kr.
    in.fees = 0;
    const Offer o = Computed(in);
    EXPECT_EQ(o.terms[299].balance, 0);
    EXPECT_EQ(o.terms[300].payment, 0);
    EXPECT_EQ(o.terms.back().balance, 0);
}

struct DateCase {
    const char* name;
    std::int32_t termsPerYear;
    Date first;
    std::int32_t term;  // 1-based
    Date expected;
};

class OfferTermDates : public testing::TestWithParam<DateCase> {};

// The number of months from one term to the next is 12 / termsPerYear, so term 6 of a quarterly
// loan is 15 months after the first.
TEST_P(OfferTermDates, EveryTwelveOverMMonthsFromTheFirst) {
    const DateCase& c = GetParam();
    OfferInputs in = SmallBankLoan();
    in.termsPerYear = c.termsPerYear;
    in.firstTermDate = c.first;
    EXPECT_EQ(Computed(in).terms[c.term - 1].date, c.expected);
}

// The month end cases hold that each date is counted from the first one and not from the term
// before: counting on from 28 February would give 28 March, where 31 March is expected.
INSTANTIATE_TEST_SUITE_P(
    Rules, OfferTermDates,
    testing::Values(DateCase{"Quarterly", 4, {2027, 1, 1}, 6, {2028, 4, 1}},
                    DateCase{"HalfYearly", 2, {2027, 1, 1}, 2, {2027, 7, 1}},
                    DateCase{"Yearly", 1, {2027, 1, 1}, 2, {2028, 1, 1}},
                    // The 31st keeps coming back after a shorter month.
                    DateCase{"MonthEndInFebruary", 12, {2027, 1, 31}, 2, {2027, 2, 28}},
                    DateCase{"MonthEndAfterFebruary", 12, {2027, 1, 31}, 3, {2027, 3, 31}},
                    DateCase{"LeapDay", 12, {2028, 1, 29}, 2, {2028, 2, 29}}),
    [](const testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

struct DefaultDateCase {
    const char* name;
    Date today;
    std::int32_t termsPerYear;
    Date expected;
};

class OfferDefaultDate : public testing::TestWithParam<DefaultDateCase> {};

// Term dates fall on the first of a month, counted from January in steps of 12 / termsPerYear
// months, and the result is strictly later than today.
TEST_P(OfferDefaultDate, TheNextTermDateAfterToday) {
    const DefaultDateCase& c = GetParam();
    EXPECT_EQ(offer::DefaultFirstTermDate(c.today, c.termsPerYear), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, OfferDefaultDate,
    testing::Values(DefaultDateCase{"QuarterlyMidYear", {2026, 5, 17}, 4, {2026, 7, 1}},
                    DefaultDateCase{
                        "QuarterlyOnATermDateTakesTheNext", {2026, 4, 1}, 4, {2026, 7, 1}},
                    DefaultDateCase{"QuarterlyLateInTheYear", {2026, 12, 17}, 4, {2027, 1, 1}},
                    DefaultDateCase{"Monthly", {2026, 2, 28}, 12, {2026, 3, 1}},
                    DefaultDateCase{"HalfYearly", {2026, 3, 2}, 2, {2026, 7, 1}},
                    DefaultDateCase{"Yearly", {2026, 1, 1}, 1, {2027, 1, 1}}),
    [](const testing::TestParamInfo<DefaultDateCase>& info) {
        return std::string(info.param.name);
    });

// ---------------------------------------------------------------------------
// Rates.

TEST(OfferRates, DebitorrenteIsTheGrowthOfTheTermRateOverAYear) {
    // 6 % over 12 terms is 0.5 % a term, which compounds to about 6.17 % a year. At rate 0 the
    // result must be exactly 0, with no trace of the power left.
    OfferInputs in = SmallBankLoan();
    in.nominalRate = 6;
    EXPECT_NEAR(Computed(in).figures.borrowingRate, (std::pow(1.005, 12) - 1) * 100, 1e-12);
    in.nominalRate = 0;
    EXPECT_EQ(Computed(in).figures.borrowingRate, 0);
}

// The yearly sums are the same, but two thirds of each term is paid one or two months earlier,
// which raises the yearly rate. The upper limit catches months placed a whole term too early or
// too late.
TEST(OfferRates, PayingMonthlyCountsEachMonthAndRaisesTheAop) {
    OfferInputs in = Mortgage();
    in.payMonthly = false;
    const long double quarterly = Computed(in).figures.annualCost;
    in.payMonthly = true;
    const long double monthly = Computed(in).figures.annualCost;
    EXPECT_GT(monthly, quarterly);
    EXPECT_LT(monthly - quarterly, 0.1L);
}

TEST(OfferRates, PaidMonthlyEachTermIsThreeMonthsEndingAtItsDate) {
    // Only the number and the payment are filled in; the times come from the position of the term
    // and the terms per year, not from its date.
    std::vector<offer::Term> terms(2);
    terms[0].number = 1;
    terms[0].payment = 100;  // 1.00 kr: 0.33 + 0.33 + 0.34
    terms[1].number = 2;
    terms[1].payment = 5;  // 0.05 kr: a third is 1.67 øre, so 0.02 + 0.02 + 0.01
    const std::vector<TimedPayment> monthly = offer::PaymentsInTime(terms, 4, true);
    ASSERT_EQ(monthly.size(), 6u);
    // Two months take a third rounded to the nearest øre and the last takes the rest, so the three
    // always add up to the term. The last may therefore be larger or smaller than the others.
    const long double amounts[] = {0.33L, 0.33L, 0.34L, 0.02L, 0.02L, 0.01L};
    for (std::size_t k = 0; k < monthly.size(); ++k) {
        EXPECT_NEAR(monthly[k].amount, amounts[k], 1e-15L) << "month " << k + 1;
        EXPECT_NEAR(monthly[k].years, (k + 1) / 12.0L, 1e-18L) << "month " << k + 1;
    }
    const std::vector<TimedPayment> quarterly = offer::PaymentsInTime(terms, 4, false);
    ASSERT_EQ(quarterly.size(), 2u);
    // Not split, each term is one payment at its own end: term 2 of 4 falls after half a year.
    EXPECT_EQ(quarterly[1].years, 0.5L);
    EXPECT_NEAR(quarterly[1].amount, 0.05L, 1e-15L);
}

// The months a monthly payer sees are those the ÅOP counts.
TEST(OfferRates, TheMonthsShownAreTheMonthsInTheAop) {
    // The amount of a term in øre, what each of the first two months pays, and what the third
    // pays; twice the second plus the third gives the first.
    struct Split {
        Oere term, firstTwo, third;
    };
    // 47 635.03 kr: a third is 15 878.343..., so the third month takes 15 878.35.
    for (const Split& s :
         {Split{Kr(47'635.03), Kr(15'878.34), Kr(15'878.35)},
          Split{Kr(40'187.70), Kr(13'395.90), Kr(13'395.90)},
          Split{Kr(25'000), Kr(8'333.33), Kr(8'333.34)}, Split{5, 2, 1}, Split{0, 0, 0}}) {
        const offer::MonthlyParts months = offer::MonthlyPartsOf(s.term);
        EXPECT_EQ(months.firstTwo, s.firstTwo) << s.term;
        EXPECT_EQ(months.third, s.third) << s.term;
    }
    const Offer o = Computed(Mortgage());
    const std::vector<TimedPayment> counted = offer::PaymentsInTime(o.terms, 4, true);
    for (std::size_t j = 0; j < o.terms.size(); ++j) {
        const offer::MonthlyParts months = offer::MonthlyPartsOf(o.terms[j].payment);
        // Term j fills the places 3j to 3j + 2. Equality can be exact because both sides are the
        // same whole øre divided by 100, so any other split in either place shows.
        ASSERT_EQ(counted[3 * j].amount, months.firstTwo / 100.0L) << "term " << j + 1;
        ASSERT_EQ(counted[3 * j + 1].amount, months.firstTwo / 100.0L) << "term " << j + 1;
        ASSERT_EQ(counted[3 * j + 2].amount, months.third / 100.0L) << "term " << j + 1;
    }
}

TEST(OfferRates, WithoutCostsTheAopOfABankLoanIsItsDebitorrente) {
    OfferInputs in = SmallBankLoan();
    in.nominalRate = 7.5;
    in.fees = 0;
    const offer::KeyFigures f = Computed(in).figures;
    // Not exactly equal, since the payments are rounded to whole øre while the debitorrente
    // follows from the rate alone.
    EXPECT_NEAR(f.annualCost, f.borrowingRate, 1e-3);
}

// The ÅOP solver on loan-shaped payment lists against their present value, summed
// in binary128: at the rate it returns, they are worth what was paid out.
TEST(OfferRates, PaymentsAtTheAopAreWorthTheProvenu) {
    std::mt19937_64 random(2026);
    for (int loan = 0; loan < 50; ++loan) {
        std::vector<TimedPayment> payments;
        // From a single payment to 1 440 of them, with zeros among them, so that both ends of the
        // lists the solver may get are tried.
        const int count = std::uniform_int_distribution<int>(1, 1440)(random);
        const int perYear = std::vector<int>{1, 2, 4, 12}[random() % 4];
        long double total = 0;
        for (int j = 1; j <= count; ++j) {
            const long double amount =
                std::uniform_int_distribution<int>(0, 5'000'000)(random) / 100.0L;
            payments.push_back({amount, static_cast<long double>(j) / perYear});
            total += amount;
        }
        // One krone more in the last payment keeps the total above zero, even if a short list was
        // drawn as all zeros.
        payments.back().amount += 1;
        total += 1;
        // Between 5 % and 120 % of what is repaid. Above 100 % less is paid back than was paid
        // out, so the solver must find negative rates as well.
        const long double paidOut =
            total * std::uniform_real_distribution<double>(0.05, 1.2)(random);
        const long double x = *YearlyRateOfPayments(payments, paidOut);
        // The sum is held in higher precision than the solver's numbers, so adding many payments
        // brings next to no rounding of its own, and the limit on the relative difference measures
        // the rate.
        __float128 presentValue = 0;
        for (const TimedPayment& p : payments) {
            presentValue += static_cast<__float128>(p.amount) *
                            static_cast<__float128>(std::pow(1 + x, -p.years));
        }
        const double relative = static_cast<double>((presentValue - paidOut) / paidOut);
        EXPECT_LT(std::fabs(relative), 1e-12)
            << "loan " << loan << ", X = " << static_cast<double>(x);
    }
}

// ---------------------------------------------------------------------------
// Calendar years and the tax value.

struct TaxCase {
    const char* name;
    double deductible;
    double taxShare;
    std::int32_t borrowers;
    double expected;
};

class OfferTaxValue : public testing::TestWithParam<TaxCase> {};

// The first 50 000 per borrower count at the tax share plus 8 points and the rest at the share
// alone. For 138 000 and two borrowers the limit is 100 000: 33 690.00 at 33.69 % plus 9 762.20 at
// 25.69 % is 43 452.20.
TEST_P(OfferTaxValue, EightPointsMoreOnTheFirst50000PerBorrower) {
    const TaxCase& c = GetParam();
    EXPECT_EQ(offer::TaxValue(Kr(c.deductible), std::llround(c.taxShare * 1e6), c.borrowers),
              Kr(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, OfferTaxValue,
    testing::Values(TaxCase{"BelowTheLimit", 40'000, 25.69, 1, 13'476.00},
                    TaxCase{"AtTheLimit", 50'000, 25.69, 1, 16'845.00},
                    // The example of danish-loans.md: 16 845.00 + 22 607.20.
                    TaxCase{"AboveTheLimit", 138'000, 25.69, 1, 39'452.20},
                    TaxCase{"TwoBorrowersHaveTwiceTheLimit", 138'000, 25.69, 2, 43'452.20},
                    // 50.00 kr x 33.69 % is 16.845 kr: the half øre goes up.
                    TaxCase{"HalfOereUp", 50, 25.69, 1, 16.85}, TaxCase{"Nothing", 0, 25.69, 2, 0}),
    [](const testing::TestParamInfo<TaxCase>& info) { return std::string(info.param.name); });

TEST(OfferYears, AYearHoldsTheTermsDatedInItAndSumsThem) {
    OfferInputs in = Mortgage();
    in.firstTermDate = {2027, 4, 1};
    const Offer o = Computed(in);
    // 120 terms from 1 April 2027: 3 in 2027, 4 a year to 2056, 1 in 2057.
    ASSERT_EQ(o.years.size(), 31u);
    EXPECT_EQ(o.years.front().year, 2027);
    EXPECT_EQ(o.years.front().terms, 3);
    // Each quarterly term stands for three months, so the 3 terms of 2027 make 9 and the single
    // one of 2057 makes 3.
    EXPECT_EQ(o.years.front().months, 9);
    EXPECT_EQ(o.years[1].months, 12);
    EXPECT_EQ(o.years.back().year, 2057);
    EXPECT_EQ(o.years.back().months, 3);
    EXPECT_EQ(o.years.back().balance, 0);

    // Runs on through the terms across all years and is not reset, so the years must take the
    // terms in order with no gap or overlap. After the loop it must have reached the end of the
    // list.
    std::size_t next = 0;
    for (const offer::Year& y : o.years) {
        Oere interest = 0, contribution = 0, repayment = 0, payment = 0;
        for (std::int32_t k = 0; k < y.terms; ++k, ++next) {
            const offer::Term& t = o.terms[next];
            ASSERT_EQ(t.date.year, y.year);
            interest += t.interest;
            contribution += t.contribution;
            repayment += t.repayment;
            payment += t.payment;
        }
        EXPECT_EQ(y.interest, interest);
        EXPECT_EQ(y.contribution, contribution);
        EXPECT_EQ(y.repayment, repayment);
        EXPECT_EQ(y.payment, payment);
        // After the inner loop next stands one past the last term of the year, whose balance is
        // the year's.
        EXPECT_EQ(y.balance, o.terms[next - 1].balance);
        // The share in millionths of a percent, 25.69 %, and one borrower, both defaults of the
        // inputs.
        EXPECT_EQ(y.taxValue, offer::TaxValue(interest + contribution, 25'690'000, 1));
        EXPECT_EQ(y.paymentAfterTax, y.payment - y.taxValue);
    }
    EXPECT_EQ(next, o.terms.size());

    // 2027 without afdrag: 3 x 25 000 over 9 months, and a tax value of
    // 16 845.00 + 6 422.50 on the 75 000 of rente and bidrag.
    EXPECT_EQ(o.years.front().monthBeforeTax, Kr(8'333.33));
    EXPECT_EQ(o.years.front().taxValue, Kr(23'267.50));
    // The 75 000 paid less 23 267.50 is 51 732.50, shared over the 9 months the year covers and
    // not over 12.
    EXPECT_EQ(o.years.front().monthAfterTax, Kr(5'748.06));
}

TEST(OfferYears, TheMonthOfTheKeyFiguresIsOfTheFirstWholeYear) {
    OfferInputs in = Mortgage();
    in.firstTermDate = {2027, 4, 1};
    const Offer o = Computed(in);
    // The first year, 2027, covers only 9 months, so 2028 is taken: 4 x 25 000 before tax, and a
    // tax value of 16 845 + 12 845 = 29 690 on the same 100 000 of rente and bidrag.
    EXPECT_EQ(o.figures.monthYear, 2028);
    EXPECT_EQ(o.figures.monthBeforeTax, Kr(100'000.0 / 12));
    EXPECT_EQ(o.figures.monthAfterTax, Kr((100'000.0 - 29'690.0) / 12));

    // One year from 1 July holds no whole calendar year: its first year counts.
    OfferInputs shortLoan = SmallBankLoan();
    shortLoan.years = 1;
    // Its 12 terms fall half in 2027 and half in 2028, so neither year is whole and the choice
    // falls back on the first.
    shortLoan.firstTermDate = {2027, 7, 1};
    const Offer s = Computed(shortLoan);
    EXPECT_EQ(s.figures.monthYear, 2027);
    EXPECT_EQ(s.figures.monthBeforeTax, s.years.front().monthBeforeTax);
}

}  // namespace
