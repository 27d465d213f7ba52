/*
 * Checks the inputs of a loan offer against fixed limits and collects a Danish message for each
 * rule broken, tied to its field, so that one pass reports them all. Most rules stand alone, but
 * term dates need a valid løbetid, number of terms and first date, so extra payments are matched
 * with terms only when these three hold. ExtraPaymentRefusal words a refusal that depends on the
 * remaining debt, in the same form as the input checks, so both kinds can be shown alike.
 */
#include "engine/offer/input_checks.h"

#include <algorithm>
#include <string>

#include "engine/offer/dates.h"
#include "engine/offer/offer_texts.h"

namespace offer {

namespace {

// False for NaN as well.
bool Within(long double value, long double low, long double high) {
    // Both limits are included. Turned round into "not below and not above", the test would let
    // NaN through.
    return value >= low && value <= high;
}

// Gathers problems in the order the checks run, which is the order the caller gets them in. The
// message is an argument, so it is built even when the check passes and is then dropped.
class Problems {
public:
    void Unless(bool fine, OfferField field, std::string message) {
        if (!fine) list_.push_back({field, std::move(message)});
    }
    // The index is the payment's place in the input list, from 0, while the messages that number a
    // payment count from 1.
    void UnlessExtra(bool fine, std::size_t index, std::string message) {
        if (!fine)
            list_.push_back(
                {OfferField::ExtraPayment, std::move(message), static_cast<std::int32_t>(index)});
    }
    // Moves the list out, so it is called once, after the last check.
    std::vector<OfferProblem> Take() { return std::move(list_); }

private:
    std::vector<OfferProblem> list_;
};

std::string TermText(const Term& term) {
    return "termin " + std::to_string(term.number) + " (" + DateText(term.date) + ")";
}

std::string TermText(const ExactLoan& loan, std::int32_t number) {
    // Only the number and date are filled in, as the other overload reads nothing else.
    Term term;
    term.number = number;
    term.date = TermDate(loan, number);
    return TermText(term);
}

// A date that is no term date, with the term dates around it.
std::string NotATermDate(const ExactLoan& loan, const Date& date) {
    const std::int32_t n = loan.years * loan.termsPerYear;
    // With terms on 1 January, 1 April, 1 July and 1 October, 15 May stops the count at 2, and
    // terms 2 and 3 are named as the nearest.
    std::int32_t before = 0;  // the last term dated before `date`
    while (before < n && IsBefore(TermDate(loan, before + 1), date)) ++before;
    std::string text = "Ekstraordinært afdrag den " + DateText(date) +
                       ": det betales med en termin, og datoen er ingen af lånets terminsdatoer";
    // Before the first term and after the last there is a neighbour on one side only; these two
    // returns keep term numbers 0 and n + 1 from being asked for.
    if (before == 0) return text + "; den første er " + TermText(loan, 1) + ".";
    if (before == n) return text + "; den sidste er " + TermText(loan, n) + ".";
    return text + "; de nærmeste er " + TermText(loan, before) + " og " +
           TermText(loan, before + 1) + ".";
}

void CheckExtraPayments(const OfferInputs& in, bool loanFine, Problems& problems) {
    // Carries only what term dates depend on, with zeros for the rest. It may hold invalid values,
    // so it is not used until loanFine has been tested.
    const ExactLoan loan{0, 0, 0, 0, in.termsPerYear, in.years, 0, in.firstTermDate};
    // Terms already taken by an earlier extra payment in the list.
    std::vector<std::int32_t> terms;
    for (std::size_t k = 0; k < in.extraPayments.size(); ++k) {
        const ExtraPayment& extra = in.extraPayments[k];
        // Without a real date the payment can be neither named by its date nor matched with a
        // term, so its other checks are skipped.
        if (!IsRealDate(extra.date)) {
            problems.UnlessExtra(false, k,
                                 "Ekstraordinært afdrag nr. " + std::to_string(k + 1) +
                                     ": datoen skal være en gyldig dato i årene 1900 til 2200.");
            continue;
        }
        const std::string named = "Ekstraordinært afdrag den " + DateText(extra.date) + ": ";
        // The L matters: where long double is wider than double, 0.01 read as long double lies
        // just below the double 0.01 and would be refused as too small.
        problems.UnlessExtra(Within(extra.amount, 0.01L, 1e9L), k,
                             named + "beløbet skal være fra 0.01 til 1000000000 kr.");
        problems.UnlessExtra(Within(extra.kurs, 50, 100), k,
                             named + "kursen skal være fra 50 til 100.");
        // Amount and kurs have been checked by now, so their problems are reported even when the
        // loan has no usable term dates.
        if (!loanFine) continue;
        const std::optional<std::int32_t> term = TermOnDate(loan, extra.date);
        problems.UnlessExtra(term.has_value(), k, NotATermDate(loan, extra.date));
        if (!term) continue;
        // The later of two payments on one term gets the problem. A payment refused for its amount
        // or kurs still takes its term.
        const bool again = std::find(terms.begin(), terms.end(), *term) != terms.end();
        problems.UnlessExtra(!again, k,
                             named + "der er allerede et ekstraordinært afdrag med " +
                                 TermText(loan, *term) + "; læg beløbene sammen til ét.");
        terms.push_back(*term);
    }
}

}  // namespace

std::vector<OfferProblem> InputProblems(const OfferInputs& in) {
    const std::int32_t m = in.termsPerYear;
    const bool yearsFine = in.years >= 1 && in.years <= 40;
    Problems problems;
    problems.Unless(Within(in.principal, 1, 1e9L), OfferField::Principal,
                    "Hovedstolen skal være fra 1 til 1000000000 kr.");
    problems.Unless(Within(in.nominalRate, 0, 50), OfferField::NominalRate,
                    "Renten skal være fra 0 til 50 % om året.");
    problems.Unless(yearsFine, OfferField::Years, "Løbetiden skal være fra 1 til 40 hele år.");
    problems.Unless(m == 1 || m == 2 || m == 4 || m == 12, OfferField::TermsPerYear,
                    "Der kan være 1, 2, 4 eller 12 terminer om året.");
    // Monthly payment is tied to exactly 4 terms, so with 12 terms a year it is refused too.
    problems.Unless(!in.payMonthly || m == 4, OfferField::PayMonthly,
                    "Månedlig betaling kan kun vælges med 4 terminer om året.");
    problems.Unless(Within(in.kurs, 50, 120), OfferField::Kurs, "Kursen skal være fra 50 til 120.");
    problems.Unless(Within(in.brokerage, 0, 5), OfferField::Brokerage,
                    "Kurtagen skal være fra 0 til 5 % af kursværdien.");
    problems.Unless(Within(in.fees, 0, 1e7L), OfferField::Fees,
                    "Gebyrerne skal være fra 0 til 10000000 kr.");
    problems.Unless(Within(in.registrationFee, 0, 1e5L), OfferField::RegistrationFee,
                    "Tinglysningens faste afgift skal være fra 0 til 100000 kr.");
    problems.Unless(Within(in.registrationRate, 0, 10), OfferField::RegistrationRate,
                    "Tinglysningens procentafgift skal være fra 0 til 10 % af hovedstolen.");
    problems.Unless(Within(in.contribution, 0, 5), OfferField::Contribution,
                    "Bidragssatsen skal være fra 0 til 5 % om året.");
    problems.Unless(Within(in.contributionNoRepayment, 0, 5), OfferField::ContributionNoRepayment,
                    "Bidragssatsen uden afdrag skal være fra 0 til 5 % om året.");
    // Without a valid løbetid the upper limit is the longest one's.
    const std::int32_t mostFree = (yearsFine ? in.years : 40) - 1;
    // At least one year must repay: 30 years allow 29 without repayment and 1 year allows 0. An
    // invalid løbetid gives the limit 39, and the message then leaves out the reference to it.
    problems.Unless(in.yearsWithoutRepayment >= 0 && in.yearsWithoutRepayment <= mostFree,
                    OfferField::YearsWithoutRepayment,
                    "Årene uden afdrag skal være fra 0 til " + std::to_string(mostFree) +
                        (yearsFine ? " (løbetiden minus 1)." : "."));
    problems.Unless(IsRealDate(in.firstTermDate), OfferField::FirstTermDate,
                    "Første terminsdato skal være en gyldig dato i årene 1900 til 2200.");
    problems.Unless(Within(in.taxShare, 0, 60), OfferField::TaxShare,
                    "Skatteprocenten (kommune- og kirkeskat) skal være fra 0 til 60 %.");
    problems.Unless(in.borrowers == 1 || in.borrowers == 2, OfferField::Borrowers,
                    "Der kan være 1 eller 2 låntagere.");
    // Term dates need the løbetid, the terms a year and the first date.
    const bool loanFine =
        yearsFine && (m == 1 || m == 2 || m == 4 || m == 12) && IsRealDate(in.firstTermDate);
    CheckExtraPayments(in, loanFine, problems);
    return problems.Take();
}

OfferProblem ExtraPaymentRefusal(const RefusedExtra& refused) {
    // Points the problem at the same list entry that the input checks would use.
    const std::int32_t index = refused.extra.input;
    // Once the loan is paid out there is no largest amount to offer, so the message names the last
    // term instead.
    if (refused.afterPayoff) {
        return {OfferField::ExtraPayment,
                "Ekstraordinært afdrag den " + DateText(refused.date) +
                    ": lånet er allerede betalt ud med " + TermText(refused.lastTerm) + ".",
                index};
    }
    Term term;
    term.number = refused.extra.term;
    term.date = refused.date;
    // At kurs 100 nothing is added and the "kr." before it ends the sentence. Otherwise the kurs
    // goes from millionths back to a percentage, 98 500 000 to 98.5, since the largest amount
    // applies at that kurs.
    const std::string kurs =
        refused.extra.kurs == 100 * kMillionthsPerPercent
            ? ""
            : " ved kurs " +
                  RateText(static_cast<long double>(refused.extra.kurs) / kMillionthsPerPercent) +
                  ".";
    return {OfferField::ExtraPayment,
            "Ekstraordinært afdrag med " + TermText(term) +
                ": det nedbringer gælden med mere end restgælden efter terminens eget afdrag, " +
                OereText(refused.debt) + " kr.; der kan højst betales " +
                OereText(refused.largestAmount) + " kr." + kurs,
            index};
}

}  // namespace offer
