/*
 * Turns a computed offer and its inputs into Danish text in two forms: fixed-width table lines,
 * and lists of label, value and unit. A table is described by data: TermColumns and YearColumns
 * pick column constants by Offer::shown, and TableLines asks each column for its amount in a row,
 * adds it up and lays out headings, rows and totals. The lists come from InputItems and
 * KeyFigureItems, and LabelValueLines aligns such a list for a monospaced view. Amounts stay whole
 * øre through the sums and become decimals as they are written. Nothing is kept between calls.
 */
#include "engine/offer/offer_texts.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/numbers/annual_cost.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"
#include "engine/offer/exact.h"

namespace offer {

namespace {

// Wide enough for 1000000000.00 kr. and a blank before it.
constexpr std::int32_t kAmountWidth = 14;
// The widths of the first columns are used twice, in the heading and in the row's start function;
// the two must agree or the amounts drift away from their headings.
constexpr std::int32_t kNumberWidth = 5;
constexpr std::int32_t kDateWidth = 12;
constexpr std::int32_t kYearWidth = 6;

// A column's heading on two lines, both padded to the same width; an empty `bottom` leaves blanks
// there, so the columns after it stay in place.
struct Heading {
    std::int32_t width;
    const char* top;
    const char* bottom;
};

// An amount column of a table: its heading, its value in a row, and whether
// the totals line sums it.
template <typename Row>
struct AmountColumn {
    Heading heading;
    // A plain function pointer, so a column's lambda can capture nothing and must find its amount
    // from the row alone.
    Oere (*value)(const Row&);
    // False where a sum over the rows would mean nothing, as for a balance, or for a month's part
    // of a payment; the totals line is blank there.
    bool summed;
};

using TermColumn = AmountColumn<Term>;
using YearColumn = AmountColumn<Year>;

const TermColumn kTermInterest{
    {kAmountWidth, "Rente", ""}, [](const Term& t) { return t.interest; }, true};
const TermColumn kTermContribution{
    {kAmountWidth, "Bidrag", ""}, [](const Term& t) { return t.contribution; }, true};
const TermColumn kTermRepayment{
    {kAmountWidth, "Afdrag", ""}, [](const Term& t) { return t.repayment; }, true};
const TermColumn kTermExtra{
    {kAmountWidth, "Ekstra", "afdrag"}, [](const Term& t) { return t.extraRepayment; }, true};
const TermColumn kTermPayment{
    {kAmountWidth, "Ydelse", "før skat"}, [](const Term& t) { return t.payment; }, true};
// The month columns split the term's payment anew for each row with MonthlyPartsOf, as the key
// figures and PaymentsInTime do, so the three show the same øre.
const TermColumn kTermFirstMonths{{kAmountWidth, "1. og 2.", "måned"},
                                  [](const Term& t) { return MonthlyPartsOf(t.payment).firstTwo; },
                                  false};
const TermColumn kTermThirdMonth{{kAmountWidth, "3.", "måned"},
                                 [](const Term& t) { return MonthlyPartsOf(t.payment).third; },
                                 false};
const TermColumn kTermBalance{
    {kAmountWidth, "Restgæld", ""}, [](const Term& t) { return t.balance; }, false};

// Takes the place of kYearInterest when contribution is shown, so the year table has one column
// for both, where the term table gives contribution a column of its own.
const YearColumn kYearInterestAndContribution{
    {kAmountWidth, "Rente +", "bidrag"},
    [](const Year& y) { return y.interest + y.contribution; },
    true};
const YearColumn kYearInterest{
    {kAmountWidth, "Rente", ""}, [](const Year& y) { return y.interest; }, true};
const YearColumn kYearRepayment{
    {kAmountWidth, "Afdrag", ""}, [](const Year& y) { return y.repayment; }, true};
const YearColumn kYearExtra{
    {kAmountWidth, "Ekstra", "afdrag"}, [](const Year& y) { return y.extraRepayment; }, true};
const YearColumn kYearPayment{
    {kAmountWidth, "Ydelse", "før skat"}, [](const Year& y) { return y.payment; }, true};
const YearColumn kYearTaxValue{
    {kAmountWidth, "Skatte-", "værdi"}, [](const Year& y) { return y.taxValue; }, true};
const YearColumn kYearAfterTax{
    {kAmountWidth, "Ydelse", "efter skat"}, [](const Year& y) { return y.paymentAfterTax; }, true};
const YearColumn kYearMonthAfterTax{{kAmountWidth, "Pr. måned", "efter skat"},
                                    [](const Year& y) { return y.monthAfterTax; },
                                    false};
const YearColumn kYearBalance{
    {kAmountWidth, "Restgæld", "31/12"}, [](const Year& y) { return y.balance; }, false};

// The order of the calls is the order of the columns from left to right. Headings, rows and totals
// all follow this one list, so a column left out here is gone from all three.
std::vector<TermColumn> TermColumns(const ShownParts& shown) {
    std::vector<TermColumn> columns{kTermInterest};
    if (shown.contribution) columns.push_back(kTermContribution);
    columns.push_back(kTermRepayment);
    if (shown.extraPayments) columns.push_back(kTermExtra);
    columns.push_back(kTermPayment);
    if (shown.months) {
        columns.push_back(kTermFirstMonths);
        columns.push_back(kTermThirdMonth);
    }
    columns.push_back(kTermBalance);
    return columns;
}

// The first column is a choice between two, not an addition: the year table has as many columns
// with contribution as without.
std::vector<YearColumn> YearColumns(const ShownParts& shown) {
    std::vector<YearColumn> columns{shown.contribution ? kYearInterestAndContribution
                                                       : kYearInterest};
    columns.push_back(kYearRepayment);
    if (shown.extraPayments) columns.push_back(kYearExtra);
    for (const YearColumn& column :
         {kYearPayment, kYearTaxValue, kYearAfterTax, kYearMonthAfterTax, kYearBalance})
        columns.push_back(column);
    return columns;
}

// `text` right-aligned in `width` characters (UTF-8, so "æ" is one).
void AppendRightAligned(std::string& out, const std::string& text, std::int32_t width) {
    const auto length = static_cast<std::int32_t>(CharacterCount(text));
    // A text as wide as the column or wider gets no blanks and is not cut, so it pushes the rest
    // of its line to the right. The test also keeps the difference from going negative before the
    // cast to an unsigned size.
    if (length < width) out.append(static_cast<std::size_t>(width - length), ' ');
    out += text;
}

std::vector<std::string> HeaderLines(const std::vector<Heading>& headings) {
    std::string top;
    std::string bottom;
    for (const Heading& heading : headings) {
        AppendRightAligned(top, heading.top, heading.width);
        AppendRightAligned(bottom, heading.bottom, heading.width);
    }
    // Drops the blanks left by last columns without a second heading, such as "Restgæld" in the
    // term table. Were the line all blanks, find_last_not_of would give npos, npos + 1 wraps to 0
    // and the whole line is erased.
    bottom.erase(bottom.find_last_not_of(' ') + 1);
    return {top, bottom};
}

// Writes in kAmountWidth, not in the column's own heading width, so an amount column given another
// width would no longer line up with its values.
void AppendOere(std::string& out, Oere amount) {
    AppendRealText(out, static_cast<long double>(amount) / 100, kAmountWidth, 2);
}

std::string Kroner(Oere amount) { return OereText(amount) + " kr."; }

// A table: the headings of its first columns and its amount columns, a line
// per row, and a line of totals with "I alt" in the first columns.
template <typename Row, typename Start>
std::vector<std::string> TableLines(std::vector<Heading> headings,
                                    const std::vector<AmountColumn<Row>>& columns,
                                    const std::vector<Row>& rows, Start start) {
    std::int32_t startWidth = 0;
    for (const Heading& heading : headings) startWidth += heading.width;
    for (const AmountColumn<Row>& column : columns) headings.push_back(column.heading);
    std::vector<std::string> lines = HeaderLines(headings);
    lines.reserve(lines.size() + rows.size() + 1);
    // Starts at zero for each column. Unsummed columns are added up too, but the totals line
    // passes over their sums. Without rows the table is its headings and a line of zero totals.
    std::vector<Oere> totals(columns.size());
    for (const Row& row : rows) {
        std::string line;
        // `start` must write exactly startWidth characters, or the row's amounts stand out of line
        // with the headings and the totals.
        start(line, row);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Oere value = columns[c].value(row);
            AppendOere(line, value);
            totals[c] += value;
        }
        lines.push_back(std::move(line));
    }
    std::string line;
    AppendRightAligned(line, "I alt", startWidth);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].summed) {
            AppendOere(line, totals[c]);
        } else {
            // Blanks hold the place of an unsummed column, so that a total further right stays
            // under its own heading.
            line.append(static_cast<std::size_t>(columns[c].heading.width), ' ');
        }
    }
    lines.push_back(std::move(line));
    return lines;
}

