// The loan offer as text (the two tables and the key figures, as the window,
// the clipboard and printing share them) and the reader of typed values.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/numbers/text_util.h"
#include "engine/offer/offer.h"
#include "engine/offer/offer_reader.h"
#include "engine/offer/offer_texts.h"

namespace {

using offer::Date;
using offer::LoanKind;
using offer::OfferInputs;

// The realkreditlån of the first worked offer, paid monthly from 1 January 2027.
offer::Offer WorkedMortgage() {
    OfferInputs in = offer::DefaultInputs(LoanKind::Realkredit, {2026, 12, 17});
    in.principal = 2'000'000;
    in.kurs = 98.5;
    in.fees = 5'000;
    in.contribution = 0.75;
    in.contributionNoRepayment = 1.00;
    in.yearsWithoutRepayment = 10;
    return *offer::ComputeOffer(in).offer;
}

// Every line of a table is as wide as its header, in characters.
void ExpectOneWidth(const std::vector<std::string>& lines) {
    const std::size_t width = CharacterCount(lines.front());
    for (std::size_t k = 2; k < lines.size(); ++k)
        EXPECT_EQ(CharacterCount(lines[k]), width) << "line " << k << ": " << lines[k];
}

TEST(OfferTexts, TermTableHasAHeaderAndOneLinePerTerm) {
    const offer::Offer o = WorkedMortgage();
    const std::vector<std::string> lines = offer::TermTableLines(o);
    ASSERT_EQ(lines.size(), 2 + o.terms.size());
    EXPECT_EQ(lines[0],
              "  Nr.        Dato         Rente        Bidrag        Afdrag        Ydelse      "
              "Restgæld");
    EXPECT_EQ(lines[1], std::string(65, ' ') + "før skat");
    EXPECT_EQ(lines[2 + 40],
              "   41  01.01.2037      20000.00       3750.00      16437.70      40187.70    "
              "1983562.30");
    EXPECT_EQ(lines.back(),
              "  120  01.10.2056        360.77         67.64      36076.97      36505.38          "
              "0.00");
    ExpectOneWidth(lines);
}

TEST(OfferTexts, YearTableHasAHeaderAndOneLinePerCalendarYear) {
    const offer::Offer o = WorkedMortgage();
    const std::vector<std::string> lines = offer::YearTableLines(o);
    ASSERT_EQ(lines.size(), 2 + o.years.size());
    EXPECT_EQ(lines[0],
              "    År       Rente +        Afdrag        Ydelse       Skatte-        Ydelse      "
              "Restgæld");
    EXPECT_EQ(lines[1],
              "              bidrag                    før skat         værdi    efter skat       "
              "  31/12");
    // 2027: four terms of 25 000 without afdrag; 29 690 is 16 845 + 12 845 of tax.
    EXPECT_EQ(lines[2],
              "  2027     100000.00          0.00     100000.00      29690.00      70310.00    "
              "2000000.00");
    EXPECT_EQ(lines.back(),
              "  2056       4241.94     142178.68     146420.62       1429.11     144991.51      "
              "    0.00");
    ExpectOneWidth(lines);
}

// In the order a Danish offer shows them: the payout, the payments, the rates
// and the totals.
TEST(OfferTexts, KeyFiguresAsLabelsAndValues) {
    const offer::Offer o = WorkedMortgage();
    const std::vector<offer::LabelValue> items = offer::KeyFigureItems(o);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Kursværdi", "1970000.00 kr."},
        {"Kurtage", "2955.00 kr."},
        {"Tinglysning", "30825.00 kr."},
        {"Gebyrer", "5000.00 kr."},
        {"Provenu", "1931220.00 kr."},
        {"Første ydelse før skat", "25000.00 kr."},
        {"Første ydelse med afdrag før skat", "40187.70 kr."},
        {"Pr. måned før skat (2027)", "8333.33 kr."},
        {"Pr. måned efter skat (2027)", "5859.17 kr."},
        {"Debitorrente", "4.06 %"},
        {"ÅOP", "5.31 %"},
        {"Samlede kreditomkostninger", "2155361.56 kr."},
        {"Samlet tilbagebetalingsbeløb", "4086581.56 kr."},
    };
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(items[k].label, expected[k].first);
        EXPECT_EQ(items[k].value, expected[k].second) << items[k].label;
    }

    const std::vector<std::string> lines = offer::KeyFigureLines(o);
    ASSERT_EQ(lines.size(), items.size());
    EXPECT_EQ(lines[4], "Provenu:                           1931220.00 kr.");
    for (const std::string& line : lines)
        EXPECT_EQ(CharacterCount(line), CharacterCount(lines[4])) << line;
}

