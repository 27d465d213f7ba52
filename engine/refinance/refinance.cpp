/*
 * Works out an omlægning from the typed inputs, or says why there is none. ComputeRefinance passes
 * three gates in turn, the input checks, the search for the new hovedstol and the new loan's own
 * offer, and returns with problems at the first that fails. The order follows the data: the
 * redemption's cost decides the hovedstol, the offer's provenu decides the payout, and the payout
 * enters the gain of every compared year. DefaultInputs supplies a starting set of inputs.
 */
#include "engine/refinance/refinance.h"

#include "engine/offer/calendar_years.h"
#include "engine/offer/dates.h"
#include "engine/offer/exact.h"
#include "engine/offer/offer_texts.h"
#include "engine/refinance/compared_years.h"
#include "engine/refinance/new_loan.h"
#include "engine/refinance/old_loan.h"
#include "engine/refinance/refinance_checks.h"

namespace refinance {

namespace {

using offer::ToMillionths;
using offer::ToOere;

// The inputs are checked, so the omlægning is a term date of the old loan.
ExactOldLoan ExactOld(const RefinanceInputs& in) {
    const OldLoan& old = in.old;
    ExactOldLoan loan;
    loan.balance = ToOere(old.balance);
    loan.nominalRate = ToMillionths(old.nominalRate);
    loan.contribution = ToMillionths(old.contribution);
    loan.contributionNoRepayment = ToMillionths(old.contributionNoRepayment);
    loan.termsPerYear = old.termsPerYear;
    // At 4 terms a year, a last term 273 months after the omlægning gives 273 / 3 = 91 terms.
    loan.terms = TermsBetween(in.date, old.lastTermDate, old.termsPerYear).value_or(0);
    loan.termsWithoutRepayment = old.yearsWithoutRepayment * old.termsPerYear;
    loan.date = in.date;
    return loan;
}

// What must be paid to be rid of the old loan.
RefinanceCosts RedemptionCosts(const RefinanceInputs& in, Oere balance) {
    RefinanceCosts costs;
    costs.redemption = in.redemption;
    costs.redemptionAmount = balance;
    // At par the whole balance is paid, so the kurs stays at its default of 100 and kurtage and
    // kursgevinst are 0. Buying 1 000 000 kr back at kurs 80 costs 800 000 kr, plus 1 200 kr at a
    // kurtage of 0.15 %, and leaves a bondGain of 200 000 kr.
    if (in.redemption == Redemption::BuyBack) {
        costs.redemptionKurs = in.buyBackKurs;
        costs.redemptionAmount = offer::PartOf(balance, ToMillionths(in.buyBackKurs));
        // Kurtage as on the new loan's payout.
        costs.buyBackBrokerage =
            offer::WholeKronerPartOf(costs.redemptionAmount, ToMillionths(in.newLoan.brokerage));
    }
    costs.redemptionFee = ToOere(in.redemptionFee);
    costs.toCover = costs.redemptionAmount + costs.buyBackBrokerage + costs.redemptionFee;
    costs.bondGain = balance - costs.redemptionAmount;
    return costs;
}

}  // namespace

RefinanceOutcome ComputeRefinance(const RefinanceInputs& in) {
    RefinanceOutcome outcome;
    outcome.problems = InputProblems(in);
    if (!outcome.problems.empty()) return outcome;

    Refinance refinance;
    const ExactOldLoan old = ExactOld(in);
    refinance.oldBalance = old.balance;
    RefinanceCosts& costs = refinance.costs;
    // `costs` refers into `refinance` and is filled in two stages: the redemption here, the new
    // loan's share once its offer is known.
    costs = RedemptionCosts(in, old.balance);

    const Oere replaced = ToOere(in.old.registeredPrincipal);
    // The step is typed in kroner and searched in øre: 1 000 becomes 100 000.
    const std::optional<Oere> principal =
        NewPrincipal(in.newLoan, replaced, costs.toCover, in.roundingStep * Oere{100});
    if (!principal) {
        outcome.problems.push_back(
            {RefinanceField::NewPrincipal,
             "Det nye lån skulle have en hovedstol over 1000000000 kr. for at dække " +
                 offer::OereText(costs.toCover) +
                 " kr. til indfrielsen; det er mere end et lånetilbud kan regne med.",
             {}});
        return outcome;
    }
    offer::OfferOutcome newOffer = offer::ComputeOffer(NewLoanInputs(in, *principal), replaced);
    // The search weighs only kurs and costs, so the offer can still refuse the loan; its problems
    // are then passed on as problems of the new loan.
    if (!newOffer.offer) {
        for (const offer::OfferProblem& problem : newOffer.problems)
            outcome.problems.push_back(NewLoanProblem(problem));
        return outcome;
    }
    refinance.newPrincipal = *principal;
    refinance.newOffer = std::move(*newOffer.offer);
    // Taken after the move, so that it refers to the offer `refinance` now holds.
    const offer::KeyFigures& figures = refinance.newOffer.figures;
    costs.newKursLoss = *principal - figures.marketValue;
    costs.payout = figures.proceeds - costs.toCover;
    // A debt rising from 1 500 000 to 1 520 000 kr with 600 kr paid out makes the total 19 400 kr.
    costs.total = (*principal - old.balance) - costs.payout;

    // The same borrowers, with the same tax, pay either loan.
    const offer::OfferInputs& next = in.newLoan;
    refinance.oldTerms = OldLoanTerms(old);
    refinance.oldYears = offer::BuildYears(refinance.oldTerms, old.termsPerYear,
                                           ToMillionths(next.taxShare), next.borrowers);
    refinance.oldPayments = FirstWholeYearPayments(refinance.oldYears, old.termsPerYear);
    refinance.newPayments = FirstWholeYearPayments(refinance.newOffer.years, next.termsPerYear);
    // Needs both loans' years and the payout, so it comes after all three; Gains and PaidBackYear
    // then read its rows.
    refinance.years =
        CompareYears(refinance.oldYears, old.balance, refinance.newOffer, *principal, costs.payout);
    const std::int32_t oldLastYear = in.old.lastTermDate.year;
    refinance.gains = Gains(refinance.years, oldLastYear);
    refinance.paidBackYear = PaidBackYear(refinance.years, oldLastYear);
    outcome.refinance = std::move(refinance);
    return outcome;
}

RefinanceInputs DefaultInputs(const Date& today) {
    constexpr std::int32_t kTermsLeft = 91;
    RefinanceInputs in;
    in.date = offer::DefaultFirstTermDate(today, in.old.termsPerYear);
    // Multiplying before dividing keeps the months exact: 91 x 12 / 4 = 273, which TermsBetween
    // turns back into 91 terms.
    in.old.lastTermDate = offer::AddMonths(in.date, kTermsLeft * 12 / in.old.termsPerYear);
    in.old.registeredPrincipal = 1'600'000;
    in.newLoan = offer::DefaultInputs(offer::LoanKind::Realkredit, today);
    return in;
}

}  // namespace refinance