LabelValue Amount(std::string label, Oere amount) {
    return {std::move(label), OereText(amount), " kr."};
}

// The number of PercentText, which rounds every percentage shown, apart from its unit.
LabelValue Percent(std::string label, long double percent) {
    constexpr std::string_view kUnit = " %";
    std::string text = PercentText(percent);
    if (text.ends_with(kUnit)) text.resize(text.size() - kUnit.size());
    return {std::move(label), std::move(text), std::string(kUnit)};
}

}  // namespace

std::string DateText(const Date& date) {
    std::string text;
    AppendIntText(text, date.day, 2);
    text += '.';
    AppendIntText(text, date.month, 2);
    text += '.';
    AppendIntText(text, date.year, 4);
    // The numbers are padded with blanks, which become zeros in one go: " 1. 4.2027" turns into
    // "01.04.2027". This works because the text has no other blanks.
    std::replace(text.begin(), text.end(), ' ', '0');
    return text;
}

std::string OereText(Oere amount) {
    return PlainAmountText(static_cast<long double>(amount) / 100);
}

std::string PercentText(long double percent) { return PlainAmountText(percent) + " %"; }

std::string RateText(long double percent) {
    std::string text = WithoutLeadingSpaces(RealToText(percent, 0, 6));
    // Six decimals are written and the zeros at the end removed: "0.612500" becomes "0.6125", and
    // "4.000000" becomes "4." and then "4". The decimal point stops the removal, so "100.000000"
    // keeps the zeros of its 100.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string NominalRateName(LoanKind kind) {
    return kind == LoanKind::Bank ? "Rente" : "Kuponrente";
}

