// Ekstraordinære afdrag in the loan offer: the worked example, then a table of
// loans checked term by term against a second model of the terms written
// plainly here from the rules, and every refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/offer/offer.h"
#include "engine/offer/offer_reader.h"

namespace {

using offer::Date;
using offer::ExtraMode;
using offer::ExtraPayment;
using offer::LoanKind;
using offer::Oere;
using offer::Offer;
using offer::OfferInputs;

constexpr ExtraMode kShorter = ExtraMode::ShorterTerm;
constexpr ExtraMode kLower = ExtraMode::LowerPayment;

// Amounts written as decimals are rarely exact in binary, so the product is rounded and not
// truncated: 40 187.70 x 100 may land just under 4 018 770, and cutting it off would lose an øre.
// Every expected amount in these tests passes through here and is then compared as a whole number
// of øre.
std::int64_t Kr(double kroner) { return std::llround(kroner * 100); }

// The README's worked offer: 2 000 000 kr at 4 % over 30 years, 4 terms paid
// monthly from 1 January 2027, 10 years without afdrag.
OfferInputs WorkedOffer() {
    // Only the fees, the two bidrag rates and the years without afdrag are set here. The
    // principal, the rate, the length and the first term date come from DefaultInputs, so a change
    // of those defaults moves every amount, term number and date expected below.
    OfferInputs in = offer::DefaultInputs(LoanKind::Realkredit, {2026, 12, 17});
    in.fees = 5'000;
    in.contribution = 0.75;
    in.contributionNoRepayment = 1.00;
    in.yearsWithoutRepayment = 10;
    return in;
}

// A banklån of 500 000 kr at 6 % over 10 years, 12 terms from 1 February 2027.
OfferInputs MonthlyBankLoan() {
    // The rate, the length, the terms per year and the first term date are the defaults for a loan
    // asked for on 10 January 2027; the date matters, since the term numbers in the tables count
    // from 1 February 2027.
    OfferInputs in = offer::DefaultInputs(LoanKind::Bank, {2027, 1, 10});
    in.principal = 500'000;
    return in;
}

// EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
// returns an Offer. The message after << is evaluated only when the expectation fails, which is
// when the list of problems has a front. On failure the caller gets an empty Offer.
Offer Computed(const OfferInputs& in) {
    offer::OfferOutcome outcome = offer::ComputeOffer(in);
    EXPECT_TRUE(outcome.problems.empty()) << outcome.problems.front().message;
    EXPECT_TRUE(outcome.offer.has_value());
    return outcome.offer.value_or(Offer{});
}

// ---------------------------------------------------------------------------
// The second model: each term from the debt before it, in whole øre, with
// every rounding to the nearest øre and halves away from zero.

struct PlainExtra {
    // 1-based, as the loop in PlainTerms counts: term 1 is the first term date.
    std::int32_t term;
    // What the borrower pays in cash, before the kurs; the debt falls by this amount x 100 / kurs.
    Oere amount;
    std::int64_t kursMillionths;  // 100 % = 100 000 000
    bool shorter;
};

// The ordinary payment and the ekstraordinære afdrag are kept apart: payment is interest,
// contribution and repayment, while extra is what the debt falls by besides. The balance is the
// debt after both.
struct PlainTerm {
    Oere interest = 0;
    Oere contribution = 0;
    Oere repayment = 0;
    Oere extra = 0;
    Oere payment = 0;
    Oere balance = 0;
};

// Adding half the divisor before an integer division rounds to nearest: 1 over 2 gives (2 + 2) / 4
// = 1, so a half goes up. This holds for numerators of zero or more, since integer division cuts
// towards zero. The 128 bits leave room for a debt in øre times a rate in millionths, and for the
// doubling.
Oere Nearest(__int128 numerator, __int128 denominator) {
    return static_cast<Oere>((2 * numerator + denominator) / (2 * denominator));
}

// The usual annuity, debt x i / (1 - (1 + i)^-terms), with the rate in millionths of a percent: 4
// 000 000 / 1e8 / 4 gives i = 0.01, and 2 000 000 kr over 80 terms gives 36 437.70. At rate 0 the
// denominator would be zero, so the debt is then shared evenly. The result covers rente and afdrag
// but not bidrag.
Oere PlainAnnuity(Oere debt, std::int64_t rate, std::int32_t m, std::int32_t terms) {
    if (rate == 0) return Nearest(debt, terms);
    const long double i = rate / 1e8L / m;
    return std::llround(static_cast<long double>(debt) * i / (1 - std::pow(1 + i, -terms)));
}

// Percentages become whole millionths, so that 92.35, which has no exact binary form, is exactly
// 92 350 000 in the integer arithmetic that follows.
std::int64_t Millionths(long double percent) { return std::llround(percent * 1e6L); }

// Walks the loan term by term with one running debt. The order inside a term matters: rente and
// bidrag are taken of the debt before the term, then the term's own afdrag comes off, and only
// then the ekstraordinære afdrag, which therefore lower the rente from the next term on. The
// extras are passed separately; in.extraPayments is not read.
std::vector<PlainTerm> PlainTerms(const OfferInputs& in, const std::vector<PlainExtra>& extras) {
    const std::int32_t m = in.termsPerYear;
    const std::int32_t n = in.years * m;
    // The number of the last term without afdrag. In the worked offer that is 10 x 4 = 40, so
    // afdrag begins with term 41 and 120 - 40 = 80 terms share the debt.
    const std::int32_t free = in.yearsWithoutRepayment * m;
    const std::int64_t rate = Millionths(in.nominalRate);
    std::vector<PlainTerm> terms;
    Oere debt = Kr(static_cast<double>(in.principal));
    Oere annuity = 0;
    // Tells a debt paid off early by an ekstraordinært afdrag from one that reached zero by
    // rounding alone; only the first ends the loan before term n.
    bool extraPaid = false;
    for (std::int32_t j = 1; j <= n; ++j) {
        PlainTerm t;
        const std::int64_t bidrag =
            Millionths(j <= free ? in.contributionNoRepayment : in.contribution);
        // The yearly rate is divided by the terms per year in the same step, so there is a single
        // rounding: 200 000 000 øre x 4 000 000 / 400 000 000 is 2 000 000 øre, the 20 000 kr of a
        // full quarter.
        t.interest = Nearest(static_cast<__int128>(debt) * rate, 100'000'000LL * m);
        t.contribution = Nearest(static_cast<__int128>(debt) * bidrag, 100'000'000LL * m);
        // Set when the first term with afdrag begins, on the debt as it then stands. Whatever was
        // paid extra in the years without afdrag has already come off and so lowers the annuity in
        // either mode.
        if (j == free + 1) annuity = PlainAnnuity(debt, rate, m, n - free);
        // The last agreed term takes whatever debt is left, which absorbs the øre that rounding
        // the annuity leaves over. Before that the afdrag is the annuity less the rente, 36 437.70
        // - 20 000 = 16 437.70 in term 41, and at most the debt, so that the balance cannot fall
        // below zero.
        if (j > free) t.repayment = j == n ? debt : std::min(annuity - t.interest, debt);
        debt -= t.repayment;
        // The whole list is searched in each term, so the extras may be given in any order.
        for (const PlainExtra& e : extras) {
            if (e.term != j) continue;
            // Below kurs 100 the same cash buys back more debt: 10 000 000 øre x 100 000 000 / 92
            // 350 000 is 10 828 370.3, so 100 000 kr takes 108 283.70 kr off.
            t.extra = Nearest(static_cast<__int128>(e.amount) * 100'000'000, e.kursMillionths);
            debt -= t.extra;
            extraPaid = true;
            // In the lower payment mode the annuity is computed again over the n - j terms left
            // after this one and applies from the next term. With a shorter term it stays as it
            // is, so the debt runs out sooner. The test on the debt keeps a loan that is paid off,
            // also in term n where no terms are left, out of the division.
            if (j > free && !e.shorter && debt > 0) annuity = PlainAnnuity(debt, rate, m, n - j);
        }
        t.payment = t.interest + t.contribution + t.repayment;
        t.balance = debt;
        terms.push_back(t);
        // Once something extra has been paid, the loan stops with the term that clears the debt.
        // Without extras the list always runs to term n, even if the last terms are zero.
        if (extraPaid && debt == 0) break;
    }
    return terms;
}

// The cost that paying early can reduce. The test takes it once for the loan without extras and
// once with them; the difference is what was saved.
Oere InterestAndContribution(const std::vector<PlainTerm>& terms) {
    Oere sum = 0;
    for (const PlainTerm& t : terms) sum += t.interest + t.contribution;
    return sum;
}

// ---------------------------------------------------------------------------
// The worked example: 100 000 kr at kurs 100 with term 41 (01.01.2037), whose
// own ydelse is 40 187.70 and after which 1 983 562.30 is owed.

Offer WithTheExtraOfTheExample(ExtraMode mode) {
    OfferInputs in = WorkedOffer();
    // The four values are the date, the amount in kroner, the kurs and the mode. 1 January 2037 is
    // 40 quarters after the first term date, hence term 41, and at kurs 100 the debt falls by just
    // the amount paid.
    in.extraPayments = {{{2037, 1, 1}, 100'000, 100, mode}};
    return Computed(in);
}

TEST(OfferExtraExample, ShorterTermKeepsTheYdelseWithoutBidragAndEndsEarlier) {
    const Offer o = WithTheExtraOfTheExample(kShorter);
    // Terms are numbered from 1 and stored from 0, so index 40 is term 41. Its payment is the same
    // as without the extra, which shows only in extraRepayment and in the balance.
    const offer::Term& paidWith = o.terms[40];
    EXPECT_EQ(paidWith.payment, Kr(40'187.70));
    EXPECT_EQ(paidWith.extraRepayment, Kr(100'000));
    EXPECT_EQ(paidWith.balance, Kr(1'883'562.30));

    // With 1 883 562.30 owed, the rente is 1 % or 18 835.62 and the bidrag 0.1875 % or 3 531.68.
    // The annuity is still 36 437.70, so the afdrag grows to 36 437.70 - 18 835.62 = 17 602.08,
    // while the payment falls just because the bidrag does.
    const offer::Term& next = o.terms[41];
    EXPECT_EQ(next.interest, Kr(18'835.62));
    EXPECT_EQ(next.contribution, Kr(3'531.68));
    EXPECT_EQ(next.repayment, Kr(17'602.08));
    EXPECT_EQ(next.payment, Kr(39'969.38));

    // Five terms fewer than agreed. Term 115 lies 114 quarters, or 28 and a half years, after 1
    // January 2027. It is smaller than the others because it pays what remains, 4 416.77, with 1 %
    // of rente and 0.1875 % of bidrag on that.
    ASSERT_EQ(o.terms.size(), 115u);
    const offer::Term& last = o.terms.back();
    EXPECT_EQ(last.date, (Date{2055, 7, 1}));
    EXPECT_EQ(last.interest, Kr(44.17));
    EXPECT_EQ(last.contribution, Kr(8.28));
    EXPECT_EQ(last.repayment, Kr(4'416.77));
    EXPECT_EQ(last.payment, Kr(4'469.22));
    EXPECT_EQ(last.balance, 0);
    EXPECT_EQ(o.figures.termCount, 115);
    EXPECT_EQ(o.figures.lastTermDate, (Date{2055, 7, 1}));
    EXPECT_EQ(o.figures.savedInterestAndContribution, Kr(135'571.30));
    EXPECT_EQ(o.figures.extraRepayment, Kr(100'000));
}

// Here the 1 883 562.30 is spread over the 79 terms after term 41. The new annuity is 18 835.62 +
// 15 765.10 = 34 600.72, and with the bidrag of 3 531.68 the payment is 38 132.40. The debt stays
// longer than in the other mode, so less rente and bidrag is saved: 53 582.14 against 135 571.30.
TEST(OfferExtraExample, LowerPaymentComputesTheAnnuityAgainAndKeepsTheEnd) {
    const Offer o = WithTheExtraOfTheExample(kLower);
    EXPECT_EQ(o.terms[40].balance, Kr(1'883'562.30));
    EXPECT_EQ(o.terms[41].repayment, Kr(15'765.10));
    EXPECT_EQ(o.terms[41].payment, Kr(38'132.40));
    ASSERT_EQ(o.terms.size(), 120u);
    EXPECT_EQ(o.terms.back().date, (Date{2056, 10, 1}));
    EXPECT_EQ(o.terms.back().payment, Kr(34'664.65));
    EXPECT_EQ(o.terms.back().balance, 0);
    EXPECT_EQ(o.figures.savedInterestAndContribution, Kr(53'582.14));
}

// The law's figures are those of the loan as agreed.
TEST(OfferExtraExample, TheAopAndTheTotalsOfTheLawStayTheOffersOwn) {
    const Offer agreed = Computed(WorkedOffer());
    for (const ExtraMode mode : {kShorter, kLower}) {
        // The first three figures are compared exactly, not nearly, so they must be those of the
        // agreed terms in both modes. Only totalPayment follows the extra, and must fall.
        const offer::KeyFigures f = WithTheExtraOfTheExample(mode).figures;
        EXPECT_EQ(f.annualCost, agreed.figures.annualCost);
        EXPECT_EQ(f.totalRepaid, agreed.figures.totalRepaid);
        EXPECT_EQ(f.creditCosts, agreed.figures.creditCosts);
        EXPECT_LT(f.totalPayment, agreed.figures.totalPayment);
    }
}

// ---------------------------------------------------------------------------
// Loans with ekstraordinære afdrag against the second model.

struct TypedExtra {
    // The date goes to the offer and the term number to the second model, which knows no dates.
    // The number is written by hand, so a wrong step from date to term shows as a difference: 1
    // January 2040 is 13 x 4 + 1 = 53 in the worked offer.
    Date date;
    double amount;
    double kurs;
    ExtraMode mode;
    std::int32_t term;  // the term the date is, for the second model
};

struct ExtraCase {
    const char* name;
    // A function and not ready inputs, so that the loan is built when the test runs and a case can
    // change a few fields in a lambda.
    std::function<OfferInputs()> loan;
    std::vector<TypedExtra> extras;
    // Checked against both results, so that a fault in the ending which the two models shared
    // would still show.
    std::size_t terms;  // how many the loan then has
};

class OfferExtraPayments : public testing::TestWithParam<ExtraCase> {};

TEST_P(OfferExtraPayments, EveryTermAsTheSecondModelHasIt) {
    const ExtraCase& c = GetParam();
    OfferInputs in = c.loan();
    std::vector<PlainExtra> plain;
    for (const TypedExtra& e : c.extras) {
        in.extraPayments.push_back({e.date, e.amount, e.kurs, e.mode});
        // The same amount and kurs, turned into whole øre and millionths for the second model,
        // while the offer gets them as typed.
        plain.push_back({e.term, Kr(e.amount), Millionths(e.kurs), e.mode == kShorter});
    }
    const Offer o = Computed(in);
    const std::vector<PlainTerm> expected = PlainTerms(in, plain);
    // Both lengths must be right before the loop, which indexes both lists up to this count.
    ASSERT_EQ(o.terms.size(), c.terms);
    ASSERT_EQ(expected.size(), c.terms);
    for (std::size_t k = 0; k < c.terms; ++k) {
        const offer::Term& t = o.terms[k];
        const PlainTerm& e = expected[k];
        SCOPED_TRACE("term " + std::to_string(k + 1));
        ASSERT_EQ(t.number, static_cast<std::int32_t>(k + 1));
        EXPECT_EQ(t.interest, e.interest);
        EXPECT_EQ(t.contribution, e.contribution);
        EXPECT_EQ(t.repayment, e.repayment);
        EXPECT_EQ(t.extraRepayment, e.extra);
        EXPECT_EQ(t.payment, e.payment);
        // The parts of a term are expected, so all that differ are reported together, but the
        // balance is asserted: every later term is computed from it, and one wrong debt would
        // otherwise repeat as a failure in each term after it.
        ASSERT_EQ(t.balance, e.balance);
    }
    EXPECT_EQ(o.terms.back().balance, 0);
    // The agreed loan is the second model run with no extras. The inputs still hold them, but
    // PlainTerms does not look there.
    EXPECT_EQ(o.figures.savedInterestAndContribution,
              InterestAndContribution(PlainTerms(in, {})) - InterestAndContribution(expected));

    // Two different sums: extra is what the debt fell by, gathered from the years, and paid is the
    // cash. At kurs 100 they agree; for two payments of 100 000 at 92.35 they are 216 567.40 and
    // 200 000.
    Oere extra = 0;
    Oere paid = 0;
    for (const TypedExtra& e : c.extras) paid += Kr(e.amount);
    for (const offer::Year& y : o.years) extra += y.extraRepayment;
    EXPECT_EQ(o.figures.extraRepayment, extra);
    EXPECT_EQ(o.figures.extraAmount, paid);
}

// The cases cover both modes, alone and mixed, before, at and after the last term without afdrag,
// and both 4 and 12 terms a year. An extra that clears the debt ends the loan with its own term in
// the lower payment mode too, which otherwise keeps the agreed end.
INSTANTIATE_TEST_SUITE_P(
    Loans, OfferExtraPayments,
    testing::Values(ExtraCase{"ShorterTermOfTheExample",
                              WorkedOffer,
                              {{{2037, 1, 1}, 100'000, 100, kShorter, 41}},
                              115},
                    ExtraCase{"LowerPaymentOfTheExample",
                              WorkedOffer,
                              {{{2037, 1, 1}, 100'000, 100, kLower, 41}},
                              120},
                    // Given out of order; a later "Lavere ydelse" spreads the debt over the
                    // terms left to the agreed end again.
                    ExtraCase{"SeveralInBothModes",
                              WorkedOffer,
                              {{{2045, 7, 1}, 200'000, 100, kLower, 75},
                               {{2040, 1, 1}, 50'000, 100, kShorter, 53},
                               {{2050, 4, 1}, 10'000.55, 100, kShorter, 94}},
                              120},
                    ExtraCase{"ShorterTermTwice",
                              WorkedOffer,
                              {{{2038, 1, 1}, 250'000, 100, kShorter, 45},
                               {{2044, 10, 1}, 300'000, 100, kShorter, 72}},
                              96},
                    // In the years without afdrag either mode only lowers the debt; the
                    // annuity from term 41 is computed on what is left.
                    ExtraCase{"DuringAfdragsfrihedShorter",
                              WorkedOffer,
                              {{{2030, 1, 1}, 300'000, 100, kShorter, 13}},
                              120},
                    ExtraCase{"DuringAfdragsfrihedLower",
                              WorkedOffer,
                              {{{2030, 1, 1}, 300'000, 100, kLower, 13}},
                              120},
                    ExtraCase{"TheLastTermWithoutAfdrag",
                              WorkedOffer,
                              {{{2036, 10, 1}, 1'000'000, 100, kShorter, 40}},
                              120},
                    // 100 000 at kurs 92.35 takes 108 283.70 off the debt.
                    ExtraCase{"KursBelow100WithKurtage",
                              WorkedOffer,
                              {{{2040, 1, 1}, 100'000, 92.35, kShorter, 53},
                               {{2041, 1, 1}, 100'000, 92.35, kLower, 57}},
                              120},
                    ExtraCase{"PaidQuarterly",
                              [] {
                                  // With no years without afdrag, term 1 both sets the annuity and
                                  // takes the extra, the earliest an ekstraordinært afdrag can be
                                  // paid. Keeping that annuity on a debt 500 000 lower ends the
                                  // loan 45 terms early.
                                  OfferInputs in = WorkedOffer();
                                  in.payMonthly = false;
                                  in.yearsWithoutRepayment = 0;
                                  return in;
                              },
                              {{{2027, 1, 1}, 500'000, 100, kShorter, 1}},
                              75},
                    ExtraCase{"MonthlyBankLoanShorter",
                              MonthlyBankLoan,
                              {{{2029, 6, 1}, 100'000, 100, kShorter, 29}},
                              94},
                    ExtraCase{"MonthlyBankLoanLower",
                              MonthlyBankLoan,
                              {{{2029, 6, 1}, 100'000, 100, kLower, 29},
                               {{2031, 1, 1}, 1'000, 100, kLower, 48}},
                              120},
                    ExtraCase{"AtNoInterest",
                              [] {
                                  // At rate 0 the annuity formula would divide by zero, so this
                                  // case runs the even split instead, first 500 000 / 120 = 4
                                  // 166.67 and again over the 84 terms left after term 36.
                                  OfferInputs in = MonthlyBankLoan();
                                  in.nominalRate = 0;
                                  return in;
                              },
                              {{{2028, 1, 1}, 12'345.67, 100, kShorter, 12},
                               {{2030, 1, 1}, 12'345.67, 100, kLower, 36}},
                              120},
                    // The whole debt after term 60's afdrag: the loan ends with that term.
                    ExtraCase{"PaysOffTheWholeDebt",
                              MonthlyBankLoan,
                              {{{2032, 1, 1}, 287'129.59, 100, kLower, 60}},
                              60},
                    ExtraCase{"PaysOffInTheYearsWithoutAfdrag",
                              WorkedOffer,
                              {{{2028, 1, 1}, 2'000'000, 100, kLower, 5}},
                              5}),
    [](const testing::TestParamInfo<ExtraCase>& info) { return std::string(info.param.name); });

TEST(OfferExtraPayments, BelowKurs100TheDebtFallsByMoreAndKurtageIsWholeKroner) {
    OfferInputs in = WorkedOffer();
    in.brokerage = 0.15;
    in.extraPayments = {{{2040, 1, 1}, 100'000, 92.35, kShorter},
                        {{2041, 1, 1}, 33'333.33, 97.5, kShorter},
                        {{2042, 1, 1}, 50'000, 100, kShorter}};
    const Offer o = Computed(in);
    // 100 000 x 100 / 92.35 = 108 283.703...; 0.15 % of 100 000 is 150 kr.
    EXPECT_EQ(o.terms[52].extraRepayment, Kr(108'283.70));
    // The amount is the cash for the debt alone; the kurtage is counted beside it and not taken
    // out of it.
    EXPECT_EQ(o.terms[52].extraAmount, Kr(100'000));
    EXPECT_EQ(o.terms[52].extraBrokerage, Kr(150));
    // 33 333.33 x 100 / 97.5 = 34 188.030...; 0.15 % of it is 49.99995 kr: 50 kr.
    EXPECT_EQ(o.terms[56].extraRepayment, Kr(34'188.03));
    EXPECT_EQ(o.terms[56].extraBrokerage, Kr(50));
    // At kurs 100 the debt is paid at par, without kurtage.
    EXPECT_EQ(o.terms[60].extraRepayment, Kr(50'000));
    EXPECT_EQ(o.terms[60].extraBrokerage, 0);
    // The totals add the three rows: 150 + 50 + 0 of kurtage, 100 000 + 33 333.33 + 50 000 paid,
    // and 108 283.70 + 34 188.03 + 50 000 off the debt.
    EXPECT_EQ(o.figures.extraBrokerage, Kr(200));
    EXPECT_EQ(o.figures.extraAmount, Kr(183'333.33));
    EXPECT_EQ(o.figures.extraRepayment, Kr(192'471.73));
}

// The years add up the terms' ekstraordinære afdrag, and the debt follows.
TEST(OfferExtraPayments, TheCalendarYearsHoldThem) {
    OfferInputs in = MonthlyBankLoan();
    in.extraPayments = {{{2029, 6, 1}, 10'000, 100, kShorter},
                        {{2029, 12, 1}, 5'000, 100, kLower},
                        {{2030, 2, 1}, 1'000, 100, kLower}};
    const Offer o = Computed(in);
    // Asserted because the indexes below rest on it: year 0 is 2027, so 2 is 2029 and 3 is 2030.
    // Two extras fall in 2029, 10 000 + 5 000, and none in 2028.
    ASSERT_EQ(o.years[2].year, 2029);
    EXPECT_EQ(o.years[2].extraRepayment, Kr(15'000));
    EXPECT_EQ(o.years[3].extraRepayment, Kr(1'000));
    EXPECT_EQ(o.years[2].balance, o.terms[34].balance);  // 1 December 2029
    EXPECT_EQ(o.years[1].extraRepayment, 0);
}

// ---------------------------------------------------------------------------
// Refusals: each names the ekstraordinært afdrag, and nothing is computed.

struct ExtraRefusalCase {
    const char* name;
    std::function<OfferInputs()> loan;
    std::vector<ExtraPayment> extras;
    // Counted from 0 in the order given, not by date: in MoreThanTheDebt the later date stands
    // first and the refused one has index 1.
    std::int32_t refused;  // the index of the refused one
    const char* message;
};

class OfferExtraRefusal : public testing::TestWithParam<ExtraRefusalCase> {};

// One problem and no offer at all is expected, even where another extra in the list is valid. The
// message is compared word for word, so a change of wording has to be made here as well.
TEST_P(OfferExtraRefusal, NamesTheTermAndComputesNothing) {
    const ExtraRefusalCase& c = GetParam();
    OfferInputs in = c.loan();
    in.extraPayments = c.extras;
    const offer::OfferOutcome outcome = offer::ComputeOffer(in);
    EXPECT_FALSE(outcome.offer.has_value());
    ASSERT_EQ(outcome.problems.size(), 1u);
    EXPECT_EQ(outcome.problems[0].field, offer::OfferField::ExtraPayment);
    EXPECT_EQ(outcome.problems[0].extraPayment, c.refused);
    EXPECT_EQ(outcome.problems[0].message, c.message);
}

// Every ordered comparison with NaN is false, so a range check written as "too small or too large"
// would let it pass; the AmountNaN case holds that it is refused like 0.
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// The 1 983 562.30 in the messages is 2 000 000 less the 16 437.70 of term 41. In
// AfterTheLoanIsPaidOff the 1 500 000 of 2040 leaves so little that the kept annuity clears it
// with term 61, which makes the extra of 2050 the refused one. NoRealDate names its row by number,
// counted from 1, where the index is 1 counted from 0.
INSTANTIATE_TEST_SUITE_P(
    Refusals, OfferExtraRefusal,
    testing::Values(
        ExtraRefusalCase{"NoTermDate",
                         WorkedOffer,
                         {{{2037, 2, 1}, 1'000, 100, kShorter}},
                         0,
                         "Ekstraordinært afdrag den 01.02.2037: det betales med en termin, og "
                         "datoen er ingen af lånets terminsdatoer; de nærmeste er termin 41 "
                         "(01.01.2037) og termin 42 (01.04.2037)."},
        ExtraRefusalCase{"BeforeTheFirstTerm",
                         WorkedOffer,
                         {{{2026, 10, 1}, 1'000, 100, kShorter}},
                         0,
                         "Ekstraordinært afdrag den 01.10.2026: det betales med en termin, og "
                         "datoen er ingen af lånets terminsdatoer; den første er termin 1 "
                         "(01.01.2027)."},
        ExtraRefusalCase{"AfterTheLastTerm",
                         WorkedOffer,
                         {{{2057, 1, 1}, 1'000, 100, kShorter}},
                         0,
                         "Ekstraordinært afdrag den 01.01.2057: det betales med en termin, og "
                         "datoen er ingen af lånets terminsdatoer; den sidste er termin 120 "
                         "(01.10.2056)."},
        ExtraRefusalCase{
            "MoreThanTheDebt",
            WorkedOffer,
            {{{2040, 1, 1}, 100, 100, kLower}, {{2037, 1, 1}, 1'983'562.31, 100, kShorter}},
            1,
            "Ekstraordinært afdrag med termin 41 (01.01.2037): det nedbringer "
            "gælden med mere end restgælden efter terminens eget afdrag, "
            "1983562.30 kr.; der kan højst betales 1983562.30 kr."},
        // 1 966 702.02 x 100 / 99.15 is 1 983 562.299...; one øre more takes
        // 1 983 562.31 off a debt of 1 983 562.30.
        ExtraRefusalCase{"MoreThanTheDebtBelowKurs100",
                         WorkedOffer,
                         {{{2037, 1, 1}, 1'966'702.03, 99.15, kLower}},
                         0,
                         "Ekstraordinært afdrag med termin 41 (01.01.2037): det nedbringer "
                         "gælden med mere end restgælden efter terminens eget afdrag, "
                         "1983562.30 kr.; der kan højst betales 1966702.02 kr. ved kurs 99.15."},
        // After term 120's own afdrag nothing is owed.
        ExtraRefusalCase{"WithTheLastTerm",
                         WorkedOffer,
                         {{{2056, 10, 1}, 0.01, 100, kLower}},
                         0,
                         "Ekstraordinært afdrag med termin 120 (01.10.2056): det nedbringer "
                         "gælden med mere end restgælden efter terminens eget afdrag, 0.00 kr.; "
                         "der kan højst betales 0.00 kr."},
        ExtraRefusalCase{
            "AfterTheLoanIsPaidOff",
            WorkedOffer,
            {{{2050, 1, 1}, 1'000, 100, kShorter}, {{2040, 1, 1}, 1'500'000, 100, kShorter}},
            0,
            "Ekstraordinært afdrag den 01.01.2050: lånet er allerede betalt ud med "
            "termin 61 (01.01.2042)."},
        ExtraRefusalCase{"TwiceOnOneDate",
                         WorkedOffer,
                         {{{2040, 1, 1}, 1'000, 100, kShorter}, {{2040, 1, 1}, 2'000, 100, kLower}},
                         1,
                         "Ekstraordinært afdrag den 01.01.2040: der er allerede et "
                         "ekstraordinært afdrag med termin 53 (01.01.2040); læg beløbene sammen "
                         "til ét."},
        ExtraRefusalCase{"NoAmount",
                         WorkedOffer,
                         {{{2040, 1, 1}, 0, 100, kShorter}},
                         0,
                         "Ekstraordinært afdrag den 01.01.2040: beløbet skal være fra 0.01 til "
                         "1000000000 kr."},
        ExtraRefusalCase{"AmountNaN",
                         WorkedOffer,
                         {{{2041, 1, 1}, kNaN, 100, kShorter}},
                         0,
                         "Ekstraordinært afdrag den 01.01.2041: beløbet skal være fra 0.01 til "
                         "1000000000 kr."},
        ExtraRefusalCase{"KursAbove100",
                         WorkedOffer,
                         {{{2040, 1, 1}, 1'000, 100.5, kShorter}},
                         0,
                         "Ekstraordinært afdrag den 01.01.2040: kursen skal være fra 50 til 100."},
        ExtraRefusalCase{"KursBelow50",
                         MonthlyBankLoan,
                         {{{2030, 1, 1}, 1'000, 49.99, kShorter}},
                         0,
                         "Ekstraordinært afdrag den 01.01.2030: kursen skal være fra 50 til 100."},
        ExtraRefusalCase{
            "NoRealDate",
            MonthlyBankLoan,
            {{{2030, 1, 1}, 1'000, 100, kShorter}, {{2030, 2, 30}, 1'000, 100, kLower}},
            1,
            "Ekstraordinært afdrag nr. 2: datoen skal være en gyldig dato i årene "
            "1900 til 2200."}),
    [](const testing::TestParamInfo<ExtraRefusalCase>& info) {
        return std::string(info.param.name);
    });

// The largest amount a refusal names is taken, and leaves less than one øre
// more would take off the debt (at kurs 100 nothing); one øre more is refused.
TEST(OfferExtraRefusals, TheLargestAmountNamedIsTheMostThatMayBePaid) {
    for (const double kurs : {100.0, 99.15, 92.35, 50.0, 73.123457}) {
        SCOPED_TRACE("kurs " + std::to_string(kurs));
        OfferInputs in = WorkedOffer();
        // More than the 1 983 562.30 owed after term 41 at any kurs in the list, so the first
        // computation is refused and its message names the largest amount.
        in.extraPayments = {{{2037, 1, 1}, 2'000'000, kurs, kLower}};
        const offer::OfferOutcome refused = offer::ComputeOffer(in);
        ASSERT_EQ(refused.problems.size(), 1u);
        const std::string& message = refused.problems[0].message;
        // Skips the 8 characters of "betales ", after which the amount stands up to " kr."; the
        // test depends on that wording.
        const std::size_t at = message.find("betales ") + 8;
        const std::size_t end = message.find(" kr.", at);
        const long double largest = *offer::ReadOfferNumber(message.substr(at, end - at), 2);

        in.extraPayments[0].amount = largest;
        const Offer o = Computed(in);
        // One øre paid takes 100 / kurs øre off the debt, so less than that can be left. At kurs
        // 100 the bound is 1, which means a balance of 0; at 99.15 and at 50 it is 2, so at most 1
        // øre.
        EXPECT_LT(o.terms[40].balance, std::ceil(100 / kurs));
        // A debt of zero ends the loan with term 41; a single øre left keeps the lower payment
        // mode running to term 120.
        EXPECT_EQ(o.terms.size(), o.terms[40].balance == 0 ? 41u : 120u);
        in.extraPayments[0].amount = largest + 0.01L;
        EXPECT_FALSE(offer::ComputeOffer(in).offer.has_value());
    }
}

// Problems of the loan itself come first; a term date needs a loan to fall in.
TEST(OfferExtraRefusals, WithoutAValidLoanNoTermDateIsJudged) {
    OfferInputs in = WorkedOffer();
    // With no years there are no term dates, so the first extra, which is off any term date, draws
    // no problem. The second is refused for its amount of 0, which can be judged without a loan,
    // and its problem comes after the one for the years.
    in.years = 0;
    in.extraPayments = {{{2037, 2, 1}, 1'000, 100, kShorter}, {{2037, 1, 1}, 0, 100, kShorter}};
    const offer::OfferOutcome outcome = offer::ComputeOffer(in);
    ASSERT_EQ(outcome.problems.size(), 2u);
    EXPECT_EQ(outcome.problems[0].field, offer::OfferField::Years);
    EXPECT_EQ(outcome.problems[1].field, offer::OfferField::ExtraPayment);
    EXPECT_EQ(outcome.problems[1].extraPayment, 1);
}

}  // namespace
