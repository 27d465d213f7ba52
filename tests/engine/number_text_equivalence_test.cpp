// The number texts and the schedule table give exactly the texts of the
// reference (tests/support/reference_number_text.h) on values chosen where a
// decimal conversion goes wrong: ties at the 19th significant digit, halves at
// the last written digit, powers of ten, their neighbours one unit in the last
// place away, random bit patterns, and whole tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/instalment/calculator.h"
#include "engine/numbers/number_text.h"
#include "tests/support/fake_form.h"
#include "tests/support/loan_setup.h"
#include "tests/support/reference_number_text.h"

namespace {

struct Format {
    std::int32_t width;
    std::int32_t decimals;
};

// A negative width stands for FormatAmount; the exponent form of width 26
// shows all 18 digits of the first rounding step.
constexpr Format kAmount = {-1, 0};
constexpr Format kEighteenDigits = {26, -1};
// Every width and decimals the program writes numbers with, the table's
// amounts, and the 18 digits.
constexpr Format kRotation[] = {
    {12, 2}, {14, 0}, {15, 2}, {10, 3}, {18, 2}, {18, 0}, {18, -1}, kAmount, kEighteenDigits,
};

// The reference is slow, the more so unoptimized under the sanitizers: there
// the tests run one value in eight, enough to run every path; the optimized
// build compares them all.
#ifdef NDEBUG
constexpr int kShare = 1;
#else
constexpr int kShare = 8;
#endif
constexpr int Scaled(int count) { return count / kShare; }

std::string Describe(long double x) {
    char text[80];
    std::snprintf(text, sizeof text, "%.25Lg (%La)", x, x);
    return text;
}

// Compares the texts of many values; reports the first few differences only,
// so that a fault does not bury the log. Each value is written in a format of
// its own choice or the next of the rotation, so that every kind of value
// meets every format.
class Comparison {
public:
    // The counts go to the test's properties (--gtest_output=xml).
    ~Comparison() {
        testing::Test::RecordProperty("values", std::to_string(values_));
        testing::Test::RecordProperty("texts", std::to_string(texts_));
    }

    void InFormat(long double x, const Format& f) {
        ++values_;
        Write(x, f);
    }

    void InRotation(long double x) { InFormat(x, kRotation[values_ % std::size(kRotation)]); }

    // The 18 digits, where a tie at the 19th shows, and the next format.
    void InDigitsAndRotation(long double x) {
        Write(x, kEighteenDigits);
        InRotation(x);
    }

    void InEveryFormat(long double x) {
        ++values_;
        for (const Format& f : kRotation) Write(x, f);
    }

    // With its negative and its neighbours `ulps` units in the last place away.
    template <typename Check>
    void WithNeighbours(long double x, int ulps, Check check) {
        for (long double sign : {1.0L, -1.0L}) {
            long double below = sign * x;
            long double above = sign * x;
            check(below);
            for (int i = 0; i < ulps; ++i) {
                below = nextafterl(below, -std::numeric_limits<long double>::infinity());
                above = nextafterl(above, std::numeric_limits<long double>::infinity());
                check(below);
                check(above);
            }
        }
    }

    // One value with any width and decimals.
    void Compare(long double x, std::int32_t width, std::int32_t decimals) {
        ++values_;
        Write(x, {width, decimals});
    }

    std::int64_t values() const { return values_; }

private:
    void Write(long double x, const Format& f) {
        ++texts_;
        if (f.width < 0) {
            const std::string text = FormatAmount(x);
            const std::string expected = reference::FormatAmount(x);
            if (text != expected) Report(x, "FormatAmount", text, expected);
            return;
        }
        const std::string text = RealToText(x, f.width, f.decimals);
        const std::string expected = reference::RealToText(x, f.width, f.decimals);
        if (text != expected)
            Report(
                x,
                "RealToText(" + std::to_string(f.width) + ", " + std::to_string(f.decimals) + ")",
                text, expected);
    }

    void Report(long double x, const std::string& call, const std::string& text,
                const std::string& expected) {
        if (++differences_ <= 10)
            ADD_FAILURE() << call << " of " << Describe(x) << ": '" << text << "', expected '"
                          << expected << "'";
    }

