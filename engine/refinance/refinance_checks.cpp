/*
 * Turns the inputs of an omlægning into a list of refusals, empty when none is out of range.
 * InputProblems goes on after a refusal, so one call reports the faults of several fields, in the
 * order the checks are made. CheckTerms gives the old loan's remaining terms only when the dates
 * and the terms per year can be used, and that number then bounds the years without afdrag. The
 * new loan comes last, checked by the offer's own rules.
 */
#include "engine/refinance/refinance_checks.h"

#include <string>

#include "engine/offer/dates.h"
#include "engine/offer/input_checks.h"
#include "engine/offer/offer_texts.h"
#include "engine/refinance/new_loan.h"
#include "engine/refinance/old_loan.h"

namespace refinance {

namespace {

// The longest an old loan may run after the omlægning, as the offer's longest
// løbetid.
constexpr std::int32_t kLongestYears = 40;

// False for NaN as well.
bool Within(long double value, long double low, long double high) {
    return value >= low && value <= high;
}

// Each of these divides 12, so 12 / m is a whole number of months: 12, 6, 3 or 1. NotATermDate
// counts on that.
bool IsTermsPerYear(std::int32_t m) { return m == 1 || m == 2 || m == 4 || m == 12; }

// Collects the refusals in the order they are made. Take moves the list out, so it is called last.
class Problems {
public:
    void Unless(bool fine, RefinanceField field, std::string message) {
        // The third member stays empty here; NewLoanProblem fills it with the offer's problem.
        if (!fine) list_.push_back({field, std::move(message), {}});
    }
    void Add(RefinanceProblem problem) { list_.push_back(std::move(problem)); }
    std::vector<RefinanceProblem> Take() { return std::move(list_); }

private:
    std::vector<RefinanceProblem> list_;
};

// An omlægning that is not a whole number of the old loan's terms before its
// last, with the term dates around it.
std::string NotATermDate(const RefinanceInputs& in) {
    // Needs a valid number of terms per year and a date before the last term; CheckTerms has
    // tested both before it calls.
    const offer::Date& last = in.old.lastTermDate;
    const std::int32_t step = 12 / in.old.termsPerYear;
    // Counted back from the last term date, so that a short month does not
    // move the day of the terms before it.
    std::int32_t back = 1;
    while (offer::IsBefore(in.date, offer::AddMonths(last, -back * step))) ++back;
    // The loop stops at the first term date, going back, that is not after the omlægning, so
    // before <= date < after. With a last term of 1 December 2030, 4 terms a year and 15 May 2030
    // it tries 1 September, 1 June and 1 March: back is 3, before is 1 March and after is 1 June.
    // With back at 1, after is the last term date itself.
    const offer::Date before = offer::AddMonths(last, -back * step);
    const offer::Date after = offer::AddMonths(last, -(back - 1) * step);
    return "Omlægningsdatoen skal være en af det gamle låns terminsdatoer, et helt antal terminer "
           "før den sidste (" +
           offer::DateText(last) + "); de nærmeste er " + offer::DateText(before) + " og " +
           offer::DateText(after) + ".";
}

// The last term date against the omlægning; the old loan's terms after it
// when it may be computed from.
std::optional<std::int32_t> CheckTerms(const RefinanceInputs& in, bool dateFine,
                                       Problems& problems) {
    const OldLoan& old = in.old;
    const bool lastFine = offer::IsRealDate(old.lastTermDate);
    problems.Unless(lastFine, RefinanceField::OldLastTermDate,
                    "Det gamle låns sidste terminsdato skal være en gyldig dato i årene 1900 til "
                    "2200.");
    // A bad omlægning date or number of terms is reported by InputProblems, so this stops without
    // a second message.
    if (!dateFine || !lastFine || !IsTermsPerYear(old.termsPerYear)) return std::nullopt;
    // Equal dates are refused too, as no term would be left.
    if (!offer::IsBefore(in.date, old.lastTermDate)) {
        problems.Unless(false, RefinanceField::OldLastTermDate,
                        "Det gamle låns sidste terminsdato skal ligge efter omlægningsdatoen.");
        return std::nullopt;
    }
    const std::optional<std::int32_t> terms =
        TermsBetween(in.date, old.lastTermDate, old.termsPerYear);
    if (!terms) {
        problems.Unless(false, RefinanceField::Date, NotATermDate(in));
        return std::nullopt;
    }
    // Counted in terms: with 12 a year, 480 pass and 481 are refused.
    if (*terms > kLongestYears * old.termsPerYear) {
        problems.Unless(false, RefinanceField::OldLastTermDate,
                        "Det gamle lån kan højst løbe " + std::to_string(kLongestYears) +
                            " år efter omlægningen.");
        return std::nullopt;
    }
    return terms;
}

void CheckNewLoan(const RefinanceInputs& in, bool dateFine, Problems& problems) {
    // Any valid hovedstol: the new one is computed.
    for (const offer::OfferProblem& problem : offer::InputProblems(NewLoanInputs(in, 100))) {
        // The new loan's first term date follows from the omlægning, so its refusal is shown on
        // the date the user gave. If that date is itself invalid, it has been reported already and
        // this refusal is dropped.
        if (problem.field != offer::OfferField::FirstTermDate) {
            problems.Add(NewLoanProblem(problem));
        } else if (dateFine) {
            // The date is the omlægning's: only its year can be too late.
            problems.Unless(false, RefinanceField::Date,
                            "Det nye låns første termin, en termin efter omlægningen, skal ligge "
                            "i årene 1900 til 2200.");
        }
    }
}

}  // namespace

RefinanceProblem NewLoanProblem(const offer::OfferProblem& problem) {
    return {RefinanceField::NewLoan, problem.message, problem};
}

std::vector<RefinanceProblem> InputProblems(const RefinanceInputs& in) {
    const OldLoan& old = in.old;
    const std::int32_t m = old.termsPerYear;
    const bool dateFine = offer::IsRealDate(in.date);
    Problems problems;
    problems.Unless(dateFine, RefinanceField::Date,
                    "Omlægningsdatoen skal være en gyldig dato i årene 1900 til 2200.");
    problems.Unless(Within(old.balance, 0.01L, 1e9L), RefinanceField::OldBalance,
                    "Restgælden på det gamle lån skal være fra 0.01 til 1000000000 kr.");
    problems.Unless(Within(old.nominalRate, 0, 50), RefinanceField::OldNominalRate,
                    "Det gamle låns kuponrente skal være fra 0 til 50 % om året.");
    problems.Unless(IsTermsPerYear(m), RefinanceField::OldTermsPerYear,
                    "Det gamle lån kan have 1, 2, 4 eller 12 terminer om året.");
    problems.Unless(!old.payMonthly || m == 4, RefinanceField::OldPayMonthly,
                    "Månedlig betaling af det gamle lån kan kun vælges med 4 terminer om året.");
    const std::optional<std::int32_t> terms = CheckTerms(in, dateFine, problems);
    problems.Unless(Within(old.contribution, 0, 5), RefinanceField::OldContribution,
                    "Det gamle låns bidragssats skal være fra 0 til 5 % om året.");
    // At least one term with afdrag is left; without the terms, the longest
    // loan's limit.
    const std::int32_t mostFree = terms ? (*terms - 1) / m : kLongestYears - 1;
    // The division rounds down: at 4 terms a year, 41 terms left allow 40 / 4 = 10 years and leave
    // one term with afdrag, while 40 terms allow 39 / 4 = 9. m cannot be 0 in it, since CheckTerms
    // gives no terms unless m is 1, 2, 4 or 12.
    problems.Unless(
        old.yearsWithoutRepayment >= 0 && old.yearsWithoutRepayment <= mostFree,
        RefinanceField::OldYearsWithoutRepayment,
        "Årene uden afdrag på det gamle lån skal være fra 0 til " + std::to_string(mostFree) +
            (terms ? " (mindst én termin med afdrag før den sidste terminsdato)." : "."));
    problems.Unless(Within(old.contributionNoRepayment, 0, 5),
                    RefinanceField::OldContributionNoRepayment,
                    "Det gamle låns bidragssats uden afdrag skal være fra 0 til 5 % om året.");
    problems.Unless(Within(old.registeredPrincipal, 0, 1e9L),
                    RefinanceField::OldRegisteredPrincipal,
                    "Det gamle pantebrevs tinglyste hovedstol skal være fra 0 til 1000000000 kr.");
    // The kurs is tested only for a buy-back; at par its value is not looked at.
    problems.Unless(in.redemption == Redemption::AtPar || Within(in.buyBackKurs, 50, 100),
                    RefinanceField::BuyBackKurs,
                    "Kursen for opkøb af obligationerne skal være fra 50 til 100.");
    problems.Unless(Within(in.redemptionFee, 0, 1e7L), RefinanceField::RedemptionFee,
                    "Indfrielsesgebyret skal være fra 0 til 10000000 kr.");
    problems.Unless(in.roundingStep == 1 || in.roundingStep == 100 || in.roundingStep == 1'000,
                    RefinanceField::RoundingStep,
                    "Den nye hovedstol kan rundes op til hele 1, 100 eller 1000 kr.");
    CheckNewLoan(in, dateFine, problems);
    return problems.Take();
}

}  // namespace refinance
