// The loan offer as text (the two tables and the key figures, as the window,
// the clipboard and printing share them) and the reader of typed values.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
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
    // Fields not set here keep the defaults for a realkreditlån, and the expected texts below rest
    // on those as well: 4 % a year over 30 years with four terms a year makes 120 terms, the first
    // on 01.01.2027. A changed default changes the tables.
    OfferInputs in = offer::DefaultInputs(LoanKind::Realkredit, {2026, 12, 17});
    in.principal = 2'000'000;
    in.kurs = 98.5;
    in.fees = 5'000;
    in.contribution = 0.75;
    in.contributionNoRepayment = 1.00;
    in.yearsWithoutRepayment = 10;
    // The result is dereferenced without a check, so the inputs above must be ones that
    // ComputeOffer accepts. Tests that use this helper get their own copy of the offer.
    return *offer::ComputeOffer(in).offer;
}

// Every line of a table is as wide as its header, in characters.
void ExpectOneWidth(const std::vector<std::string>& lines) {
    // Widths are compared in characters because the headers hold letters such as æ and Å, which
    // take two bytes in UTF-8; size() would make such a line look wider than the rows of digits.
    const std::size_t width = CharacterCount(lines.front());
    for (std::size_t k = 2; k < lines.size(); ++k)
        EXPECT_EQ(CharacterCount(lines[k]), width) << "line " << k << ": " << lines[k];
}

// Pins the layout of a table with all its monthly columns. Two header lines come first, then a
// line per term, then the totals, so term n stands at index 2 + n - 1.
TEST(OfferTexts, TermTableHasAHeaderALinePerTermAndTotals) {
    const offer::Offer o = WorkedMortgage();
    const std::vector<std::string> lines = offer::TermTableLines(o);
    // Asserted rather than expected, since the fixed indexes below would run past the end of a
    // shorter table.
    ASSERT_EQ(lines.size(), 2 + o.terms.size() + 1);
    // Paid monthly, the term's two first months and its third beside its ydelse.
    EXPECT_EQ(lines[0],
              "  Nr.        Dato         Rente        Bidrag        Afdrag        Ydelse      "
              "1. og 2.            3.      Restgæld");
    // The 65 blanks put the end of "før skat" at character 73, right under the end of "Ydelse";
    // the two "måned" then complete "1. og 2." and "3." in the columns after it.
    EXPECT_EQ(lines[1], std::string(65, ' ') + "før skat         måned         måned");
    // Term 41 is the first with afdrag, after 10 years of 4 terms. Its rente is 1 % of 2 000 000
    // and its bidrag a quarter of 0.75 %, 3750.00. With 16437.70 of afdrag that makes 40187.70, a
    // third of which is 13395.90 for each month.
    EXPECT_EQ(lines[2 + 40],
              "   41  01.01.2037      20000.00       3750.00      16437.70      40187.70      "
              "13395.90      13395.90    1983562.30");
    // The last term pays whatever debt is left, so that Restgæld ends at exactly 0.00. Rente and
    // afdrag come to 36437.74 here against 36437.70 in term 41, the 4 øre being what rounding has
    // left over.
    EXPECT_EQ(lines[2 + 119],
              "  120  01.10.2056        360.77         67.64      36076.97      36505.38      "
              "12168.46      12168.46          0.00");
    // The 42 blanks are three columns of 14 characters: the two for the months and Restgæld have
    // no total, but are padded so that the line stays as wide as the header.
    EXPECT_EQ(lines.back(),
              "            I alt    1715016.04     371565.52    2000000.00    4086581.56" +
                  std::string(42, ' '));
    ExpectOneWidth(lines);
}

