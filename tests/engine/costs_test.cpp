// The calculator's side of "Omkostninger og ÅOP": the loan it works on, the
// costs typed into its two boxes, and its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/instalment/calculator.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"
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
        "Afbetalingsbeløb:                     10000.00",
        "Antal ydelser:                           12      (12 ydelser pr. år)",
        "Ydelsens størrelse:                     879.16",
        "Sidste ydelse:                          879.15",
        "Stiftelsesomkostninger:                 500.00",
        "Gebyr pr. ydelse:                         0.00",
        " ",
        "Samlet kreditbeløb:                    9500.00",
        "Samlet tilbagebetalingsbeløb:         10549.91",
        "Samlede kreditomkostninger:            1049.91",
        "Debitorrente p.a.:                       10.00 %",
        "Effektiv rente uden omkostninger:        10.47 %",
        "ÅOP:                                     21.71 %",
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
    const std::string costless = lines[lines.size() - 2];
    EXPECT_EQ(costless.rfind("Effektiv rente uden omkostninger:", 0), 0u) << costless;
    EXPECT_EQ(WithoutLeadingSpaces(costless.substr(costless.find(':') + 1)), formFigure);
    const std::string last = calc.LastPaymentSummary.substr(std::string("Sidste ydelse:").size());
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(lines[3], "Sidste ydelse:" + std::string(20, ' ') +
                            RealToText(calc.LastLoan->lastPayment, 12, 2));
    EXPECT_EQ(WithoutLeadingSpaces(last),
              WithoutLeadingSpaces(RealToText(calc.LastLoan->lastPayment, 12, 2)));
}

// Before a frequency, without a computed loan, or with costs kept from a
// larger loan, one line says why nothing is computed.
TEST(CostsWindowLines, OneLineWhenThereIsNothingToCompute) {
    Rig rig;
    EXPECT_EQ(rig.calc.CostLines(),
              LineList{"Vælg først antal ydelser pr. år i menuen Afbetaling."});
    TypeLoan(rig, 4, {});
    EXPECT_EQ(rig.calc.CostLines(), LineList{kNoLoan});

    TypeLoan(rig, 4, {"1", "12", "100000"});
    ASSERT_TRUE(rig.calc.LastLoan);
    ASSERT_TRUE(rig.calc.AcceptSetupCosts("20000"));
    rig.form.Type(3, "1000");
    rig.calc.EnterInField(3);  // now a principal of 11255.08
    ASSERT_TRUE(rig.calc.LastLoan);
    EXPECT_EQ(rig.calc.CostLines(), LineList{"Stiftelsesomkostningerne må højst være 11255.06 "
                                             "kr., så mindst 0.01 kr. udbetales."});
    EXPECT_EQ(rig.calc.CostNotice(), rig.calc.CostLines().front());
}

// A loan the form shows but whose figures cannot be computed: the one line
// says what is wrong with it, and no figure the table does not hold.
struct UnusableLoan {
    const char* name;
    int frequencyChoice;
    int target;                      // the field computed
    std::vector<std::string> texts;  // the other three fields, in order
    const char* line;
};

void PrintTo(const UnusableLoan& loan, std::ostream* os) { *os << loan.name; }

class UnusableLoans : public testing::TestWithParam<UnusableLoan> {};

// The form's way: the target chosen first, then the three other fields typed.
void TypeLoanFor(Rig& rig, int frequencyChoice, int target, const std::vector<std::string>& texts) {
    TypeLoan(rig, frequencyChoice, {});
    rig.form.ClickRadio(target);
    std::size_t next = 0;
    for (int field = 1; field <= 4; ++field) {
        if (field == target) continue;
        rig.form.Type(field, texts[next++]);
        rig.calc.EnterInField(field);
    }
}

TEST_P(UnusableLoans, SayWhatIsWrongInOneLine) {
    const UnusableLoan& loan = GetParam();
    Rig rig;
    TypeLoanFor(rig, loan.frequencyChoice, loan.target, loan.texts);
    ASSERT_FALSE(rig.calc.Fields[loan.target].ValueText.empty());  // the form shows a result
    EXPECT_FALSE(rig.calc.LastLoan);
    EXPECT_EQ(rig.calc.CostLines(), LineList{loan.line});
    // Until the form shows another loan.
    rig.calc.ClearForm();
    EXPECT_EQ(rig.calc.CostLines(), LineList{kNoLoan});
}