std::string NominalRateLabel(LoanKind kind) { return NominalRateName(kind) + " (% om året)"; }

std::string ExtraModeText(ExtraMode mode) {
    return mode == ExtraMode::ShorterTerm ? "Kortere løbetid" : "Lavere ydelse";
}

std::string ExtraTerms(const ExtraPayment& extra) {
    std::string mode = ExtraModeText(extra.mode);
    // Lowers the first letter for use inside a sentence, "Kortere" to "kortere". The arithmetic
    // holds for A to Z only; a mode text beginning with a letter such as "Æ", which is two bytes
    // in UTF-8, would be spoiled.
    mode[0] = static_cast<char>(mode[0] - 'A' + 'a');
    return Kroner(ToOere(extra.amount)) + " til kurs " + RateText(extra.kurs) + ", " + mode;
}

std::string ExtraPaymentText(const ExtraPayment& extra) {
    return DateText(extra.date) + ": " + ExtraTerms(extra);
}

std::string TermFigures(const Term& term) {
    std::string text = "Termin nr. " + std::to_string(term.number) + ", " + DateText(term.date) +
                       ": ydelse " + OereText(term.payment) + " kr., heraf renter " +
                       OereText(term.interest) + ", afdrag " + OereText(term.repayment) +
                       " og bidrag " + OereText(term.contribution) + ". ";
    // An extra repayment is not part of term.payment, which BuildTerms makes from interest,
    // contribution and repayment, so it gets a sentence of its own. The balance after it has both
    // repayments taken off.
    if (term.extraRepayment != 0) text += "Ekstra afdrag " + OereText(term.extraRepayment) + ". ";
    return text + "Restgæld " + OereText(term.balance) + ".";
}

std::vector<std::string> TermTableLines(const Offer& offer) {
    return TableLines({{kNumberWidth, "Nr.", ""}, {kDateWidth, "Dato", ""}},
                      TermColumns(offer.shown), offer.terms,
                      [](std::string& line, const Term& term) {
                          AppendIntText(line, term.number, kNumberWidth);
                          AppendRightAligned(line, DateText(term.date), kDateWidth);
                      });
}

std::vector<std::string> YearTableLines(const Offer& offer) {
    return TableLines(
        {{kYearWidth, "År", ""}}, YearColumns(offer.shown), offer.years,
        [](std::string& line, const Year& year) { AppendIntText(line, year.year, kYearWidth); });
}

std::string LabelValueText(const LabelValue& item) {
    // An empty value marks a note, and its unit is then ignored.
    if (item.value.empty()) return item.label;
    return item.label + ": " + item.value + item.unit;
}