// Pins the yearly table, where rente and bidrag share a column and the tax value is taken off to
// give the ydelse after tax. The first year is 2027, so year y stands at index 2 + y - 2027.
TEST(OfferTexts, YearTableHasAHeaderALinePerCalendarYearAndTotals) {
    const offer::Offer o = WorkedMortgage();
    const std::vector<std::string> lines = offer::YearTableLines(o);
    ASSERT_EQ(lines.size(), 2 + o.years.size() + 1);
    EXPECT_EQ(lines[0],
              "    År       Rente +        Afdrag        Ydelse       Skatte-        Ydelse     "
              "Pr. måned      Restgæld");
    // This second header line reaches the last column, because "31/12" tells on which day of the
    // year the Restgæld is taken.
    EXPECT_EQ(lines[1],
              "              bidrag                    før skat         værdi    efter skat    "
              "efter skat         31/12");
    // 2027: four terms of 25 000 without afdrag; 29 690 is 16 845 + 12 845 of tax.
    EXPECT_EQ(lines[2],
              "  2027     100000.00          0.00     100000.00      29690.00      70310.00      "
              " 5859.17    2000000.00");
    // In the last year the rente and bidrag are below 50 000, so the tax value is 33.69 % of all
    // of it: 4241.94 gives 1429.11. In 2027 the first 50 000 gave 16 845 at that rate and the next
    // 50 000 gave 12 845 at 25.69 %.
    EXPECT_EQ(lines[2 + 29],
              "  2056       4241.94     142178.68     146420.62       1429.11     144991.51      "
              "12082.63          0.00");
    // Two columns of 14 are blank here, the monthly amount and Restgæld. The rest agrees across
    // the line: 2086581.56 + 2000000.00 is 4086581.56, less 640417.52 is 3446164.04.
    EXPECT_EQ(lines.back(),
              " I alt    2086581.56    2000000.00    4086581.56     640417.52    3446164.04" +
                  std::string(28, ' '));
    ExpectOneWidth(lines);
}

// The totals lines add up the rows of their table, the years' those of the
// terms.
TEST(OfferTexts, TheTotalsAreTheKeyFiguresTotals) {
    const offer::Offer o = WorkedMortgage();
    const offer::KeyFigures& f = o.figures;
    // The sums are kept in øre, so they can be compared exactly; adding up rounded amounts in
    // kroner could hide or create a difference of an øre.
    offer::Oere interest = 0, contribution = 0, payment = 0, taxValue = 0;
    for (const offer::Term& t : o.terms) {
        interest += t.interest;
        contribution += t.contribution;
        payment += t.payment;
    }
    // The tax value is added up over the years, not the terms, since its rate depends on how much
    // rente and bidrag the whole year holds.
    for (const offer::Year& y : o.years) taxValue += y.taxValue;
    EXPECT_EQ(f.totalInterest, interest);
    EXPECT_EQ(f.totalContribution, contribution);
    EXPECT_EQ(f.totalPayment, payment);
    EXPECT_EQ(f.totalTaxValue, taxValue);
    // The figures are also looked for in the printed totals, in the form OereText gives them,
    // which ties the text of both tables to the same sums as the key figures.
    const std::string totals = offer::TermTableLines(o).back();
    EXPECT_NE(totals.find(offer::OereText(interest)), std::string::npos);
    EXPECT_NE(totals.find(offer::OereText(payment)), std::string::npos);
    EXPECT_NE(offer::YearTableLines(o).back().find(offer::OereText(taxValue)), std::string::npos);
}