INSTANTIATE_TEST_SUITE_P(
    Loans, UnusableLoans,
    testing::Values(
        // The form shows "Tallene blev for store" and a table of 6 rows.
        UnusableLoan{"TableCutShort",
                     2,
                     FIELD_PRINCIPAL,
                     {"5186.118", "22", "1712.46"},
                     "Ingen ÅOP: tabellen stopper ved ydelse nr. 6, fordi tallene blev for store."},
        // The form shows "Sidste ydelse: -2.13".
        UnusableLoan{"LastPaymentBelowZero",
                     3,
                     FIELD_PAYMENT,
                     {"0.034", "459", "10.90"},
                     "Ingen ÅOP: sidste ydelse er -2.13 (lånet er betalt tilbage før den)."},
        // A last payment beyond a double; the table stops first.
        UnusableLoan{"LastPaymentBeyondADouble",
                     4,
                     FIELD_RATE,
                     {"1000", "1000", "100"},
                     "Ingen ÅOP: tabellen stopper ved ydelse nr. 9, fordi tallene blev for store."},
        // Too long for a table, so only the last payment tells.
        UnusableLoan{"LastPaymentBeyondADoubleWithoutATable",
                     4,
                     FIELD_RATE,
                     {"1001", "1000", "100"},
                     "Ingen ÅOP: lånets ydelser er for store til at regne med."}),
    [](const testing::TestParamInfo<UnusableLoan>& info) { return std::string(info.param.name); });

// The two rates of a loan without costs read alike where they are the same
// quantity, on a tie at the last decimal too; no line shows "-0.00".
TEST(CostsWindowLines, WithoutCostsTheTwoRatesAgree) {
    Rig rig;
    TypeLoanFor(rig, 1, FIELD_PAYMENT, {"0.005", "82", "1718.42"});
    ASSERT_TRUE(rig.calc.LastLoan);
    ASSERT_TRUE(LastPaymentCorrected(*rig.calc.LastLoan));
    const LineList lines = rig.calc.CostLines();
    EXPECT_EQ(lines[lines.size() - 2], "Effektiv rente uden omkostninger:         0.01 %");
    EXPECT_EQ(lines.back(), "ÅOP:                                      0.01 %");

    TypeLoanFor(rig, 3, FIELD_PAYMENT, {"0.001", "2", "3.96"});
    ASSERT_TRUE(rig.calc.LastLoan);
    for (const std::string& line : rig.calc.CostLines())
        EXPECT_EQ(line.find("-0.00"), std::string::npos) << line;
    EXPECT_EQ(rig.calc.CostLines().back(), "ÅOP:                                      0.00 %");
}

// What a screen reader is told after an Enter: the key figures, plainly.
TEST(CostsWindowLines, TheNoticeHoldsTheKeyFigures) {
    Rig rig;
    TypeExampleLoan(rig);
    ASSERT_TRUE(rig.calc.AcceptSetupCosts("500"));
    EXPECT_EQ(rig.calc.CostNotice(),
              "Samlet kreditbeløb: 9500.00. Samlet tilbagebetalingsbeløb: 10549.91. "
              "Samlede kreditomkostninger: 1049.91. ÅOP: 21.71 %.");
}

