// The loan offer's refusals: each input outside its limits gives its own
// Danish line, names its field, and leaves nothing computed.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/offer/offer.h"

namespace {

using offer::Date;
using offer::LoanKind;
using offer::OfferField;
using offer::OfferInputs;

// A fixed day instead of the clock, so that the default inputs are the same on every run.
constexpr Date kToday{2026, 12, 17};

// One departure from the default inputs of a loan kind, with the single refusal it must cause. The
// name becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
struct RefusalCase {
    const char* name;
    // Chooses the defaults that the change starts from, so the same change can meet other limits
    // for another kind.
    LoanKind kind;
    // Alters the default inputs in place. It should break one rule only, because the test accepts
    // exactly one problem.
    std::function<void(OfferInputs&)> change;
    OfferField field;
    const char* message;
};

class OfferRefusal : public testing::TestWithParam<RefusalCase> {};

// Computes the offer twice, before and after the change, so that the refusal can be put down to
// the change alone.
TEST_P(OfferRefusal, NamesTheFieldAndComputesNothing) {
    const RefusalCase& c = GetParam();
    OfferInputs in = offer::DefaultInputs(c.kind, kToday);
    // If the defaults themselves were refused, a case could pass for the wrong reason; the test
    // stops here instead.
    ASSERT_TRUE(offer::ComputeOffer(in).offer.has_value());
    c.change(in);
    const offer::OfferOutcome outcome = offer::ComputeOffer(in);
    EXPECT_FALSE(outcome.offer.has_value());
    // Exactly one problem: a bad input must not set off refusals that follow from it. With 0
    // years, for example, the limit for years without repayment would be -1, yet only the years
    // may be named. The assertion also protects the indexing below.
    ASSERT_EQ(outcome.problems.size(), 1u);
    EXPECT_EQ(outcome.problems[0].field, c.field);
    EXPECT_EQ(outcome.problems[0].message, c.message);
}

// Every ordered comparison with NaN is false, so a check that asks only whether a value is too low
// or too high lets it through. The case that uses it requires the principal to be shown to lie
// inside the limits.
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr LoanKind kMortgage = LoanKind::Realkredit;
constexpr LoanKind kBank = LoanKind::Bank;

// Most values lie just past a limit, such as 0.99 for 1 or 50.01 for 50, so a limit that moves
// slightly is noticed. Some cases lean on the defaults: 30 years without repayment is refused with
// a limit of 29 because the mortgage runs 30 years, and the bank loan's limit of 9 comes from its
// 10. The monthly case changes payMonthly alone, so the bank loan's default must be something
// other than 4 terms a year.
INSTANTIATE_TEST_SUITE_P(
    Limits, OfferRefusal,
    testing::Values(
        RefusalCase{"PrincipalBelowOne", kMortgage, [](OfferInputs& in) { in.principal = 0.99L; },
                    OfferField::Principal, "Hovedstolen skal være fra 1 til 1000000000 kr."},
        RefusalCase{"PrincipalAboveLimit", kMortgage,
                    [](OfferInputs& in) { in.principal = 1e9L + 0.01L; }, OfferField::Principal,
                    "Hovedstolen skal være fra 1 til 1000000000 kr."},
        RefusalCase{"PrincipalNaN", kMortgage, [](OfferInputs& in) { in.principal = kNaN; },
                    OfferField::Principal, "Hovedstolen skal være fra 1 til 1000000000 kr."},
        RefusalCase{"RateNegative", kMortgage, [](OfferInputs& in) { in.nominalRate = -0.01L; },
                    OfferField::NominalRate, "Renten skal være fra 0 til 50 % om året."},
        RefusalCase{"RateAboveFifty", kBank, [](OfferInputs& in) { in.nominalRate = 50.01L; },
                    OfferField::NominalRate, "Renten skal være fra 0 til 50 % om året."},
        RefusalCase{"NoYears", kMortgage, [](OfferInputs& in) { in.years = 0; }, OfferField::Years,
                    "Løbetiden skal være fra 1 til 40 hele år."},
        RefusalCase{"FortyOneYears", kBank, [](OfferInputs& in) { in.years = 41; },
                    OfferField::Years, "Løbetiden skal være fra 1 til 40 hele år."},
        RefusalCase{"BankThreeTerms", kBank, [](OfferInputs& in) { in.termsPerYear = 3; },
                    OfferField::TermsPerYear, "Der kan være 1, 2, 4 eller 12 terminer om året."},
        RefusalCase{"MonthlyWithTwelveTerms", kBank, [](OfferInputs& in) { in.payMonthly = true; },
                    OfferField::PayMonthly,
                    "Månedlig betaling kan kun vælges med 4 terminer om året."},
        RefusalCase{"KursBelowFifty", kMortgage, [](OfferInputs& in) { in.kurs = 49.99L; },
                    OfferField::Kurs, "Kursen skal være fra 50 til 120."},
        RefusalCase{"KursAbove120", kMortgage, [](OfferInputs& in) { in.kurs = 120.01L; },
                    OfferField::Kurs, "Kursen skal være fra 50 til 120."},
        RefusalCase{"BankKursAbove120", kBank, [](OfferInputs& in) { in.kurs = 121; },
                    OfferField::Kurs, "Kursen skal være fra 50 til 120."},
        RefusalCase{"KurtageAboveFive", kMortgage, [](OfferInputs& in) { in.brokerage = 5.01L; },
                    OfferField::Brokerage, "Kurtagen skal være fra 0 til 5 % af kursværdien."},
        RefusalCase{"FeesNegative", kMortgage, [](OfferInputs& in) { in.fees = -1; },
                    OfferField::Fees, "Gebyrerne skal være fra 0 til 10000000 kr."},
        RefusalCase{"RegistrationFeeNegative", kMortgage,
                    [](OfferInputs& in) { in.registrationFee = -1; }, OfferField::RegistrationFee,
                    "Tinglysningens faste afgift skal være fra 0 til 100000 kr."},
        RefusalCase{"RegistrationRateAboveTen", kMortgage,
                    [](OfferInputs& in) { in.registrationRate = 10.5L; },
                    OfferField::RegistrationRate,
                    "Tinglysningens procentafgift skal være fra 0 til 10 % af hovedstolen."},
        RefusalCase{"BidragAboveFive", kMortgage, [](OfferInputs& in) { in.contribution = 6; },
                    OfferField::Contribution, "Bidragssatsen skal være fra 0 til 5 % om året."},
        RefusalCase{"BidragWithoutAfdragNegative", kMortgage,
                    [](OfferInputs& in) { in.contributionNoRepayment = -0.1L; },
                    OfferField::ContributionNoRepayment,
                    "Bidragssatsen uden afdrag skal være fra 0 til 5 % om året."},
        RefusalCase{"AfdragsfrihedTheWholeTerm", kMortgage,
                    [](OfferInputs& in) { in.yearsWithoutRepayment = 30; },
                    OfferField::YearsWithoutRepayment,
                    "Årene uden afdrag skal være fra 0 til 29 (løbetiden minus 1)."},
        RefusalCase{"AfdragsfrihedNegative", kBank,
                    [](OfferInputs& in) { in.yearsWithoutRepayment = -1; },
                    OfferField::YearsWithoutRepayment,
                    "Årene uden afdrag skal være fra 0 til 9 (løbetiden minus 1)."},
        RefusalCase{"NoFirstTermDate", kMortgage, [](OfferInputs& in) { in.firstTermDate = {}; },
                    OfferField::FirstTermDate,
                    "Første terminsdato skal være en gyldig dato i årene 1900 til 2200."},
        RefusalCase{"ThirtiethOfFebruary", kMortgage,
                    [](OfferInputs& in) {
                        // Month and day are each in their usual range, and 2028 is a leap year, so
                        // February has 29 days. Only a check against the real length of the month
                        // refuses this date.
                        in.firstTermDate = {2028, 2, 30};
                    },
                    OfferField::FirstTermDate,
                    "Første terminsdato skal være en gyldig dato i årene 1900 til 2200."},
        RefusalCase{"TaxShareAboveSixty", kMortgage, [](OfferInputs& in) { in.taxShare = 61; },
                    OfferField::TaxShare,
                    "Skatteprocenten (kommune- og kirkeskat) skal være fra 0 til 60 %."},
        RefusalCase{"ThreeBorrowers", kMortgage, [](OfferInputs& in) { in.borrowers = 3; },
                    OfferField::Borrowers, "Der kan være 1 eller 2 låntagere."},
        // 1 000 kr at kurs 50 pays out 500 kr, less than the tinglysning.
        RefusalCase{"ProvenuBelowZero", kMortgage,
                    [](OfferInputs& in) {
                        // Both values are allowed on their own: 1 000 is well above the least
                        // principal, and kurs 50 is the lower limit itself. The only thing left to
                        // refuse is the proceeds, which are computed from them.
                        in.principal = 1'000;
                        in.kurs = 50;
                    },
                    OfferField::Proceeds,
                    "Provenuet bliver 0 kr. eller mindre: kursværdien dækker ikke kurtage, "
                    "gebyrer og tinglysning."},
        RefusalCase{"ProvenuExactlyZero", kBank,
                    [](OfferInputs& in) {
                        // At kurs 100, 2 000 kr less 2 000 kr in fees leaves 0, and 0 is refused
                        // just as a negative amount is. The case stays on that boundary only while
                        // the bank defaults take nothing more from the payout; otherwise it merely
                        // repeats the case above.
                        in.principal = 2'000;
                        in.fees = 2'000;
                    },
                    OfferField::Proceeds,
                    "Provenuet bliver 0 kr. eller mindre: kursværdien dækker ikke kurtage, "
                    "gebyrer og tinglysning."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Two halves: first several bad inputs at once, each of which must be reported, then the upper
// limits together, which must all be accepted.
TEST(OfferRefusals, EveryRefusedInputIsNamedAndTheLimitsThemselvesPass) {
    OfferInputs in = offer::DefaultInputs(LoanKind::Realkredit, kToday);
    // A negative principal would also make the proceeds negative, but no such problem is expected
    // below: the proceeds are not judged when an input has been refused.
    in.principal = -5;
    // This term is itself refused, so it cannot serve as the basis for the limit on years without
    // repayment.
    in.years = 99;
    in.yearsWithoutRepayment = 40;  // above the longest løbetid's limit
    in.borrowers = 0;
    const offer::OfferOutcome outcome = offer::ComputeOffer(in);
    // The four problems are read by index below, so a shorter list must stop the test. Their order
    // is part of what is checked: principal, years, years without repayment, borrowers.
    ASSERT_EQ(outcome.problems.size(), 4u);
    EXPECT_EQ(outcome.problems[0].field, OfferField::Principal);
    EXPECT_EQ(outcome.problems[1].field, OfferField::Years);
    EXPECT_EQ(outcome.problems[2].field, OfferField::YearsWithoutRepayment);
    // With no valid term to subtract from, the limit falls back to the longest term, 40 - 1 = 39,
    // not 99 - 1 = 98. The text then leaves out the remark about the term minus 1 that the other
    // cases show.
    EXPECT_EQ(outcome.problems[2].message, "Årene uden afdrag skal være fra 0 til 39.");
    EXPECT_EQ(outcome.problems[3].field, OfferField::Borrowers);

    // Starts again from the defaults, so that none of the bad values above carry over.
    OfferInputs edges = offer::DefaultInputs(LoanKind::Realkredit, kToday);
    // The proceeds stay well above zero even with these costs: 1 000 000 000 at kurs 120 is 1 200
    // 000 000, less 5 % of that (60 000 000) and 10 % of the principal (100 000 000), which leaves
    // 1 040 000 000 before the fixed fees.
    edges.principal = 1e9L;
    edges.nominalRate = 50;
    edges.years = 40;
    edges.kurs = 120;
    edges.brokerage = 5;
    edges.registrationRate = 10;
    edges.contribution = 5;
    edges.contributionNoRepayment = 5;
    // Allowed only because the term is 40 years; it leaves a single year in which to repay the
    // whole loan.
    edges.yearsWithoutRepayment = 39;
    edges.taxShare = 60;
    edges.borrowers = 2;
    const offer::OfferOutcome passed = offer::ComputeOffer(edges);
    EXPECT_TRUE(passed.problems.empty());
    // Stops the test if there is no offer, since the next line reads its terms.
    ASSERT_TRUE(passed.offer.has_value());
    // The balance must end at exactly 0, not merely close to it, even at 50 % with all repayment
    // squeezed into the last year.
    EXPECT_EQ(passed.offer->terms.back().balance, 0);
}

}  // namespace
