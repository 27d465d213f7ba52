#include "engine/offer/offer.h"

#include <limits>

#include "engine/numbers/annual_cost.h"
#include "engine/numbers/exact_percent.h"
#include "engine/offer/calendar_years.h"
#include "engine/offer/exact.h"
#include "engine/offer/input_checks.h"
#include "engine/offer/payments_in_time.h"
#include "engine/offer/payout.h"
#include "engine/offer/terms.h"

namespace offer {

namespace {

// The average month of the first calendar year that holds m terms, each
// counted by `counts`; or of the first year holding one such term when none
// does.
template <typename Counts>
const Year* MonthYear(const Offer& offer, std::int32_t m, Counts counts) {
    const Year* first = nullptr;
    std::size_t next = 0;
    for (const Year& year : offer.years) {
        std::int32_t counted = 0;
        for (std::int32_t k = 0; k < year.terms; ++k) counted += counts(offer.terms[next++]);
        if (counted == m) return &year;
        if (!first && counted > 0) first = &year;
    }
    return first;
}

// The law's figures, of the loan as agreed.
void AgreedFigures(KeyFigures& figures, const ExactLoan& loan, const std::vector<Term>& agreed,
                   bool monthly) {
    for (const Term& term : agreed) figures.totalRepaid += term.payment;
    figures.creditCosts = figures.totalRepaid - figures.proceeds;

    const std::int32_t m = loan.termsPerYear;
    figures.borrowingRate = GrowthPercent(loan.nominalRate, kMillionthsPerWhole * m, m);
    const std::vector<TimedPayment> payments = PaymentsInTime(agreed, m, monthly);
    // Checked inputs leave a provenu above 0 and payments above it, so the
    // solver has a root; its absence would be a rate beyond every number.
    figures.annualCost =
        YearlyPercentOfPayments(payments, figures.proceeds / 100.0L, monthly ? 12 : m)
            .value_or(std::numeric_limits<long double>::infinity());
    figures.annualCostTooLarge = !(figures.annualCost <= kLargestShownRate);
}

// The figures of the terms and years as paid, ekstraordinære afdrag included.
void PaidFigures(KeyFigures& figures, const ExactLoan& loan, const Offer& offer) {
    const std::int32_t m = loan.termsPerYear;
    const std::int32_t free = loan.yearsWithoutRepayment * m;
    for (const Term& term : offer.terms) {
        figures.totalInterest += term.interest;
        figures.totalContribution += term.contribution;
        figures.totalPayment += term.payment;
        figures.extraRepayment += term.extraRepayment;
        figures.extraAmount += term.extraAmount;
        figures.extraBrokerage += term.extraBrokerage;
    }
    for (const Year& year : offer.years) figures.totalTaxValue += year.taxValue;
    figures.termCount = static_cast<std::int32_t>(offer.terms.size());
    figures.lastTermDate = offer.terms.back().date;
    figures.firstPayment = offer.terms.front().payment;

    const Year* monthYear = MonthYear(offer, m, [](const Term&) { return 1; });
    figures.monthYear = monthYear->year;
    figures.monthBeforeTax = monthYear->monthBeforeTax;
    figures.monthAfterTax = monthYear->monthAfterTax;

    // An ekstraordinært afdrag in the years without afdrag can pay the loan off.
    if (free >= figures.termCount) return;
    figures.firstRepaymentTerm = free + 1;
    figures.firstPaymentWithRepayment = offer.terms[free].payment;
    if (free == 0) return;
    figures.balanceWhenRepaymentBegins = offer.terms[free - 1].balance;
    const Year* repaying =
        MonthYear(offer, m, [free](const Term& term) { return term.number > free ? 1 : 0; });
    figures.repaymentMonthYear = repaying->year;
    figures.repaymentMonthBeforeTax = repaying->monthBeforeTax;
    figures.repaymentMonthAfterTax = repaying->monthAfterTax;
}

// The ekstraordinære afdrag in exact units at their terms; the inputs are
// checked, so each falls on a term.
std::vector<ExactExtra> ExactExtras(const OfferInputs& in, const ExactLoan& loan) {
    std::vector<ExactExtra> extras;
    const Millionths brokerage = ToMillionths(in.brokerage);
    for (std::size_t k = 0; k < in.extraPayments.size(); ++k) {
        const ExtraPayment& extra = in.extraPayments[k];
        ExactExtra exact;
        exact.term = TermOnDate(loan, extra.date).value_or(0);
        exact.amount = ToOere(extra.amount);
        exact.kurs = ToMillionths(extra.kurs);
        // Below kurs 100 the bonds are bought back, with kurtage as on the payout.
        if (exact.kurs < 100 * kMillionthsPerPercent)
            exact.brokerage = WholeKronerPartOf(exact.amount, brokerage);
        exact.mode = extra.mode;
        exact.input = static_cast<std::int32_t>(k);
        extras.push_back(exact);
    }
    return extras;
}

// A banklån at kurs 100 without kurtage or bidrag shows none of them.
ShownParts Shown(const OfferInputs& in) {
    ShownParts shown;
    if (in.kind == LoanKind::Bank) {
        shown.marketValue = ToMillionths(in.kurs) != 100 * kMillionthsPerPercent;
        shown.brokerage = ToMillionths(in.brokerage) != 0;
        shown.contribution =
            ToMillionths(in.contribution) != 0 ||
            (in.yearsWithoutRepayment > 0 && ToMillionths(in.contributionNoRepayment) != 0);
    }
    shown.months = in.payMonthly;
    shown.extraPayments = !in.extraPayments.empty();
    return shown;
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

OfferOutcome ComputeOffer(const OfferInputs& in) { return ComputeOffer(in, 0); }

OfferOutcome ComputeOffer(const OfferInputs& in, Oere replacedPrincipal) {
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
    const Payout costs = PayoutOf(in, loan.principal, replacedPrincipal);
    if (costs.proceeds <= 0) {
        outcome.problems.push_back(
            {OfferField::Proceeds,
             "Provenuet bliver 0 kr. eller mindre: kursværdien dækker ikke kurtage, gebyrer og "
             "tinglysning."});
        return outcome;
    }

    Offer offer;
    const std::vector<Term> agreed = BuildTerms(loan);
    if (in.extraPayments.empty()) {
        offer.terms = agreed;
    } else {
        BuiltTerms paid = BuildTerms(loan, ExactExtras(in, loan));
        if (paid.refused) {
            outcome.problems.push_back(ExtraPaymentRefusal(*paid.refused));
            return outcome;
        }
        offer.terms = std::move(paid.terms);
    }
    offer.years =
        BuildYears(offer.terms, loan.termsPerYear, ToMillionths(in.taxShare), in.borrowers);
    offer.shown = Shown(in);

    KeyFigures& figures = offer.figures;
    figures.marketValue = costs.marketValue;
    figures.brokerage = costs.brokerage;
    figures.fees = costs.fees;
    figures.registration = costs.registration;
    figures.proceeds = costs.proceeds;
    AgreedFigures(figures, loan, agreed, in.payMonthly);
    PaidFigures(figures, loan, offer);
    Oere agreedInterestAndContribution = 0;
    for (const Term& term : agreed)
        agreedInterestAndContribution += term.interest + term.contribution;
    figures.savedInterestAndContribution =
        agreedInterestAndContribution - figures.totalInterest - figures.totalContribution;
    outcome.offer = std::move(offer);
    return outcome;
}

}  // namespace offer
