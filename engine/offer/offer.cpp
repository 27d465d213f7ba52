#include "engine/offer/offer.h"

#include <limits>

#include "engine/numbers/annual_cost.h"
#include "engine/numbers/exact_percent.h"
#include "engine/offer/calendar_years.h"
#include "engine/offer/exact.h"
#include "engine/offer/input_checks.h"
#include "engine/offer/payments_in_time.h"
#include "engine/offer/terms.h"

namespace offer {

namespace {

// The tinglysningsafgift's percentage part is rounded up to whole 100 kr.
constexpr Oere kRegistrationStep = 10'000;

struct Costs {
    Oere marketValue = 0;
    Oere brokerage = 0;
    Oere fees = 0;
    Oere registration = 0;
    Oere proceeds = 0;
};

Costs PayoutCosts(const OfferInputs& in, Oere principal) {
    Costs costs;
    // Kurs is a percentage of the hovedstol.
    costs.marketValue = PartOf(principal, ToMillionths(in.kurs));
    // Kurtage is whole kroner.
    costs.brokerage =
        RoundedQuotient(static_cast<__int128>(costs.marketValue) * ToMillionths(in.brokerage),
                        static_cast<__int128>(kMillionthsPerWhole) * 100) *
        100;
    costs.fees = ToOere(in.fees);
    if (in.registration) {
        const Oere part =
            QuotientUp(static_cast<__int128>(principal) * ToMillionths(in.registrationRate),
                       static_cast<__int128>(kMillionthsPerWhole) * kRegistrationStep);
        costs.registration = ToOere(in.registrationFee) + part * kRegistrationStep;
    }
    costs.proceeds = costs.marketValue - costs.brokerage - costs.fees - costs.registration;
    return costs;
}

KeyFigures Figures(const Costs& costs, const ExactLoan& loan, const Offer& offer, bool monthly) {
    KeyFigures figures;
    figures.marketValue = costs.marketValue;
    figures.brokerage = costs.brokerage;
    figures.fees = costs.fees;
    figures.registration = costs.registration;
    figures.proceeds = costs.proceeds;
    for (const Term& term : offer.terms) figures.totalRepaid += term.payment;
    figures.creditCosts = figures.totalRepaid - figures.proceeds;

    const std::int32_t m = loan.termsPerYear;
    figures.borrowingRate = GrowthPercent(loan.nominalRate, kMillionthsPerWhole * m, m);
    const std::vector<TimedPayment> payments = PaymentsInTime(offer.terms, m, monthly);
    // Checked inputs leave a provenu above 0 and payments above it, so the
    // solver has a root; its absence would be a rate beyond every number.
    figures.annualCost =
        YearlyPercentOfPayments(payments, figures.proceeds / 100.0L, monthly ? 12 : m)
            .value_or(std::numeric_limits<long double>::infinity());
    figures.annualCostTooLarge = !(figures.annualCost <= kLargestShownRate);

    figures.firstPayment = offer.terms.front().payment;
    figures.firstPaymentWithRepayment = offer.terms[loan.yearsWithoutRepayment * m].payment;
    const Year* monthYear = &offer.years.front();
    for (const Year& year : offer.years) {
        if (year.terms == m) {
            monthYear = &year;
            break;
        }
    }
    figures.monthYear = monthYear->year;
    figures.monthBeforeTax = monthYear->monthBeforeTax;
    figures.monthAfterTax = monthYear->monthAfterTax;
    return figures;
}

}  // namespace

OfferInputs DefaultInputs(LoanKind kind, const Date& today) {
    OfferInputs inputs;
    if (kind == LoanKind::Bank) {
        inputs.kind = LoanKind::Bank;
        inputs.principal = 200'000;
        inputs.nominalRate = 6;
        inputs.years = 10;
        inputs.termsPerYear = 12;
        inputs.payMonthly = false;
        inputs.kurs = 100;
        inputs.brokerage = 0;
        inputs.fees = 2'000;
        inputs.registration = false;
        inputs.contribution = 0;
        inputs.contributionNoRepayment = 0;
    }
    inputs.firstTermDate = DefaultFirstTermDate(today, inputs.termsPerYear);
    return inputs;
}

OfferOutcome ComputeOffer(const OfferInputs& in) {
    OfferOutcome outcome;
    outcome.problems = InputProblems(in);
    if (!outcome.problems.empty()) return outcome;

    const ExactLoan loan{ToOere(in.principal),
                         ToMillionths(in.nominalRate),
                         ToMillionths(in.contribution),
                         ToMillionths(in.contributionNoRepayment),
                         in.termsPerYear,
                         in.years,
                         in.yearsWithoutRepayment,
                         in.firstTermDate};
    const Costs costs = PayoutCosts(in, loan.principal);
    if (costs.proceeds <= 0) {
        outcome.problems.push_back(
            {OfferField::Proceeds,
             "Provenuet bliver 0 kr. eller mindre: kursværdien dækker ikke kurtage, gebyrer og "
             "tinglysning."});
        return outcome;
    }

    Offer offer;
    offer.terms = BuildTerms(loan);
    offer.years =
        BuildYears(offer.terms, loan.termsPerYear, ToMillionths(in.taxShare), in.borrowers);
    offer.figures = Figures(costs, loan, offer, in.payMonthly);
    outcome.offer = std::move(offer);
    return outcome;
}

}  // namespace offer
