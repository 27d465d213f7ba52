/*
 * Drives Calculator, mostly through a Rig that joins it to a fake form and a record of the
 * problems shown, and checks what choosing a payment frequency and clearing the input do. State
 * lives in two places, the calculator's records and the form's boxes, and the tests look at both
 * because a reset treats them differently. FrequencyChoice is set before SelectFrequency, which
 * reads it. The form logs its calls, so their order is tested too.
 */
#include <gtest/gtest.h>

#include "engine/instalment/calculator.h"
#include "tests/support/fake_form.h"

namespace {

TEST(MonthsPerTerm, ForEveryMenuChoice) {
    EXPECT_EQ(MonthsPerTerm(4), 12);
    EXPECT_EQ(MonthsPerTerm(3), 6);
    EXPECT_EQ(MonthsPerTerm(2), 3);
    EXPECT_EQ(MonthsPerTerm(1), 1);
}

// The choice is a menu position, not a count: position 3 stands for 4 payments a year and position
// 4 for 12.
struct FrequencyCase {
    const char* name;
    std::int32_t choice;
    std::int32_t perYear;
    std::string text;
};

class FrequencyChoices : public testing::TestWithParam<FrequencyCase> {};

// One choice sets both yearly counts. The line is checked as FrequencyText builds it and as the
// form's label shows it, so the two cannot drift apart.
TEST_P(FrequencyChoices, SetPaymentsAndInterestPeriodsAndTheirLine) {
    const FrequencyCase& c = GetParam();
    Rig rig;
    rig.calc.FrequencyChoice = c.choice;
    rig.calc.SelectFrequency();
    EXPECT_EQ(rig.calc.PaymentsPerYear, c.perYear);
    EXPECT_EQ(rig.calc.InterestPeriodsPerYear, c.perYear);
    EXPECT_EQ(rig.calc.FrequencyText(), c.text);
    EXPECT_EQ(rig.form.label2, c.text);
}

// The texts are compared literally, including the five blanks between the halves and the two
// before the second "pr. år". Only a count of 1 takes the singular words.
INSTANTIATE_TEST_SUITE_P(
    Menu, FrequencyChoices,
    testing::Values(
        FrequencyCase{"One", 1, 1, "1 ydelse pr. år     1 rentetilskrivning  pr. år"},
        FrequencyCase{"Two", 2, 2, "2 ydelser pr. år     2 rentetilskrivninger  pr. år"},
        FrequencyCase{"Four", 3, 4, "4 ydelser pr. år     4 rentetilskrivninger  pr. år"},
        FrequencyCase{"Twelve", 4, 12, "12 ydelser pr. år     12 rentetilskrivninger  pr. år"}),
    [](const auto& info) { return info.param.name; });

TEST(FrequencyText, BeforeTheFirstChoiceIsZeroAndPlural) {
    Calculator calc;
    EXPECT_EQ(calc.PaymentsPerYear, 0);
    EXPECT_EQ(calc.FrequencyText(), "0 ydelser pr. år     0 rentetilskrivninger  pr. år");
}

TEST(CalculatorState, StartsEmpty) {
    Calculator calc;
    for (const Felter& f : calc.Fields) {
        EXPECT_FALSE(f.Known);
        EXPECT_FALSE(f.IsReal);
        EXPECT_EQ(f.Value, 0.0L);
        EXPECT_EQ(f.ToTerm, 0);
        EXPECT_TRUE(f.ValueText.empty());
    }
    EXPECT_TRUE(calc.TableLines.empty());
    EXPECT_TRUE(calc.ReportLines.empty());
    EXPECT_TRUE(calc.GuideLines.empty());
    // 0 names none of the four input fields, which are numbered 1 to 4, so no target is chosen
    // yet.
    EXPECT_EQ(calc.TargetField, 0);
    EXPECT_FALSE(calc.CalcBlocked);
}

TEST(SelectFrequency, TouchesTheFormInOrder) {
    Rig rig;
    rig.calc.FrequencyChoice = 4;
    rig.calc.SelectFrequency();
    // The whole log is compared, so an added, missing or moved call fails. Boxes 2 to 4 are
    // emptied before the form is shown, box 1 after it and just before it gets the focus.
    const std::vector<std::string> expected = {
        "SetLookupEnabled 0",
        "HideSummary Rate",
        "HideSummary Total",
        "HideSummary Interest",
        "HideSummary LastPayment",
        "CheckTarget 4",
        "SetEditText 2 ''",
        "SetEditText 3 ''",
        "SetEditText 4 ''",
        "SetTitles 'Afbetaling' '12 ydelser pr. år     12 rentetilskrivninger  pr. år'",
        "ShowForm",
        "SetEditText 1 ''",
        "FocusEdit 1",
    };
    EXPECT_EQ(rig.form.log, expected);
    EXPECT_TRUE(rig.problems.shown.empty());
}

TEST(SelectFrequency, SetsUpTheFourFields) {
    Rig rig;
    rig.calc.FrequencyChoice = 1;
    rig.calc.SelectFrequency();
    const Felter* f = rig.calc.Fields.data();
    EXPECT_TRUE(f[FIELD_RATE].IsReal);
    // 0.001 has no exact binary form, so where long double is wider than double, a limit set from
    // a plain double would fail this exact comparison.
    EXPECT_EQ(f[FIELD_RATE].MinValue, 0.001L);
    EXPECT_EQ(f[FIELD_RATE].MaxValue, 10000.0L);
    EXPECT_EQ(f[FIELD_RATE].RangeText, "0.001..10000");
    // The count is the one field that is not real: its limit is in MaxTerm, and its range text
    // gives the upper end alone.
    EXPECT_FALSE(f[FIELD_COUNT].IsReal);
    EXPECT_EQ(f[FIELD_COUNT].MaxTerm, 10000);
    EXPECT_EQ(f[FIELD_COUNT].RangeText, "10000");
    for (int k : {FIELD_PAYMENT, FIELD_PRINCIPAL}) {
        EXPECT_TRUE(f[k].IsReal);
        EXPECT_EQ(f[k].MinValue, 1.0L);
        EXPECT_EQ(f[k].MaxValue, 10000000.0L);
        EXPECT_EQ(f[k].RangeText, "1..10000000");
    }
    EXPECT_EQ(rig.calc.FieldCount, 4);
    EXPECT_EQ(rig.calc.TargetField, FIELD_PRINCIPAL);
    EXPECT_FALSE(rig.calc.CalcBlocked);
    EXPECT_FALSE(rig.calc.ReadyToSolve);
    EXPECT_EQ(rig.form.focus, 1);
    EXPECT_TRUE(rig.form.shown);
}

// A new frequency after a computed result restarts the calculation but keeps
// the texts of the previous one for the report.
TEST(SelectFrequency, AfterAResultResetsInputButKeepsTexts) {
    Rig rig;
    rig.calc.FrequencyChoice = 4;
    rig.calc.SelectFrequency();
    // A finished calculation is imitated by writing the state directly, so the test does not
    // depend on the solver.
    for (int k = 1; k <= 4; ++k) {
        rig.calc.Fields[k].Known = true;
        rig.calc.Fields[k].ValueText = "text" + std::to_string(k);
        rig.form.edits[k] = "typed";
    }
    // Records 0 and 10 lie outside the four fields and mark where the clearing starts and how far
    // it reaches.
    rig.calc.Fields[0].Known = rig.calc.Fields[10].Known = true;
    rig.calc.TotalSummary = "Ydelser i alt:        10661.85";
    rig.calc.ErrorText = "earlier";
    rig.calc.TableLines = {"     0"};
    // Left at 2, the count would make the next counted exit the third, which solves.
    rig.calc.ExitCount = 2;
    rig.calc.CalcBlocked = true;
    rig.form.tableView = {"row"};

    // A choice other than the first, so the 2 payments a year expected at the end prove that it
    // was read again.
    rig.calc.FrequencyChoice = 2;
    rig.calc.SelectFrequency();

    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(rig.calc.Fields[k].Known);
        EXPECT_EQ(rig.calc.Fields[k].ValueText, "text" + std::to_string(k));
        EXPECT_EQ(rig.form.edits[k], "");
    }
    EXPECT_TRUE(rig.calc.Fields[0].Known);  // record 0 is not part of the calculation
    EXPECT_FALSE(rig.calc.Fields[10].Known);
    EXPECT_EQ(rig.calc.TargetField, FIELD_PRINCIPAL);
    EXPECT_EQ(rig.form.checkedRadio, 4);
    EXPECT_EQ(rig.calc.TotalSummary, "Ydelser i alt:        10661.85");
    EXPECT_EQ(rig.calc.ErrorText, "earlier");
    // Only the calculator's own lines go; ClearAll, by contrast, also empties the form's view.
    EXPECT_TRUE(rig.calc.TableLines.empty());
    EXPECT_EQ(rig.form.tableView, std::vector<std::string>{"row"});  // the view is left alone
    EXPECT_FALSE(rig.form.lookupEnabled);
    EXPECT_EQ(rig.calc.ExitCount, 0);
    EXPECT_FALSE(rig.calc.CalcBlocked);
    EXPECT_EQ(rig.calc.PaymentsPerYear, 2);
}