// A banklån at kurs 100 without kurtage or bidrag has no kursværdi, kurtage or
// bidrag to show; paid by the term it has no months beside its ydelse.
TEST(OfferTexts, ABankLoanShowsNoneOfABondLoansParts) {
    // The default banklån is the starting point for the whole test. It has afdrag from its first
    // term, which matters for the bidrag cases further down.
    OfferInputs in = offer::DefaultInputs(LoanKind::Bank, {2026, 12, 17});
    const offer::Offer bank = *offer::ComputeOffer(in).offer;
    const std::vector<std::string> terms = offer::TermTableLines(bank);
    EXPECT_EQ(terms[0],
              "  Nr.        Dato         Rente        Afdrag        Ydelse      Restgæld");
    // The first row shows the size of the loan: 198779.59 left plus 1220.41 paid off is 200000.00.
    EXPECT_EQ(terms[2],
              "    1  01.01.2027       1000.00       1220.41       2220.41     198779.59");
    ExpectOneWidth(terms);
    const std::vector<std::string> years = offer::YearTableLines(bank);
    // substr counts bytes. These 21 bytes are 20 characters, since Å takes two: 6 for the year and
    // 14 for the column that reads "Rente" without the "+" it has when bidrag is included.
    EXPECT_EQ(years[0].substr(0, 21), "    År         Rente");
    EXPECT_EQ(CharacterCount(years[1]), CharacterCount(years[0]));  // "bidrag" is gone
    ExpectOneWidth(years);
    std::vector<std::string> labels;
    for (const offer::LabelValue& item : offer::KeyFigureItems(bank)) labels.push_back(item.label);
    for (const char* absent : {"Kursværdi", "Kurtage", "Bidrag i alt"})
        EXPECT_EQ(std::count(labels.begin(), labels.end(), absent), 0) << absent;
    // Tinglysning comes third for a realkreditlån. It moves to the front here because Kursværdi
    // and Kurtage are left out altogether, not shown as zero.
    EXPECT_EQ(labels[0], "Tinglysning");
    EXPECT_EQ(offer::NominalRateLabel(LoanKind::Bank), "Rente (% om året)");
    EXPECT_EQ(offer::NominalRateLabel(LoanKind::Realkredit), "Kuponrente (% om året)");
    EXPECT_EQ(offer::InputItems(in)[2].label, "Rente");

    // Each part returns with what makes it apply; a realkreditlån shows them all.
    struct Change {
        const char* name;
        void (*change)(OfferInputs&);
        const char* label;
    };
    // The lambdas capture nothing, which is what lets them be stored as plain function pointers.
    // Each one changes just what is needed for its label to appear.
    const Change changes[] = {
        {"kurs", [](OfferInputs& i) { i.kurs = 99.5; }, "Kursværdi"},
        {"kurtage", [](OfferInputs& i) { i.brokerage = 0.1; }, "Kurtage"},
        {"bidrag", [](OfferInputs& i) { i.contribution = 0.5; }, "Bidrag i alt"},
        {"bidrag without afdrag",
         [](OfferInputs& i) {
             // The rate for bidrag without afdrag needs a year without afdrag to work on, so both
             // are set; the rate alone leaves the offer without bidrag, as the end of the test
             // checks.
             i.yearsWithoutRepayment = 1;
             i.contributionNoRepayment = 0.5;
         },
         "Bidrag i alt"},
        {"realkredit", [](OfferInputs& i) { i.kind = LoanKind::Realkredit; }, "Kursværdi"},
    };
    for (const Change& c : changes) {
        // A fresh copy for each case keeps the changes apart, so a label can't show up because of
        // an earlier one.
        OfferInputs changed = in;
        c.change(changed);
        const offer::Offer o = *offer::ComputeOffer(changed).offer;
        std::vector<std::string> shown;
        for (const offer::LabelValue& item : offer::KeyFigureItems(o)) shown.push_back(item.label);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), c.label), 1) << c.name;
    }
    // A bidrag without afdrag applies to no term of a loan that has afdrag from the start.
    in.contributionNoRepayment = 0.975;
    EXPECT_EQ(offer::TermTableLines(*offer::ComputeOffer(in).offer)[0], terms[0]);
}

