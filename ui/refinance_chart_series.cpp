/*
 * Turns a computed refinance into chart content: two bars a year, two balance lines, a description
 * and a function that gives a year's figures in words. Amounts go from øre to kroner for the
 * drawing, while the words are made from the øre themselves. The series is copied into the content
 * first; the label offset and the description are then set on that copy.
 */
#include "ui/refinance_chart_series.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/offer/offer_texts.h"

namespace {

using refinance::ComparedYear;

// The cast comes before the division, so the øre survive: 12345 becomes 123.45, not 123.
long double Kroner(offer::Oere amount) { return static_cast<long double>(amount) / 100; }

std::string KronerText(offer::Oere amount) { return offer::OereText(amount) + " kr."; }

// The loan's figures in a compared year, as the year's line reads them.
std::string LoanFigures(const offer::Year& year, offer::Oere extraPaid) {
    std::string text = "ydelse efter skat " + KronerText(year.paymentAfterTax);
    // The old loan is passed 0 here, so its text never mentions ekstraordinære afdrag.
    if (extraPaid != 0) text += ", ekstraordinære afdrag " + KronerText(extraPaid);
    return text + ", restgæld " + KronerText(year.balance);
}

std::string YearFigures(const ComparedYear& row) {
    return std::to_string(row.year) + ": gammelt lån " + LoanFigures(row.oldLoan, 0) +
           "; nyt lån " + LoanFigures(row.newLoan, row.newExtraPaid) +
           " Gevinst 31/12: " + KronerText(row.gain);
}

// The year of a loan's last term, with its restgæld then.
const offer::Year& LastYear(const std::vector<ComparedYear>& years,
                            const offer::Year ComparedYear::*loan) {
    // Searches from the end, because the shorter loan has rows without terms after its last one:
    // with rows to 2050 and a last term in 2040, the row of 2040 is returned. The result refers
    // into `years`, which must not be empty.
    for (auto row = years.rbegin(); row != years.rend(); ++row)
        if (((*row).*loan).terms > 0) return (*row).*loan;
    return years.back().*loan;
}

}  // namespace

ChartContent RefinanceChart(const refinance::Refinance& refinance) {
    ChartSeries chart;
    chart.paymentAxis = "År";
    chart.balanceAxis = "Restgæld, kr";
    chart.partsAxis = "Ydelse efter skat, kr";
    chart.balanceName = "Gammelt lån, restgæld";
    chart.secondBalanceName = "Nyt lån, restgæld";
    chart.parts = {{"Gammelt lån, ydelse efter skat", {}}, {"Nyt lån, ydelse efter skat", {}}};
    chart.title = "Graf over omlægningen";
    chart.hint = "Peg på et år med musen eller piletasterne for at se dets tal.";
    chart.partsSideBySide = true;
    chart.lastApart = false;
    chart.opening = Kroner(refinance.oldBalance);
    chart.secondOpening = Kroner(refinance.newPrincipal);
    for (const ComparedYear& row : refinance.years) {
        chart.parts[0].amounts.push_back(Kroner(row.oldLoan.paymentAfterTax));
        chart.parts[1].amounts.push_back(Kroner(row.newLoan.paymentAfterTax));
        chart.balances.push_back(Kroner(row.oldLoan.balance));
        chart.secondBalances.push_back(Kroner(row.newLoan.balance));
    }
    // The function below outlives the argument, so it shares a copy of the rows. It counts years
    // from 1: position 1 reads row 0.
    auto years = std::make_shared<const std::vector<ComparedYear>>(refinance.years);
    ChartContent content{chart, [years](std::int32_t year) {
                             return YearFigures((*years)[static_cast<std::size_t>(year - 1)]);
                         }};
    // Must come before front, back and LastYear, which need at least one row.
    if (refinance.years.empty()) {
        content.series.description = "Der er ingen år at vise.";
        return content;
    }
    const std::int32_t first = refinance.years.front().year;
    // With 2025 as the first year the offset is 2024, and position 1 plus the offset is 2025.
    content.series.labelOffset = first - 1;
    const offer::Year& oldEnd = LastYear(refinance.years, &ComparedYear::oldLoan);
    const offer::Year& newEnd = LastYear(refinance.years, &ComparedYear::newLoan);
    content.series.description =
        "Årene " + std::to_string(first) + " til " + std::to_string(refinance.years.back().year) +
        ". Det gamle låns restgæld går fra " + KronerText(refinance.oldBalance) + " til " +
        KronerText(oldEnd.balance) + " i " + std::to_string(oldEnd.year) + ", det nye låns fra " +
        KronerText(refinance.newPrincipal) + " til " + KronerText(newEnd.balance) + " i " +
        std::to_string(newEnd.year) +
        ". Hver søjle er et års ydelse efter skat, det gamle lån til venstre.";
    return content;
}