// One krone paid out of ten million: a rate beyond any number worth showing.
TEST(CostsWindowLines, SayWhenTheRateIsTooLargeToShow) {
    Rig rig;
    TypeLoan(rig, 4, {"1", "12"});
    rig.form.ClickRadio(3);
    rig.form.Type(4, "10000000");
    rig.calc.EnterInField(4);
    ASSERT_TRUE(rig.calc.LastLoan);
    ASSERT_TRUE(rig.calc.AcceptSetupCosts("9999999"));
    const std::string last = rig.calc.CostLines().back();
    EXPECT_EQ(last, "ÅOP:" + std::string(30, ' ') + "for stor til at vises (over 10000000000 %)");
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
const char* const kCostsLimits = "Stiftelsesomkostningerne skal være mellem 0 og 10000000 kr.";
const char* const kFeeLimits = "Gebyret pr. ydelse skal være mellem 0 og 10000000 kr.";

INSTANTIATE_TEST_SUITE_P(
    Texts, CostBoxes,
    testing::Values(
        Entry{"CostsWhole", false, "500", nullptr, 500},
        Entry{"CostsWithOere", false, "499.50", nullptr, 499.5L},
        Entry{"CostsZero", false, "0", nullptr, 0},
        Entry{"CostsJustBelowPrincipal", false, "9999.99", nullptr, 9999.99L},
        Entry{"CostsTwoPoints", false, "1.2.3", kCostsNotANumber, 100},
        // The program's reader, as in the form's boxes, takes a point alone as 0.
        Entry{"CostsPointOnlyIsZero", false, ".", nullptr, 0},
        Entry{"CostsLetters", false, "500 kr", kCostsNotANumber, 100},
        // A paste is read as typing would leave it: a comma is a point, the
        // blanks around it go.
        Entry{"CostsPastedWithComma", false, "500,50", nullptr, 500.5L},
        Entry{"CostsPastedWithBlanksAround", false, " \t200\xC2\xA0\n", nullptr, 200},
        Entry{"CostsPastedBlankInside", false, "1 000", kCostsNotANumber, 100},
        // What typing cannot produce is refused.
        Entry{"CostsExponent", false, "1e3", kCostsNotANumber, 100},
        Entry{"CostsPlusSign", false, "+500", kCostsNotANumber, 100},
        Entry{"CostsMinusZero", false, "-0", kCostsNotANumber, 100},
        Entry{"CostsHuge", false, "1e4000", kCostsNotANumber, 100},
        Entry{"CostsNegative", false, "-5", kCostsLimits, 100},
        Entry{"CostsAboveLimit", false, "10000000.01", kCostsLimits, 100},
        Entry{"CostsFortyDigits", false, "1000000000000000000000000000000000000000", kCostsLimits,
              100},
        Entry{"CostsAsThePrincipal", false, "10000",
              "Stiftelsesomkostningerne må højst være 9999.99 kr., så mindst 0.01 kr. udbetales.",
              100},
        Entry{"FeeWhole", true, "25", nullptr, 25},
        Entry{"FeeLarge", true, "10000000", nullptr, 10000000},
        Entry{"FeeAboveLimit", true, "10000000.01", kFeeLimits, 10},
        Entry{"FeeComma", true, "29,95", nullptr, 29.95L},
        Entry{"FeeExponent", true, "2e1", kFeeNotANumber, 10},
        Entry{"FeeNegative", true, "-0.01", kFeeLimits, 10}),
    [](const testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

// Set-up costs equal to the principal as shown leave nothing when the
// principal is a fraction of an øre larger: at least 0.01 kr. must be paid out.
TEST(CostBoxes, CostsMustLeaveOneOereOfCredit) {
    Rig rig;
    TypeLoan(rig, 4, {"1", "12", "888.49"});  // a principal of 10000.0238
    ASSERT_TRUE(rig.calc.LastLoan);
    ASSERT_EQ(PlainAmountText(rig.calc.LastLoan->principal), "10000.02");
    EXPECT_FALSE(rig.calc.AcceptSetupCosts("10000.02"));
    EXPECT_EQ(rig.problems.shown,
              std::vector<std::string>{
                  "Stiftelsesomkostningerne må højst være 10000.01 kr., så mindst 0.01 kr. "
                  "udbetales."});
    EXPECT_TRUE(rig.calc.AcceptSetupCosts("10000.01"));
    const LineList lines = rig.calc.CostLines();
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "Samlet kreditbeløb:                       0.01"),
        lines.end());
}

// Costs may be typed before any loan is computed; the loan then decides.
TEST(CostBoxes, CostsWithoutALoanAreKept) {
    Rig rig;
    EXPECT_TRUE(rig.calc.AcceptSetupCosts("20000"));
    EXPECT_EQ(rig.calc.SetupCosts, 20000);
    EXPECT_TRUE(rig.problems.shown.empty());
}

}  // namespace