// In the order a Danish offer shows them: the payout, the payments, the
// totals, the rates and the law's totals.
TEST(OfferTexts, KeyFiguresAsLabelsValuesAndUnits) {
    // The payout can be followed by hand: 2 000 000 at 98.5 is 1970000.00, less 0.15 % of that
    // (2955.00), tinglysning of 1825 + 1.45 % of 2 000 000 (30825.00) and 5000.00 in fees leaves
    // 1931220.00.
    const offer::Offer o = WorkedMortgage();
    const std::vector<offer::LabelValue> items = offer::KeyFigureItems(o);
    // Among the expected values, 25000.00 does not divide by three, so the third month carries the
    // odd øre: twice 8333.33 and once 8333.34. Samlede kreditomkostninger is what is paid back
    // less the provenu: 4086581.56 - 1931220.00 = 2155361.56.
    const std::vector<offer::LabelValue> expected = {
        {"Kursværdi", "1970000.00", " kr."},
        {"Kurtage", "2955.00", " kr."},
        {"Tinglysning", "30825.00", " kr."},
        {"Gebyrer", "5000.00", " kr."},
        {"Provenu", "1931220.00", " kr."},
        {"Første ydelse før skat", "25000.00", " kr."},
        {"Første ydelse, 1. og 2. måned", "8333.33", " kr."},
        {"Første ydelse, 3. måned", "8333.34", " kr."},
        {"Første ydelse med afdrag før skat", "40187.70", " kr."},
        {"Første med afdrag, 1. og 2. måned", "13395.90", " kr."},
        {"Første med afdrag, 3. måned", "13395.90", " kr."},
        {"Pr. måned før skat (2027)", "8333.33", " kr."},
        {"Pr. måned efter skat (2027)", "5859.17", " kr."},
        {"Restgæld når afdrag begynder (01.01.2037)", "2000000.00", " kr."},
        {"Pr. måned før skat med afdrag (2037)", "13380.39", " kr."},
        {"Pr. måned efter skat med afdrag (2037)", "11038.50", " kr."},
        {"Antal terminer", "120", ""},
        {"Sidste terminsdato", "01.10.2056", ""},
        {"Rente i alt", "1715016.04", " kr."},
        {"Bidrag i alt", "371565.52", " kr."},
        {"Skatteværdi i alt", "640417.52", " kr."},
        {"Ydelse før skat i alt", "4086581.56", " kr."},
        {"Debitorrente", "4.06", " %"},
        {"ÅOP", "5.31", " %"},
        {"Samlede kreditomkostninger", "2155361.56", " kr."},
        {"Samlet tilbagebetalingsbeløb", "4086581.56", " kr."},
    };
    // The loop below indexes both lists by the same k, so a difference in length has to end the
    // test here.
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(items[k].label, expected[k].label);
        EXPECT_EQ(items[k].value, expected[k].value) << items[k].label;
        EXPECT_EQ(items[k].unit, expected[k].unit) << items[k].label;
    }

    const std::vector<std::string> lines = offer::KeyFigureLines(o);
    ASSERT_EQ(lines.size(), items.size());
    // The label stands to the left and the value with its unit to the right, with blanks between
    // to one common width. LabelValueText gives the same item with a single blank, for use outside
    // a column.
    EXPECT_EQ(lines[4], "Provenu:                                   1931220.00 kr.");
    for (const std::string& line : lines)
        EXPECT_EQ(CharacterCount(line), CharacterCount(lines[4])) << line;
    EXPECT_EQ(offer::LabelValueText(items[4]), "Provenu: 1931220.00 kr.");
}

// Without years without afdrag the first whole year's month is the only one;
// when afdrag begins in April, 2037 holds a term without it, so the month
// with afdrag is 2038's.
TEST(OfferTexts, TheMonthWithAfdragIsOfItsFirstWholeYear) {
    OfferInputs in = offer::DefaultInputs(LoanKind::Realkredit, {2026, 12, 17});
    in.firstTermDate = {2027, 4, 1};
    in.yearsWithoutRepayment = 10;
    const offer::Offer o = *offer::ComputeOffer(in).offer;
    // Ten years without afdrag are 40 terms, from 01.04.2027 to 01.01.2037, so afdrag starts with
    // term 41 on 01.04.2037. Index 11 in years is 2038, counted from 2027.
    EXPECT_EQ(o.figures.firstRepaymentTerm, 41);
    EXPECT_EQ(o.figures.repaymentMonthYear, 2038);
    EXPECT_EQ(o.figures.repaymentMonthBeforeTax, o.years[11].monthBeforeTax);
    EXPECT_EQ(o.figures.repaymentMonthAfterTax, o.years[11].monthAfterTax);
    // The amount is in øre: 2 000 000 kr., the whole principal, as nothing has been paid off
    // before term 41.
    EXPECT_EQ(o.figures.balanceWhenRepaymentBegins, 200'000'000);

    // Afdrag from April 2028 to January 2029: no calendar year with four
    // terms of afdrag, so the year of the first.
    in.years = 2;
    // Two years make 8 terms, of which the first 4 are without afdrag. Term 5 falls on 01.04.2028,
    // and years[1] is 2028.
    in.yearsWithoutRepayment = 1;
    const offer::Offer shortLoan = *offer::ComputeOffer(in).offer;
    EXPECT_EQ(shortLoan.figures.repaymentMonthYear, 2028);
    EXPECT_EQ(shortLoan.figures.repaymentMonthBeforeTax, shortLoan.years[1].monthBeforeTax);

    // The opening bracket in the search text matters: it picks out the monthly labels that end in
    // a year, such as "med afdrag (2037)", and not others that merely mention afdrag.
    in.yearsWithoutRepayment = 0;
    for (const offer::LabelValue& item : offer::KeyFigureItems(*offer::ComputeOffer(in).offer))
        EXPECT_EQ(item.label.find("med afdrag ("), std::string::npos) << item.label;
}

