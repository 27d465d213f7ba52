// An omlægning of a fixed-rate loan ("Omlægning", konvertering ned or op): the
// old loan redeemed at kurs 100 or its bonds bought back, a new loan whose
// hovedstol is the smallest round amount whose provenu covers that, and the
// two loans compared from the omlægning on, calendar year by calendar year
// after tax, with the gain in restgæld and ydelser (uden forrentning). The new
// loan is a loan offer (engine/offer), and its figures are that offer's.
// Amounts come out in whole øre; every figure is rounded to the øre with
// halves away from zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/offer/offer.h"

namespace refinance {

using offer::Date;
using offer::Oere;

// How the old loan is paid off.
enum class Redemption {
    AtPar,    // "Indfri til kurs 100" (konvertering ned): the restgæld is paid
    BuyBack,  // "Køb obligationerne tilbage" (konvertering op): at their kurs, with kurtage
};

// The old loan as it stands just after the term of the omlægning was paid.
// Its terms fall every 12 / m months from the omlægning to its last term date.
struct OldLoan {
    long double balance = 1'500'000;         // restgæld R, 0.01 .. 1 000 000 000 kr
    long double nominalRate = 5;             // kuponrente, % a year, 0 .. 50
    std::int32_t termsPerYear = 4;           // 1, 2, 4 or 12
    bool payMonthly = false;                 // each term's ydelse in three months; only with 4
    Date lastTermDate;                       // the loan's end: a real date after the omlægning
    long double contribution = 0.6125;       // bidragssats, % a year of the debt, 0 .. 5
    std::int32_t yearsWithoutRepayment = 0;  // still to run from the omlægning
    long double contributionNoRepayment = 0.975;  // the bidragssats in those years, 0 .. 5
    long double registeredPrincipal = 0;  // the pantebrev's tinglyst hovedstol, 0 .. 1 000 000 000
};

// What the user types. The new loan is a Lånetilbud whose hovedstol is
// computed and whose first term date is one of its terms after the omlægning:
// the values typed there are not read. Its skatteprocent and låntagere are
// the old loan's too.
struct RefinanceInputs {
    Date date;  // the omlægning: a term date of the old loan, whose ydelse is paid
    OldLoan old;
    Redemption redemption = Redemption::AtPar;
    long double buyBackKurs = 100;  // with Redemption::BuyBack, 50 .. 100
    long double redemptionFee = 0;  // indfrielsesgebyr, 0 .. 10 000 000 kr
    offer::OfferInputs newLoan;
    std::int32_t roundingStep = 1'000;  // the new hovedstol in whole 1, 100 or 1 000 kr
};

// The input a refusal is about, so the window can put the focus there.
enum class RefinanceField {
    Date,
    OldBalance,
    OldNominalRate,
    OldTermsPerYear,
    OldPayMonthly,
    OldLastTermDate,
    OldContribution,
    OldYearsWithoutRepayment,
    OldContributionNoRepayment,
    OldRegisteredPrincipal,
    BuyBackKurs,
    RedemptionFee,
    RoundingStep,
    NewLoan,       // one of the new loan's inputs: RefinanceProblem::newLoan says which
    NewPrincipal,  // no hovedstol up to the offer's largest covers the redemption
};

// One refused input, with a Danish line for the user.
struct RefinanceProblem {
    RefinanceField field = RefinanceField::Date;
    std::string message;
    // For RefinanceField::NewLoan, the refusal as the loan offer gave it.
    offer::OfferProblem newLoan;
};

// What the omlægning costs and what is left over.
struct RefinanceCosts {
    Redemption redemption = Redemption::AtPar;
    long double redemptionKurs = 100;  // the kurs of I: 100, or K when bought back
    Oere redemptionAmount = 0;         // indfrielsesbeløb I: R, or R x K / 100 when bought back
    Oere buyBackBrokerage = 0;         // kurtage on I, whole kroner, when bought back
    Oere redemptionFee = 0;            // indfrielsesgebyr
    Oere toCover = 0;                  // I + kurtage + indfrielsesgebyr
    Oere bondGain = 0;                 // kursgevinst R - I on the bonds bought back, tax-free
    Oere newKursLoss = 0;              // kurstab on the new loan: hovedstol - kursværdi
    Oere payout = 0;                   // til udbetaling: the new loan's provenu - toCover
    // Every cost less the kursgevinst: the rise in restgæld less what is paid
    // out.
    Oere total = 0;
};

// A loan's ydelse in its first whole calendar year (one holding all its
// terms of a year), or in its first year when it has none.
struct YearPayments {
    std::int32_t year = 0;
    Oere termBeforeTax = 0;  // the year's ydelse over its terms
    Oere termAfterTax = 0;
    Oere monthBeforeTax = 0;  // over the months its terms cover
    Oere monthAfterTax = 0;
};

// One calendar year of the comparison, from the first after the omlægning to
// the last of either loan. A loan without a term in the year has zeros there
// and its debt at the year's end: its restgæld before its first term, 0 after
// its last.
struct ComparedYear {
    std::int32_t year = 0;
    offer::Year oldLoan;
    offer::Year newLoan;
    // What the new loan's ekstraordinære afdrag cost in the year, kurtage
    // included; it is paid beside the ydelse.
    Oere newExtraPaid = 0;
    // G at the year's end: restgæld old - new, plus every year's ydelse efter
    // skat old - new (less newExtraPaid) up to it, plus til udbetaling.
    Oere gain = 0;
};

// The gain after `years` whole calendar years of the comparison.
struct GainAt {
    std::int32_t years = 0;  // 1-based: the first compared year is 1
    std::int32_t year = 0;
    Oere gain = 0;
    bool oldLoanEnds = false;  // the year of the old loan's last term
};

struct Refinance {
    RefinanceCosts costs;
    Oere oldBalance = 0;                // restgæld before the omlægning: R
    Oere newPrincipal = 0;              // and after: the new loan's hovedstol
    std::vector<offer::Term> oldTerms;  // the old loan's terms after the omlægning
    std::vector<offer::Year> oldYears;  // and its calendar years
    offer::Offer newOffer;              // the new loan's own offer, with its ÅOP
    YearPayments oldPayments;
    YearPayments newPayments;
    std::vector<ComparedYear> years;
    // After 1, 5 and 10 years while the old loan runs, and in its last year.
    std::vector<GainAt> gains;
    // The first year up to the old loan's last with G >= 0 ("tjent hjem"),
    // or nothing.
    std::optional<std::int32_t> paidBackYear;
};

// Either the problems (every refused input, or the one thing that makes the
// omlægning impossible) and no omlægning, or the omlægning and no problems.
struct RefinanceOutcome {
    std::vector<RefinanceProblem> problems;
    std::optional<Refinance> refinance;
};

RefinanceOutcome ComputeRefinance(const RefinanceInputs& inputs);

// A konvertering ned on the next quarter's term date after `today`: the old
// loan of OldLoan with 91 terms left and a pantebrev of 1 600 000 kr, redeemed
// at kurs 100, for the loan offer's default realkreditlån.
RefinanceInputs DefaultInputs(const Date& today);

}  // namespace refinance