    std::int64_t values_ = 0;
    std::int64_t texts_ = 0;
    int differences_ = 0;
};

using Random = std::mt19937_64;

std::uint64_t Uniform(Random& random, std::uint64_t low, std::uint64_t high) {
    return std::uniform_int_distribution<std::uint64_t>(low, high)(random);
}

std::uint64_t TenTo(int k) { return k == 0 ? 1 : 10 * TenTo(k - 1); }

// 10^k, exactly where it can be, else correctly rounded.
long double PowerOfTen(int k) { return std::strtold(("1e" + std::to_string(k)).c_str(), nullptr); }

// Values whose exact decimal expansion has 19 significant digits, the last a
// 5: the 18-digit rounding meets a true tie. They are u / 2^f with u odd and
// u * 5^f of 19 digits, and the integers 10 * (19 digits ending in 5).
TEST(NumberTextEquivalence, TiesAtTheNineteenthDigit) {
    Comparison comparison;
    Random random(19);
    const auto check = [&](long double x) { comparison.InDigitsAndRotation(x); };
    constexpr std::uint64_t kLow = 1000000000000000000ULL;        // 10^18
    constexpr std::uint64_t kHigh = 10000000000000000000ULL - 1;  // 10^19 - 1
    std::uint64_t fivePower = 1;
    for (int f = 0; f <= 27; ++f, fivePower *= 5) {
        const std::uint64_t lowest = (kLow + fivePower - 1) / fivePower;
        const std::uint64_t highest = kHigh / fivePower;
        for (int i = 0; i < Scaled(2000); ++i) {
            std::uint64_t u = Uniform(random, lowest, highest) | 1;
            if (u > highest) u -= 2;
            if (f == 0 && u % 5 != 0) u = u - u % 10 + 5;  // an integer tie ends in 5
            if (u < lowest || u > highest) continue;
            comparison.WithNeighbours(ldexpl(static_cast<long double>(u), -f), 1, check);
        }
    }
    for (int i = 0; i < Scaled(2000); ++i) {
        const std::uint64_t tie = Uniform(random, kLow, 1844674407370955161ULL) / 10 * 10 + 5;
        comparison.WithNeighbours(static_cast<long double>(tie) * 10, 1, check);
    }
    EXPECT_GE(comparison.values(), Scaled(340000));
}

// Halves at the last written digit: k + 1/2 units of 10^-decimals, as the
// nearest binary values, whose 18-digit form ends in the 5; each written with
// those decimals.
TEST(NumberTextEquivalence, HalvesAtTheLastWrittenDigit) {
    Comparison comparison;
    Random random(5);
    constexpr Format kByDecimals[][4] = {{{14, 0}, {18, 0}, {14, 0}, {18, 0}},
                                         {{12, 2}, {15, 2}, {18, 2}, kAmount},
                                         {{10, 3}, {10, 3}, {10, 3}, {10, 3}}};
    for (int row = 0; row < 3; ++row) {
        const int decimals = kByDecimals[row][0].decimals;
        const long double unit = PowerOfTen(-decimals);
        int next = 0;
        const auto check = [&](long double x) {
            comparison.InFormat(x, kByDecimals[row][next++ % 4]);
        };
        for (int i = 0; i < Scaled(10000); ++i) {
            const int digits = static_cast<int>(Uniform(random, 1, 16));
            const std::uint64_t k = Uniform(random, 0, std::uint64_t{1} << (3 * digits));
            comparison.WithNeighbours((static_cast<long double>(k) + 0.5L) * unit, 1, check);
        }
    }
    EXPECT_GE(comparison.values(), Scaled(180000));
}

// The decimal exponent changes at the powers of ten, and a value just below one
// rounds up to it at the 18th digit.
TEST(NumberTextEquivalence, PowersOfTenAndTheirNeighbours) {
    Comparison comparison;
    const auto check = [&](long double x) { comparison.InEveryFormat(x); };
    for (int k = -60; k <= 60; ++k) {
        const long double power = PowerOfTen(k);
        comparison.WithNeighbours(power, Scaled(40), check);
        // 18 nines and a half below the power, and 18 nines.
        comparison.WithNeighbours(power * (1 - 5e-19L), 4, check);
        comparison.WithNeighbours(power * (1 - 1e-18L), 4, check);
    }
    EXPECT_GE(comparison.values(), Scaled(20000));
}

// Random mantissas: densely across the magnitudes of money, thinly across all
// of the extended range, with the subnormals.
TEST(NumberTextEquivalence, RandomBitPatterns) {
    Comparison comparison;
    Random random(64);
    for (int i = 0; i < Scaled(300000); ++i) {
        const std::uint64_t mantissa = Uniform(random, std::uint64_t{1} << 63, ~std::uint64_t{0});
        const bool wide = i % 32 == 0;
        const int exponent = wide ? static_cast<int>(Uniform(random, 0, 16445 + 16383)) - 16445 - 63
                                  : static_cast<int>(Uniform(random, 0, 260)) - 100 - 63;
        const long double x = ldexpl(static_cast<long double>(mantissa), exponent);
        comparison.InRotation(i % 2 == 0 ? x : -x);
    }
    for (long double x :
         {std::numeric_limits<long double>::denorm_min(), std::numeric_limits<long double>::min(),
          std::numeric_limits<long double>::max()})
        comparison.WithNeighbours(x, 0, [&](long double y) { comparison.InEveryFormat(y); });
    EXPECT_GE(comparison.values(), Scaled(300000));
}

// Amounts as a table holds them: whole cents and the products and differences
// of them, each with its neighbours.
TEST(NumberTextEquivalence, AmountsOfMoney) {
    Comparison comparison;
    Random random(100);
    const auto check = [&](long double x) { comparison.InRotation(x); };
    for (int i = 0; i < Scaled(20000); ++i) {
        const int digits = static_cast<int>(Uniform(random, 1, 15));
        const long double cents = static_cast<long double>(Uniform(random, 0, TenTo(digits)));
        const long double amount = cents / 100;
        const long double product = amount * static_cast<long double>(Uniform(random, 1, 1000));
        comparison.WithNeighbours(amount, 1, check);
        comparison.WithNeighbours(product - amount / 3, 1, check);
    }
    EXPECT_GE(comparison.values(), Scaled(240000));
}

// Any width and decimals, as a caller could pass them.
TEST(NumberTextEquivalence, ArbitraryWidthsAndDecimals) {
    Comparison comparison;
    Random random(255);
    constexpr std::int32_t kExtremes[] = {std::numeric_limits<std::int32_t>::min(), -1, 0, 255, 256,
                                          std::numeric_limits<std::int32_t>::max()};
    for (int i = 0; i < Scaled(10000); ++i) {
        const std::uint64_t mantissa = Uniform(random, std::uint64_t{1} << 63, ~std::uint64_t{0});
        const int exponent = static_cast<int>(Uniform(random, 0, 240)) - 120 - 63;
        const long double x = ldexpl(static_cast<long double>(mantissa), exponent);
        const auto width = static_cast<std::int32_t>(Uniform(random, 0, 300)) - 10;
        const auto decimals = static_cast<std::int32_t>(Uniform(random, 0, 230)) - 5;
        comparison.Compare(i % 2 == 0 ? x : -x, width, decimals);
        comparison.Compare(x, kExtremes[i % 6], decimals);
        comparison.Compare(x, width, kExtremes[(i / 6) % 6]);
    }
    for (long double x : {0.0L, -0.0L, std::numeric_limits<long double>::quiet_NaN(),
                          std::numeric_limits<long double>::infinity(),
                          -std::numeric_limits<long double>::infinity()})
        for (std::int32_t width : kExtremes)
            for (std::int32_t decimals : {-1, 0, 2, 216, 300})
                comparison.Compare(x, width, decimals);
}

// ---------------------------------------------------------------------------
// Whole tables, with their summary strings and problems.

struct TableRun {
    LineList lines;
    std::vector<std::string> summaries;
    std::vector<std::string> problems;
};

TableRun Build(const Loan& loan, bool byReference) {
    Rig rig;
    SetLoan(rig.calc, loan);
    MarkSummaries(rig.calc, "solver");
    if (byReference)
        reference::BuildScheduleTable(rig.calc);
    else
        rig.calc.BuildScheduleTable();
    return {rig.calc.TableLines,
            {rig.calc.TotalSummary, rig.calc.InterestSummary, rig.calc.LastPaymentSummary},
            rig.problems.shown};
}

TEST(NumberTextEquivalence, WholeTables) {
    std::vector<Loan> loans;
    Random random(1000);
    Calculator calc;
    // Payments to the cent around the one that repays the loan, so that the
    // last payment is sometimes adjusted up, sometimes down.
    for (long double rate : {0.001L, 0.5L, 1.0L, 12.5L, 100.0L})
        for (std::int32_t count : {1, 5, 6, 12, 360, 1000})
            for (long double principal : {9.92L, 10000.0L, 123456789.12L, 5e11L, 3e13L})
                for (long double cents : {-1.0L, 0.0L, 1.0L}) {
                    const long double exact = calc.AnnuityPayment(count, principal, rate / 100);
                    loans.push_back({rate, count, roundl(exact * 100 + cents) / 100, principal});
                }
    // Random loans, among them some that grow past the limit.
    for (int i = 0; i < 40; ++i) {
        const auto count = static_cast<std::int32_t>(Uniform(random, 1, 1000));
        const long double rate = static_cast<long double>(Uniform(random, 1, 2000000)) / 10000;
        const long double principal = static_cast<long double>(Uniform(random, 1, TenTo(14))) / 100;
        const long double payment = static_cast<long double>(Uniform(random, 1, TenTo(12))) / 100;
        loans.push_back({rate, count, payment, principal});
    }

    std::int64_t rows = 0;
    for (std::size_t i = 0; i < loans.size(); i += kShare) {
        const Loan& loan = loans[i];
        const TableRun run = Build(loan, false);
        const TableRun expected = Build(loan, true);
        EXPECT_EQ(run.lines, expected.lines) << loan.rate << " % " << loan.count << " x "
                                             << loan.payment << " of " << loan.principal;
        EXPECT_EQ(run.summaries, expected.summaries);
        EXPECT_EQ(run.problems, expected.problems);
        rows += static_cast<std::int64_t>(run.lines.size());
    }
    testing::Test::RecordProperty("tables", std::to_string(loans.size() / kShare));
    testing::Test::RecordProperty("rows", std::to_string(rows));
    EXPECT_GE(rows, Scaled(80000));
}

}  // namespace
