// The arithmetic of the payment chart, without any drawing: the axes' scales
// with as many marks as the size lets stand apart, where the plot and every
// text stand, where each payment's parts and balance are drawn, in which shape,
// and which payment a pixel or a key points at. The chart widget
// (ui/course_chart_view.*) paints from it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/numbers/axis_scale.h"
#include "engine/numbers/chart_series.h"

// How the payments' parts are drawn: bars with gaps between them; columns side
// by side where the gaps would hardly be seen; areas through the payments
// where a bar would be thinner than a pixel, but never for parts side by side.
// A last payment apart is a column of its own in every shape.
enum class PartsShape { Bars, Columns, Areas };

struct ChartBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
};

// The font's measures, from the widget: a line's height and a text's width.
struct ChartFont {
    double lineHeight = 16;
    std::function<double(const std::string&)> width;
};

struct ChartLayout {
    std::int32_t count = 0;  // payments
    ChartBox plot;
    AxisScale payments;
    AxisScale balance;  // the left scale
    AxisScale parts;    // the right scale
    PartsShape shape = PartsShape::Bars;
    double room = 0;      // pixels per payment
    double barWidth = 0;  // a bar of Bars
    // The last payment's column, from the plot's top to its bottom: beside the
    // others' columns or areas it stands apart from them, a little wider. Empty
    // unless the series draws its last payment apart.
    bool lastApart = true;
    ChartBox last;

    // Text places: the vertical axis titles' centres, the tops of the rows
    // below the plot, and the left and top of each legend entry (the parts,
    // any last payment apart, the balance, any second balance) with the size
    // of its colour sample and each sample's width: beside a second balance
    // the lines' samples are longer, so that a dashed one shows its dashes.
    double balanceTitleX = 0;
    double partsTitleX = 0;
    double markLabelGap = 0;
    double paymentLabelsTop = 0;
    double paymentTitleTop = 0;
    double sampleSize = 0;
    std::vector<double> legendLeft;
    std::vector<double> legendTop;
    std::vector<double> legendSampleWidth;

    // Where payment k's bar or point stands (the last payment: its column's centre).
    double XOf(std::int32_t payment) const;
    // Where a payment number stands on the axis.
    double XOfMark(long double payment) const;
    double BalanceY(long double amount) const;
    double PartsY(long double amount) const;
    // The legend's entries in their order.
    static std::vector<std::string> LegendTexts(const ChartSeries& series);
};

ChartLayout LayoutChart(const ChartSeries& series, double width, double height,
                        const ChartFont& font);

// The payment drawn under the pixel column `x` of the plot; 0 outside the plot
// or without payments.
std::int32_t PaymentAt(const ChartLayout& layout, double x, double y);

enum class ChartKey { Left, Right, PageUp, PageDown, Home, End };
// The payment pointed at after `key` when `pointed` was (0: none yet). A page
// is a tenth of the payments.
std::int32_t PaymentAfterKey(ChartKey key, std::int32_t pointed, std::int32_t count);

// The lowest and highest of the balances (the openings included) and of the
// parts' stacks, or of the single parts where they stand side by side, each
// range including 0.
struct ChartRanges {
    long double balanceLow = 0;
    long double balanceHigh = 0;
    long double partsLow = 0;
    long double partsHigh = 0;
};
ChartRanges RangesOf(const ChartSeries& series);
