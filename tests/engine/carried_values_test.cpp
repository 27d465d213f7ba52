// Values carried over when the user chooses another field to compute, driven
// through the fake form as a user meets them: a calculation uses what the boxes
// show, and a carried-over value outside what its field takes ends the solve
// before any number can grow without bound.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/instalment/calculator.h"
#include "tests/support/fake_form.h"

namespace {

const std::string kTooLarge = "Tallene blev for store";
const std::string kTooLong = "Forløbet er for langt til at der kan dannes en tabel";

class CarriedValues : public ::testing::Test {
protected:
    void SetUp() override {
        calc.FrequencyChoice = 4;
        calc.SelectFrequency();
    }

    void TypeAndEnter(int box, const std::string& text) {
        form.Type(box, text);
        calc.EnterInField(box);
    }

    // Every text the user can read: the boxes, the labels, the table view, the
    // table, the report's field texts and summaries, and the problems shown.
    std::vector<std::string> VisibleTexts() const {
        std::vector<std::string> texts(form.edits.begin(), form.edits.end());
        texts.insert(texts.end(), form.labels.begin(), form.labels.end());
        texts.insert(texts.end(), form.tableView.begin(), form.tableView.end());
        texts.insert(texts.end(), calc.TableLines.begin(), calc.TableLines.end());
        texts.insert(texts.end(), rig.problems.shown.begin(), rig.problems.shown.end());
        for (int k = 1; k <= 4; ++k) texts.push_back(calc.Fields[k].ValueText);
        for (const std::string* s : {&calc.RateSummary, &calc.TotalSummary, &calc.InterestSummary,
                                     &calc.LastPaymentSummary}) {
            texts.push_back(*s);
        }
        return texts;
    }

    // The first text that shows an error value, or the empty text.
    std::string ErrorValueShown() const {
        for (const std::string& text : VisibleTexts()) {
            for (const char* bad : {"nan", "Nan", "NAN", "inf", "Inf", "INF"}) {
                if (text.find(bad) != std::string::npos) return text;
            }
        }
        return {};
    }

    // The state a solve refused for too large numbers leaves.
    void ExpectRefusedAsTooLarge(int target, const std::string& targetBox) {
        ASSERT_FALSE(rig.problems.shown.empty());
        EXPECT_EQ(rig.problems.shown.back(), kTooLarge);
        EXPECT_EQ(form.edits[target], targetBox);
        EXPECT_TRUE(calc.TableLines.empty());
        EXPECT_TRUE(calc.CalcBlocked);
        EXPECT_FALSE(form.lookupEnabled);
        EXPECT_FALSE(calc.ReadyToSolve);
        EXPECT_FALSE(calc.SolveError);
        for (const std::string* s : {&calc.RateSummary, &calc.TotalSummary, &calc.InterestSummary,
                                     &calc.LastPaymentSummary}) {
            EXPECT_EQ(*s, "");
        }
    }

