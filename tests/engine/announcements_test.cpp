// What a screen reader is told: the outcome of each solve and each row lookup,
// in words, while the focus stays where the form put it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/instalment/announcements.h"
#include "engine/instalment/calculator.h"
#include "engine/numbers/spoken_text.h"
#include "tests/support/fake_form.h"

namespace {

// One solve: the target to compute, the entries in the order they are typed, and the exact text
// expected. The Enter on the last entry is the one that completes the input and solves.
struct AnnouncedCase {
    const char* name;
    int target;
    std::vector<std::pair<int, const char*>> entries;  // box and text, each with Enter
    const char* announced;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const AnnouncedCase& c, std::ostream* os) { *os << c.name; }

class Announcements : public testing::TestWithParam<AnnouncedCase> {
protected:
    void SetUp() override {
        // Choice 4 means 12 payments a year, so 1 % a term gives the expected ÅOP of 1.01^12 - 1 =
        // 12.68 %. It is set before SelectFrequency, which takes no argument and works from it.
        rig.calc.FrequencyChoice = 4;
        rig.calc.SelectFrequency();
    }
    // Chooses the target and enters each text in its box with Enter.
    void Enter(const AnnouncedCase& c) {
        // The principal cases solve without a click, relying on the principal being the target a
        // new rig starts with.
        if (c.target != FIELD_PRINCIPAL) rig.form.ClickRadio(c.target);
        for (const auto& [box, text] : c.entries) {
            // The text must stand in the box before Enter, since EnterInField is given just the
            // box number.
            rig.form.edits[box] = text;
            rig.calc.EnterInField(box);
        }
    }
    Rig rig;
};

TEST_P(Announcements, TheSolvingEnterAnnouncesTheOutcomeOnceAndKeepsTheFocus) {
    const AnnouncedCase& c = GetParam();
    Enter(c);
    // A case needs at least one entry, as back() on an empty vector is undefined.
    const int lastBox = c.entries.back().first;
    // Comparing the whole list also proves that the radio click and the earlier Enters announced
    // nothing.
    EXPECT_EQ(rig.form.announced, std::vector<std::string>{c.announced});
    EXPECT_EQ(rig.form.focus, lastBox);
    // ASSERT ends the test here, so that back() below is not called on an empty log.
    ASSERT_FALSE(rig.form.log.empty());
    EXPECT_EQ(rig.form.log.back(), "Announce '" + std::string(c.announced) + "'")
        << "the outcome is told after every label and the table view are final";
}

// The figures follow from the entries. Twelve payments of 888.49 make 10661.88, which less the
// principal 10000.02 leaves 661.86 of interest. With payments of 1000 on 10000, ten full ones
// equal the principal, so the eleventh, 589.85, is also the whole interest. In the failing case
// the first term's interest is 1 % of 10000 = 100, so a payment of 50 never repays the loan.
INSTANTIATE_TEST_SUITE_P(
    Solves, Announcements,
    testing::Values(
        AnnouncedCase{"Principal",
                      FIELD_PRINCIPAL,
                      {{1, "1"}, {2, "12"}, {3, "888.49"}},
                      "Afbetalingsbeløb: 10000.02. ÅOP: Årlig Omkostning i Procent: 12.68 %. "
                      "Ydelser i alt: 10661.88. Rentetillæg i alt: 661.86."},
        // The last payment is smaller: its line is told too.
        AnnouncedCase{"CountWithSmallerLast",
                      FIELD_COUNT,
                      {{1, "1"}, {3, "1000"}, {4, "10000"}},
                      "Antal ydelser: 11. ÅOP: Årlig Omkostning i Procent: 12.68 %. "
                      "Ydelser i alt: 10589.85. Rentetillæg i alt: 589.85. "
                      "Sidste ydelse: 589.85."},
        // The computed rate is written with three decimals.
        AnnouncedCase{"RateCarriesItsPercentSign",
                      FIELD_RATE,
                      {{2, "12"}, {3, "888.49"}, {4, "10000"}},
                      "Rentefod pr. termin: 1.000 %. ÅOP: Årlig Omkostning i Procent: 12.68 %. "
                      "Ydelser i alt: 10661.88. Rentetillæg i alt: 661.88."},
        AnnouncedCase{"FailureTellsTheProblem",
                      FIELD_COUNT,
                      {{1, "1"}, {3, "50"}, {4, "10000"}},
                      "Beregningen mislykkedes: Fejl i inddata."}),
    [](const testing::TestParamInfo<AnnouncedCase>& info) { return std::string(info.param.name); });

// Starts from a solved loan with the focus in the lookup box. Its test uses TEST_F and so has no
// parameter; GetParam must not be called in it.
class AnnouncedRows : public Announcements {
protected:
    void SetUp() override {
        Announcements::SetUp();
        // The last member, the expected text, is left empty because Enter does not read it.
        Enter({"Principal", FIELD_PRINCIPAL, {{1, "1"}, {2, "12"}, {3, "888.49"}}, ""});
        rig.form.FocusEdit(Box::Lookup);
        // Cleared last, so that the solve's own announcement is not counted among the lookups.
        rig.form.announced.clear();
    }
};

// Row 3 shows how the figures hang together: 3 x 888.49 = 2665.47 paid, and 10000.02 + 276.27 -
// 2665.47 = 7610.82 left. Row 0 has a balance alone, and row 12 is the last.
TEST_F(AnnouncedRows, TellsTheRowInWordsAndARefusedNumberOnlyThroughItsProblem) {
    for (const char* number : {"3", "0", "12", "13"}) rig.calc.LookUpRow(number);
    const std::vector<std::string> expected{
        "Ydelse nr. 3: Ydelser i alt 2665.47, Rentetillæg i alt 276.27, Saldo 7610.82.",
        "Ydelse nr. 0: Saldo 10000.02.",
        "Ydelse nr. 12: Ydelser i alt 10661.88, Rentetillæg i alt 661.86, Saldo 0.00.",
    };
    EXPECT_EQ(rig.form.announced, expected);
    EXPECT_EQ(rig.problems.shown.size(), 1u) << "13 lies beyond the table and is refused by a box";
    EXPECT_EQ(rig.form.focus, static_cast<int>(Box::Lookup));
}

TEST(AnnouncementTexts, FiguresLoseTheirAlignmentBlanks) {
    // The empty and the one-blank summary lines add no sentence, and the run of blanks after the
    // colon shrinks to one.
    EXPECT_EQ(
        SolvedAnnouncement(FIELD_PAYMENT, "   888.49", {"", "Ydelser i alt:        10661.88", " "}),
        "Ydelsens størrelse: 888.49. Ydelser i alt: 10661.88.");
    // An empty row gives an empty text, whereas a failure without a reason still makes a sentence,
    // with a full stop in place of the colon.
    EXPECT_EQ(RowAnnouncement(""), "");
    EXPECT_EQ(FailedAnnouncement(""), "Beregningen mislykkedes.");
}

struct SpokenCase {
    const char* name;
    const char* text;
    const char* spoken;
};

void PrintTo(const SpokenCase& c, std::ostream* os) { *os << c.name; }

class SpokenTexts : public testing::TestWithParam<SpokenCase> {};

// The spoken form keeps the words and the figures' digits; a voice hears a
// decimal comma, no colon and no figure that ends a sentence as an ordinal.
TEST_P(SpokenTexts, SayFiguresAsADanishVoiceReadsThem) {
    EXPECT_EQ(SpokenText(GetParam().text), GetParam().spoken);
}

// The cases fix where a sign changes meaning. A point between digits becomes a comma, but "3..12"
// stays. A full stop after a figure becomes a comma, or goes at the very end, while one after "%"
// or "kr" stays. A dash is "minus" when it leads a figure, not in "1-2" or "--3". A date is known
// by its form alone, so 31.02.2027 is spoken as one, but 1/13 is not, there being no month 13.
// "pr." becomes "per" as a word of its own, not within "Spr.".
INSTANTIATE_TEST_SUITE_P(
    Outcomes, SpokenTexts,
    testing::Values(
        SpokenCase{"Solve",
                   "Afbetalingsbeløb: 10000.02. ÅOP: Årlig Omkostning i Procent: 12.68 %. "
                   "Ydelser i alt: 10661.88. Rentetillæg i alt: 661.86.",
                   "Afbetalingsbeløb 10000,02, ÅOP, Årlig Omkostning i Procent 12,68 %. "
                   "Ydelser i alt 10661,88, Rentetillæg i alt 661,86"},
        SpokenCase{"SolvedRate", "Rentefod pr. termin: 1.000 %.", "Rentefod per termin 1,000 %."},
        SpokenCase{
            "Row", "Ydelse nr. 3: Ydelser i alt 2665.47, Rentetillæg i alt 276.27, Saldo 7610.82.",
            "Ydelse nummer 3, Ydelser i alt 2665,47, Rentetillæg i alt 276,27, Saldo 7610,82"},
        SpokenCase{"OpeningRow", "Ydelse nr. 0: Saldo 10000.00.",
                   "Ydelse nummer 0, Saldo 10000,00"},
        SpokenCase{"Failed", "Beregningen mislykkedes: Tallene blev for store.",
                   "Beregningen mislykkedes, Tallene blev for store."},
        SpokenCase{"NegativeFigure", "Saldo: -0.01.", "Saldo minus 0,01"},
        SpokenCase{"Loss", "Gevinst efter 1 år (2027): -23669.97 kr. (-5 %)",
                   "Gevinst efter 1 år (2027) minus 23669,97 kr. (minus 5 %)"},
        SpokenCase{"DashesAreNoSigns", "Skatte- og rente-1 fra 1-2, --3",
                   "Skatte- og rente-1 fra 1-2, --3"},
        SpokenCase{"ColonAtTheEnd", "Gebyr pr. ydelse (kr):", "Gebyr per ydelse (kr)"},
        SpokenCase{"TermRangeAndWholeNumbers", "Antal ydelser: 3..12 og 12 ydelser pr. år.",
                   "Antal ydelser 3..12 og 12 ydelser per år."},
        SpokenCase{"AbbreviationInsideAWord", "Spr. og fr.", "Spr. og fr."},
        SpokenCase{"Target", "Beregner nu Afbetalingsbeløb", "Beregner nu Afbetalingsbeløb"},
        SpokenCase{"DateEndingARefusal", "Første terminsdato: skriv en dato som 01.04.2027.",
                   "Første terminsdato, skriv en dato som 1. april 2027"},
        SpokenCase{"DateAsTyped", "31.02.2027 findes ikke.", "31. februar 2027 findes ikke."},
        SpokenCase{"DayOfTheYear", "Restgæld 31/12: 1000.00 kr.",
                   "Restgæld 31. december 1000,00 kr."},
        SpokenCase{"OrdinalsBeforeWords", "1. og 2. måned: 8333.33 kr., 3. måned: 8333.34 kr.",
                   "1. og 2. måned 8333,33 kr., 3. måned 8333,34 kr."},
        SpokenCase{"FigureEndingASentence", "Ydelse: 12.50. Næste termin",
                   "Ydelse 12,50, Næste termin"},
        SpokenCase{"NoDateInLongerFigures", "1.2.3 og 01.01.20271 og 1/13",
                   "1,2,3 og 01,01,20271 og 1/13"}),
    [](const testing::TestParamInfo<SpokenCase>& info) { return std::string(info.param.name); });

// A box's figures keep their length; a date keeps its points.
TEST(SpokenFiguresOfABox, CommaForEachDecimalPointOnly) {
    // One character replaces another, so 10000.02 remains eight characters long.
    EXPECT_EQ(SpokenFigures("10000.02"), "10000,02");
    EXPECT_EQ(SpokenFigures("3..12"), "3..12");
    EXPECT_EQ(SpokenFigures("01.01.2027"), "01.01.2027");
    // The closing full stop stays here, whereas SpokenText drops one that follows a final figure.
    EXPECT_EQ(SpokenFigures("1.5 og 01.01.2027."), "1,5 og 01.01.2027.");
}

// Two heading lines over right-aligned columns, as the loan offer's tables
// have; the columns are 3, 12, 12, 12 and 11 characters wide.
TEST(SpokenTableLines, EachValueAfterItsWholeHeading) {
    // One literal stands for each column, so the widths can be checked by eye. They count
    // characters, not bytes: "æ" takes two bytes in UTF-8.
    const std::vector<std::string> headings{
        std::string("Nr.") + "        Dato" + "       Rente" + "     Skatte-" + "   Restgæld",
        std::string("   ") + "            " + "            " + "       værdi" + "      31/12",
    };
    const std::string line =
        std::string(" 41") + "  01.01.2037" + "    20000.00" + "     5138.00" + " 1983562.30";
    // A heading ending in a hyphen is joined to the word below without it, "Skatte-" and "værdi"
    // giving "Skatteværdi"; others are joined with a blank. The blank lower headings add nothing.
    EXPECT_EQ(SpokenTableLine(headings, line),
              "Nummer 41, Dato 1. januar 2037, Rente 20000,00, Skatteværdi 5138,00, "
              "Restgæld 31. december 1983562,30");
    // Without headings the values are read alone, parted by commas.
    EXPECT_EQ(SpokenTableLine({}, "  1  2.50"), "1, 2,50");
}

// The caption keeps its written "pr." here; SpokenText is what turns it into "per".
TEST(AnnouncementTexts, TheTargetIsNamedByItsCaption) {
    EXPECT_EQ(TargetAnnouncement(FIELD_PRINCIPAL), "Beregner nu Afbetalingsbeløb");
    EXPECT_EQ(TargetAnnouncement(FIELD_RATE), "Beregner nu Rentefod pr. termin");
}

}  // namespace
