// Rates shown to two decimals, halves away from zero, exactly: the loan
// offer's debitorrente and ÅOP and the ÅOP of "Omkostninger og ÅOP", on rates
// that lie on a half-way point or within a hair of one, against oracles that
// share nothing with the engine's rounding (whole-number arithmetic, or
// binary128 where the rate is no fraction).
#include <gtest/gtest.h>
#include <quadmath.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/instalment/calculator.h"
#include "engine/instalment/cost_figures.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/periodic_payments.h"
#include "engine/numbers/text_util.h"
#include "engine/offer/offer.h"
#include "engine/offer/offer_texts.h"
#include "engine/offer/terms.h"
#include "tests/support/fake_form.h"

namespace {

using Quad = __float128;

// numerator / denominator to the nearest whole number, halves away from
// zero; the denominator above 0.
std::int64_t RoundedQuotient(__int128 numerator, __int128 denominator) {
    const __int128 magnitude = numerator < 0 ? -numerator : numerator;
    const auto rounded =
        static_cast<std::int64_t>((2 * magnitude + denominator) / (2 * denominator));
    return numerator < 0 ? -rounded : rounded;
}

// "4.12 %" for 412 hundredths, "-10.00 %" for -1000.
std::string PercentOfHundredths(std::int64_t hundredths) {
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    // Appended piece by piece: MinGW's GCC 12 warns falsely (-Wrestrict) of a
    // literal put before a std::string.
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += magnitude % 100 < 10 ? ".0" : ".";
    text += std::to_string(magnitude % 100);
    text += " %";
    return text;
}

// A loan offer of one kind only: no kurtage, fees, tinglysning or bidrag
// unless a row sets them.
struct OfferRow {
    const char* name;
    long double principal;
    long double rate;
    std::int32_t years;
    std::int32_t termsPerYear;
    bool monthly;
    long double kurs;
    long double fees;
    const char* borrowingRate;
    const char* annualCost;
};

void PrintTo(const OfferRow& row, std::ostream* os) { *os << row.name; }

offer::OfferInputs PlainOffer(long double principal, long double rate, std::int32_t years,
                              std::int32_t termsPerYear) {
    offer::OfferInputs in = offer::DefaultInputs(offer::LoanKind::Bank, {2026, 12, 17});
    in.principal = principal;
    in.nominalRate = rate;
    in.years = years;
    in.termsPerYear = termsPerYear;
    in.payMonthly = false;
    in.kurs = 100;
    in.brokerage = 0;
    in.fees = 0;
    in.registration = false;
    in.contribution = 0;
    in.contributionNoRepayment = 0;
    in.firstTermDate = offer::DefaultFirstTermDate({2026, 12, 17}, termsPerYear);
    return in;
}

offer::Offer Computed(const offer::OfferInputs& in) {
    const offer::OfferOutcome outcome = offer::ComputeOffer(in);
    EXPECT_TRUE(outcome.problems.empty()) << outcome.problems.front().message;
    return outcome.offer.value_or(offer::Offer{});
}

class OfferRates : public testing::TestWithParam<OfferRow> {};

TEST_P(OfferRates, ShowTheTrueRateRoundedWithHalvesAwayFromZero) {
    const OfferRow& row = GetParam();
    offer::OfferInputs in = PlainOffer(row.principal, row.rate, row.years, row.termsPerYear);
    in.payMonthly = row.monthly;
    in.kurs = row.kurs;
    in.fees = row.fees;
    const offer::KeyFigures f = Computed(in).figures;
    EXPECT_EQ(offer::PercentText(f.borrowingRate), row.borrowingRate);
    EXPECT_EQ(offer::PercentText(f.annualCost), row.annualCost);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfferRates,
    testing::Values(
        // 4.115 % is 4.11499999999999999459 as a long double.
        OfferRow{"DebitorrenteOnAHalf", 1000, 4.115L, 1, 1, false, 100, 0, "4.12 %", "4.12 %"},
        // 1 000 kr repaid as 1 010.35 after a year.
        OfferRow{"AopOnAHalf", 1000, 1.035L, 1, 1, false, 100, 0, "1.04 %", "1.04 %"},
        // 1 080.06 on a provenu of 1 200: -9.995 %.
        OfferRow{"AopOnANegativeHalf", 1000, 8.006L, 1, 1, false, 120, 0, "8.01 %", "-10.00 %"},
        // 2 terms a year, no half: (1 + 0.0823 / 2)^2 - 1 = 8.39933225 %, and
        // two ydelser of 531.07 on 1 000, 8.39936017... %.
        OfferRow{"TwoTermsAYear", 1000, 8.23L, 1, 2, false, 100, 0, "8.40 %", "8.40 %"}),
    [](const testing::TestParamInfo<OfferRow>& info) { return std::string(info.param.name); });

// Every one-term loan at c = 0.005 % .. 14.995 %, a half-way point each: with
// no costs the ÅOP and the debitorrente are c itself, to be shown rounded up.
TEST(OfferRates, OneTermLoansOnEveryHalfWayPoint) {
    int wrongAnnualCost = 0;
    int wrongBorrowingRate = 0;
    for (int k = 0; k < 1500; ++k) {
        const std::int64_t thousandths = 5 + 10 * k;  // c in thousandths of a percent
        const offer::KeyFigures f =
            Computed(PlainOffer(1000, static_cast<long double>(thousandths) / 1000, 1, 1)).figures;
        const std::string expected = PercentOfHundredths((thousandths + 5) / 10);
        const std::string rate = std::to_string(thousandths) + " thousandths of a percent";
        wrongAnnualCost += offer::PercentText(f.annualCost) != expected;
        wrongBorrowingRate += offer::PercentText(f.borrowingRate) != expected;
        EXPECT_EQ(offer::PercentText(f.annualCost), expected) << rate;
        EXPECT_EQ(offer::PercentText(f.borrowingRate), expected) << rate;
    }
    EXPECT_EQ(wrongAnnualCost, 0);
    EXPECT_EQ(wrongBorrowingRate, 0);
}

// Random one-term loans with a kurs and fees: the ÅOP is the ydelse over the
// provenu less 1, a fraction, rounded here in whole numbers; the debitorrente
// is c. Every other loan is of whole thousands at kurs 80 or 100 without
// fees, where 25 % + 1.25 c and c fall on a half-way point often.
TEST(OfferRates, OneTermLoansWithCostsAgainstWholeNumberArithmetic) {
    std::mt19937_64 random(20261217);
    const auto pick = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    int halves = 0;
    for (int i = 0; i < 3000; ++i) {
        const bool round = i % 2 == 0;
        const std::int64_t principal = pick(1, 2000) * (round ? 100'000 : 100 * pick(1, 1000));
        const std::int64_t rateThousandths = pick(0, 50000);
        offer::OfferInputs in = PlainOffer(static_cast<long double>(principal) / 100,
                                           static_cast<long double>(rateThousandths) / 1000, 1, 1);
        if (round) {
            in.kurs = pick(0, 1) ? 80 : 100;
        } else {
            in.kurs = static_cast<long double>(pick(500, 1200)) / 10;
            in.fees = static_cast<long double>(principal * pick(0, 30) / 100) / 100;
        }
        const offer::OfferOutcome outcome = offer::ComputeOffer(in);
        if (!outcome.offer) continue;  // a provenu of 0 or less
        const offer::Offer& o = *outcome.offer;
        ASSERT_EQ(o.terms.size(), 1u);
        const std::int64_t paid = o.terms[0].payment;
        const std::int64_t proceeds = o.figures.proceeds;
        const __int128 excess = static_cast<__int128>(paid - proceeds) * 10000;
        halves += excess * 2 % proceeds == 0 && excess % proceeds != 0;
        const std::string what = "loan " + std::to_string(i) + ": " + std::to_string(paid) +
                                 " øre on " + std::to_string(proceeds);
        EXPECT_EQ(offer::PercentText(o.figures.annualCost),
                  PercentOfHundredths(RoundedQuotient(excess, proceeds)))
            << what;
        EXPECT_EQ(offer::PercentText(o.figures.borrowingRate),
                  PercentOfHundredths(RoundedQuotient(rateThousandths, 10)))
            << what;
    }
    EXPECT_GT(halves, 100);
}

// (1 + c / m)^m - 1 with m = 2, 4 or 12 is never a half-way point; binary128
// tells the side except within 2^-100 of one.
TEST(OfferRates, DebitorrenteOfSeveralTermsAgainstQuadruplePrecision) {
    std::mt19937_64 random(20261218);
    int undecided = 0;
    for (int i = 0; i < 3000; ++i) {
        const int m = std::vector<int>{2, 4, 12}[random() % 3];
        const auto millionths = static_cast<std::int64_t>(random() % 50'000'001);
        const Quad term = Quad(millionths) / (Quad(100'000'000) * m);
        const Quad percent = (powq(1 + term, m) - 1) * 100;
        const Quad scaled = percent * 100;
        const Quad below = floorq(scaled);
        if (fabsq(scaled - below - Quad(0.5)) < scaled * Quad(0x1p-100L)) {
            ++undecided;
            continue;
        }
        const auto hundredths = static_cast<std::int64_t>(below) + (scaled - below > 0.5);
        offer::OfferInputs in =
            PlainOffer(100000, static_cast<long double>(millionths) / 1'000'000, 1, m);
        EXPECT_EQ(offer::PercentText(Computed(in).figures.borrowingRate),
                  PercentOfHundredths(hundredths))
            << millionths << " millionths of a percent, " << m << " terms";
    }
    EXPECT_LE(undecided, 1);
}

// ---------------------------------------------------------------------------
// The annuity of the offer, to the øre: debt i / (1 - (1 + i)^-n).

TEST(OfferAnnuity, TinyCouponsAndHalfOere) {
    // 133 885 725.42 kr at 0.000802 % over 9 yearly terms: 14 876 788.2549999963 kr.
    EXPECT_EQ(offer::AnnuityPayment(13'388'572'542, 802, 1, 9), 1'487'678'825);
    // 1 kr at 0.5 % for one term: 100.5 øre exactly, a half.
    EXPECT_EQ(offer::AnnuityPayment(100, 500'000, 1, 1), 101);
    // 3 kr at 0.5 % for one term a year: 301.5 øre.
    EXPECT_EQ(offer::AnnuityPayment(300, 500'000, 1, 1), 302);
}

// Random loans, most with coupons below 0.001 %, against the annuity in
// binary128 from libquadmath's log1pq and expm1q; undecided within 2^-100 of a
// half øre.
TEST(OfferAnnuity, AgainstQuadruplePrecision) {
    std::mt19937_64 random(20261221);
    const auto pick = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    int undecided = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t debt = pick(100, 100'000'000'000);
        const std::int64_t rate = i % 4 == 0 ? pick(1, 50'000'000) : pick(1, 1000);
        const auto m = static_cast<std::int32_t>(std::vector<int>{1, 2, 4, 12}[pick(0, 3)]);
        const auto terms = static_cast<std::int32_t>(pick(1, 40) * m);
        const Quad term = Quad(rate) / (Quad(100'000'000) * m);
        const Quad payment = Quad(debt) * term / -expm1q(-terms * log1pq(term));
        const Quad below = floorq(payment);
        if (fabsq(payment - below - Quad(0.5)) < payment * Quad(0x1p-100L)) {
            ++undecided;
            continue;
        }
        const auto expected = static_cast<std::int64_t>(below) + (payment - below > 0.5);
        ASSERT_EQ(offer::AnnuityPayment(debt, rate, m, terms), expected)
            << debt << " øre at " << rate << " millionths of a percent, " << terms << " terms of "
            << m << " a year";
    }
    EXPECT_LE(undecided, 1);
}

// ---------------------------------------------------------------------------
// "Omkostninger og ÅOP": the same rounding of the window's own payments.

struct CostsRow {
    const char* name;
    long double principal;
    long double payment;  // every payment, the last one too
    std::int32_t count;
    std::int32_t perYear;
    long double setupCosts;
    long double fee;
    const char* annualCost;
};

void PrintTo(const CostsRow& row, std::ostream* os) { *os << row.name; }

class CostsWindowRate : public testing::TestWithParam<CostsRow> {};

TEST_P(CostsWindowRate, IsTheTrueRateRoundedWithHalvesAwayFromZero) {
    const CostsRow& row = GetParam();
    const ComputedLoan loan{row.principal, 0.01L, row.count, row.payment, row.payment, row.perYear};
    const CostFigures figures = ComputeCostFigures(loan, row.setupCosts, row.fee);
    EXPECT_EQ(WithoutLeadingSpaces(RealToText(figures.rateWithCosts, 12, 2)) + " %",
              row.annualCost);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CostsWindowRate,
    testing::Values(
        // 1010.35 is 1010.34999999999999997780 as a long double.
        CostsRow{"RepaidAsTyped", 1000, 1010.35L, 1, 1, 0, 0, "1.04 %"},
        CostsRow{"WithSetUpCosts", 1100, 1010.35L, 1, 1, 100, 0, "1.04 %"},
        CostsRow{"WithAFee", 1000, 1000, 1, 1, 0, 10.35L, "1.04 %"},
        CostsRow{"BelowWhatWasPaidOut", 1200, 1080.06L, 1, 1, 0, 0, "-10.00 %"},
        // No half: 6.5964600977818... % and 21.7103196452690... %.
        CostsRow{"TwoYears", 1000, 550, 2, 1, 0, 0, "6.60 %"},
        CostsRow{"Monthly", 10000, 879.16L, 12, 12, 500, 0, "21.71 %"}),
    [](const testing::TestParamInfo<CostsRow>& info) { return std::string(info.param.name); });

// The loan typed as a user does: one payment a year of 1010.35 on 1000, the
// rate computed; with set-up costs of 0.01 the window solves its equation.
TEST(CostsWindowRate, ATypedLoanOnAHalf) {
    Rig rig;
    rig.calc.FrequencyChoice = 1;
    rig.calc.SelectFrequency();
    rig.form.ClickRadio(FIELD_RATE);
    const char* texts[] = {"1", "1010.35", "1000.01"};
    for (int field = FIELD_COUNT; field <= FIELD_PRINCIPAL; ++field) {
        rig.form.Type(field, texts[field - FIELD_COUNT]);
        rig.calc.EnterInField(field);
    }
    ASSERT_TRUE(rig.calc.LastLoan);
    ASSERT_TRUE(rig.calc.AcceptSetupCosts("0.01"));
    EXPECT_EQ(rig.calc.CostLines().back(), "ÅOP:" + std::string(38, ' ') + "1.04 %");
}

// ---------------------------------------------------------------------------
// The sign of the ÅOP equation at a half-way point.

PeriodicPayments Exact(const std::vector<TimedPayment>& payments, long double paidOut,
                       std::int32_t perYear) {
    const std::optional<PeriodicPayments> exact = PeriodicPayments::Of(payments, paidOut, perYear);
    EXPECT_TRUE(exact);
    return exact.value_or(*PeriodicPayments::Of(std::vector<TimedPayment>{}, 1, 1));
}

// Whole years: payments worth exactly what was paid out at X = h / 20000 are
// a tie, and one øre more or less tips it.
TEST(PeriodicPaymentsSign, TiesInWholeYearsAreTies) {
    struct Tie {
        const char* name;
        std::int64_t h;
        std::int64_t scale;
    };
    const Tie ties[] = {{"4.115 %", 823, 1}, {"-9.995 %", -1999, 7}, {"99.995 %", 19999, 3}};
    for (const Tie& tie : ties) {
        // paid out 20000^2 s, back (20000 + h)^2 s after two years.
        const auto growth = static_cast<long double>(20000 + tie.h);
        const long double paidOut = 20000.0L * 20000 * tie.scale;
        const long double back = growth * growth * tie.scale;
        EXPECT_EQ(Exact({{back, 2}}, paidOut, 1).SignAtHalfway(tie.h), 0) << tie.name;
        EXPECT_EQ(Exact({{back + 1, 2}}, paidOut, 1).SignAtHalfway(tie.h), 1) << tie.name;
        EXPECT_EQ(Exact({{back - 1, 2}}, paidOut, 1).SignAtHalfway(tie.h), -1) << tie.name;
        // The same in months: period 24 of 12 a year.
        EXPECT_EQ(Exact({{back, 2}}, paidOut, 12).SignAtHalfway(tie.h), 0) << tie.name;
    }
}

// Payments at months or terms worth within an øre of what was paid out, some
// 10^18 øre: the sign lies past 64 bits. Binary128 decides it except within
// 2^-100 of the sum.
TEST(PeriodicPaymentsSign, NearTiesAgainstQuadruplePrecision) {
    std::mt19937_64 random(20261219);
    int undecided = 0;
    int checked = 0;
    for (int i = 0; i < 400; ++i) {
        const int perYear = std::vector<int>{2, 4, 12}[random() % 3];
        const auto h = static_cast<std::int64_t>(random() % 40000) * 2 - 19999;
        const Quad discount = powq(Quad(20000 + h) / 20000, Quad(-1) / perYear);
        std::vector<TimedPayment> payments;
        Quad worth = 0;
        for (int k = 1 + static_cast<int>(random() % 5); k > 0; --k) {
            const auto period = static_cast<int>(1 + random() % 60);
            const auto amount = static_cast<long double>(random() >> 4);
            payments.push_back({amount, static_cast<long double>(period) / perYear});
            worth += Quad(amount) * powq(discount, period);
        }
        if (worth >= Quad(0x1p63L)) continue;
        const long double paidOut = static_cast<long double>(roundq(worth));
        if (!(paidOut > 0)) continue;
        const Quad excess = worth - Quad(paidOut);
        if (fabsq(excess) < worth * Quad(0x1p-100L)) {
            ++undecided;
            continue;
        }
        ++checked;
        EXPECT_EQ(Exact(payments, paidOut, perYear).SignAtHalfway(h), excess > 0 ? 1 : -1)
            << "case " << i << ": h " << h << ", " << perYear << " a year";
    }
    EXPECT_GT(checked, 300);
    EXPECT_LE(undecided, 2);
}

TEST(PeriodicPaymentsSign, OnlyWholePeriodsOfAYearThatDivides12) {
    const std::vector<TimedPayment> halfAYear = {{100, 0.5L}};
    const std::vector<TimedPayment> aYear = {{100, 1}};
    EXPECT_FALSE(PeriodicPayments::Of(halfAYear, 90, 1));
    EXPECT_FALSE(PeriodicPayments::Of(aYear, 90, 5));
    EXPECT_TRUE(PeriodicPayments::Of(halfAYear, 90, 2));
}

}  // namespace