    Rig rig;
    Calculator& calc = rig.calc;
    FakeForm& form = rig.form;
};

// ---------------------------------------------------------------------------
// A value that was refused is never computed with while the box shows another.

TEST_F(CarriedValues, RefusedPrincipalGivesWayToTheTextTheBoxShows) {
    form.ClickRadio(FIELD_PAYMENT);
    TypeAndEnter(FIELD_PRINCIPAL, "1" + std::string(400, '0'));
    EXPECT_EQ(rig.problems.shown,
              std::vector<std::string>{"Beløbsgrænserne er sat til 1..10000000"});

    form.ClickRadio(FIELD_PRINCIPAL);
    form.Type(FIELD_PRINCIPAL, "1");
    form.ClickRadio(FIELD_PAYMENT);
    EXPECT_TRUE(calc.Fields[FIELD_PRINCIPAL].Known);
    EXPECT_EQ(calc.Fields[FIELD_PRINCIPAL].Value, 1);
    EXPECT_EQ(calc.Fields[FIELD_PRINCIPAL].ValueText, "1");

    TypeAndEnter(FIELD_RATE, "1");
    TypeAndEnter(FIELD_COUNT, "12");
    EXPECT_EQ(form.edits[FIELD_PAYMENT], "0.09");
    EXPECT_EQ(ErrorValueShown(), "");
    EXPECT_EQ(rig.problems.shown.size(), 1u);
}

TEST_F(CarriedValues, RefusedTinyRateGivesWayToTheTextTheBoxShows) {
    TypeAndEnter(FIELD_RATE, "0." + std::string(25, '0') + "1");
    EXPECT_EQ(rig.problems.shown,
              std::vector<std::string>{"Rentefoden er udenfor grænserne (0.001..10000)"});

    form.ClickRadio(FIELD_RATE);
    form.Type(FIELD_RATE, "1");
    form.ClickRadio(FIELD_COUNT);
    // Checked before the count is solved: with the refused rate the search
    // would run for minutes.
    ASSERT_TRUE(calc.Fields[FIELD_RATE].Known);
    ASSERT_EQ(calc.Fields[FIELD_RATE].Value, 1);

    TypeAndEnter(FIELD_PAYMENT, "100");
    TypeAndEnter(FIELD_PRINCIPAL, "1000");
    EXPECT_EQ(form.edits[FIELD_COUNT], "11");
    EXPECT_EQ(rig.problems.shown.size(), 1u);
}

// The old target's box is read as an Enter reads it when it shows anything but
// the text of the value stored last; its messages are shown.
struct EditedCase {
    const char* name;
    std::string shown;
    bool known;
    long double value;
    std::vector<std::string> problems;
};

void PrintTo(const EditedCase& c, std::ostream* os) { *os << c.name; }

class EditedOldTarget : public CarriedValues, public testing::WithParamInterface<EditedCase> {};

TEST_P(EditedOldTarget, IsReadWithItsMessages) {
    const EditedCase& c = GetParam();
    TypeAndEnter(FIELD_RATE, "1");
    TypeAndEnter(FIELD_COUNT, "12");
    TypeAndEnter(FIELD_PAYMENT, "888.49");
    ASSERT_EQ(form.edits[FIELD_PRINCIPAL], "10000.02");

    form.Type(FIELD_PRINCIPAL, c.shown);
    form.ClickRadio(FIELD_PAYMENT);
    EXPECT_EQ(calc.Fields[FIELD_PRINCIPAL].Known, c.known);
    EXPECT_NEAR(static_cast<double>(calc.Fields[FIELD_PRINCIPAL].Value),
                static_cast<double>(c.value), 1e-7);
    EXPECT_EQ(calc.Fields[FIELD_PRINCIPAL].ValueText, c.known ? c.shown : "10000.02");
    EXPECT_EQ(rig.problems.shown, c.problems);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EditedOldTarget,
    testing::Values(
        EditedCase{"AnotherAmount", "5000", true, 5000, {}},
        EditedCase{"BlankInFront", " 5000", true, 5000, {}},
        EditedCase{"BelowTheLimit", "0.5", false, 0.5L, {"Beløbsgrænserne er sat til 1..10000000"}},
        EditedCase{"MalformedWithinTheLimits", "1.2.3", false, 12, {}},
        EditedCase{"Empty", "", false, 10000.0237844L, {}}),
    [](const testing::TestParamInfo<EditedCase>& info) { return std::string(info.param.name); });

// The stored value is taken only while it is still the one its text was
// accepted or computed as.
TEST_F(CarriedValues, TheOldTextOverARefusedValueIsReadAgain) {
    form.ClickRadio(FIELD_PAYMENT);
    TypeAndEnter(FIELD_PRINCIPAL, "5000");
    TypeAndEnter(FIELD_PRINCIPAL, "20000000");
    ASSERT_EQ(calc.Fields[FIELD_PRINCIPAL].ValueText, "5000");

    form.ClickRadio(FIELD_PRINCIPAL);
    form.Type(FIELD_PRINCIPAL, "5000");
    form.ClickRadio(FIELD_PAYMENT);
    EXPECT_TRUE(calc.Fields[FIELD_PRINCIPAL].Known);
    EXPECT_EQ(calc.Fields[FIELD_PRINCIPAL].Value, 5000);
}

// A rate search that fails leaves its last trial rate in the field while the
// box still shows the rate found before.
TEST_F(CarriedValues, TheRateShownAfterAFailedSearchIsReadAgain) {
    form.ClickRadio(FIELD_RATE);
    TypeAndEnter(FIELD_COUNT, "12");
    TypeAndEnter(FIELD_PAYMENT, "888.49");
    TypeAndEnter(FIELD_PRINCIPAL, "10000");
    ASSERT_EQ(form.edits[FIELD_RATE], "1.000");
    // The third counted exit (solving the same again) is passed first, so that
    // only the Enter solves.
    form.Type(FIELD_COUNT, "12");
    TypeAndEnter(FIELD_PRINCIPAL, "1");  // 12 payments of 888.49 for 1: above 10000 %
    ASSERT_EQ(rig.problems.shown.back(), "Renten bliver større end 10000 %");
    ASSERT_EQ(form.edits[FIELD_RATE], "1.000");

    form.ClickRadio(FIELD_PRINCIPAL);
    EXPECT_TRUE(calc.Fields[FIELD_RATE].Known);
    EXPECT_EQ(calc.Fields[FIELD_RATE].Value, 1);
}

// A computed value the box still shows is carried over unrounded.
TEST_F(CarriedValues, TheComputedValueShownIsCarriedOverInFull) {
    TypeAndEnter(FIELD_RATE, "1");
    TypeAndEnter(FIELD_COUNT, "12");
    TypeAndEnter(FIELD_PAYMENT, "888.49");
    const long double principal = calc.Fields[FIELD_PRINCIPAL].Value;
    ASSERT_NE(principal, 10000.02L);

    form.ClickRadio(FIELD_PAYMENT);
    EXPECT_TRUE(calc.Fields[FIELD_PRINCIPAL].Known);
    EXPECT_EQ(calc.Fields[FIELD_PRINCIPAL].Value, principal);
    EXPECT_EQ(calc.Fields[FIELD_PRINCIPAL].ValueText, "10000.02");
    EXPECT_TRUE(rig.problems.shown.empty());
}

// ---------------------------------------------------------------------------
// Carried-over values outside what their field takes end the solve.

// Principal and payment alternate as the target, each round taking the last
// result over and multiplying it by about a million.
TEST_F(CarriedValues, AlternatingRoundsStopAtTheFirstTooLargeInput) {
    TypeAndEnter(FIELD_RATE, "0.001");
    TypeAndEnter(FIELD_COUNT, "10000");
    TypeAndEnter(FIELD_PAYMENT, "10000000");
    ASSERT_EQ(form.edits[FIELD_PRINCIPAL], "95162129548");
    EXPECT_EQ(rig.problems.shown, std::vector<std::string>{kTooLong});

    for (int round = 1; round <= 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        form.ClickRadio(FIELD_PAYMENT);
        TypeAndEnter(FIELD_RATE, "10000");
        TypeAndEnter(FIELD_COUNT, "1");
        if (round == 1) ExpectRefusedAsTooLarge(FIELD_PAYMENT, "");
        form.ClickRadio(FIELD_PRINCIPAL);
        TypeAndEnter(FIELD_RATE, "0.001");
        TypeAndEnter(FIELD_COUNT, "10000");
        ASSERT_EQ(ErrorValueShown(), "");
        for (int k = FIELD_PAYMENT; k <= FIELD_PRINCIPAL; ++k) {
            ASSERT_LE(calc.Fields[k].Value, 1e11L) << "field " << k;
        }
    }
}

struct CarriedCase {
    const char* name;
    int firstTarget;
    std::vector<std::string> first;  // the texts typed for the three inputs, in field order
    const char* computed;            // what the first target's box then shows
    int secondTarget;
    std::vector<std::string> second;  // the two inputs typed next, in field order
};

void PrintTo(const CarriedCase& c, std::ostream* os) { *os << c.name; }

class CarriedResult : public CarriedValues, public testing::WithParamInterface<CarriedCase> {};

TEST_P(CarriedResult, OutsideTheFieldsLimitsEndsTheSolve) {
    const CarriedCase& c = GetParam();
    form.ClickRadio(c.firstTarget);
    std::size_t next = 0;
    for (int k = 1; k <= 4; ++k) {
        if (k != c.firstTarget) TypeAndEnter(k, c.first[next++]);
    }
    ASSERT_EQ(form.edits[c.firstTarget], c.computed);

    // Leaving the last box for the radio button is the third counted exit,
    // which solves the first target again.
    form.ClickRadio(c.secondTarget);
    ASSERT_EQ(form.edits[c.firstTarget], c.computed);
    ASSERT_TRUE(calc.Fields[c.firstTarget].Known);
    rig.problems.shown.clear();
    next = 0;
    for (int k = 1; k <= 4; ++k) {
        if (k != c.firstTarget && k != c.secondTarget) TypeAndEnter(k, c.second[next++]);
    }
    ExpectRefusedAsTooLarge(c.secondTarget, "");
    // Each Enter solves: the other inputs are still accepted from before.
    EXPECT_EQ(rig.problems.shown, (std::vector<std::string>{kTooLarge, kTooLarge}));
    EXPECT_EQ(form.edits[c.firstTarget], c.computed);
    EXPECT_EQ(ErrorValueShown(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CarriedResult,
                         testing::Values(
                             // 12 payments of 1000 for 12000: the rate is taken as zero. A count
                             // search at it would try ten million payments of 1.
                             CarriedCase{"RateFarBelowTheLeast",
                                         FIELD_RATE,
                                         {"12", "1000", "12000"},
                                         "0.000",
                                         FIELD_COUNT,
                                         {"1", "10000000"}},
                             CarriedCase{"PrincipalAboveTheMost",
                                         FIELD_PRINCIPAL,
                                         {"0.001", "10000", "10000000"},
                                         "95162129548",
                                         FIELD_PAYMENT,
                                         {"1", "12"}},
                             CarriedCase{"PrincipalBelowTheLeast",
                                         FIELD_PRINCIPAL,
                                         {"1", "1", "1"},
                                         "0.99",
                                         FIELD_PAYMENT,
                                         {"1", "12"}},
                             CarriedCase{"PaymentAboveTheMost",
                                         FIELD_PAYMENT,
                                         {"10000", "1", "10000000"},
                                         "1010000000.00",
                                         FIELD_PRINCIPAL,
                                         {"1", "12"}},
                             CarriedCase{"CountAboveTheMost",
                                         FIELD_COUNT,
                                         {"0.001", "1", "90000"},
                                         "230260",
                                         FIELD_PRINCIPAL,
                                         {"1", "100"}}),
                         [](const testing::TestParamInfo<CarriedCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
