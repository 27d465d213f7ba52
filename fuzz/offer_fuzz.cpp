// The loan offer on inputs typed as texts: one line of fields separated by
// ';' (kind, hovedstol, rente, år, terminer, månedlig, kurs, kurtage, gebyrer,
// tinglysning, fast afgift, procentafgift, bidrag, bidrag uden afdrag, år uden
// afdrag, første terminsdato, skatteprocent, låntagere), each read with the
// offer's own reader; a field it refuses, or one left out, keeps the default.
// Then any number of ekstraordinære afdrag, four fields each (dato, beløb,
// kurs, virkning), read as the window reads them; one that does not read is
// left out. After every computation: no table or key figure shows a
// non-finite number, the debt ends at 0.00, provenu + kreditomkostninger =
// tilbagebetaling, the years add up to the totals, and the rows of a table
// are as wide as its header.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/numbers/text_util.h"
#include "engine/offer/offer.h"
#include "engine/offer/offer_reader.h"
#include "engine/offer/offer_texts.h"
#include "fuzz/checks.h"

namespace {

using namespace offer;

constexpr std::size_t kInputFields = 18;
constexpr std::size_t kExtraFields = 4;

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end = text.find(';'); end != std::string::npos; end = text.find(';', start)) {
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    fields.push_back(text.substr(start));
    if (fields.size() < kInputFields) fields.resize(kInputFields);
    return fields;
}

void Read(const std::string& text, std::int32_t decimals, long double& into) {
    if (const auto value = ReadOfferNumber(text, decimals)) {
        Require(std::isfinite(*value) && *value >= 0, "the reader gave '" + text + "' a bad value");
        into = *value;
    }
}

void Read(const std::string& text, std::int32_t& into) {
    long double value = into;
    Read(text, kWholeDecimals, value);
    // A whole number far out of range stays out of range, but fits 32 bits.
    into = static_cast<std::int32_t>(std::fmin(value, 1e9L));
}

void Read(const std::string& text, bool& into) {
    if (text == "0" || text == "1") into = text == "1";
}

OfferInputs InputsFrom(const std::string& text) {
    const std::vector<std::string> f = Fields(text);
    OfferInputs in =
        DefaultInputs(f[0] == "b" ? LoanKind::Bank : LoanKind::Realkredit, {2026, 12, 17});
    Read(f[1], kAmountDecimals, in.principal);
    Read(f[2], kRateDecimals, in.nominalRate);
    Read(f[3], in.years);
    Read(f[4], in.termsPerYear);
    Read(f[5], in.payMonthly);
    Read(f[6], kRateDecimals, in.kurs);
    Read(f[7], kRateDecimals, in.brokerage);
    Read(f[8], kAmountDecimals, in.fees);
    Read(f[9], in.registration);
    Read(f[10], kAmountDecimals, in.registrationFee);
    Read(f[11], kRateDecimals, in.registrationRate);
    Read(f[12], kRateDecimals, in.contribution);
    Read(f[13], kRateDecimals, in.contributionNoRepayment);
    Read(f[14], in.yearsWithoutRepayment);
    if (const auto date = ReadOfferDate(f[15])) in.firstTermDate = *date;
    Read(f[16], kRateDecimals, in.taxShare);
    Read(f[17], in.borrowers);
    for (std::size_t k = kInputFields; k + kExtraFields <= f.size(); k += kExtraFields) {
        const ExtraPaymentReading reading = ReadExtraPayment({f[k], f[k + 1], f[k + 2], f[k + 3]});
        Require(reading.payment.has_value() != reading.unreadable.has_value(),
                "an extra payment both read and refused, or neither");
        if (reading.payment) in.extraPayments.push_back(*reading.payment);
    }
    return in;
}

// Every line finite, and every row as wide as the header above it.
void RequireTable(const std::vector<std::string>& lines, const char* where) {
    const std::size_t width = CharacterCount(lines.front());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        RequireFinite(lines[k], where);
        if (k >= 2)
            Require(CharacterCount(lines[k]) == width,
                    std::string(where) + " has a line of another width: '" + lines[k] + "'");
    }
}

