#include "engine/offer/offer_texts.h"

#include <algorithm>
#include <cstddef>

#include "engine/numbers/annual_cost.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"
#include "engine/offer/exact.h"

namespace offer {

namespace {

// Wide enough for 1000000000.00 kr. and a blank before it.
constexpr std::int32_t kAmountWidth = 14;
constexpr std::int32_t kNumberWidth = 5;
constexpr std::int32_t kDateWidth = 12;
constexpr std::int32_t kYearWidth = 6;

struct Heading {
    std::int32_t width;
    const char* top;
    const char* bottom;
};

constexpr Heading kTermHeadings[] = {
    {kNumberWidth, "Nr.", ""},      {kDateWidth, "Dato", ""},
    {kAmountWidth, "Rente", ""},    {kAmountWidth, "Bidrag", ""},
    {kAmountWidth, "Afdrag", ""},   {kAmountWidth, "Ydelse", "før skat"},
    {kAmountWidth, "Restgæld", ""},
};

constexpr Heading kYearHeadings[] = {
    {kYearWidth, "År", ""},
    {kAmountWidth, "Rente +", "bidrag"},
    {kAmountWidth, "Afdrag", ""},
    {kAmountWidth, "Ydelse", "før skat"},
    {kAmountWidth, "Skatte-", "værdi"},
    {kAmountWidth, "Ydelse", "efter skat"},
    {kAmountWidth, "Restgæld", "31/12"},
};

// `text` right-aligned in `width` characters (UTF-8, so "æ" is one).
void AppendRightAligned(std::string& out, const std::string& text, std::int32_t width) {
    const auto length = static_cast<std::int32_t>(CharacterCount(text));
    if (length < width) out.append(static_cast<std::size_t>(width - length), ' ');
    out += text;
}

template <std::size_t N>
std::vector<std::string> HeaderLines(const Heading (&headings)[N]) {
    std::string top;
    std::string bottom;
    for (const Heading& heading : headings) {
        AppendRightAligned(top, heading.top, heading.width);
        AppendRightAligned(bottom, heading.bottom, heading.width);
    }
    bottom.erase(bottom.find_last_not_of(' ') + 1);
    return {top, bottom};
}

void AppendOere(std::string& out, Oere amount) {
    AppendRealText(out, static_cast<long double>(amount) / 100, kAmountWidth, 2);
}

std::string Kroner(Oere amount) { return OereText(amount) + " kr."; }

}  // namespace

std::string DateText(const Date& date) {
    std::string text;
    AppendIntText(text, date.day, 2);
    text += '.';
    AppendIntText(text, date.month, 2);
    text += '.';
    AppendIntText(text, date.year, 4);
    std::replace(text.begin(), text.end(), ' ', '0');
    return text;
}

std::string OereText(Oere amount) {
    return PlainAmountText(static_cast<long double>(amount) / 100);
}

std::string PercentText(long double percent) { return PlainAmountText(percent) + " %"; }

std::string RateText(long double percent) {
    std::string text = WithoutLeadingSpaces(RealToText(percent, 0, 6));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string TermFigures(const Term& term) {
    return "Termin nr. " + std::to_string(term.number) + ", " + DateText(term.date) + ": ydelse " +
           OereText(term.payment) + " kr., heraf renter " + OereText(term.interest) + ", afdrag " +
           OereText(term.repayment) + " og bidrag " + OereText(term.contribution) + ". Restgæld " +
           OereText(term.balance) + ".";
}

std::vector<std::string> TermTableLines(const Offer& offer) {
    std::vector<std::string> lines = HeaderLines(kTermHeadings);
    lines.reserve(lines.size() + offer.terms.size());
    for (const Term& term : offer.terms) {
        std::string line;
        AppendIntText(line, term.number, kNumberWidth);
        AppendRightAligned(line, DateText(term.date), kDateWidth);
        AppendOere(line, term.interest);
        AppendOere(line, term.contribution);
        AppendOere(line, term.repayment);
        AppendOere(line, term.payment);
        AppendOere(line, term.balance);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> YearTableLines(const Offer& offer) {
    std::vector<std::string> lines = HeaderLines(kYearHeadings);
    lines.reserve(lines.size() + offer.years.size());
    for (const Year& year : offer.years) {
        std::string line;
        AppendIntText(line, year.year, kYearWidth);
        AppendOere(line, year.interest + year.contribution);
        AppendOere(line, year.repayment);
        AppendOere(line, year.payment);
        AppendOere(line, year.taxValue);
        AppendOere(line, year.paymentAfterTax);
        AppendOere(line, year.balance);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<LabelValue> InputItems(const OfferInputs& in) {
    const bool realkredit = in.kind == LoanKind::Realkredit;
    return {
        {"Lånetype", realkredit ? "Realkreditlån" : "Banklån"},
        {"Hovedstol", Kroner(ToOere(in.principal))},
        {"Kuponrente", RateText(in.nominalRate) + " % om året"},
        {"Løbetid", std::to_string(in.years) + " år"},
        {"Terminer pr. år", std::to_string(in.termsPerYear)},
        {"Betaling", in.payMonthly ? "månedlig" : "pr. termin"},
        {"Kurs", RateText(in.kurs)},
        {"Kurtage", RateText(in.brokerage) + " % af kursværdien"},
        {"Gebyrer", Kroner(ToOere(in.fees))},
        {"Tinglysning", in.registration ? Kroner(ToOere(in.registrationFee)) + " + " +
                                              RateText(in.registrationRate) + " % af hovedstolen"
                                        : "ingen"},
        {"Bidragssats", RateText(in.contribution) + " % om året"},
        {"Bidragssats uden afdrag", RateText(in.contributionNoRepayment) + " % om året"},
        {"År uden afdrag", std::to_string(in.yearsWithoutRepayment)},
        {"Første terminsdato", DateText(in.firstTermDate)},
        {"Kommune- og kirkeskat", RateText(in.taxShare) + " %"},
        {"Låntagere", std::to_string(in.borrowers)},
    };
}

std::vector<LabelValue> KeyFigureItems(const Offer& offer) {
    const KeyFigures& f = offer.figures;
    const std::string annualCost =
        f.annualCostTooLarge
            ? "for stor til at vises (over " +
                  WithoutLeadingSpaces(RealToText(kLargestShownRate, 12, 0)) + " %)"
            : PercentText(f.annualCost);
    const std::string monthYear = " (" + std::to_string(f.monthYear) + ")";
    return {
        {"Kursværdi", Kroner(f.marketValue)},
        {"Kurtage", Kroner(f.brokerage)},
        {"Tinglysning", Kroner(f.registration)},
        {"Gebyrer", Kroner(f.fees)},
        {"Provenu", Kroner(f.proceeds)},
        {"Første ydelse før skat", Kroner(f.firstPayment)},
        {"Første ydelse med afdrag før skat", Kroner(f.firstPaymentWithRepayment)},
        {"Pr. måned før skat" + monthYear, Kroner(f.monthBeforeTax)},
        {"Pr. måned efter skat" + monthYear, Kroner(f.monthAfterTax)},
        {"Debitorrente", PercentText(f.borrowingRate)},
        {"ÅOP", annualCost},
        {"Samlede kreditomkostninger", Kroner(f.creditCosts)},
        {"Samlet tilbagebetalingsbeløb", Kroner(f.totalRepaid)},
    };
}

std::vector<std::string> KeyFigureLines(const Offer& offer) {
    return LabelValueLines(KeyFigureItems(offer));
}

std::vector<std::string> LabelValueLines(const std::vector<LabelValue>& items) {
    std::size_t labelWidth = 0;
    std::size_t valueWidth = 0;
    for (const LabelValue& item : items) {
        labelWidth = std::max(labelWidth, CharacterCount(item.label));
        valueWidth = std::max(valueWidth, CharacterCount(item.value));
    }
    std::vector<std::string> lines;
    lines.reserve(items.size());
    for (const LabelValue& item : items) {
        std::string line = item.label + ":";
        line.append(labelWidth - CharacterCount(item.label) + 1, ' ');
        AppendRightAligned(line, item.value, static_cast<std::int32_t>(valueWidth));
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace offer
