/*
 * Lays out a finished Comparison as lines of text for a monospaced view. ComparisonLines gathers
 * every row as ready-made cell texts first, then measures the columns over all of them, and only
 * then writes lines, because no width is known before the last cell exists. RowLabel, FigureText
 * and ScenarioHeading supply the texts of the scenario blocks, and Notes the closing remarks. The
 * comparison is only read. Widths are counted in characters rather than bytes, so letters such as
 * Å and ø don't shift the columns.
 */
#include "engine/compare/compare_texts.h"

#include <algorithm>
#include <cstddef>

#include "engine/numbers/annual_cost.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"
#include "engine/offer/offer_texts.h"

namespace compare {

namespace {

// The blanks between the labels and the first column, and between columns.
constexpr std::size_t kGap = 2;
// At least as wide as 1000000000.00, so columns of amounts line up alike.
constexpr std::size_t kLeastFigureWidth = 13;

// The flag decides before the number is looked at, so `percent` need not be meaningful when
// `tooLarge` is set. RealToText fills up to its width with blanks, which are stripped because the
// limit stands inside a phrase.
std::string PercentOrTooLarge(long double percent, bool tooLarge) {
    if (tooLarge)
        return "over " + WithoutLeadingSpaces(RealToText(kLargestShownRate, 12, 0)) + " %";
    return offer::PercentText(percent);
}

std::string RateText(offer::Millionths rate) {
    return offer::RateText(static_cast<long double>(rate) / offer::kMillionthsPerPercent) + " %";
}

// Writes no plus sign of its own: the headings put + or - in front, while the note on ÅOP uses the
// bare size of the step.
std::string PointsText(offer::Millionths points) {
    return offer::RateText(static_cast<long double>(points) / offer::kMillionthsPerPercent) +
           " procentpoint";
}

std::string EndOfHorizon(const Comparison& c) { return "31.12." + std::to_string(c.lastYear); }

// A line of the table: a label, and per offer a text and whether it is marked.
struct TableRow {
    std::string label;
    std::vector<std::string> cells;  // empty: a line of its own (a block's heading)
    // One per cell in the same order, so index k is offer k in both; empty when `cells` is.
    std::vector<bool> marks;
};

// `right` puts the blanks before the text, so figures end in the same column. A text longer than
// `width` is appended whole, never cut, and the comparison before each subtraction keeps the
// unsigned difference from wrapping round.
void AppendPadded(std::string& out, const std::string& text, std::size_t width, bool right) {
    const std::size_t length = CharacterCount(text);
    if (right && length < width) out.append(width - length, ' ');
    out += text;
    if (!right && length < width) out.append(width - length, ' ');
}

// `text` in lines of at most `width` characters where its blanks allow.
std::vector<std::string> Wrapped(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    // The <= gives an empty text one round and so one empty line, which the blank rows of the
    // table rely on.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 is the blank that would join the word to the line: at width 10, "Uændret rente"
        // needs 7 + 1 + 5 = 13 and is split. An empty line takes any word, so a word longer than
        // `width` gets a line of its own instead of being broken.
        if (!line.empty() && CharacterCount(line) + 1 + CharacterCount(word) > width) {
            lines.push_back(std::move(line));
            // A moved-from string has no guaranteed content, so it is emptied before it is filled
            // again.
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        start = end + 1;
    }
    lines.push_back(std::move(line));
    return lines;
}

// Each note is one unbroken paragraph; the caller wraps it, since only the caller knows the
// table's width. The formula in the last note names the extra payments under the same condition as
// ShownRows shows their row, so the two must change together.
std::vector<std::string> Notes(const Comparison& c) {
    std::vector<std::string> notes{
        std::string(1, kBestMark) +
            " markerer rækkens bedste tilbud: den laveste omkostning, for provenuet det "
            "højeste. Står flere lige, er de alle markeret.",
        "Rentetilpasning sker hvert halve, 1, 3 eller 5 år regnet fra udbetalingen, en termin "
        "før første terminsdato. Ændres renten, regnes ydelsen om over de resterende "
        "terminer, så lånet udløber som aftalt; bidraget er uændret.",
        "ÅOP er lovens, ved uændret rente. ÅOP ved rentestigning (eksempel) er ÅOP, hvis renten "
        "stiger med " +
            PointsText(c.rise) +
            " ved første rentetilpasning og derefter er uændret (kreditaftaleloven § 7 a).",
        "Ydelse pr. måned er gennemsnittet i det første kalenderår med alle årets terminer.",
        std::string("Nettoomkostning over horisonten = ydelser efter skat ") +
            (c.extraPayments ? "+ betalt for ekstraordinære afdrag " : "") + "+ restgæld " +
            EndOfHorizon(c) + " - provenu.",
    };
    return notes;
}

}  // namespace

std::string RateResetText(RateReset reset) {
    switch (reset) {
    case RateReset::Fixed: return "Fast rente";
    case RateReset::HalfYear: return "F-kort";
    case RateReset::OneYear: return "F1";
    case RateReset::ThreeYears: return "F3";
    case RateReset::FiveYears: return "F5";
    }
    // Reached only by a value outside the enumerators. Without a default label, a compiler that
    // warns of unhandled enumerators can point here when one is added.
    return "";
}

// The sign is part of the text, so the steps are expected as sizes: a fall of one point is 1, not
// -1.
std::string ScenarioHeading(Scenario scenario, const Comparison& c) {
    switch (scenario) {
    case Scenario::Unchanged: return "Uændret rente";
    case Scenario::Rise:
        return "Rentestigning: +" + PointsText(c.rise) + " fra første rentetilpasning";
    case Scenario::Fall:
        return "Rentefald: -" + PointsText(c.fall) + " fra første rentetilpasning, ikke under 0 %";
    }
    return "";
}

std::string RowLabel(Row row, const Comparison& c) {
    switch (row) {
    case Row::Principal: return "Hovedstol";
    case Row::Proceeds: return "Provenu";
    case Row::AnnualCost: return "ÅOP";
    case Row::RiseAnnualCost: return "ÅOP ved rentestigning (eksempel)";
    case Row::MonthBeforeTax: return "Ydelse pr. måned før skat";
    case Row::MonthAfterTax: return "Ydelse pr. måned efter skat";
    case Row::PaymentsAfterTax:
        return "Ydelser efter skat " + std::to_string(c.firstYear) + "-" +
               std::to_string(c.lastYear);
    case Row::ExtraPaid: return "Betalt for ekstraordinære afdrag";
    case Row::Balance: return "Restgæld " + EndOfHorizon(c);
    case Row::CreditCosts: return "Samlede kreditomkostninger";
    case Row::NetCost: return "Nettoomkostning over horisonten";
    }
    return "";
}

// Hovedstol, provenu and ÅOP are taken from the offer itself and so repeat unchanged in every
// scenario's block; RiseAnnualCost comes from the result as a whole, and the remaining rows from
// the figures of `scenario`.
std::string FigureText(const OfferResult& r, Scenario scenario, Row row) {
    const ScenarioFigures& s = r.In(scenario);
    const offer::KeyFigures& f = r.offer.figures;
    switch (row) {
    case Row::Principal: return offer::OereText(r.principal);
    case Row::Proceeds: return offer::OereText(f.proceeds);
    case Row::AnnualCost: return PercentOrTooLarge(f.annualCost, f.annualCostTooLarge);
    case Row::RiseAnnualCost: return PercentOrTooLarge(r.riseAnnualCost, r.riseAnnualCostTooLarge);
    case Row::MonthBeforeTax: return offer::OereText(s.monthBeforeTax);
    case Row::MonthAfterTax: return offer::OereText(s.monthAfterTax);
    case Row::PaymentsAfterTax: return offer::OereText(s.paymentsAfterTax);
    case Row::ExtraPaid: return offer::OereText(s.extraPaid);
    case Row::Balance: return offer::OereText(s.balance);
    case Row::CreditCosts: return offer::OereText(s.creditCosts);
    case Row::NetCost: return offer::OereText(s.netCost);
    }
    return "";
}

std::vector<Row> ShownRows(Scenario scenario, const Comparison& c) {
    std::vector<Row> rows;
    // The numeric order of Row is the order on the page, and the values must run from 0 to
    // kRowCount - 1 without gaps for the cast to be valid.
    for (std::size_t k = 0; k < kRowCount; ++k) {
        const auto row = static_cast<Row>(k);
        if (row == Row::RiseAnnualCost && scenario != Scenario::Rise) continue;
        if (row == Row::ExtraPaid && !c.extraPayments) continue;
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> ComparisonLines(const Comparison& c) {
    const std::size_t offers = c.offers.size();
    std::vector<TableRow> table;
    // Calls `cell` and `marked` for every offer before it returns and keeps neither, so the
    // callers' lambdas may capture loop variables by reference.
    auto add = [&table, offers](std::string label, auto cell, auto marked) {
        TableRow row{std::move(label), {}, {}};
        for (std::size_t k = 0; k < offers; ++k) {
            row.cells.push_back(cell(k));
            row.marks.push_back(marked(k));
        }
        table.push_back(std::move(row));
    };
    auto unmarked = [](std::size_t) { return false; };
    // The label is empty, but the row has cells, so it is laid out in columns like the figures and
    // its names count towards the widths.
    add(
        "", [&c](std::size_t k) { return c.offers[k].name; }, unmarked);
    add(
        "Rentetilpasning", [&c](std::size_t k) { return RateResetText(c.offers[k].reset); },
        unmarked);
    add(
        "Rente", [&c](std::size_t k) { return RateText(c.offers[k].nominalRate); }, unmarked);
    add(
        "Første rentetilpasning",
        [&c](std::size_t k) {
            const std::optional<offer::Date>& date = c.offers[k].firstReset;
            return date ? offer::DateText(*date) : std::string("ingen");
        },
        unmarked);
    for (const Scenario scenario : kScenarios) {
        // The scenario's number is its position in each offer's `scenarios`, just as the row's
        // number below is its position in `best`.
        const auto index = static_cast<std::size_t>(scenario);
        // A row without cells goes through Wrapped, which turns the empty label into one blank
        // line.
        table.push_back({"", {}, {}});
        table.push_back({ScenarioHeading(scenario, c), {}, {}});
        if (scenario != Scenario::Unchanged) {
            add(
                "Rente fra første rentetilpasning",
                [&](std::size_t k) { return RateText(c.offers[k].scenarios[index].coupon); },
                unmarked);
        }
        for (const Row row : ShownRows(scenario, c)) {
            const auto r = static_cast<std::size_t>(row);
            add(
                RowLabel(row, c),
                [&](std::size_t k) { return FigureText(c.offers[k], scenario, row); },
                [&](std::size_t k) { return c.offers[k].scenarios[index].best[r]; });
        }
    }

    std::size_t labelWidth = 0;
    std::vector<std::size_t> widths(offers, kLeastFigureWidth);
    for (const TableRow& row : table) {
        // Headings take no part in the widths; they are wrapped to the finished table instead of
        // stretching its label column.
        if (row.cells.empty()) continue;
        labelWidth = std::max(labelWidth, CharacterCount(row.label));
        for (std::size_t k = 0; k < offers; ++k)
            widths[k] = std::max(widths[k], CharacterCount(row.cells[k]));
    }
    // Each column takes the gap, its width and one place for the mark. With labels of 32
    // characters and two offers at the least width of 13, a line is 32 + 2 * (2 + 13 + 1) = 64
    // characters.
    std::size_t lineWidth = labelWidth;
    for (const std::size_t width : widths) lineWidth += kGap + width + 1;

    std::vector<std::string> lines{
        "Sammenligning af lånetilbud over " + std::to_string(c.horizonYears) +
            " år: " + std::to_string(c.firstYear) + "-" + std::to_string(c.lastYear),
        ""};
    for (const TableRow& row : table) {
        if (row.cells.empty()) {
            for (std::string& line : Wrapped(row.label, lineWidth))
                lines.push_back(std::move(line));
            continue;
        }
        std::string line;
        AppendPadded(line, row.label, labelWidth, false);
        for (std::size_t k = 0; k < offers; ++k) {
            line.append(kGap, ' ');
            AppendPadded(line, row.cells[k], widths[k], true);
            // An unmarked figure gets a blank in the mark's place, so figures stay aligned and all
            // table lines are equally long.
            line += row.marks[k] ? kBestMark : ' ';
        }
        lines.push_back(std::move(line));
    }
    lines.emplace_back();
    for (const std::string& note : Notes(c))
        for (std::string& line : Wrapped(note, lineWidth)) lines.push_back(std::move(line));
    return lines;
}

}  // namespace compare