TEST(ClearAll, EmptiesBoxesAndTableButKeepsTargetValuesAndSummaries) {
    Rig rig;
    rig.calc.FrequencyChoice = 4;
    rig.calc.SelectFrequency();
    // Differs from the principal that SelectFrequency chooses, so a fall back to that default
    // would be noticed.
    rig.calc.TargetField = FIELD_RATE;
    for (int k = 1; k <= 4; ++k) {
        rig.calc.Fields[k].Known = true;
        rig.calc.Fields[k].Value = k;
        rig.calc.Fields[k].ValueText = "v";
    }
    rig.calc.RateSummary = "ÅOP: Årlig Omkostning i Procent: 12.68 %";
    rig.calc.TableLines = {"     0", "     1"};
    rig.calc.ExitCount = 3;
    rig.form.tableView = {"     1"};
    // Drops the calls made by SelectFrequency, leaving those of ClearAll to compare.
    rig.form.log.clear();

    rig.calc.ClearAll();

    // Box 5 is emptied as well, which SelectFrequency does not touch.
    const std::vector<std::string> expected = {
        "SetEditText 1 ''", "FocusEdit 1",      "SetEditText 2 ''",   "SetEditText 3 ''",
        "SetEditText 4 ''", "SetEditText 5 ''", "SetLookupEnabled 0", "ClearTableView",
    };
    EXPECT_EQ(rig.form.log, expected);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(rig.calc.Fields[k].Known);
        // The number outlives its Known flag, so a value found in a record does not by itself mean
        // accepted input. Each record holds its own k, which would show a value moved between
        // records.
        EXPECT_EQ(rig.calc.Fields[k].Value, static_cast<long double>(k));
        EXPECT_EQ(rig.calc.Fields[k].ValueText, "v");
    }
    EXPECT_EQ(rig.calc.TargetField, FIELD_RATE);
    EXPECT_EQ(rig.calc.PaymentsPerYear, 12);
    EXPECT_EQ(rig.calc.RateSummary, "ÅOP: Årlig Omkostning i Procent: 12.68 %");
    EXPECT_TRUE(rig.calc.TableLines.empty());
    EXPECT_TRUE(rig.form.tableView.empty());
    EXPECT_EQ(rig.calc.ExitCount, 0);
}

TEST(ClearKnownFlags, ClearsRecordsOneToTen) {
    Calculator calc;
    // Sets the flag in record 0 too, so that finding it still set shows the clearing begins at
    // record 1.
    for (Felter& f : calc.Fields) f.Known = true;
    calc.ClearKnownFlags();
    EXPECT_TRUE(calc.Fields[0].Known);
    for (int k = 1; k < FIELD_TABLE_SIZE; ++k) EXPECT_FALSE(calc.Fields[k].Known) << k;
}

}  // namespace