// Every key figure's value is a bare number, a date or (for an ÅOP too large)
// words, so that a spreadsheet cell takes it as it is.
TEST(OfferTexts, EveryKeyFigureValueIsABareNumberOrADate) {
    OfferInputs in = offer::DefaultInputs(LoanKind::Realkredit, {2026, 12, 17});
    // The years without afdrag and the extra payment are there to bring more key figures into the
    // list, so that their values are checked too.
    in.yearsWithoutRepayment = 5;
    in.extraPayments = {{{2035, 1, 1}, 10'000, 97, offer::ExtraMode::ShorterTerm}};
    // regex_match has to fit the whole value, so a unit, a sign or a thousands separator would
    // fail. The decimals are optional because a count such as Antal terminer has none, but when
    // present there are exactly two.
    const std::regex number("[0-9]+(\\.[0-9]{2})?");
    const std::regex date("[0-9]{2}\\.[0-9]{2}\\.[0-9]{4}");
    for (const offer::LabelValue& item : offer::KeyFigureItems(*offer::ComputeOffer(in).offer)) {
        if (item.value.empty()) continue;  // the note
        EXPECT_TRUE(std::regex_match(item.value, number) || std::regex_match(item.value, date))
            << item.label << ": " << item.value;
    }
}

// With ekstraordinære afdrag: their column in both tables, their sums, and
// the note that the law's figures are without them.
TEST(OfferTexts, ExtraPaymentsInTheTablesAndTheKeyFigures) {
    OfferInputs in = offer::DefaultInputs(LoanKind::Realkredit, {2026, 12, 17});
    in.fees = 5'000;
    in.contribution = 0.75;
    in.contributionNoRepayment = 1.00;
    in.yearsWithoutRepayment = 10;
    // Paid by the term, the table loses its two monthly columns, which leaves the extra column as
    // the new one to check in the layout.
    in.payMonthly = false;
    in.extraPayments = {{{2037, 1, 1}, 100'000, 100, offer::ExtraMode::ShorterTerm}};
    const offer::Offer o = *offer::ComputeOffer(in).offer;
    const std::vector<std::string> terms = offer::TermTableLines(o);
    EXPECT_EQ(terms[0],
              "  Nr.        Dato         Rente        Bidrag        Afdrag        Ekstra        "
              "Ydelse      Restgæld");
    EXPECT_EQ(terms[1], std::string(67, ' ') + "afdrag      før skat");
    // The extra payment falls on the date of term 41 and comes off the debt after that term's own
    // afdrag: 1983562.30 - 100000.00 = 1883562.30. It has a column of its own and is not part of
    // the ydelse, which is still 40187.70.
    EXPECT_EQ(terms[2 + 40],
              "   41  01.01.2037      20000.00       3750.00      16437.70     100000.00      "
              "40187.70    1883562.30");
    // ShorterTerm ends the loan early, after 115 terms and not 120, and the table stops with it.
    EXPECT_EQ(terms.size(), 2 + 115 + 1u);
    // Afdrag and Ekstra afdrag together pay off the loan: 1900000.00 + 100000.00 is the principal.
    // Ydelse adds rente, bidrag and ordinary afdrag only.
    EXPECT_EQ(terms.back(),
              "            I alt    1600850.74     350159.52    1900000.00     100000.00    "
              "3851010.26              ");
    ExpectOneWidth(terms);
    const std::vector<std::string> years = offer::YearTableLines(o);
    // 49 bytes in the header but 48 in the row below for the same columns, since the Å of the
    // header takes two.
    EXPECT_EQ(years[0].substr(0, 49), "    År       Rente +        Afdrag        Ekstra");
    EXPECT_EQ(years[2 + 10].substr(0, 48), "  2037      90222.74      69773.76     100000.00");
    ExpectOneWidth(years);

    const std::vector<offer::LabelValue> items = offer::KeyFigureItems(o);
    // Returns "(none)" for a label that isn't there, so that a missing figure can be expected in
    // the same way as a value. The unit brings its own leading blank.
    auto value = [&items](const std::string& label) {
        for (const offer::LabelValue& item : items)
            if (item.label == label) return item.value + item.unit;
        return std::string("(none)");
    };
    EXPECT_EQ(value("Antal terminer"), "115");
    // Term 115 comes 114 quarters, or 28 and a half years, after 01.01.2027.
    EXPECT_EQ(value("Sidste terminsdato"), "01.07.2055");
    EXPECT_EQ(value("Ekstra afdrag i alt"), "100000.00 kr.");
    EXPECT_EQ(value("Betalt for ekstra afdrag"), "(none)");  // at kurs 100 the same
    // The saving is the difference to the same loan without the extra payment: 2086581.56 of rente
    // and bidrag there, less 1600850.74 + 350159.52 here. Kurs and fees don't enter into it, so
    // the worked mortgage can serve for comparison.
    EXPECT_EQ(value("Sparet rente og bidrag"), "135571.30 kr.");
    EXPECT_EQ(value("ÅOP"), "5.28 %");  // paid quarterly
    EXPECT_EQ(items.back().value, "");
    EXPECT_EQ(items.back().label,
              "Efter loven regnes ÅOP, kreditomkostninger og tilbagebetalingsbeløb uden "
              "ekstraordinære afdrag.");
    // A note stands alone, wrapped at its blanks to the figures' width.
    const std::vector<std::string> lines = offer::KeyFigureLines(o);
    const std::size_t width = CharacterCount(lines[0]);
    // The note takes up the last two lines, and joining them with one blank must give back its
    // text, so the wrapping may neither lose nor split a word.
    EXPECT_EQ(lines[lines.size() - 2] + " " + lines.back(), items.back().label);
    EXPECT_LE(CharacterCount(lines[lines.size() - 2]), width);
    EXPECT_LE(CharacterCount(lines.back()), width);
    EXPECT_EQ(width, CharacterCount(lines[lines.size() - 3]));
    EXPECT_EQ(offer::LabelValueText(items.back()), items.back().label);

    // Below kurs 100 what was paid and its kurtage differ from the fall in debt.
    in.extraPayments[0].kurs = 92.35;
    const offer::Offer below = *offer::ComputeOffer(in).offer;
    std::vector<std::string> belowLines;
    for (const offer::LabelValue& item : offer::KeyFigureItems(below))
        belowLines.push_back(offer::LabelValueText(item));
    for (const char* line :
         {"Ekstra afdrag i alt: 108283.70 kr.", "Betalt for ekstra afdrag: 100000.00 kr.",
          "Kurtage af ekstra afdrag: 150.00 kr."})
        EXPECT_EQ(std::count(belowLines.begin(), belowLines.end(), line), 1) << line;

    // Uses the first offer, o, at kurs 100, not the one below par. The three parts add up to the
    // ydelse, and the extra payment is told separately.
    EXPECT_EQ(offer::TermFigures(o.terms[40]),
              "Termin nr. 41, 01.01.2037: ydelse 40187.70 kr., heraf renter 20000.00, afdrag "
              "16437.70 og bidrag 3750.00. Ekstra afdrag 100000.00. Restgæld 1883562.30.");
}

TEST(OfferTexts, AnAopTooLargeToShowIsSaidInWords) {
    OfferInputs in = offer::DefaultInputs(LoanKind::Bank, {2026, 12, 17});
    in.principal = 1'000'000;
    in.nominalRate = 50;
    in.years = 1;
    in.termsPerYear = 12;
    in.fees = 999'999.99;  // a provenu of 1 øre
    const offer::Offer o = *offer::ComputeOffer(in).offer;
    // Twelve payments that clear a debt of a million, set against one øre received, push the ÅOP
    // beyond what is shown as a number.
    ASSERT_TRUE(o.figures.annualCostTooLarge);
    for (const offer::LabelValue& item : offer::KeyFigureItems(o)) {
        if (item.label != "ÅOP") continue;
        EXPECT_EQ(item.value, "for stor til at vises (over 10000000000 %)");
        // The words already contain a % sign, so the unit has to be empty or a second one would
        // follow them.
        EXPECT_EQ(item.unit, "");
    }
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
    // Unlike amounts, rates and kurs are written without trailing zeros: 4, 98.5 and 0.6125.
    // Comparing the whole list also pins the order that the indexes below rely on.
    EXPECT_EQ(lines, expected);

    in.registration = false;
    in.payMonthly = false;
    in.kind = LoanKind::Bank;
    const std::vector<offer::LabelValue> items = offer::InputItems(in);
    EXPECT_EQ(items[0].value, "Banklån");
    EXPECT_EQ(items[5].value, "pr. termin");
    // Index 9 is Tinglysning. Without registration it says so in a word, and the line stays in the
    // list instead of disappearing.
    EXPECT_EQ(items[9].value, "ingen");

    in.extraPayments = {{{2030, 1, 1}, 25'000, 98.25, offer::ExtraMode::ShorterTerm},
                        {{2031, 7, 1}, 1'000.5, 100, offer::ExtraMode::LowerPayment}};
    const std::vector<std::string> withExtras = offer::LabelValueLines(offer::InputItems(in));
    // The loan is a banklån by now, yet the inputs number as many as before plus one for each
    // extra payment. What was typed is listed even where the key figures would leave it out.
    ASSERT_EQ(withExtras.size(), expected.size() + 2);
    EXPECT_EQ(withExtras[expected.size()],
              "Ekstraordinært afdrag 01.01.2030: 25000.00 kr. til kurs 98.25, kortere løbetid");
    // The extra payments set the width of the list. This value is five characters shorter than the
    // one above it, so it gets five more blanks to end at the same place.
    EXPECT_EQ(withExtras.back(),
              "Ekstraordinært afdrag 01.07.2031:      1000.50 kr. til kurs 100, lavere ydelse");
}

TEST(OfferTexts, DatesAndAmounts) {
    EXPECT_EQ(offer::DateText({2027, 4, 1}), "01.04.2027");
    EXPECT_EQ(offer::DateText({2030, 12, 31}), "31.12.2030");
    EXPECT_EQ(offer::OereText(193'122'000), "1931220.00");
    // An amount below one krone keeps a zero before the point and two digits after it.
    EXPECT_EQ(offer::OereText(5), "0.05");
    EXPECT_EQ(offer::PercentText(5.305L), "5.31 %");  // halves away from zero
    EXPECT_EQ(offer::RateText(4), "4");
    EXPECT_EQ(offer::RateText(0), "0");
    // Trailing zeros are dropped only after the decimal point; the zeros of 100 are part of the
    // number.
    EXPECT_EQ(offer::RateText(100), "100");
    EXPECT_EQ(offer::RateText(0.6125L), "0.6125");
    // Six decimals are kept at most, and the half in the seventh rounds up: 1.0000005 becomes
    // 1.000001.
    EXPECT_EQ(offer::RateText(1.0000005L), "1.000001");
}

// ---------------------------------------------------------------------------
// The reader.

struct ReadCase {
    // Becomes part of the test's name, for which GoogleTest wants letters and digits without
    // blanks, and no name twice in a suite.
    const char* name;
    const char* text;
    // The most decimals the text may have, 0 for a whole number. A text with more is refused, not
    // rounded.
    std::int32_t decimals;
    // Empty when the text must be refused. Otherwise the match is exact, without tolerance, so the
    // values are written as long double literals where they have decimals.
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

// Day and month may have one or two digits, the year must have four, and the same separator must
// stand in both places. 29 February reads in 2028, a leap year, and is refused in 2027.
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
    // True only for a text that is otherwise a proper date with a day from 1 to 31. Day 0, day 32,
    // month 13 and a year of two digits are faults of another kind, for which "findes ikke" would
    // be the wrong message.
    EXPECT_TRUE(offer::IsNoSuchDay("31.02.2027"));
    EXPECT_TRUE(offer::IsNoSuchDay("29.2.2027"));
    EXPECT_FALSE(offer::IsNoSuchDay("28.02.2027"));
    EXPECT_FALSE(offer::IsNoSuchDay("1.13.2027"));
    EXPECT_FALSE(offer::IsNoSuchDay("32.1.2027"));
    EXPECT_FALSE(offer::IsNoSuchDay("0.1.2027"));
    EXPECT_FALSE(offer::IsNoSuchDay("31.2.27"));
}

struct ModeCase {
    const char* name;
    const char* text;
    std::optional<offer::ExtraMode> expected;
};

class OfferModeReader : public testing::TestWithParam<ModeCase> {};

TEST_P(OfferModeReader, EitherModeByItsNameOrItsFirstWord) {
    const ModeCase& c = GetParam();
    EXPECT_EQ(offer::ReadExtraMode(c.text), c.expected);
}

constexpr auto kShorter = offer::ExtraMode::ShorterTerm;
constexpr auto kLower = offer::ExtraMode::LowerPayment;

// Capitals, outer blanks and the kind or number of blanks between words don't matter, and lowering
// "LØBETID" has to work for Ø as well. The first word is enough alone, but a second word must be
// the right one.
INSTANTIATE_TEST_SUITE_P(
    Texts, OfferModeReader,
    testing::Values(ModeCase{"AsWritten", "Kortere løbetid", kShorter},
                    ModeCase{"LowerAsWritten", "Lavere ydelse", kLower},
                    ModeCase{"CapitalsAndBlanks", "  KORTERE   LØBETID ", kShorter},
                    ModeCase{"FirstWord", "lavere", kLower},
                    ModeCase{"Tab", "kortere\tløbetid", kShorter},
                    ModeCase{"OtherWords", "kortere ydelse", std::nullopt},
                    ModeCase{"WithoutTheO", "kortere lobetid", std::nullopt},
                    ModeCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST(OfferExtraReader, FourTextsMakeAnExtraPaymentOrNameTheFirstUnread) {
    const offer::ExtraPaymentReading read =
        offer::ReadExtraPayment({" 1.1.2037", "100 000,50", "", "Kortere løbetid"});
    // The payment is dereferenced below, so the test can't go on without one.
    ASSERT_TRUE(read.payment.has_value());
    EXPECT_FALSE(read.unreadable.has_value());
    // The parentheses around the date keep the macro from taking its commas as separators between
    // arguments, which braces alone don't prevent.
    EXPECT_EQ(read.payment->date, (Date{2037, 1, 1}));
    EXPECT_EQ(read.payment->amount, 100'000.5L);
    EXPECT_EQ(read.payment->kurs, 100);  // an empty kurs is par
    EXPECT_EQ(read.payment->mode, kShorter);
    EXPECT_EQ(offer::ReadExtraPayment({"01.04.2037", "5", "97,25", "lavere"}).payment->kurs,
              97.25L);

    struct Unread {
        offer::ExtraPaymentTexts texts;
        offer::ExtraPart part;
        const char* message;
    };
    // In the first three rows no part can be read, so naming the date shows that the parts are
    // taken in order and the first failure is the one reported. In the rest one part is wrong.
    // "1.005" has a single point, hence three decimals, and is not read as a thousand and five.
    const Unread unread[] = {
        {{"31.04.2037", "x", "x", "x"},
         offer::ExtraPart::Date,
         "Ekstraordinært afdrag, dato: 31.04.2037 findes ikke."},
        {{"1.4.37", "x", "x", "x"},
         offer::ExtraPart::Date,
         "Ekstraordinært afdrag, dato: skriv en dato som 01.04.2027."},
        {{" ", "x", "x", "x"},
         offer::ExtraPart::Date,
         "Ekstraordinært afdrag, dato skal udfyldes."},
        {{"01.04.2037", "", "97", "lavere"},
         offer::ExtraPart::Amount,
         "Ekstraordinært afdrag, beløb skal udfyldes."},
        {{"01.04.2037", "1.005", "97", "lavere"},
         offer::ExtraPart::Amount,
         "Ekstraordinært afdrag, beløb: skriv et tal uden fortegn med højst 2 decimaler."},
        {{"01.04.2037", "100", "-97", "lavere"},
         offer::ExtraPart::Kurs,
         "Ekstraordinært afdrag, kurs: skriv et tal uden fortegn med højst 6 decimaler."},
        {{"01.04.2037", "100", "97", "begge"},
         offer::ExtraPart::Mode,
         "Ekstraordinært afdrag, virkning: vælg \"Kortere løbetid\" eller \"Lavere ydelse\"."},
    };
    for (const Unread& u : unread) {
        const offer::ExtraPaymentReading r = offer::ReadExtraPayment(u.texts);
        EXPECT_FALSE(r.payment.has_value()) << u.message;
        // An empty optional equals no value, so this also fails if no part is named.
        EXPECT_EQ(r.unreadable, u.part) << u.message;
        EXPECT_EQ(r.message, u.message);
    }
    // What reads is ComputeOffer's to judge: kurs 120 reads, and is refused there.
    EXPECT_TRUE(offer::ReadExtraPayment({"01.04.2037", "100", "120", "lavere"}).payment);
    EXPECT_EQ(offer::ExtraModeText(kShorter), "Kortere løbetid");
    // The text shown for a mode must read back as the same mode, so what the program writes can be
    // typed or pasted in again.
    EXPECT_EQ(offer::ReadExtraMode(offer::ExtraModeText(kLower)), kLower);
}

}  // namespace