// Typed amounts go through ToOere and show two decimals, while rates go through RateText and keep
// up to six, so that a rate such as 0.6125 is not shown rounded to 0.61.
std::vector<LabelValue> InputItems(const OfferInputs& in) {
    const bool realkredit = in.kind == LoanKind::Realkredit;
    std::vector<LabelValue> items{
        {"Lånetype", realkredit ? "Realkreditlån" : "Banklån", ""},
        Amount("Hovedstol", ToOere(in.principal)),
        {NominalRateName(in.kind), RateText(in.nominalRate), " % om året"},
        {"Løbetid", std::to_string(in.years), " år"},
        {"Terminer pr. år", std::to_string(in.termsPerYear), ""},
        {"Betaling", in.payMonthly ? "månedlig" : "pr. termin", ""},
        {"Kurs", RateText(in.kurs), ""},
        {"Kurtage", RateText(in.brokerage), " % af kursværdien"},
        Amount("Gebyrer", ToOere(in.fees)),
        {"Tinglysning",
         in.registration ? Kroner(ToOere(in.registrationFee)) + " + " +
                               RateText(in.registrationRate) + " % af hovedstolen"
                         : "ingen",
         ""},
        {"Bidragssats", RateText(in.contribution), " % om året"},
        {"Bidragssats uden afdrag", RateText(in.contributionNoRepayment), " % om året"},
        {"År uden afdrag", std::to_string(in.yearsWithoutRepayment), ""},
        {"Første terminsdato", DateText(in.firstTermDate), ""},
        {"Kommune- og kirkeskat", RateText(in.taxShare), " %"},
        {"Låntagere", std::to_string(in.borrowers), ""},
    };
    // The date is in the label, so the value is ExtraTerms and not ExtraPaymentText, which would
    // repeat it. The items follow the order of in.extraPayments; nothing is sorted here.
    for (const ExtraPayment& extra : in.extraPayments)
        items.push_back({"Ekstraordinært afdrag " + DateText(extra.date), ExtraTerms(extra), ""});
    return items;
}

std::vector<LabelValue> KeyFigureItems(const Offer& offer) {
    const KeyFigures& f = offer.figures;
    const ShownParts& shown = offer.shown;
    std::vector<LabelValue> items;
    auto add = [&items](LabelValue item) { items.push_back(std::move(item)); };
    // A term's ydelse, and its months when paid monthly.
    auto addPayment = [&](const std::string& label, const std::string& monthLabel, Oere payment) {
        add(Amount(label + " før skat", payment));
        if (!shown.months) return;
        const MonthlyParts months = MonthlyPartsOf(payment);
        add(Amount(monthLabel + ", 1. og 2. måned", months.firstTwo));
        add(Amount(monthLabel + ", 3. måned", months.third));
    };
    auto year = [](std::int32_t y) { return " (" + std::to_string(y) + ")"; };

    if (shown.marketValue) add(Amount("Kursværdi", f.marketValue));
    if (shown.brokerage) add(Amount("Kurtage", f.brokerage));
    add(Amount("Tinglysning", f.registration));
    add(Amount("Gebyrer", f.fees));
    add(Amount("Provenu", f.proceeds));
    addPayment("Første ydelse", "Første ydelse", f.firstPayment);
    // Term numbers begin at 1, and 0 leaves these lines out. At 1 the payment with repayment is
    // shown, but not the lines further down, which need a term without repayment before it.
    if (f.firstRepaymentTerm > 0)
        addPayment("Første ydelse med afdrag", "Første med afdrag", f.firstPaymentWithRepayment);
    add(Amount("Pr. måned før skat" + year(f.monthYear), f.monthBeforeTax));
    add(Amount("Pr. måned efter skat" + year(f.monthYear), f.monthAfterTax));
    if (f.firstRepaymentTerm > 1) {
        // Terms lie in order of their number from 1, so number 41 is at index 40. The index is not
        // checked: offer.terms must hold at least firstRepaymentTerm terms.
        const Date begins = offer.terms[static_cast<std::size_t>(f.firstRepaymentTerm - 1)].date;
        add(Amount("Restgæld når afdrag begynder (" + DateText(begins) + ")",
                   f.balanceWhenRepaymentBegins));
        add(Amount("Pr. måned før skat med afdrag" + year(f.repaymentMonthYear),
                   f.repaymentMonthBeforeTax));
        add(Amount("Pr. måned efter skat med afdrag" + year(f.repaymentMonthYear),
                   f.repaymentMonthAfterTax));
    }
    add({"Antal terminer", std::to_string(f.termCount), ""});
    add({"Sidste terminsdato", DateText(f.lastTermDate), ""});
    add(Amount("Rente i alt", f.totalInterest));
    if (shown.contribution) add(Amount("Bidrag i alt", f.totalContribution));
    add(Amount("Skatteværdi i alt", f.totalTaxValue));
    add(Amount("Ydelse før skat i alt", f.totalPayment));
    if (shown.extraPayments) {
        add(Amount("Ekstra afdrag i alt", f.extraRepayment));
        // Below kurs 100 the debt falls by more than is paid, and kurtage is added.
        if (f.extraAmount + f.extraBrokerage != f.extraRepayment) {
            add(Amount("Betalt for ekstra afdrag", f.extraAmount));
            if (f.extraBrokerage != 0) add(Amount("Kurtage af ekstra afdrag", f.extraBrokerage));
        }
        add(Amount(shown.contribution ? "Sparet rente og bidrag" : "Sparet rente",
                   f.savedInterestAndContribution));
    }
    add(Percent("Debitorrente", f.borrowingRate));
    // The limit is put in words as the value, with its own percent sign and an empty unit, since
    // there is no bare number to give.
    if (f.annualCostTooLarge) {
        add({"ÅOP",
             "for stor til at vises (over " +
                 WithoutLeadingSpaces(RealToText(kLargestShownRate, 12, 0)) + " %)",
             ""});
    } else {
        add(Percent("ÅOP", f.annualCost));
    }
    add(Amount("Samlede kreditomkostninger", f.creditCosts));
    add(Amount("Samlet tilbagebetalingsbeløb", f.totalRepaid));
    if (shown.extraPayments) {
        // The text is the label and the value is empty, which makes it a note: LabelValueLines
        // wraps it and leaves it out of the column widths.
        add(
            {"Efter loven regnes ÅOP, kreditomkostninger og tilbagebetalingsbeløb uden "
             "ekstraordinære afdrag.",
             "", ""});
    }
    return items;
}