void RequireFiniteLines(const std::vector<std::string>& lines, const char* where) {
    for (const std::string& line : lines) RequireFinite(line, where);
}

void CheckOffer(const Offer& o, const OfferInputs& in) {
    const auto agreedTerms = static_cast<std::size_t>(in.years * in.termsPerYear);
    Require(in.extraPayments.empty() ? o.terms.size() == agreedTerms
                                     : !o.terms.empty() && o.terms.size() <= agreedTerms,
            "a term count other than years x terms a year, or more with extra payments");
    const Term& first = o.terms.front();
    Oere debt = first.balance + first.repayment + first.extraRepayment;
    Require(debt == std::llround(in.principal * 100), "the debt does not start at the hovedstol");
    Oere repaid = 0;
    Oere extra = 0;
    for (const Term& term : o.terms) {
        Require(term.interest >= 0 && term.contribution >= 0 && term.repayment >= 0 &&
                    term.extraRepayment >= 0,
                "a negative part in term " + std::to_string(term.number));
        Require(term.payment == term.interest + term.contribution + term.repayment,
                "term " + std::to_string(term.number) + " does not add up");
        debt -= term.repayment + term.extraRepayment;
        Require(term.balance == debt && debt >= 0,
                "the debt after term " + std::to_string(term.number));
        repaid += term.payment;
        extra += term.extraRepayment;
    }
    Require(o.terms.back().balance == 0, "the debt does not end at 0.00");
    const KeyFigures& f = o.figures;
    Require(f.proceeds > 0, "a provenu of 0 or less was computed from");
    Require(repaid == f.totalPayment, "the total is not the sum of the ydelser");
    Require(extra == f.extraRepayment, "the extra payments do not add up");
    Require(!in.extraPayments.empty() || f.totalRepaid == f.totalPayment,
            "the tables' ydelser differ from the agreed loan's without extra payments");
    Require(f.proceeds + f.creditCosts == f.totalRepaid,
            "provenu + kreditomkostninger differs from tilbagebetaling");
    Require(std::isfinite(f.borrowingRate), "a non-finite debitorrente");
    Require(f.annualCostTooLarge || std::isfinite(f.annualCost), "a non-finite ÅOP");

    Oere yearsPaid = 0;
    Oere yearsTax = 0;
    Oere yearsExtra = 0;
    for (const Year& year : o.years) {
        yearsPaid += year.payment;
        yearsTax += year.taxValue;
        yearsExtra += year.extraRepayment;
    }
    Require(yearsPaid == f.totalPayment && yearsTax == f.totalTaxValue && yearsExtra == extra,
            "the years do not add up to the totals");
    Require(o.years.back().balance == 0, "the last year's restgæld is not 0.00");

    const std::vector<std::string> terms = TermTableLines(o);
    RequireTable(terms, "Pr. termin");
    Require(terms.size() == 2 + o.terms.size() + 1, "a term table without one line per term");
    const std::string& last = terms[terms.size() - 2];
    Require(last.size() >= 4 && last.compare(last.size() - 4, 4, "0.00") == 0,
            "the last term's restgæld is not written 0.00");
    RequireTable(YearTableLines(o), "Pr. år");
    RequireFiniteLines(KeyFigureLines(o), "the key figures");
    RequireFiniteLines(LabelValueLines(InputItems(in)), "the inputs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Longer inputs only repeat what a line of fields can say.
    if (size > 512) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const OfferInputs in = InputsFrom(text);
    const OfferOutcome outcome = ComputeOffer(in);
    Require(outcome.offer.has_value() == outcome.problems.empty(),
            "an offer together with problems, or neither");
    for (const OfferProblem& problem : outcome.problems) {
        Require(!problem.message.empty(), "a refusal without a line");
        Require((problem.field == OfferField::ExtraPayment) ==
                    (problem.extraPayment >= 0 &&
                     problem.extraPayment < static_cast<std::int32_t>(in.extraPayments.size())),
                "an extra payment's refusal that names none of them");
    }
    if (outcome.offer) CheckOffer(*outcome.offer, in);
    return 0;
}