TEST(OfferTexts, AnAopTooLargeToShowIsSaidInWords) {
    OfferInputs in = offer::DefaultInputs(LoanKind::Bank, {2026, 12, 17});
    in.principal = 1'000'000;
    in.nominalRate = 50;
    in.years = 1;
    in.termsPerYear = 12;
    in.fees = 999'999.99;  // a provenu of 1 øre
    const offer::Offer o = *offer::ComputeOffer(in).offer;
    ASSERT_TRUE(o.figures.annualCostTooLarge);
    EXPECT_EQ(offer::KeyFigureItems(o)[10].value, "for stor til at vises (over 10000000000 %)");
}

TEST(OfferTexts, TheInputsAsLabelsAndValues) {
    OfferInputs in = offer::DefaultInputs(LoanKind::Realkredit, {2026, 12, 17});
    in.principal = 2'000'000.5L;
    in.yearsWithoutRepayment = 10;
    const std::vector<std::string> lines = offer::LabelValueLines(offer::InputItems(in));
    const std::vector<std::string> expected = {
        "Lånetype:                                      Realkreditlån",
        "Hovedstol:                                    2000000.50 kr.",
        "Kuponrente:                                      4 % om året",
        "Løbetid:                                               30 år",
        "Terminer pr. år:                                           4",
        "Betaling:                                           månedlig",
        "Kurs:                                                   98.5",
        "Kurtage:                               0.15 % af kursværdien",
        "Gebyrer:                                         7000.00 kr.",
        "Tinglysning:             1825.00 kr. + 1.45 % af hovedstolen",
        "Bidragssats:                                0.6125 % om året",
        "Bidragssats uden afdrag:                     0.975 % om året",
        "År uden afdrag:                                           10",
        "Første terminsdato:                               01.01.2027",
        "Kommune- og kirkeskat:                               25.69 %",
        "Låntagere:                                                 1",
    };
    EXPECT_EQ(lines, expected);

    in.registration = false;
    in.payMonthly = false;
    in.kind = LoanKind::Bank;
    const std::vector<offer::LabelValue> items = offer::InputItems(in);
    EXPECT_EQ(items[0].value, "Banklån");
    EXPECT_EQ(items[5].value, "pr. termin");
    EXPECT_EQ(items[9].value, "ingen");
}

TEST(OfferTexts, DatesAndAmounts) {
    EXPECT_EQ(offer::DateText({2027, 4, 1}), "01.04.2027");
    EXPECT_EQ(offer::DateText({2030, 12, 31}), "31.12.2030");
    EXPECT_EQ(offer::OereText(193'122'000), "1931220.00");
    EXPECT_EQ(offer::OereText(5), "0.05");
    EXPECT_EQ(offer::PercentText(5.305L), "5.31 %");  // halves away from zero
    EXPECT_EQ(offer::RateText(4), "4");
    EXPECT_EQ(offer::RateText(0), "0");
    EXPECT_EQ(offer::RateText(100), "100");
    EXPECT_EQ(offer::RateText(0.6125L), "0.6125");
    EXPECT_EQ(offer::RateText(1.0000005L), "1.000001");
}

// ---------------------------------------------------------------------------
// The reader.

struct ReadCase {
    const char* name;
    const char* text;
    std::int32_t decimals;
    std::optional<long double> expected;
};

class OfferReader : public testing::TestWithParam<ReadCase> {};

