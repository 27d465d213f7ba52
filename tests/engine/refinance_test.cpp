// The omlægning: the worked example, also against a second model written
// plainly here, then each rule on cases chosen so that a wrong rounding, a
// wrong date, a search that takes the provenu for rising or a wrong year
// shows, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/numbers/text_util.h"
#include "engine/offer/calendar_years.h"
#include "engine/offer/dates.h"
#include "engine/offer/offer.h"
#include "engine/offer/offer_texts.h"
#include "engine/offer/payout.h"
#include "engine/offer/terms.h"
#include "engine/refinance/new_loan.h"
#include "engine/refinance/refinance.h"
#include "engine/refinance/refinance_texts.h"
#include "tests/support/worked_refinance.h"

namespace {

using offer::Date;
using offer::Oere;
using refinance::ComparedYear;
using refinance::Redemption;
using refinance::Refinance;
using refinance::RefinanceField;
using refinance::RefinanceInputs;

// Rounds instead of truncating, because a literal such as 29'941.14 has no exact binary form and
// its product with 100 may land just under the whole øre. llround takes halves away from zero, so
// negative gains convert the same way: -23'669.97 becomes -2'366'997 øre.
std::int64_t Kr(double kroner) { return std::llround(kroner * 100); }

// The worked omlægning (tests/support/worked_refinance.h), 91 quarterly terms
// of the old loan left.
RefinanceInputs Worked() { return WorkedRefinanceInputs(); }

// A new loan without kurtage, fees or tinglysning at kurs 100, so that its
// hovedstol is what it must pay out.
RefinanceInputs AtNoCost() {
    // Starts from the worked inputs so that the dates, the old loan and the new loan's rate and
    // length stay valid; just the costs and the rounding step are changed here.
    RefinanceInputs in = Worked();
    in.newLoan.kurs = 100;
    in.newLoan.brokerage = 0;
    in.newLoan.fees = 0;
    in.newLoan.registration = false;
    // With whole kroner as the step, a restgæld in whole kroner needs no rounding up, so the
    // hovedstol equals it exactly. The worked step of 1 000 kr would hide a difference of a few
    // hundred kroner.
    in.roundingStep = 1;
    return in;
}

// For inputs that must be accepted. The streamed message is evaluated only when the expectation
// fails, that is when there is a first problem to read. A missing result is recorded as a failure
// and replaced by an empty Refinance, so the optional is not dereferenced when it holds nothing.
Refinance Computed(const RefinanceInputs& in) {
    refinance::RefinanceOutcome outcome = refinance::ComputeRefinance(in);
    EXPECT_TRUE(outcome.problems.empty()) << outcome.problems.front().message;
    EXPECT_TRUE(outcome.refinance.has_value());
    return outcome.refinance.value_or(Refinance{});
}

// Returns a reference into r.years, so r must be a named object that outlives the use; a row taken
// from a temporary Refinance would dangle. A missing year fails the test without stopping it and
// gives the static all-zero row, which is static precisely so that the reference stays valid after
// the return.
const ComparedYear& YearOf(const Refinance& r, std::int32_t year) {
    static const ComparedYear kNone{};
    for (const ComparedYear& row : r.years)
        if (row.year == year) return row;
    ADD_FAILURE() << "no row for " << year;
    return kNone;
}

// ---------------------------------------------------------------------------
// A second model of the worked omlægning, written plainly: its rates in
// hundredths of a percent, its terms quarterly from 1 April 2027, and the new
// hovedstol found by trying every 1 000 kr from the first.
namespace plain {

// num / den to the nearest whole, halves up; num >= 0.
Oere Rounded(__int128 num, __int128 den) { return static_cast<Oere>((2 * num + den) / (2 * den)); }

// Tax value of a year's interest and bidrag, in øre. The first 50 000 kr count at 25.69 + 8 =
// 33.69 %, the rest at 25.69 %, and the sum is rounded once. For 62 622.91 kr: 16 845.00 + 12
// 622.91 x 25.69 % = 3 242.83, together 20 087.83.
Oere Tax(Oere deductible) {
    // 5'000'000 is 50 000 kr in øre. Below that limit low is the whole amount and the second
    // product becomes zero.
    const Oere low = std::min<Oere>(deductible, 5'000'000);
    return Rounded(
        static_cast<__int128>(low) * (2569 + 800) + static_cast<__int128>(deductible - low) * 2569,
        10'000);
}

// What the worked new loan pays out for a given hovedstol, with the rates of that example written
// in: kurs 98.20, kurtage 0.15 %, fees 7 000 and an old pantebrev of 1 600 000. For 1 539 000 it
// is 1 511 298 - 2 267 - 7 000 - 1 825 = 1 500 206 kr.
Oere Provenu(Oere principal) {
    const Oere marketValue = Rounded(static_cast<__int128>(principal) * 9820, 10'000);
    // The kurtage is rounded to whole kroner. 15 / 10'000 is the 0.15 %, a further division by 100
    // turns øre into kroner before the rounding, and the last factor of 100 turns the result back
    // into øre.
    const Oere brokerage = Rounded(static_cast<__int128>(marketValue) * 15, 1'000'000) * 100;
    // A hovedstol below the old pantebrev must give zero and not a negative excess, which would
    // otherwise reduce the cost.
    const Oere excess = std::max<Oere>(principal - Kr(1'600'000), 0);
    // Integer division after adding the divisor less one rounds up. 145 / 10'000 is the 1.45 %,
    // and another 10'000 counts it in steps of 100 kr, which gives the divisor of 100'000'000. No
    // excess gives no steps, while a single øre of excess already costs a full 100 kr.
    const Oere registration =
        Kr(1'825) + (static_cast<__int128>(excess) * 145 + 99'999'999) / 100'000'000 * 10'000;
    return marketValue - brokerage - Kr(7'000) - registration;
}

// One calendar year of one loan, in øre. The payment, interest and repayment fields add up over
// the year's terms, the balance is what stands after the last of them, and the two tax fields can
// be filled only when the whole year has been summed.
struct LoanYear {
    Oere payment = 0;
    Oere interestAndContribution = 0;
    Oere repayment = 0;
    Oere balance = 0;
    Oere taxValue = 0;
    Oere afterTax = 0;
};

// Runs an annuity loan term by term and groups it by calendar year. Both rates are yearly, in
// hundredths of a percent, and the calendar is fixed to quarterly terms from 1 April 2027, so it
// fits these two loans and no other schedule. The rate must not be zero, since the annuity formula
// would then divide zero by zero.
std::map<std::int32_t, LoanYear> Years(Oere debt, std::int32_t rate, std::int32_t contribution,
                                       std::int32_t terms) {
    // 40'000 is 10'000 for hundredths of a percent times four terms a year: 500 gives 0.0125, or
    // 1.25 % a quarter.
    const long double i = rate / 40'000.0L;
    // The fixed sum of interest and afdrag, rounded once to whole øre. For 1 500 000 kr over 91
    // terms it is 27 691.14, which is the 18 750.00 of interest and 8 941.14 of afdrag in the
    // first term.
    const Oere annuity = std::llround(debt * i / (1 - std::pow(1 + i, -terms)));
    std::map<std::int32_t, LoanYear> years;
    std::int32_t year = 2027;
    std::int32_t month = 4;
    for (std::int32_t j = 1; j <= terms; ++j) {
        // Interest and bidrag are both taken of the debt before this term's afdrag, so they have
        // to be worked out ahead of the subtraction below. Each is rounded to whole øre on its
        // own.
        const Oere interest = Rounded(static_cast<__int128>(debt) * rate, 40'000);
        const Oere bidrag = Rounded(static_cast<__int128>(debt) * contribution, 40'000);
        // The last term repays whatever is left and not the annuity's share. The øre lost or won
        // by rounding in the earlier terms end up here, and the debt reaches exactly zero.
        const Oere repayment = j == terms ? debt : annuity - interest;
        debt -= repayment;
        // operator[] creates a zeroed row at the first term of a year, which the sums below rely
        // on.
        LoanYear& row = years[year];
        row.payment += interest + bidrag + repayment;
        row.interestAndContribution += interest + bidrag;
        row.repayment += repayment;
        // Overwritten at each term, so the value left behind is the debt after the year's last
        // term.
        row.balance = debt;
        // Moves a quarter ahead after the term has been booked. From October the month becomes 13
        // and turns into January of the next year, so a term on 1 January belongs to the new year,
        // and 2027 holds only April, July and October.
        month += 3;
        if (month > 12) {
            month -= 12;
            ++year;
        }
    }
    // The tax has to wait for the full year, because the 50 000 kr limit applies to the year's
    // sum. Taxing term by term would give the higher rate to amounts above the limit.
    for (auto& [y, row] : years) {
        row.taxValue = Tax(row.interestAndContribution);
        row.afterTax = row.payment - row.taxValue;
    }
    return years;
}

}  // namespace plain

// ---------------------------------------------------------------------------
// The worked omlægning.

TEST(RefinanceExample, NewHovedstolAndWhatIsLeftOver) {
    // The figures below follow from one another: the hovedstol sets the kursværdi, that sets the
    // kurtage, and the provenu less the indfrielse is what is paid out. The first one to fail is
    // therefore usually the place to look.
    const Refinance r = Computed(Worked());
    const offer::KeyFigures& f = r.newOffer.figures;
    EXPECT_EQ(r.oldBalance, Kr(1'500'000));
    EXPECT_EQ(r.newPrincipal, Kr(1'539'000));
    // 1 539 000 at kurs 98.2. The missing 27 702 kr is the kurstab that is part of the total at
    // the end of this test.
    EXPECT_EQ(f.marketValue, Kr(1'511'298.00));
    EXPECT_EQ(f.brokerage, Kr(2'267));
    // 1 539 000 is below the tinglyst 1 600 000: only the fixed fee.
    EXPECT_EQ(f.registration, Kr(1'825));
    EXPECT_EQ(f.proceeds, Kr(1'500'206.00));
    EXPECT_EQ(r.costs.redemptionAmount, Kr(1'500'000));
    // 1 500 206 - 1 500 000: the surplus that comes from rounding the hovedstol up to whole
    // thousands.
    EXPECT_EQ(r.costs.payout, Kr(206.00));
    // 1 000 kr less would not cover the restgæld.
    EXPECT_LT(offer::PayoutOf(Worked().newLoan, Kr(1'538'000), Kr(1'600'000)).proceeds,
              Kr(1'500'000));
    // Kurstab 27 702 + kurtage 2 267 + tinglysning 1 825 + gebyrer 7 000.
    EXPECT_EQ(r.costs.total, Kr(38'794));
}

TEST(RefinanceExample, BothLoansFirstTermOneTermAfterTheOmlaegning) {
    const Refinance r = Computed(Worked());
    // From 1 April 2027 to 1 October 2049 there are 90 quarters between the dates, so 91 terms
    // with both ends counted. Asserted, because front() and back() on an empty vector would be
    // undefined.
    ASSERT_EQ(r.oldTerms.size(), 91u);
    const offer::Term& old = r.oldTerms.front();
    EXPECT_EQ(old.date, (Date{2027, 4, 1}));
    // A quarter of 5 % of 1 500 000. The bidrag is a quarter of 0.60 % of the same debt, and the
    // three parts add up to the payment of 29 941.14.
    EXPECT_EQ(old.interest, Kr(18'750.00));
    EXPECT_EQ(old.contribution, Kr(2'250.00));
    EXPECT_EQ(old.repayment, Kr(8'941.14));
    EXPECT_EQ(old.payment, Kr(29'941.14));
    EXPECT_EQ(r.oldTerms.back().date, (Date{2049, 10, 1}));
    // An exact zero: the last term must take up all rounding from the 90 terms before it.
    EXPECT_EQ(r.oldTerms.back().balance, 0);

    const offer::Term& next = r.newOffer.terms.front();
    EXPECT_EQ(next.date, (Date{2027, 4, 1}));
    // The interest and the bidrag are taken of the new hovedstol of 1 539 000 and not of the old
    // restgæld: a quarter of 3 % is 11 542.50 and a quarter of 0.60 % is 2 308.50.
    EXPECT_EQ(next.interest, Kr(11'542.50));
    EXPECT_EQ(next.contribution, Kr(2'308.50));
    EXPECT_EQ(next.repayment, Kr(7'952.90));
    EXPECT_EQ(next.payment, Kr(21'803.90));
    // Thirty years of four terms, the last one on 1 January 2057.
    EXPECT_EQ(r.newOffer.terms.size(), 120u);
}

TEST(RefinanceExample, TheFirstYearHoldsTheThreeTermsAfterTheOmlaegning) {
    const Refinance r = Computed(Worked());
    const ComparedYear& y = YearOf(r, 2027);
    EXPECT_EQ(y.oldLoan.terms, 3);
    // A little less than three times the first payment, 89 823.42. Interest and afdrag together
    // stay the same, but the bidrag falls with the debt.
    EXPECT_EQ(y.oldLoan.payment, Kr(89'783.02));
    EXPECT_EQ(y.oldLoan.interest + y.oldLoan.contribution, Kr(62'622.91));
    EXPECT_EQ(y.oldLoan.taxValue, Kr(20'087.83));
    EXPECT_EQ(y.oldLoan.paymentAfterTax, Kr(69'695.19));
    EXPECT_EQ(y.oldLoan.balance, Kr(1'472'839.89));
    EXPECT_EQ(y.newLoan.terms, 3);
    EXPECT_EQ(y.newLoan.payment, Kr(65'375.82));
    EXPECT_EQ(y.newLoan.interest + y.newLoan.contribution, Kr(41'337.73));
    // The new loan's 41 337.73 lies below the 50 000 kr limit, so all of it counts at 33.69 %. The
    // old loan's 62 622.91 passes the limit, so this one year tests both sides of it.
    EXPECT_EQ(y.newLoan.taxValue, Kr(13'926.68));
    EXPECT_EQ(y.newLoan.paymentAfterTax, Kr(51'449.14));
    EXPECT_EQ(y.newLoan.balance, Kr(1'514'961.91));
}

TEST(RefinanceExample, GainAndTheYearItIsEarnedBack) {
    const Refinance r = Computed(Worked());
    // The gain is the difference in debt plus what has been saved after tax plus what was paid
    // out: 1 472 839.89 - 1 514 961.91 + 69 695.19 - 51 449.14 + 206.00 = -23 669.97.
    EXPECT_EQ(YearOf(r, 2027).gain, Kr(-23'669.97));
    EXPECT_LT(YearOf(r, 2028).gain, 0);
    EXPECT_GE(YearOf(r, 2029).gain, 0);
    // The year in which the gain is no longer negative. The two checks above pin the change of
    // sign between 2028 and 2029, so an answer one year off shows.
    EXPECT_EQ(r.paidBackYear, 2029);
    // Asserted before the loop, which indexes the four-element arrays below with the size of
    // r.gains.
    ASSERT_EQ(r.gains.size(), 4u);
    // The first calendar year counts as year 1 although it holds just three terms, so five years
    // ends in 2031 and not 2032. The fourth entry is the end of the old loan: 2027 to 2049 is 23
    // years.
    const std::int32_t years[] = {1, 5, 10, 23};
    const std::int32_t calendarYears[] = {2027, 2031, 2036, 2049};
    const Oere gains[] = {Kr(-23'669.97), Kr(53'851.32), Kr(128'674.75), Kr(145'771.73)};
    for (std::size_t k = 0; k < r.gains.size(); ++k) {
        EXPECT_EQ(r.gains[k].years, years[k]) << k;
        EXPECT_EQ(r.gains[k].year, calendarYears[k]) << k;
        EXPECT_EQ(r.gains[k].gain, gains[k]) << k;
        EXPECT_EQ(r.gains[k].oldLoanEnds, k == 3) << k;
    }
}

TEST(RefinanceExample, EveryYearAsThePlainModelHasIt) {
    // Compares the engine with the plain model, which shares no calculation with it: the hovedstol
    // first, then the yearly figures of both loans, and last the average payments. The same error
    // would have to be made in both to pass unseen.
    const Refinance r = Computed(Worked());
    Oere principal = Kr(1'000);
    while (plain::Provenu(principal) < Kr(1'500'000)) principal += Kr(1'000);
    // Asserted, because all figures of the new loan below are built on this hovedstol and would
    // differ together if it did.
    ASSERT_EQ(r.newPrincipal, principal);
    const Oere payout = plain::Provenu(principal) - Kr(1'500'000);
    EXPECT_EQ(r.costs.payout, payout);

    // 500 is 5 % and 60 is 0.60 %, in the plain model's hundredths of a percent; the last argument
    // is the number of terms.
    std::map<std::int32_t, plain::LoanYear> old = plain::Years(Kr(1'500'000), 500, 60, 91);
    std::map<std::int32_t, plain::LoanYear> next = plain::Years(principal, 300, 60, 120);
    ASSERT_EQ(r.years.size(), 31u);  // 2027 .. 2057, the new loan's last term on 1 January
    // Runs over the whole loop, since the gain of a year includes the savings of the years before
    // it. The rows must therefore come in rising order of year, with none left out.
    Oere saved = 0;
    for (const ComparedYear& y : r.years) {
        // Looking up a year the map lacks inserts a zero row, so the maps cannot be const. Zero
        // debt is right after a loan has ended, and both loans have their first term in 2027, so
        // no year before a first term is asked for.
        const plain::LoanYear& o = old[y.year];  // zeros after the old loan's end
        const plain::LoanYear& n = next[y.year];
        EXPECT_EQ(y.oldLoan.payment, o.payment) << y.year;
        EXPECT_EQ(y.oldLoan.interest + y.oldLoan.contribution, o.interestAndContribution) << y.year;
        EXPECT_EQ(y.oldLoan.taxValue, o.taxValue) << y.year;
        EXPECT_EQ(y.oldLoan.paymentAfterTax, o.afterTax) << y.year;
        EXPECT_EQ(y.oldLoan.repayment, o.repayment) << y.year;
        EXPECT_EQ(y.oldLoan.balance, o.balance) << y.year;
        EXPECT_EQ(y.newLoan.payment, n.payment) << y.year;
        EXPECT_EQ(y.newLoan.interest + y.newLoan.contribution, n.interestAndContribution) << y.year;
        EXPECT_EQ(y.newLoan.taxValue, n.taxValue) << y.year;
        EXPECT_EQ(y.newLoan.paymentAfterTax, n.afterTax) << y.year;
        EXPECT_EQ(y.newLoan.repayment, n.repayment) << y.year;
        EXPECT_EQ(y.newLoan.balance, n.balance) << y.year;
        saved += o.afterTax - n.afterTax;
        // The debt difference is taken as it stands in this year, while the after-tax savings
        // accumulate and the payout counts once as a fixed amount. Nothing is discounted.
        EXPECT_EQ(y.gain, o.balance - n.balance + saved + payout) << y.year;
    }
    // Both in 2028, their first whole year: a quarter and a month of it.
    EXPECT_EQ(r.oldPayments.year, 2028);
    // The average is taken of the year's sum and not of one term, because the bidrag, and with it
    // the payment, changes from term to term.
    EXPECT_EQ(r.oldPayments.termBeforeTax, plain::Rounded(old[2028].payment, 4));
    EXPECT_EQ(r.oldPayments.termAfterTax, plain::Rounded(old[2028].afterTax, 4));
    EXPECT_EQ(r.oldPayments.monthBeforeTax, plain::Rounded(old[2028].payment, 12));
    EXPECT_EQ(r.oldPayments.monthAfterTax, plain::Rounded(old[2028].afterTax, 12));
    EXPECT_EQ(r.newPayments.year, 2028);
    EXPECT_EQ(r.newPayments.termBeforeTax, plain::Rounded(next[2028].payment, 4));
    EXPECT_EQ(r.newPayments.monthAfterTax, plain::Rounded(next[2028].afterTax, 12));
}

TEST(RefinanceExample, KeyFiguresAsText) {
    const std::vector<offer::LabelValue> items = refinance::KeyFigureItems(Computed(Worked()));
    // Finds an item by its exact label and joins value and unit. A missing label gives a readable
    // text in place of a value, which makes a failed comparison explain itself and lets the last
    // check of this test confirm that an item is absent.
    auto value = [&items](const std::string& label) {
        for (const offer::LabelValue& item : items)
            if (item.label == label) return item.value + item.unit;
        return "no item '" + label + "'";
    };
    EXPECT_EQ(value("Restgæld før omlægning"), "1500000.00 kr.");
    EXPECT_EQ(value("Ny hovedstol"), "1539000.00 kr.");
    // 1 539 000 - 1 500 000, the rise in debt. It differs from the costs of 38 794 by the 206 kr
    // paid out.
    EXPECT_EQ(value("Ændring af restgæld"), "39000.00 kr.");
    EXPECT_EQ(value("Indfrielsesbeløb (kurs 100)"), "1500000.00 kr.");
    EXPECT_EQ(value("Kurstab på nyt lån"), "27702.00 kr.");
    EXPECT_EQ(value("Tinglysning"), "1825.00 kr.");
    EXPECT_EQ(value("Provenu"), "1500206.00 kr.");
    EXPECT_EQ(value("Til udbetaling"), "206.00 kr.");
    EXPECT_EQ(value("Ydelse pr. termin før skat, gammelt lån (2028)").empty(), false);
    // The calendar year is part of the label, so a wrong year fails the lookup even where the
    // amount is right.
    EXPECT_EQ(value("Gevinst efter 1 år (2027)"), "-23669.97 kr.");
    EXPECT_EQ(value("Gevinst efter 5 år (2031)"), "53851.32 kr.");
    EXPECT_EQ(value("Gevinst efter 10 år (2036)"), "128674.75 kr.");
    EXPECT_EQ(value("Gevinst ved det gamle låns udløb (2049)"), "145771.73 kr.");
    // This item carries the whole sentence as its label and has neither value nor unit, so an
    // empty string means that it was found.
    EXPECT_EQ(value("Omlægningen er tjent hjem i 2029."), "");
    // Bonds redeemed at kurs 100: no kurtage or kursgevinst on them.
    EXPECT_EQ(value("Kurtage ved opkøb"), "no item 'Kurtage ved opkøb'");
}

TEST(RefinanceExample, YearTable) {
    const std::vector<std::string> lines = refinance::YearTableLines(Computed(Worked()));
    // Two heading lines, the 31 years from 2027 to 2057 and the line of totals. Asserted before
    // the fixed indexes below are used.
    ASSERT_EQ(lines.size(), 2u + 31u + 1u);
    // substr counts bytes. The Å takes two bytes in UTF-8, so these 20 characters are 21 bytes.
    EXPECT_EQ(lines[0].substr(0, 21), "    År    Gl. ydelse");
    // Year, then six columns for each loan: ydelse, interest with bidrag, tax value, ydelse after
    // tax, afdrag and restgæld; the gain comes last. The afdrag can be checked from the debt: 1
    // 500 000 - 1 472 839.89 = 27 160.11.
    EXPECT_EQ(lines[2],
              "  2027      89783.02      62622.91      20087.83      69695.19      27160.11"
              "    1472839.89      65375.82      41337.73      13926.68      51449.14"
              "      24038.09    1514961.91     -23669.97");
    EXPECT_EQ(lines.back().substr(0, 6), " I alt");
    // Widths are compared in characters and not bytes, since the heading has Danish letters that
    // the rows of numbers lack. The loop starts at 2 and so leaves out the second heading line.
    const std::size_t width = CharacterCount(lines[0]);
    for (std::size_t k = 2; k < lines.size(); ++k) EXPECT_EQ(CharacterCount(lines[k]), width) << k;
}

// What a printout lists: the old loan, the redemption, then the new loan
// without the hovedstol and the first term date the omlægning gives it.
TEST(RefinanceExample, InputsAsText) {
    RefinanceInputs in = Worked();
    // The worked example redeems at par; choosing a buy-back puts its kurs into the line about the
    // indfrielse.
    in.redemption = Redemption::BuyBack;
    in.buyBackKurs = 92.5;
    std::vector<std::string> lines;
    for (const offer::LabelValue& item : refinance::InputItems(in))
        lines.push_back(offer::LabelValueText(item));
    for (const char* expected :
         {"Omlægningsdato: 01.01.2027", "Gammelt lån, restgæld: 1500000.00 kr.",
          "Gammelt lån, sidste terminsdato: 01.10.2049",
          "Indfrielse: opkøb af obligationerne til kurs 92.5", "Nyt lån, kurs: 98.2",
          "Nyt lån, kuponrente: 3 % om året", "Nyt lån, år uden afdrag: 0",
          "Kommune- og kirkeskat: 25.69 %", "Nyt lån, hovedstol afrundet op til: 1000 kr."})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    // The hovedstol is a result here and the first term date follows from the omlægningsdato.
    // Listing either as an input would show a value the calculation does not take from the user.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Hovedstol:"), std::string::npos) << line;
        EXPECT_EQ(line.find("Første terminsdato"), std::string::npos) << line;
    }
}

// The window opens on the defaults: they are an omlægning, whatever the day.
TEST(RefinanceDefaults, AnOmlaegningOnTheNextTermDateOnAnyDay) {
    // An ordinary day, the day before a quarter begins, a leap day and the last day of a year:
    // places where stepping to the next term date can go wrong.
    for (const offer::Date today : {offer::Date{2026, 12, 18}, offer::Date{2027, 3, 31},
                                    offer::Date{2028, 2, 29}, offer::Date{2027, 12, 31}}) {
        // The defaults depend on the date passed in and not on the clock, so the test gives the
        // same result whenever it runs.
        const RefinanceInputs in = refinance::DefaultInputs(today);
        const refinance::RefinanceOutcome outcome = refinance::ComputeRefinance(in);
        ASSERT_TRUE(outcome.refinance) << outcome.problems.front().message;
        EXPECT_EQ(outcome.refinance->oldTerms.size(), 91u);
        // Strictly after: the default omlægning must not fall on the day itself.
        EXPECT_TRUE(offer::IsBefore(today, in.date));
    }
}

// ---------------------------------------------------------------------------
// Paying off the old loan.

struct RedemptionCase {
    // Becomes part of the test's name, so it must be unique in its suite and consist of letters,
    // digits or underscores.
    const char* name;
    Redemption redemption;
    double balance;
    // Matters only for a buy-back. The case at par gives 90 here and still expects the full 1 500
    // 000.
    double kurs;
    double brokerage;  // the new loan's kurtage, %
    double fee;
    double amount;            // I
    double buyBackBrokerage;  // kurtage on I
    // What the debt falls by beyond the price of the bonds, before kurtage and fee: 1 500 000 - 1
    // 385 250 = 114 750.
    double bondGain;
};

class RefinanceRedemption : public testing::TestWithParam<RedemptionCase> {};

// Checks first the parts of the amount to cover, then that the new loan covers it, and at last
// that the costs agree with the change in debt.
TEST_P(RefinanceRedemption, WhatTheNewLoanMustPayOut) {
    const RedemptionCase& c = GetParam();
    RefinanceInputs in = Worked();
    in.redemption = c.redemption;
    in.old.balance = c.balance;
    in.buyBackKurs = c.kurs;
    // The same rate also gives the kurtage on the bonds bought back, which is why the buy-back
    // cases change it on the new loan.
    in.newLoan.brokerage = c.brokerage;
    in.redemptionFee = c.fee;
    const Refinance r = Computed(in);
    const refinance::RefinanceCosts& costs = r.costs;
    EXPECT_EQ(costs.redemptionAmount, Kr(c.amount));
    EXPECT_EQ(costs.buyBackBrokerage, Kr(c.buyBackBrokerage));
    EXPECT_EQ(costs.redemptionFee, Kr(c.fee));
    // The parts are converted one by one, as each is a whole number of øre by itself. Converting
    // their sum in kroner would bring in binary fractions.
    EXPECT_EQ(costs.toCover, Kr(c.amount) + Kr(c.buyBackBrokerage) + Kr(c.fee));
    EXPECT_EQ(costs.bondGain, Kr(c.bondGain));
    const offer::KeyFigures& f = r.newOffer.figures;
    EXPECT_EQ(costs.payout, f.proceeds - costs.toCover);
    // A negative payout would mean that the hovedstol found does not cover the indfrielse.
    EXPECT_GE(costs.payout, 0);
    // The costs line by line add up to the rise in debt less what is paid out.
    EXPECT_EQ(costs.newKursLoss + f.brokerage + f.registration + f.fees + costs.buyBackBrokerage +
                  costs.redemptionFee - costs.bondGain,
              r.newPrincipal - r.oldBalance - costs.payout);
    // Follows from two facts: the hovedstol less the new loan's costs is the provenu, and the
    // provenu is the amount to cover plus the payout. In the worked example it is 1 539 000 - 1
    // 500 000 - 206 = 38 794.
    EXPECT_EQ(costs.total, r.newPrincipal - r.oldBalance - costs.payout);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RefinanceRedemption,
    testing::Values(RedemptionCase{"AtParWithGebyr", Redemption::AtPar, 1'500'000, 90, 0.15, 1'500,
                                   1'500'000, 0, 0},
                    // 1 500 000 x 92.35 % = 1 385 250; its 0.15 % is 2 077.875, so 2 078 kr.
                    RedemptionCase{"BuyBack", Redemption::BuyBack, 1'500'000, 92.35, 0.15, 750,
                                   1'385'250, 2'078, 114'750},
                    // 1 000 000.01 at kurs 50 is 500 000.005: the half øre goes up.
                    RedemptionCase{"BuyBackHalfOereUp", Redemption::BuyBack, 1'000'000.01, 50, 0.15,
                                   0, 500'000.01, 750, 500'000.00},
                    // 100 kr at 0.5 % is half a krone, which goes up.
                    RedemptionCase{"BuyBackKurtageHalfKroneUp", Redemption::BuyBack, 100, 100, 0.5,
                                   0, 100, 1, 0}),
    [](const testing::TestParamInfo<RedemptionCase>& info) {
        return std::string(info.param.name);
    });

// ---------------------------------------------------------------------------
// Tinglysning on the new pant: the fixed fee, and the percentage only of what
// the new hovedstol exceeds the old pantebrev's tinglyste hovedstol, rounded
// up to 100 kr.

struct RegistrationCase {
    const char* name;
    double registered;  // the old pantebrev's tinglyste hovedstol
    bool registration;
    double fee;
    // Must itself pay for the tinglysning it causes, so each expected value is 1 000 000 plus the
    // tinglysning in the next field. With no old pant: 1 016 625 - 1 825 - 14 800 = 1 000 000.
    double principal;  // the new hovedstol at kurs 100 without other costs
    double registrationKroner;
};

class RefinanceRegistration : public testing::TestWithParam<RegistrationCase> {};

// Since the other costs are zero and the step is one krone, a wrong tinglysning shows twice, in
// the amount itself and in the hovedstol that has to cover it.
TEST_P(RefinanceRegistration, OnTheExcessOverTheOldPantebrev) {
    const RegistrationCase& c = GetParam();
    RefinanceInputs in = AtNoCost();
    in.old.balance = 1'000'000;
    in.old.registeredPrincipal = c.registered;
    // Switches off the fixed fee as well as the percentage: the last case gives a fee of 1 825 and
    // no old pantebrev, and still expects zero.
    in.newLoan.registration = c.registration;
    in.newLoan.registrationFee = c.fee;
    in.newLoan.registrationRate = 1.45;
    const Refinance r = Computed(in);
    EXPECT_EQ(r.newPrincipal, Kr(c.principal));
    EXPECT_EQ(r.newOffer.figures.registration, Kr(c.registrationKroner));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RefinanceRegistration,
    testing::Values(RegistrationCase{"BelowTheOld", 2'000'000, true, 1'825, 1'001'825, 1'825},
                    // 1.45 % of 1 016 625 is 14 741.06, rounded up to 14 800.
                    RegistrationCase{"NoOldPant", 0, true, 1'825, 1'016'625, 1'825 + 14'800},
                    // 1 925 kr above the old: 27.91 kr, rounded up to 100.
                    RegistrationCase{"JustAboveTheOld", 1'000'000, true, 1'825, 1'001'925, 1'925},
                    RegistrationCase{"NoFixedFee", 2'000'000, true, 0, 1'000'000, 0},
                    RegistrationCase{"NoTinglysning", 0, false, 1'825, 1'000'000, 0}),
    [](const testing::TestParamInfo<RegistrationCase>& info) {
        return std::string(info.param.name);
    });

// ---------------------------------------------------------------------------
// The new hovedstol: the smallest multiple of the rounding step whose
// provenu covers what must be paid.

struct SearchCase {
    const char* name;
    double balance;
    std::int32_t step;
    double kurs;
    double registered;
};

class RefinanceSearch : public testing::TestWithParam<SearchCase> {};

// Tries all the smaller multiples and not just the one below. The provenu falls where the
// tinglysning rises by a step, so the neighbour failing to cover says nothing about the multiples
// further down.
TEST_P(RefinanceSearch, NoSmallerMultipleOfTheStepCovers) {
    const SearchCase& c = GetParam();
    RefinanceInputs in = Worked();
    in.old.balance = c.balance;
    in.roundingStep = c.step;
    in.newLoan.kurs = c.kurs;
    // With 0 the percentage falls on the whole hovedstol, which gives the search the largest
    // number of tinglysning steps to deal with.
    in.old.registeredPrincipal = c.registered;
    const Refinance r = Computed(in);
    const Oere step = Kr(c.step);
    // The target is the restgæld alone, because the worked omlægning redeems at par and has no
    // indfrielsesgebyr.
    const Oere target = Kr(c.balance);
    EXPECT_EQ(r.newPrincipal % step, 0);
    EXPECT_GE(offer::PayoutOf(in.newLoan, r.newPrincipal, Kr(c.registered)).proceeds, target);
    // ASSERT stops at the first multiple that covers. With a step of one krone there can be many
    // thousands of them, and one failure is enough to show the fault.
    for (Oere principal = step; principal < r.newPrincipal; principal += step)
        ASSERT_LT(offer::PayoutOf(in.newLoan, principal, Kr(c.registered)).proceeds, target)
            << principal;
}

INSTANTIATE_TEST_SUITE_P(Rules, RefinanceSearch,
                         testing::Values(SearchCase{"WholeKroner", 150'000.37, 1, 98.2, 0},
                                         SearchCase{"Hundreds", 1'234'567.89, 100, 96.5, 1'000'000},
                                         SearchCase{"Thousands", 987'654.32, 1'000, 101.3, 500'000},
                                         SearchCase{"AtLowestKurs", 80'000, 1, 50, 0},
                                         SearchCase{"OneOere", 0.01, 1, 98.2, 0}),
                         [](const testing::TestParamInfo<SearchCase>& info) {
                             return std::string(info.param.name);
                         });

// At 1.45 % the tinglysning rises by 100 kr where the hovedstol passes
// 689 655.17 kr: 689 655 kr pays out 679 655, but 689 656 pays out only
// 679 556, and the next hovedstol that covers 679 655 is 689 755.
TEST(RefinanceSearchFixture, ThePayoutFallsAtATinglysningStep) {
    RefinanceInputs in = AtNoCost();
    in.newLoan.registration = true;
    in.newLoan.registrationFee = 0;
    in.newLoan.registrationRate = 1.45;
    // Without an old pantebrev the 1.45 % is taken of the whole hovedstol, which puts the step at
    // 689 655.17 kr.
    in.old.registeredPrincipal = 0;
    in.old.balance = 679'655;
    const Refinance r = Computed(in);
    // The only hovedstol in whole kroner below 689 755 that covers the debt. A search that halves
    // its range, trusting that more hovedstol always gives more provenu, can discard it and end
    // 100 kr too high.
    EXPECT_EQ(r.newPrincipal, Kr(689'655));
    EXPECT_EQ(r.costs.payout, 0);
    EXPECT_LT(offer::PayoutOf(in.newLoan, Kr(689'656), 0).proceeds, Kr(679'655));
    // One krone less saves nothing in tinglysning, which is 10 000 kr for both, so it pays out one
    // krone too little: 679 654.
    EXPECT_LT(offer::PayoutOf(in.newLoan, Kr(689'654), 0).proceeds, Kr(679'655));
}

TEST(RefinanceSearchFixture, UpToTheOffersLargestHovedstol) {
    RefinanceInputs in = AtNoCost();
    // Without costs at kurs 100 the hovedstol equals the restgæld, so this lands exactly on the
    // limit, which is still allowed.
    in.old.balance = 1e9;
    in.old.registeredPrincipal = 1e9;
    EXPECT_EQ(Computed(in).newPrincipal, refinance::kLargestPrincipal);
    // One øre more to cover calls for the next whole krone of hovedstol, and that is above the
    // limit. The fee is valid in itself, so the refusal belongs to the hovedstol and not to the
    // fee.
    in.redemptionFee = 0.01;
    const refinance::RefinanceOutcome outcome = refinance::ComputeRefinance(in);
    ASSERT_EQ(outcome.problems.size(), 1u);
    EXPECT_EQ(outcome.problems[0].field, RefinanceField::NewPrincipal);
}

// ---------------------------------------------------------------------------
// The old loan and the dates.

TEST(RefinanceOldLoan, YearsWithoutAfdragThenTheAnnuityOverTheTermsLeft) {
    RefinanceInputs in = Worked();
    // Two years are eight quarterly terms. The old loan has 91 left, which is 22 years and three
    // terms, so the annuity has to run over 91 - 8 = 83.
    in.old.yearsWithoutRepayment = 2;
    in.old.contributionNoRepayment = 0.975;
    const Refinance r = Computed(in);
    ASSERT_EQ(r.oldTerms.size(), 91u);
    for (std::size_t j = 0; j < 8; ++j) {
        // The debt stands still through these terms, so the bidrag of 3 656.25 is the same in all
        // eight.
        EXPECT_EQ(r.oldTerms[j].repayment, 0) << j + 1;
        EXPECT_EQ(r.oldTerms[j].contribution, Kr(3'656.25)) << j + 1;  // 0.975 % / 4
    }
    // 83 terms from the ninth, not the 88 of whole years.
    const Oere annuity = offer::AnnuityPayment(Kr(1'500'000), 5'000'000, 4, 83);
    // Stops before the last term, whose afdrag is the remaining debt and may differ from the
    // annuity by the rounding.
    for (std::size_t j = 8; j + 1 < r.oldTerms.size(); ++j)
        ASSERT_EQ(r.oldTerms[j].interest + r.oldTerms[j].repayment, annuity) << j + 1;
    // The ninth term is back at the ordinary rate of 0.60 %. Nothing has been repaid yet, so it is
    // still taken of 1 500 000: 2 250 a quarter.
    EXPECT_EQ(r.oldTerms[8].contribution, Kr(2'250));
    EXPECT_EQ(r.oldTerms.back().balance, 0);
}

struct DatesCase {
    const char* name;
    Date date;
    // The two loans may have different numbers of terms a year, and each date is counted in the
    // loan's own steps. That is why the first terms below are given separately.
    std::int32_t oldTermsPerYear;
    Date oldLast;
    std::int32_t newTermsPerYear;
    Date oldFirst;
    std::size_t oldTerms;
    Date newFirst;
};

class RefinanceDates : public testing::TestWithParam<DatesCase> {};

// From 1 July 2027 a half-yearly loan has its next term on 1 January 2028 and five terms up to 1
// January 2030, while a monthly new loan starts on 1 August 2027. Using one loan's step for both
// would show in the mixed cases.
TEST_P(RefinanceDates, EachLoanOneOfItsOwnTermsAfterTheOmlaegning) {
    const DatesCase& c = GetParam();
    RefinanceInputs in = Worked();
    in.date = c.date;
    in.old.termsPerYear = c.oldTermsPerYear;
    in.old.lastTermDate = c.oldLast;
    in.newLoan.termsPerYear = c.newTermsPerYear;
    const Refinance r = Computed(in);
    EXPECT_EQ(r.oldTerms.front().date, c.oldFirst);
    EXPECT_EQ(r.oldTerms.size(), c.oldTerms);
    // The terms are counted from the omlægning but must end exactly on the date that was given.
    EXPECT_EQ(r.oldTerms.back().date, c.oldLast);
    EXPECT_EQ(r.newOffer.terms.front().date, c.newFirst);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RefinanceDates,
    testing::Values(
        DatesCase{"Quarterly", {2027, 1, 1}, 4, {2049, 10, 1}, 4, {2027, 4, 1}, 91, {2027, 4, 1}},
        DatesCase{"HalfYearlyToMonthly",
                  {2027, 7, 1},
                  2,
                  {2030, 1, 1},
                  12,
                  {2028, 1, 1},
                  5,
                  {2027, 8, 1}},
        DatesCase{"YearlyToQuarterly",
                  {2026, 10, 1},
                  1,
                  {2036, 10, 1},
                  4,
                  {2027, 10, 1},
                  10,
                  {2027, 1, 1}},
        DatesCase{
            "MonthlyToYearly", {2027, 3, 1}, 12, {2027, 5, 1}, 1, {2027, 4, 1}, 2, {2028, 3, 1}}),
    [](const testing::TestParamInfo<DatesCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The years side by side, and the gain.

TEST(RefinanceYears, AYearWithoutATermOfALoanKeepsItsDebt) {
    // The old loan's next term is a year away; the new loan's a month.
    RefinanceInputs in = Worked();
    // The old loan then has its next term on 1 October 2027, while the new one has terms on 1
    // November and 1 December 2026.
    in.date = {2026, 10, 1};
    in.old.termsPerYear = 1;
    in.old.lastTermDate = {2048, 10, 1};
    in.newLoan.termsPerYear = 12;
    const Refinance r = Computed(in);
    const ComparedYear& first = r.years.front();
    EXPECT_EQ(first.year, 2026);
    EXPECT_EQ(first.oldLoan.terms, 0);
    EXPECT_EQ(first.oldLoan.payment, 0);
    // The debt has to be carried into a year without terms. A zero here would look as if the old
    // loan were paid off and throw the gain off by 1 500 000.
    EXPECT_EQ(first.oldLoan.balance, Kr(1'500'000));
    EXPECT_EQ(first.newLoan.terms, 2);
    // The old loan has paid nothing yet, so the saving is minus the new loan's payment after tax.
    // Its untouched restgæld still counts in full.
    EXPECT_EQ(first.gain, Kr(1'500'000) - first.newLoan.balance - first.newLoan.paymentAfterTax +
                              r.costs.payout);
}

TEST(RefinanceYears, AfterTheNewLoansEndOnlyTheOldIsPaid) {
    RefinanceInputs in = Worked();
    // Twenty terms, the last on 1 January 2032, so the old loan runs on alone for many years and
    // decides where the table ends.
    in.newLoan.years = 5;
    const Refinance r = Computed(in);
    ASSERT_EQ(r.years.back().year, 2049);
    const ComparedYear& later = YearOf(r, 2035);
    EXPECT_EQ(later.newLoan.terms, 0);
    EXPECT_EQ(later.newLoan.paymentAfterTax, 0);
    EXPECT_EQ(later.newLoan.balance, 0);
    // With the new loan gone, the gain changes in a year by the old loan's payment after tax,
    // which is now saved, less the afdrag that lowers the old debt. The payout and the earlier
    // savings cancel out in the difference.
    EXPECT_EQ(
        later.gain - YearOf(r, 2034).gain,
        later.oldLoan.balance - YearOf(r, 2034).oldLoan.balance + later.oldLoan.paymentAfterTax);
    EXPECT_EQ(r.gains.back().year, 2049);
    EXPECT_EQ(r.gains.back().gain, r.years.back().gain);
}

TEST(RefinanceYears, NeverEarnedBackWhileTheOldLoanRuns) {
    RefinanceInputs in = Worked();
    in.newLoan.nominalRate = 5;  // the same rate, with the costs on top
    const Refinance r = Computed(in);
    EXPECT_FALSE(r.paidBackYear.has_value());
    const std::vector<std::string> lines = refinance::KeyFigureLines(r);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Omlægningen tjenes ikke hjem før det gamle lån udløber."),
              lines.end());
}

TEST(RefinanceYears, BondsBoughtBackFarBelowParAreEarnedBackAtOnce) {
    RefinanceInputs in = Worked();
    in.redemption = Redemption::BuyBack;
    in.buyBackKurs = 80;
    in.newLoan.nominalRate = 5;
    const Refinance r = Computed(in);
    // The new hovedstol is 1 235 000, so the debt drops by 265 000 at once. That outweighs the
    // costs in the first year, even though the rate is no lower.
    EXPECT_EQ(r.paidBackYear, 2027);
    EXPECT_EQ(r.costs.bondGain, Kr(300'000));
    // 1 200 000 at 0.15 % is 1 800 kr of kurtage.
    std::vector<std::string> shown;
    for (const offer::LabelValue& item : refinance::KeyFigureItems(r))
        shown.push_back(item.label + ": " + item.value);
    for (const char* line : {"Indfrielsesbeløb (kurs 80): 1200000.00", "Kurtage ved opkøb: 1800.00",
                             "Kursgevinst ved opkøb (skattefri): 300000.00"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line;
}

// An ekstraordinært afdrag on the new loan lowers its debt by what is paid
// for it: paid with the year's last term, it leaves that year's gain as it
// was.
TEST(RefinanceYears, AnEkstraordinaertAfdragIsNoGain) {
    RefinanceInputs in = Worked();
    const Refinance without = Computed(in);
    // 1 October is the last term of 2030, so no interest is saved before the year ends and the
    // gain can be compared to the øre.
    in.newLoan.extraPayments = {{{2030, 10, 1}, 100'000, 100, offer::ExtraMode::LowerPayment}};
    const Refinance with = Computed(in);
    EXPECT_EQ(YearOf(with, 2030).newExtraPaid, Kr(100'000));
    EXPECT_EQ(YearOf(with, 2030).newLoan.balance,
              YearOf(without, 2030).newLoan.balance - Kr(100'000));
    // The debt is 100 000 lower and the payments are 100 000 higher, and the two cancel. Had the
    // afdrag been left out of the money paid, the gain would jump by that amount.
    EXPECT_EQ(YearOf(with, 2030).gain, YearOf(without, 2030).gain);
    // From the next year the smaller debt costs less in interest and bidrag, which is a real gain.
    EXPECT_GT(YearOf(with, 2031).gain, YearOf(without, 2031).gain);
    const std::vector<std::string> lines = refinance::YearTableLines(with);
    EXPECT_NE(lines[1].find("ekstra afdrag"), std::string::npos);
}

TEST(RefinanceYears, WithoutAWholeYearTheFirstYearIsShown) {
    RefinanceInputs in = Worked();
    in.old.lastTermDate = {2027, 7, 1};  // two terms left
    const Refinance r = Computed(in);
    EXPECT_EQ(r.oldPayments.year, 2027);
    // Divided by the two terms the year really has, April and July, and not by the four of a whole
    // year.
    EXPECT_EQ(r.oldPayments.termBeforeTax, offer::RoundedQuotient(r.oldYears[0].payment, 2));
    EXPECT_EQ(r.oldPayments.monthBeforeTax, r.oldYears[0].monthBeforeTax);
    // The first year is also the year the old loan ends, so the two become one entry with the mark
    // for the end. Five and ten years lie beyond the old loan and are left out.
    ASSERT_EQ(r.gains.size(), 1u);
    EXPECT_TRUE(r.gains[0].oldLoanEnds);
}

// ---------------------------------------------------------------------------
// Refusals.

struct RefusalCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything. It receives
    // a fresh copy of the worked inputs for each case.
    void (*change)(RefinanceInputs&);
    RefinanceField field;
    const char* message;
    offer::OfferField newLoanField = offer::OfferField::Principal;  // with RefinanceField::NewLoan
};

class RefinanceRefusal : public testing::TestWithParam<RefusalCase> {};

// The worked inputs are valid, so one change must give exactly one problem. This also guards
// against one wrong field setting off further messages about values derived from it.
TEST_P(RefinanceRefusal, OneLineNamingTheField) {
    const RefusalCase& c = GetParam();
    RefinanceInputs in = Worked();
    c.change(in);
    const refinance::RefinanceOutcome outcome = refinance::ComputeRefinance(in);
    EXPECT_FALSE(outcome.refinance.has_value());
    // Collects all messages, so that when there are too many or too few the failure shows which
    // they were.
    std::string lines;
    for (const refinance::RefinanceProblem& problem : outcome.problems)
        lines += problem.message + "\n";
    ASSERT_EQ(outcome.problems.size(), 1u) << lines;
    EXPECT_EQ(outcome.problems[0].field, c.field);
    EXPECT_EQ(outcome.problems[0].message, c.message);
    if (c.field == RefinanceField::NewLoan) {
        // The new loan's own checks name their field in a nested problem. It is compared only
        // here, as it has meaning only for refusals of the new loan.
        EXPECT_EQ(outcome.problems[0].newLoan.field, c.newLoanField);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RefinanceRefusal,
    testing::Values(
        RefusalCase{"DateNotReal",
                    [](RefinanceInputs& in) {
                        in.date = {2027, 2, 30};
                    },
                    RefinanceField::Date,
                    "Omlægningsdatoen skal være en gyldig dato i årene 1900 til 2200."},
        RefusalCase{"NotATermDate",
                    [](RefinanceInputs& in) {
                        in.date = {2027, 2, 1};
                    },
                    RefinanceField::Date,
                    "Omlægningsdatoen skal være en af det gamle låns terminsdatoer, et helt antal "
                    "terminer før den sidste (01.10.2049); de nærmeste er 01.01.2027 og "
                    "01.04.2027."},
        RefusalCase{"NewFirstTermAfter2200",
                    [](RefinanceInputs& in) {
                        // One yearly term later is November 2201. The old loan is moved along with
                        // it and has one monthly term left, on 1 December 2200, so nothing but the
                        // new loan's first term is out of range.
                        in.date = {2200, 11, 1};
                        in.old.termsPerYear = 12;
                        in.old.lastTermDate = {2200, 12, 1};
                        in.newLoan.termsPerYear = 1;
                    },
                    RefinanceField::Date,
                    "Det nye låns første termin, en termin efter omlægningen, skal ligge i årene "
                    "1900 til 2200."},
        RefusalCase{"NoBalance", [](RefinanceInputs& in) { in.old.balance = 0; },
                    RefinanceField::OldBalance,
                    "Restgælden på det gamle lån skal være fra 0.01 til 1000000000 kr."},
        RefusalCase{"BalanceNotANumber", [](RefinanceInputs& in) { in.old.balance = NAN; },
                    RefinanceField::OldBalance,
                    "Restgælden på det gamle lån skal være fra 0.01 til 1000000000 kr."},
        RefusalCase{"OldRate", [](RefinanceInputs& in) { in.old.nominalRate = 50.01; },
                    RefinanceField::OldNominalRate,
                    "Det gamle låns kuponrente skal være fra 0 til 50 % om året."},
        RefusalCase{"OldTermsPerYear", [](RefinanceInputs& in) { in.old.termsPerYear = 3; },
                    RefinanceField::OldTermsPerYear,
                    "Det gamle lån kan have 1, 2, 4 eller 12 terminer om året."},
        RefusalCase{"OldMonthlyWithTwelveTerms",
                    [](RefinanceInputs& in) {
                        in.old.termsPerYear = 12;
                        in.old.payMonthly = true;
                    },
                    RefinanceField::OldPayMonthly,
                    "Månedlig betaling af det gamle lån kan kun vælges med 4 terminer om året."},
        RefusalCase{"LastTermNotReal",
                    [](RefinanceInputs& in) {
                        in.old.lastTermDate = {2049, 13, 1};
                    },
                    RefinanceField::OldLastTermDate,
                    "Det gamle låns sidste terminsdato skal være en gyldig dato i årene 1900 til "
                    "2200."},
        RefusalCase{"LastTermAtTheOmlaegning",
                    [](RefinanceInputs& in) {
                        // The omlægningsdato itself, which leaves no term to compare with.
                        in.old.lastTermDate = {2027, 1, 1};
                    },
                    RefinanceField::OldLastTermDate,
                    "Det gamle låns sidste terminsdato skal ligge efter omlægningsdatoen."},
        RefusalCase{"MoreThanFortyYearsLeft",
                    [](RefinanceInputs& in) {
                        // One quarter too far: 1 January 2067 would be 160 terms and is accepted
                        // by the last test in the file.
                        in.old.lastTermDate = {2067, 4, 1};
                    },
                    RefinanceField::OldLastTermDate,
                    "Det gamle lån kan højst løbe 40 år efter omlægningen."},
        RefusalCase{"NoTermWithAfdragLeft",
                    [](RefinanceInputs& in) { in.old.yearsWithoutRepayment = 23; },
                    RefinanceField::OldYearsWithoutRepayment,
                    "Årene uden afdrag på det gamle lån skal være fra 0 til 22 (mindst én termin "
                    "med afdrag før den sidste terminsdato)."},
        RefusalCase{"OldContribution", [](RefinanceInputs& in) { in.old.contribution = 5.5; },
                    RefinanceField::OldContribution,
                    "Det gamle låns bidragssats skal være fra 0 til 5 % om året."},
        RefusalCase{"OldContributionNoRepayment",
                    [](RefinanceInputs& in) { in.old.contributionNoRepayment = -1; },
                    RefinanceField::OldContributionNoRepayment,
                    "Det gamle låns bidragssats uden afdrag skal være fra 0 til 5 % om året."},
        RefusalCase{"RegisteredPrincipal",
                    [](RefinanceInputs& in) { in.old.registeredPrincipal = -1; },
                    RefinanceField::OldRegisteredPrincipal,
                    "Det gamle pantebrevs tinglyste hovedstol skal være fra 0 til 1000000000 kr."},
        RefusalCase{"BuyBackAbovePar",
                    [](RefinanceInputs& in) {
                        // Has to be chosen as well, since the kurs would go unread at par and the
                        // inputs would be accepted.
                        in.redemption = Redemption::BuyBack;
                        in.buyBackKurs = 100.5;
                    },
                    RefinanceField::BuyBackKurs,
                    "Kursen for opkøb af obligationerne skal være fra 50 til 100."},
        RefusalCase{"BuyBackBelowFifty",
                    [](RefinanceInputs& in) {
                        in.redemption = Redemption::BuyBack;
                        in.buyBackKurs = 49.99;
                    },
                    RefinanceField::BuyBackKurs,
                    "Kursen for opkøb af obligationerne skal være fra 50 til 100."},
        RefusalCase{"RedemptionFee", [](RefinanceInputs& in) { in.redemptionFee = 10'000'001; },
                    RefinanceField::RedemptionFee,
                    "Indfrielsesgebyret skal være fra 0 til 10000000 kr."},
        RefusalCase{"RoundingStep", [](RefinanceInputs& in) { in.roundingStep = 10; },
                    RefinanceField::RoundingStep,
                    "Den nye hovedstol kan rundes op til hele 1, 100 eller 1000 kr."},
        RefusalCase{"NewLoanKurs", [](RefinanceInputs& in) { in.newLoan.kurs = 40; },
                    RefinanceField::NewLoan, "Kursen skal være fra 50 til 120.",
                    offer::OfferField::Kurs},
        RefusalCase{"NewLoanMonthlyWithTwelveTerms",
                    [](RefinanceInputs& in) {
                        in.newLoan.termsPerYear = 12;
                        in.newLoan.payMonthly = true;
                    },
                    RefinanceField::NewLoan,
                    "Månedlig betaling kan kun vælges med 4 terminer om året.",
                    offer::OfferField::PayMonthly},
        RefusalCase{"NewLoanExtraOffItsTermDates",
                    [](RefinanceInputs& in) {
                        // Halfway between quarters: term 1 is 1 April 2027, so 1 January 2030 is
                        // term 12 and 1 April 2030 is term 13, the two dates the message must
                        // offer.
                        in.newLoan.extraPayments = {
                            {{2030, 2, 1}, 10'000, 100, offer::ExtraMode::ShorterTerm}};
                    },
                    RefinanceField::NewLoan,
                    "Ekstraordinært afdrag den 01.02.2030: det betales med en termin, og datoen "
                    "er ingen af lånets terminsdatoer; de nærmeste er termin 12 (01.01.2030) og "
                    "termin 13 (01.04.2030).",
                    offer::OfferField::ExtraPayment},
        // Known only once the hovedstol is: after term 4, 1 514 961.91 less an
        // afdrag of 19 495.40 - 11 362.21.
        RefusalCase{"NewLoanExtraAboveItsDebt",
                    [](RefinanceInputs& in) {
                        in.newLoan.extraPayments = {
                            {{2028, 1, 1}, 2'000'000, 100, offer::ExtraMode::ShorterTerm}};
                    },
                    RefinanceField::NewLoan,
                    "Ekstraordinært afdrag med termin 4 (01.01.2028): det nedbringer gælden med "
                    "mere end restgælden efter terminens eget afdrag, 1506828.72 kr.; der kan "
                    "højst betales 1506828.72 kr.",
                    offer::OfferField::ExtraPayment},
        RefusalCase{"NewPrincipalAboveTheLargest",
                    [](RefinanceInputs& in) { in.old.balance = 999'000'000; },
                    RefinanceField::NewPrincipal,
                    "Det nye lån skulle have en hovedstol over 1000000000 kr. for at dække "
                    "999000000.00 kr. til indfrielsen; det er mere end et lånetilbud kan regne "
                    "med."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Problems are gathered instead of stopping at the first. They are set here in the reverse order,
// so the expected sequence must come from the order of the checks and not from the order of the
// changes.
TEST(RefinanceRefusals, EveryRefusedInputInTheOrderOfTheFields) {
    RefinanceInputs in = Worked();
    in.newLoan.kurs = 40;
    in.roundingStep = 10;
    in.old.balance = 0;
    const refinance::RefinanceOutcome outcome = refinance::ComputeRefinance(in);
    // Three and no more: with invalid inputs no hovedstol can be searched for, so no problem about
    // the new hovedstol may be added.
    ASSERT_EQ(outcome.problems.size(), 3u);
    EXPECT_EQ(outcome.problems[0].field, RefinanceField::OldBalance);
    EXPECT_EQ(outcome.problems[1].field, RefinanceField::RoundingStep);
    EXPECT_EQ(outcome.problems[2].field, RefinanceField::NewLoan);
}

TEST(RefinanceRefusals, TheLimitsThemselvesAreTaken) {
    RefinanceInputs in = Worked();
    in.old.lastTermDate = {2067, 1, 1};  // 160 terms: 40 years
    // 39 years are 156 terms and leave four with afdrag; 40 would leave none and be refused.
    in.old.yearsWithoutRepayment = 39;
    in.redemption = Redemption::BuyBack;
    in.buyBackKurs = 50;
    const Refinance r = Computed(in);
    EXPECT_EQ(r.oldTerms.size(), 160u);
    // Index 155 is the 156th term, the last one without afdrag. The four terms after it must still
    // bring the debt to zero.
    EXPECT_EQ(r.oldTerms[155].repayment, 0);
    EXPECT_EQ(r.oldTerms.back().balance, 0);
    // Redeemed at par, the kurs for a buy-back is not read.
    in.redemption = Redemption::AtPar;
    in.buyBackKurs = 20;
    EXPECT_EQ(Computed(in).costs.redemptionAmount, Kr(1'500'000));
}

}  // namespace
