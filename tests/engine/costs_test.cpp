// The calculator's side of "Omkostninger og ÅOP": the loan it works on, the
// costs typed into its two boxes, and its lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/number_text.h"
#include "engine/text_util.h"
#include "tests/support/fake_form.h"

namespace {

const std::string kNoLoan = "Der er intet beregnet lån: udfyld først tre af felterne i formularen.";

// The form's way: a frequency from the menu, three fields typed with Enter.
void TypeLoan(Rig& rig, int frequencyChoice, const std::vector<std::string>& texts) {
    rig.calc.FrequencyChoice = frequencyChoice;
    rig.calc.SelectFrequency();
    for (const std::string& text : texts) {
        const int box = rig.form.focus;
        rig.form.Type(box, text);
        rig.calc.EnterInField(box);
    }
}

// 10000 over 12 monthly payments at 10 % a year: the payment is computed.
void TypeExampleLoan(Rig& rig) {
    TypeLoan(rig, 4, {"0.83333333333333", "12"});
    rig.form.ClickRadio(3);
    rig.form.Type(4, "10000");
    rig.calc.EnterInField(4);
    ASSERT_TRUE(rig.problems.shown.empty());
    ASSERT_TRUE(rig.calc.LastLoan);
}

TEST(CostsWindowLines, TheIssuesExampleWithSetUpCosts) {
    Rig rig;
    TypeExampleLoan(rig);
    ASSERT_TRUE(rig.calc.AcceptSetupCosts("500"));
    const std::vector<std::string> expected = {
        "Afbetalingsbeløb:                 10000.00",
        "Antal ydelser:                       12      (12 ydelser pr. år)",
        "Ydelsens størrelse:                 879.16",
        "Sidste ydelse:                      879.15",
        "Stiftelsesomkostninger:             500.00",
        "Gebyr pr. ydelse:                     0.00",
        " ",
        "Samlet kreditbeløb:                9500.00",
        "Samlet tilbagebetalingsbeløb:     10549.91",
        "Samlede kreditomkostninger:        1049.91",
        "Debitorrente p.a.:                   10.00 %",
        "ÅOP med omkostninger:                21.71 %   (uden omkostninger: 10.47 %)",
    };
    EXPECT_EQ(rig.calc.CostLines(), expected);
    EXPECT_TRUE(rig.problems.shown.empty());
}

// The comparison figure is the form's line, as it reads; the last payment is
// the table's.
TEST(CostsWindowLines, RepeatTheFormsFigures) {
    Rig rig;
    TypeLoan(rig, 2, {"2.5", "7"});
    rig.form.ClickRadio(3);
    rig.form.Type(4, "12345.67");
    rig.calc.EnterInField(4);
    const Calculator& calc = rig.calc;
    ASSERT_TRUE(calc.LastLoan);
    const std::string formFigure =
        calc.RateSummary.substr(std::string("ÅOP: Årlig Omkostning i Procent: ").size());
    const LineList lines = calc.CostLines();
    EXPECT_NE(lines.back().find("(uden omkostninger: " + formFigure + ")"), std::string::npos)
        << lines.back();
    const std::string last = calc.LastPaymentSummary.substr(std::string("Sidste ydelse:").size());
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(lines[3], "Sidste ydelse:" + std::string(16, ' ') +
                            RealToText(calc.LastLoan->lastPayment, 12, 2));
    EXPECT_EQ(WithoutLeadingSpaces(last),
              WithoutLeadingSpaces(RealToText(calc.LastLoan->lastPayment, 12, 2)));
}

// Without a computed loan, or with costs kept from a larger loan, one line
// says why nothing is computed.
TEST(CostsWindowLines, OneLineWhenThereIsNothingToCompute) {
    Rig rig;
    EXPECT_EQ(rig.calc.CostLines(), LineList{kNoLoan});

    TypeLoan(rig, 4, {"1", "12", "100000"});
    ASSERT_TRUE(rig.calc.LastLoan);
    ASSERT_TRUE(rig.calc.AcceptSetupCosts("20000"));
    rig.form.Type(3, "1000");
    rig.calc.EnterInField(3);  // now a principal of 11255.08
    ASSERT_TRUE(rig.calc.LastLoan);
    EXPECT_EQ(rig.calc.CostLines(),
              LineList{"Stiftelsesomkostningerne (20000.00) skal være mindre end "
                       "afbetalingsbeløbet (11255.08), ellers udbetales der intet."});
}

TEST(CostsWindowLines, SayWhenTheRateIsTooLargeToShow) {
    Rig rig;
    TypeLoan(rig, 4, {"10000", "12"});
    rig.form.ClickRadio(3);
    rig.form.Type(4, "10000000");
    rig.calc.EnterInField(4);
    ASSERT_TRUE(rig.calc.LastLoan);
    ASSERT_TRUE(rig.calc.AcceptSetupCosts("9999999"));
    const std::string last = rig.calc.CostLines().back();
    EXPECT_EQ(last.rfind("ÅOP med omkostninger:         for stor til at vises (over "
                         "10000000000 %)   (uden omkostninger: ",
                         0),
              0u)
        << last;
}

// The loan is the one whose results the form shows: from a successful solve
// until the summary is hidden, the form cleared or a solve fails.
TEST(ComputedLoan, LivesAsLongAsTheFormShowsItsResults) {
    Rig rig;
    Calculator& calc = rig.calc;
    TypeLoan(rig, 4, {"1", "12", "888.49"});
    ASSERT_TRUE(calc.LastLoan);
    EXPECT_EQ(calc.LastLoan->count, 12);
    EXPECT_EQ(calc.LastLoan->paymentsPerYear, 12);
    EXPECT_EQ(calc.LastLoan->payment, 888.49L);
    EXPECT_EQ(calc.LastLoan->principal, calc.Fields[FIELD_PRINCIPAL].Value);

    calc.ClearForm();
    EXPECT_FALSE(calc.LastLoan);

    TypeLoan(rig, 1, {"5", "3", "100"});
    ASSERT_TRUE(calc.LastLoan);
    EXPECT_EQ(calc.LastLoan->paymentsPerYear, 1);
    rig.form.Type(1, "20000");  // refused: outside the rate's limits
    calc.EnterInField(1);
    EXPECT_FALSE(calc.LastLoan);

    TypeLoan(rig, 4, {"1", "12", "888.49"});
    calc.FrequencyChoice = 3;
    calc.SelectFrequency();
    EXPECT_FALSE(calc.LastLoan);

    // A payment that does not cover the interest: "Fejl i inddata".
    TypeLoan(rig, 4, {"1", "12", "888.49"});
    rig.form.ClickRadio(2);
    rig.form.Type(4, "10000");
    rig.form.Type(3, "100");
    rig.calc.EnterInField(3);
    EXPECT_FALSE(calc.LastLoan);
}

// Too long for a table, or a table cut short: the loan is all there, its last
// payment by the table's rule.
TEST(ComputedLoan, KeepsTheLastPaymentWhereTheTableHasNone) {
    Rig rig;
    TypeLoan(rig, 4, {"0.5", "1001"});
    rig.form.ClickRadio(3);
    rig.form.Type(4, "10000");
    rig.calc.EnterInField(4);
    ASSERT_EQ(rig.problems.shown,
              std::vector<std::string>{"Forløbet er for langt til at der kan dannes en tabel"});
    ASSERT_TRUE(rig.calc.LastLoan);
    const ComputedLoan& loan = *rig.calc.LastLoan;
    EXPECT_EQ(loan.count, 1001);
    // The payment of 50.34 is 0.0017 short, which grows to 51.02 over 1001 terms.
    EXPECT_EQ(loan.payment, 50.34L);
    EXPECT_EQ(RealToText(loan.lastPayment, 12, 2), "      101.36");
}

// ---------------------------------------------------------------------------
// The boxes: what Enter accepts and what it refuses.

struct Entry {
    const char* name;
    bool fee;  // the fee's box, else the set-up costs'
    const char* text;
    const char* problem;  // nullptr: accepted
    long double kept;     // the amount kept afterwards
};

void PrintTo(const Entry& entry, std::ostream* os) { *os << entry.name; }

class CostBoxes : public testing::TestWithParam<Entry> {};

// Each box starts from a kept amount of 100 (costs) and 10 (fee); the loan's
// principal is 10000.
TEST_P(CostBoxes, AcceptOrRefuseWithADanishText) {
    const Entry& entry = GetParam();
    Rig rig;
    TypeLoan(rig, 4, {"1", "12"});
    rig.form.ClickRadio(3);
    rig.form.Type(4, "10000");
    rig.calc.EnterInField(4);
    Calculator& calc = rig.calc;
    ASSERT_TRUE(calc.AcceptSetupCosts("100"));
    ASSERT_TRUE(calc.AcceptFee("10"));

    const bool accepted =
        entry.fee ? calc.AcceptFee(entry.text) : calc.AcceptSetupCosts(entry.text);
    EXPECT_EQ(accepted, entry.problem == nullptr);
    if (entry.problem) {
        EXPECT_EQ(rig.problems.shown, std::vector<std::string>{entry.problem});
    } else {
        EXPECT_TRUE(rig.problems.shown.empty());
    }
    EXPECT_EQ(entry.fee ? calc.FeePerPayment : calc.SetupCosts, entry.kept);
    for (const std::string& line : calc.CostLines())
        EXPECT_EQ(line.find("-0.00"), std::string::npos);
}

const char* const kCostsNotANumber =
    "Stiftelsesomkostningerne skal være et tal (f.eks. 500 eller 499.50)";
const char* const kFeeNotANumber = "Gebyret pr. ydelse skal være et tal (f.eks. 25 eller 29.95)";
const char* const kLimits = "Beløbsgrænserne er sat til 0..10000000";

INSTANTIATE_TEST_SUITE_P(
    Texts, CostBoxes,
    testing::Values(
        Entry{"CostsWhole", false, "500", nullptr, 500},
        Entry{"CostsWithOere", false, "499.50", nullptr, 499.5L},
        Entry{"CostsZero", false, "0", nullptr, 0},
        Entry{"CostsMinusZeroIsZero", false, "-0", nullptr, 0},
        Entry{"CostsJustBelowPrincipal", false, "9999.99", nullptr, 9999.99L},
        Entry{"CostsTwoPoints", false, "1.2.3", kCostsNotANumber, 100},
        // The program's reader, as in the form's boxes, takes a point alone as 0.
        Entry{"CostsPointOnlyIsZero", false, ".", nullptr, 0},
        Entry{"CostsLetters", false, "500 kr", kCostsNotANumber, 100},
        Entry{"CostsNegative", false, "-5", "Stiftelsesomkostningerne kan ikke være negative", 100},
        Entry{"CostsAsThePrincipal", false, "10000",
              "Stiftelsesomkostningerne (10000.00) skal være mindre end afbetalingsbeløbet "
              "(10000.00), ellers udbetales der intet",
              100},
        Entry{"CostsAboveLimit", false, "1e4000", kLimits, 100},
        Entry{"FeeWhole", true, "25", nullptr, 25},
        Entry{"FeeLarge", true, "10000000", nullptr, 10000000},
        Entry{"FeeAboveLimit", true, "10000000.01", kLimits, 10},
        Entry{"FeeComma", true, "29,95", kFeeNotANumber, 10},
        Entry{"FeeNegative", true, "-0.01", "Gebyret pr. ydelse kan ikke være negativt", 10}),
    [](const testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

// Costs may be typed before any loan is computed; the loan then decides.
TEST(CostBoxes, CostsWithoutALoanAreKept) {
    Rig rig;
    EXPECT_TRUE(rig.calc.AcceptSetupCosts("20000"));
    EXPECT_EQ(rig.calc.SetupCosts, 20000);
    EXPECT_TRUE(rig.problems.shown.empty());
}

}  // namespace
