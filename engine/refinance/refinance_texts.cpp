/*
 * Writes a computed omlægning as text in two shapes: label, value and unit items, and a year table
 * of fixed-width lines. The items are shown in the order they are appended, and the conditions
 * around them leave out figures that do not apply to this redemption or this new loan. The table
 * is driven by a list of Column records, chosen once by Columns; headings, year lines and totals
 * all walk that same list, which is what keeps them aligned. Amounts are held in øre and turned
 * into kroner only when written.
 */
#include "engine/refinance/refinance_texts.h"

#include <cstdint>
#include <string_view>

#include "engine/numbers/annual_cost.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"
#include "engine/offer/exact.h"

namespace refinance {

namespace {

using offer::LabelValue;

// As the loan offer's tables: wide enough for 1000000000.00 and a blank.
constexpr std::int32_t kAmountWidth = 14;
constexpr std::int32_t kYearWidth = 6;

// One table column: two heading lines, how to read its amount from a year, and whether adding the
// years makes sense. A restgæld or a gain stands at a date, so those are not summed.
struct Column {
    const char* top;
    const char* bottom;
    Oere (*value)(const ComparedYear&);
    bool summed;
};

// One loan's columns, but for the restgæld.
template <offer::Year ComparedYear::*loan>
std::vector<Column> LoanColumns(const char* ydelse, const char* rente, const char* skatte,
                                const char* afdrag) {
    // The loan is a template argument rather than a parameter because the lambdas must capture
    // nothing to convert to the plain function pointer in Column.
    return {
        {ydelse, "før skat", [](const ComparedYear& y) { return (y.*loan).payment; }, true},
        {rente, "bidrag",
         [](const ComparedYear& y) { return (y.*loan).interest + (y.*loan).contribution; }, true},
        {skatte, "værdi", [](const ComparedYear& y) { return (y.*loan).taxValue; }, true},
        {ydelse, "efter skat", [](const ComparedYear& y) { return (y.*loan).paymentAfterTax; },
         true},
        {afdrag, "", [](const ComparedYear& y) { return (y.*loan).repayment; }, true},
    };
}

// Every column takes 14 characters after the 6 of the year. The old loan has 6 columns, so its
// table is 90 wide; the new loan has 7 with the gain, or 8 with extra payments, so 104 or 118;
// both together make 188 or 202.
std::vector<Column> Columns(bool newExtraPayments, YearColumns which) {
    std::vector<Column> columns;
    if (which != YearColumns::NewLoan) {
        columns = LoanColumns<&ComparedYear::oldLoan>("Gl. ydelse", "Gl. rente +", "Gl. skatte-",
                                                      "Gl. afdrag");
        columns.push_back({"Gl. restgæld", "31/12",
                           [](const ComparedYear& y) { return y.oldLoan.balance; }, false});
    }
    if (which == YearColumns::OldLoan) return columns;
    for (const Column& column :
         LoanColumns<&ComparedYear::newLoan>("Ny ydelse", "Ny rente +", "Ny skatte-", "Nyt afdrag"))
        columns.push_back(column);
    if (newExtraPayments) {
        columns.push_back({"Betalt for", "ekstra afdrag",
                           [](const ComparedYear& y) { return y.newExtraPaid; }, true});
    }
    // The restgæld is added here and not in LoanColumns because the cost of extra afdrag has to
    // come between the afdrag and the restgæld.
    columns.push_back(
        {"Ny restgæld", "31/12", [](const ComparedYear& y) { return y.newLoan.balance; }, false});
    columns.push_back({"Gevinst", "31/12", [](const ComparedYear& y) { return y.gain; }, false});
    return columns;
}

// `text` right-aligned in `width` characters (UTF-8, so "æ" is one).
void AppendRightAligned(std::string& out, const std::string& text, std::int32_t width) {
    // Counted in characters, not bytes: "År" is three bytes but two characters, so a width of 6
    // needs 4 blanks. A text wider than the column is written whole and pushes the rest of its
    // line to the right.
    const auto length = static_cast<std::int32_t>(CharacterCount(text));
    if (length < width) out.append(static_cast<std::size_t>(width - length), ' ');
    out += text;
}

void AppendOere(std::string& out, Oere amount) {
    // Divided as long double so that the øre survive: 123456 becomes 1234.56.
    AppendRealText(out, static_cast<long double>(amount) / 100, kAmountWidth, 2);
}

// "Kurs" as it stands after "Nyt lån, ": "kurs"; "År uden afdrag": "år uden
// afdrag".
std::string Lowered(const std::string& label) {
    std::string lowered = label;
    if (!lowered.empty() && lowered[0] >= 'A' && lowered[0] <= 'Z') {
        lowered[0] = static_cast<char>(lowered[0] - 'A' + 'a');
    } else {
        // Æ, Ø and Å in UTF-8: 0xC3 0x86, 0x98 and 0x85; their small letters are 0x20 above.
        const bool danishCapital =
            lowered.size() >= 2 && lowered[0] == '\xC3' &&
            (lowered[1] == '\x86' || lowered[1] == '\x98' || lowered[1] == '\x85');
        // Only the second byte changes, as capital and small letter share the first: Ø is 0xC3
        // 0x98 and ø is 0xC3 0xB8.
        if (danishCapital) lowered[1] = static_cast<char>(lowered[1] + 0x20);
    }
    return lowered;
}

// The units carry their own leading blank, here and in the other items.
LabelValue Amount(std::string label, Oere amount) {
    return {std::move(label), offer::OereText(amount), " kr."};
}

std::string InYear(std::int32_t year) { return " (" + std::to_string(year) + ")"; }

// The ydelse of both loans, measure by measure, old beside new.
void AddPayments(std::vector<LabelValue>& items, const Refinance& r) {
    // Pairs a label with the member it shows, so that one loop body writes both loans. Each loan
    // gets its own year in the label, since the two years are held separately and may differ.
    struct Measure {
        const char* label;
        Oere YearPayments::*amount;
    };
    for (const Measure& measure :
         {Measure{"Ydelse pr. termin før skat", &YearPayments::termBeforeTax},
          Measure{"Ydelse pr. termin efter skat", &YearPayments::termAfterTax},
          Measure{"Ydelse pr. måned før skat", &YearPayments::monthBeforeTax},
          Measure{"Ydelse pr. måned efter skat", &YearPayments::monthAfterTax}}) {
        items.push_back(
            Amount(std::string(measure.label) + ", gammelt lån" + InYear(r.oldPayments.year),
                   r.oldPayments.*measure.amount));
        items.push_back(
            Amount(std::string(measure.label) + ", nyt lån" + InYear(r.newPayments.year),
                   r.newPayments.*measure.amount));
    }
}

LabelValue AnnualCost(const offer::KeyFigures& figures) {
    constexpr std::string_view kUnit = " %";
    const std::string label = "ÅOP, nyt lån";
    // The value is then a phrase with its own percent sign, so the unit is left empty.
    if (figures.annualCostTooLarge) {
        return {label,
                "for stor til at vises (over " +
                    WithoutLeadingSpaces(RealToText(kLargestShownRate, 12, 0)) + " %)",
                ""};
    }
    std::string text = offer::PercentText(figures.annualCost);
    // The unit is returned on its own, so it is cut from the text; otherwise the sign would be
    // there twice.
    if (text.ends_with(kUnit)) text.resize(text.size() - kUnit.size());
    return {label, std::move(text), std::string(kUnit)};
}

}  // namespace

std::vector<LabelValue> InputItems(const RefinanceInputs& in) {
    const OldLoan& old = in.old;
    std::vector<LabelValue> items{
        {"Omlægningsdato", offer::DateText(in.date), ""},
        Amount("Gammelt lån, restgæld", offer::ToOere(old.balance)),
        {"Gammelt lån, kuponrente", offer::RateText(old.nominalRate), " % om året"},
        {"Gammelt lån, terminer pr. år", std::to_string(old.termsPerYear), ""},
        {"Gammelt lån, betaling", old.payMonthly ? "månedlig" : "pr. termin", ""},
        {"Gammelt lån, sidste terminsdato", offer::DateText(old.lastTermDate), ""},
        {"Gammelt lån, bidragssats", offer::RateText(old.contribution), " % om året"},
        {"Gammelt lån, år uden afdrag tilbage", std::to_string(old.yearsWithoutRepayment), ""},
        {"Gammelt lån, bidragssats uden afdrag", offer::RateText(old.contributionNoRepayment),
         " % om året"},
        Amount("Tinglyst hovedstol på pantebrevet", offer::ToOere(old.registeredPrincipal)),
        {"Indfrielse",
         in.redemption == Redemption::AtPar
             ? "til kurs 100"
             : "opkøb af obligationerne til kurs " + offer::RateText(in.buyBackKurs),
         ""},
        Amount("Indfrielsesgebyr", offer::ToOere(in.redemptionFee)),
    };
    for (LabelValue& item : offer::InputItems(in.newLoan)) {
        // Items are recognised by their exact label, so a label reworded in the offer's InputItems
        // must be reworded here too, or the item will be listed after all.
        if (item.label == "Hovedstol" || item.label == "Første terminsdato") continue;
        // These two keep the offer's label; the others are marked as the new loan's, "Kurs"
        // becoming "Nyt lån, kurs".
        if (item.label != "Kommune- og kirkeskat" && item.label != "Låntagere")
            item.label = "Nyt lån, " + Lowered(item.label);
        items.push_back(std::move(item));
    }
    items.push_back(
        {"Nyt lån, hovedstol afrundet op til", std::to_string(in.roundingStep), " kr."});
    return items;
}

std::vector<LabelValue> KeyFigureItems(const Refinance& r) {
    const RefinanceCosts& c = r.costs;
    const offer::KeyFigures& f = r.newOffer.figures;
    const offer::ShownParts& shown = r.newOffer.shown;
    std::vector<LabelValue> items;
    auto add = [&items](LabelValue item) { items.push_back(std::move(item)); };

    add(Amount("Restgæld før omlægning", r.oldBalance));
    add(Amount("Ny hovedstol", r.newPrincipal));
    // Positive when the debt grows: from 950000 to 1000000 kr. it is 50000.
    add(Amount("Ændring af restgæld", r.newPrincipal - r.oldBalance));
    add(Amount("Indfrielsesbeløb (kurs " + offer::RateText(c.redemptionKurs) + ")",
               c.redemptionAmount));
    // At par there are no bonds to buy, so the kurtage and the kursgevinst are left out.
    if (c.redemption == Redemption::BuyBack) {
        add(Amount("Kurtage ved opkøb", c.buyBackBrokerage));
        add(Amount("Kursgevinst ved opkøb (skattefri)", c.bondGain));
    }
    add(Amount("Indfrielsesgebyr", c.redemptionFee));
    if (shown.marketValue) {
        add(Amount("Kursværdi af nyt lån", f.marketValue));
        add(Amount("Kurstab på nyt lån", c.newKursLoss));
    }
    if (shown.brokerage) add(Amount("Kurtage på nyt lån", f.brokerage));
    add(Amount("Tinglysning", f.registration));
    add(Amount("Gebyrer", f.fees));
    add(Amount("Provenu", f.proceeds));
    add(Amount("Til udbetaling", c.payout));
    add(Amount("Omkostninger i alt", c.total));
    // Appends to the same list as add does, so its place among these calls is its place in the
    // text.
    AddPayments(items, r);
    add(AnnualCost(f));
    for (const GainAt& gain : r.gains) {
        const std::string when = gain.oldLoanEnds
                                     ? "Gevinst ved det gamle låns udløb"
                                     : "Gevinst efter " + std::to_string(gain.years) + " år";
        add(Amount(when + InYear(gain.year), gain.gain));
    }
    // A whole sentence stands as the label, with value and unit empty; the note below is written
    // the same way. Without a year in paidBackYear the second sentence is used.
    add({r.paidBackYear ? "Omlægningen er tjent hjem i " + std::to_string(*r.paidBackYear) + "."
                        : "Omlægningen tjenes ikke hjem før det gamle lån udløber.",
         "", ""});
    std::string note =
        "Gevinsten er forskellen i restgæld, de sparede ydelser efter skat og det udbetalte, "
        "uden forrentning; en kursgevinst på eget obligationslån er skattefri.";
    if (shown.extraPayments)
        note += " Det betalte for det nye låns ekstraordinære afdrag er trukket fra.";
    add({note, "", ""});
    return items;
}

std::vector<std::string> KeyFigureLines(const Refinance& refinance) {
    return offer::LabelValueLines(KeyFigureItems(refinance));
}

std::vector<std::string> YearTableLines(const Refinance& r, YearColumns which) {
    const std::vector<Column> columns = Columns(r.newOffer.shown.extraPayments, which);
    std::string top;
    std::string bottom;
    AppendRightAligned(top, "År", kYearWidth);
    bottom.append(kYearWidth, ' ');
    for (const Column& column : columns) {
        AppendRightAligned(top, column.top, kAmountWidth);
        AppendRightAligned(bottom, column.bottom, kAmountWidth);
    }
    // Cuts trailing blanks. For a line of blanks only, npos + 1 wraps to 0 and the whole line is
    // erased.
    bottom.erase(bottom.find_last_not_of(' ') + 1);
    std::vector<std::string> lines{top, bottom};
    // Two headings, the years and the totals.
    lines.reserve(r.years.size() + 3);
    std::vector<Oere> totals(columns.size());
    for (const ComparedYear& year : r.years) {
        std::string line;
        AppendIntText(line, year.year, kYearWidth);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Oere value = columns[c].value(year);
            AppendOere(line, value);
            // Added in øre from the amounts themselves, not from the written text. The unsummed
            // columns are added up as well, but their totals are not written.
            totals[c] += value;
        }
        lines.push_back(std::move(line));
    }
    std::string line;
    AppendRightAligned(line, "I alt", kYearWidth);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].summed) {
            AppendOere(line, totals[c]);
        } else {
            // The blanks hold the column's place; in the table of both loans the old restgæld
            // stands in the middle, and the new loan's totals would otherwise slide left under it.
            line.append(kAmountWidth, ' ');
        }
    }
    lines.push_back(std::move(line));
    return lines;
}

}  // namespace refinance
