#include "engine/offer/input_checks.h"

#include <string>

#include "engine/offer/dates.h"

namespace offer {

namespace {

// False for NaN as well.
bool Within(long double value, long double low, long double high) {
    return value >= low && value <= high;
}

class Problems {
public:
    void Unless(bool fine, OfferField field, std::string message) {
        if (!fine) list_.push_back({field, std::move(message)});
    }
    std::vector<OfferProblem> Take() { return std::move(list_); }

private:
    std::vector<OfferProblem> list_;
};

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
    return problems.Take();
}

}  // namespace offer