TEST_P(OfferReader, ReadsDigitsWithACommaOrAPoint) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(offer::ReadOfferNumber(c.text, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OfferReader,
    testing::Values(
        ReadCase{"Whole", "2000000", 2, 2'000'000},
        ReadCase{"BlanksDropped", " 2 000 000 ", 2, 2'000'000},
        ReadCase{"NoBreakSpaceDropped", "2\u00a0000", 2, 2'000},
        ReadCase{"DecimalComma", "98,5", 6, 98.5L}, ReadCase{"DecimalPoint", "98.5", 6, 98.5L},
        ReadCase{"LeadingPoint", ",75", 6, 0.75L},
        ReadCase{"AsManyDecimalsAsTaken", "0,6125", 4, 0.6125L},
        ReadCase{"TooManyDecimals", "1000,005", 2, std::nullopt},
        ReadCase{"NoDecimalsInAWholeBox", "30,5", 0, std::nullopt},
        ReadCase{"Exponent", "1e3", 2, std::nullopt}, ReadCase{"Plus", "+5", 2, std::nullopt},
        ReadCase{"MinusZero", "-0", 2, std::nullopt}, ReadCase{"Negative", "-5", 2, std::nullopt},
        ReadCase{"GroupedWithPoints", "3.000.000", 2, 3'000'000},
        ReadCase{"AsAnOfferPrintsIt", "3.000.000,00 kr.", 2, 3'000'000},
        ReadCase{"GroupedWithKr", " 1.234.567 kr", 2, 1'234'567},
        ReadCase{"OnePointAndAComma", "2.000,50", 2, 2000.5L},
        ReadCase{"OnePointAloneIsADecimalPoint", "2.500", 6, 2.5L},
        ReadCase{"GroupsOfThreeOnly", "3.00.000", 2, std::nullopt},
        ReadCase{"NoLeadingPointGroup", ".000.000", 2, std::nullopt},
        ReadCase{"GroupedTooManyDecimals", "2.000,505", 2, std::nullopt},
        ReadCase{"KrWithoutGrouping", "500 kr.", 2, std::nullopt},
        ReadCase{"Empty", "", 2, std::nullopt}, ReadCase{"BlanksOnly", "   ", 2, std::nullopt},
        ReadCase{"PointOnly", ",", 2, std::nullopt}, ReadCase{"Letters", "12kr", 2, std::nullopt},
        ReadCase{"Hexadecimal", "0x10", 2, std::nullopt},
        ReadCase{"Infinity", "inf", 2, std::nullopt}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct DateReadCase {
    const char* name;
    const char* text;
    std::optional<Date> expected;
};

class OfferDateReader : public testing::TestWithParam<DateReadCase> {};

TEST_P(OfferDateReader, DayMonthYear) {
    const DateReadCase& c = GetParam();
    EXPECT_EQ(offer::ReadOfferDate(c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, OfferDateReader,
                         testing::Values(DateReadCase{"AsWritten", "01.04.2027", Date{2027, 4, 1}},
                                         DateReadCase{"Short", "1.4.2027", Date{2027, 4, 1}},
                                         DateReadCase{"Dashes", "1-10-2027", Date{2027, 10, 1}},
                                         DateReadCase{"Slashes", " 29/2/2028 ", Date{2028, 2, 29}},
                                         DateReadCase{"NoLeapDay", "29.2.2027", std::nullopt},
                                         DateReadCase{"MixedSeparators", "1.4-2027", std::nullopt},
                                         DateReadCase{"TwoDigitYear", "1.4.27", std::nullopt},
                                         DateReadCase{"MonthThirteen", "1.13.2027", std::nullopt},
                                         DateReadCase{"BeforeTheRange", "1.1.1899", std::nullopt},
                                         DateReadCase{"ThreeDigitDay", "001.4.2027", std::nullopt},
                                         DateReadCase{"Trailing", "1.4.2027x", std::nullopt},
                                         DateReadCase{"Empty", "", std::nullopt}),
                         [](const testing::TestParamInfo<DateReadCase>& info) {
                             return std::string(info.param.name);
                         });

// A refused date is told apart when its month lacks the day.
TEST(OfferDateReader, NoSuchDay) {
    EXPECT_TRUE(offer::IsNoSuchDay("31.02.2027"));
    EXPECT_TRUE(offer::IsNoSuchDay("29.2.2027"));
    EXPECT_FALSE(offer::IsNoSuchDay("28.02.2027"));
    EXPECT_FALSE(offer::IsNoSuchDay("1.13.2027"));
    EXPECT_FALSE(offer::IsNoSuchDay("32.1.2027"));
    EXPECT_FALSE(offer::IsNoSuchDay("0.1.2027"));
    EXPECT_FALSE(offer::IsNoSuchDay("31.2.27"));
}

}  // namespace
