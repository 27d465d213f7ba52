// What a payment chart draws, in the terms of no particular loan: per payment
// its parts, stacked from the bottom in the order given (today "Renter" and
// "Afdrag"; a loan offer adds "Bidrag") or side by side, and the balance after
// it, with the texts of the axes and the legend. The last payment is drawn as
// a column of its own. Two loans compared year by year are drawn alike: a
// year's parts side by side, one per loan, and a second balance line, with the
// years as the labels. engine/instalment/course_chart.* makes one from the
// calculator's table, ui/offer_chart_series.* one from a loan offer,
// ui/refinance_chart_series.* one from an omlægning.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ChartPart {
    std::string name;                  // in the legend
    std::vector<long double> amounts;  // payment k's at [k - 1]
};

struct ChartSeries {
    long double opening = 0;            // the balance before the first payment
    std::vector<long double> balances;  // after payment k at [k - 1]
    std::vector<ChartPart> parts;       // each with as many amounts as there are balances
    std::string balanceName = "Saldo";
    std::string lastName = "Sidste ydelse";
    std::string paymentAxis = "Ydelse nr.";
    std::string balanceAxis = "Saldo, kr";
    std::string partsAxis = "Ydelse, kr";
    // What the chart shows, in words; without payments, why there are none.
    std::string description;
    // The chart window's title and its line under the chart before anything
    // is pointed at; empty: the window's own, which speak of payments.
    std::string title;
    std::string hint;

    // A second balance on the same scale (another loan's), drawn dashed in a
    // colour of its own: none while empty, else as many as balances.
    long double secondOpening = 0;
    std::vector<long double> secondBalances;
    std::string secondBalanceName;
    // Each payment's parts side by side from the left in their order, rather
    // than stacked.
    bool partsSideBySide = false;
    // The last payment as a column of its own, lastName in the legend.
    bool lastApart = true;
    // The axis labels payment k as k + labelOffset (a calendar year, say);
    // the opening stands at labelOffset.
    std::int32_t labelOffset = 0;

    std::int32_t Count() const { return static_cast<std::int32_t>(balances.size()); }
};

// What a chart window draws: the series, and each payment's figures in words.
struct ChartContent {
    ChartSeries series;
    std::function<std::string(std::int32_t payment)> figures;  // payment 1 .. series.Count()
};