std::vector<std::string> KeyFigureLines(const Offer& offer) {
    return LabelValueLines(KeyFigureItems(offer));
}

namespace {

// `text` in lines of at most `width` characters where its blanks allow; a
// width of 0 leaves it one line.
std::vector<std::string> WrappedAtBlanks(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    // The last word sets `start` to size + 1, which ends the loop. With `<=` an empty text still
    // passes once and gives one empty line, not none.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 is the blank that would join the word to the line: at width 10, "aaaa bbbbb" is 4
        // + 1 + 5 = 10 and stays together. A word wider than `width` gets a line to itself and is
        // not broken, as an empty line takes any word.
        if (!line.empty() && width > 0 && CharacterCount(line) + 1 + CharacterCount(word) > width) {
            lines.push_back(std::move(line));
            // A moved-from string has no promised content, so it must be cleared before the next
            // word is added.
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        start = end + 1;
    }
    lines.push_back(std::move(line));
    return lines;
}

}  // namespace

// Works in two passes, as the widths of the widest label and value must be known before the first
// line can be padded.
std::vector<std::string> LabelValueLines(const std::vector<LabelValue>& items) {
    std::size_t labelWidth = 0;
    std::size_t valueWidth = 0;
    for (const LabelValue& item : items) {
        // Notes are not measured; a long one would otherwise push every value far to the right.
        if (item.value.empty()) continue;
        labelWidth = std::max(labelWidth, CharacterCount(item.label));
        valueWidth = std::max(valueWidth, CharacterCount(item.value + item.unit));
    }
    std::vector<std::string> lines;
    lines.reserve(items.size());
    for (const LabelValue& item : items) {
        if (item.value.empty()) {
            // A note is wrapped to the figures' width, so a view as wide as
            // they are shows it whole.
            const std::size_t width = valueWidth == 0 ? 0 : labelWidth + 2 + valueWidth;
            for (std::string& line : WrappedAtBlanks(item.label, width))
                lines.push_back(std::move(line));
            continue;
        }
        std::string line = item.label + ":";
        // labelWidth is the largest count among items with a value, so the unsigned subtraction
        // cannot wrap. The longest label gets one blank, shorter ones more, and the values begin
        // in the same column.
        line.append(labelWidth - CharacterCount(item.label) + 1, ' ');
        // Value and unit are aligned as one text, so lines end together, while decimal points line
        // up only between items with units of equal length.
        AppendRightAligned(line, item.value + item.unit, static_cast<std::int32_t>(valueWidth));
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace offer
