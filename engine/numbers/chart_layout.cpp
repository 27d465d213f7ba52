#include "engine/numbers/chart_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A bar's width as a part of the room of one payment.
constexpr double kBarWidth = 0.7;
// Below so many pixels of room per payment the gaps between bars are hardly
// seen, and the payments are columns side by side.
constexpr double kRoomForBars = 8;
// The last payment's column where the others are columns or areas, and the
// gap that sets it apart from them.
constexpr double kLastWidth = 5;
constexpr double kLastGap = 2;
// At most so many steps between the marks of an axis.
constexpr std::int32_t kPaymentSteps = 6;
constexpr std::int32_t kAmountSteps = 5;
constexpr double kTick = 4;

double Widest(const AxisScale& scale, const ChartFont& font) {
    double widest = 0;
    for (const AxisMark& mark : scale.marks) widest = std::max(widest, font.width(mark.label));
    return widest;
}

double Spacing(const AxisScale& scale, double length) {
    return length / static_cast<double>(std::max<std::size_t>(scale.marks.size() - 1, 1));
}

// The most marks, up to kAmountSteps steps, that stand `spacing` apart over
// `length` pixels; one step when not even those do.
AxisScale FittingAmountScale(long double low, long double high, double length, double spacing) {
    for (std::int32_t steps = kAmountSteps; steps > 1; --steps) {
        AxisScale scale = ScaleFor(low, high, steps);
        if (Spacing(scale, length) >= spacing) return scale;
    }
    return ScaleFor(low, high, 1);
}

double Fraction(const AxisScale& scale, long double amount) {
    return static_cast<double>((amount - scale.low) / (scale.high - scale.low));
}

struct PaymentRoom {
    double room;
    PartsShape shape;
};

// Room for half a bar beyond the scale's end; where the others are columns or
// areas, also for a last payment's column beside them.
PaymentRoom RoomFor(const AxisScale& payments, const ChartSeries& series, double width) {
    const double low = static_cast<double>(payments.low);
    const double room = width / (static_cast<double>(payments.high) + 0.5 - low);
    if (room >= kRoomForBars) return {room, PartsShape::Bars};
    double fitting = room;
    if (series.lastApart) {
        const double othersEnd = std::max(series.Count() - 0.5 - low, 0.5);
        fitting = std::min(room, (width - kLastGap - kLastWidth - 1) / othersEnd);
    }
    const bool areas = fitting * kBarWidth < 1 && !series.partsSideBySide;
    return {std::max(fitting, 0.0), areas ? PartsShape::Areas : PartsShape::Columns};
}

// The payments' marks from 0 to at least `count`, about `steps` apart. With a
// label offset the labels are round (years ending in 0 or 5) rather than the
// counts, and the scale runs from the opening to the last payment; where that
// leaves fewer than two marks, the counts' marks carry the offset labels.
AxisScale PaymentScale(std::int32_t count, std::int32_t offset, std::int32_t steps) {
    const std::int32_t end = std::max(count, 1);
    if (offset != 0) {
        AxisScale scale = ScaleFor(offset, offset + end, steps, 1);
        std::erase_if(scale.marks, [offset, end](const AxisMark& mark) {
            return mark.value < offset || mark.value > offset + end;
        });
        if (scale.marks.size() >= 2) {
            for (AxisMark& mark : scale.marks) mark.value -= offset;
            scale.low = 0;
            scale.high = end;
            return scale;
        }
    }
    AxisScale scale = ScaleFor(0, end, steps, 1);
    if (offset != 0) {
        for (AxisMark& mark : scale.marks)
            mark.label = std::to_string(static_cast<std::int64_t>(mark.value) + offset);
    }
    return scale;
}

}  // namespace

std::vector<std::string> ChartLayout::LegendTexts(const ChartSeries& series) {
    std::vector<std::string> texts;
    for (const ChartPart& part : series.parts) texts.push_back(part.name);
    if (series.lastApart) texts.push_back(series.lastName);
    texts.push_back(series.balanceName);
    if (!series.secondBalances.empty()) texts.push_back(series.secondBalanceName);
    return texts;
}

double ChartLayout::XOfMark(long double payment) const {
    return plot.left + static_cast<double>(payment - payments.low) * room;
}

double ChartLayout::XOf(std::int32_t payment) const {
    if (lastApart && payment == count) return last.left + last.width / 2;
    return XOfMark(payment);
}

double ChartLayout::BalanceY(long double amount) const {
    return plot.Bottom() - Fraction(balance, amount) * plot.height;
}

double ChartLayout::PartsY(long double amount) const {
    return plot.Bottom() - Fraction(parts, amount) * plot.height;
}

ChartRanges RangesOf(const ChartSeries& series) {
    ChartRanges ranges;
    const auto balance = [&ranges](long double amount) {
        ranges.balanceLow = std::min(ranges.balanceLow, amount);
        ranges.balanceHigh = std::max(ranges.balanceHigh, amount);
    };
    balance(series.opening);
    for (const long double amount : series.balances) balance(amount);
    if (!series.secondBalances.empty()) {
        balance(series.secondOpening);
        for (const long double amount : series.secondBalances) balance(amount);
    }
    for (std::size_t k = 0; k < series.balances.size(); ++k) {
        long double stack = 0;
        for (const ChartPart& part : series.parts) {
            stack = series.partsSideBySide ? part.amounts[k] : stack + part.amounts[k];
            ranges.partsLow = std::min(ranges.partsLow, stack);
            ranges.partsHigh = std::max(ranges.partsHigh, stack);
        }
    }
    return ranges;
}

ChartLayout LayoutChart(const ChartSeries& series, double width, double height,
                        const ChartFont& font) {
    ChartLayout layout;
    layout.count = series.Count();
    const double line = font.lineHeight;
    const double pad = line / 2;

    // The legend's entries side by side, a sample and its text each, in rows
    // as wide as the chart, each row centred.
    layout.sampleSize = std::round(line * 0.7);
    const std::vector<std::string> texts = ChartLayout::LegendTexts(series);
    layout.legendSampleWidth.assign(texts.size(), layout.sampleSize);
    if (!series.secondBalances.empty()) {
        // The two lines' entries are the last.
        std::fill(layout.legendSampleWidth.end() - 2, layout.legendSampleWidth.end(),
                  std::round(line * 1.8));
    }
    std::vector<std::vector<double>> rows(1);  // the entries' widths, row by row
    double rowWidth = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double entry = layout.legendSampleWidth[i] + pad / 2 + font.width(texts[i]);
        if (!rows.back().empty() && rowWidth + line + entry > width - 2 * pad) {
            rows.emplace_back();
            rowWidth = 0;
        }
        rowWidth += (rows.back().empty() ? 0 : line) + entry;
        rows.back().push_back(entry);
    }
    const double legendTop = height - pad - line * static_cast<double>(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        double total = line * static_cast<double>(rows[row].size() - 1);
        for (const double entry : rows[row]) total += entry;
        double left = std::max((width - total) / 2, pad);
        for (const double entry : rows[row]) {
            layout.legendLeft.push_back(left);
            layout.legendTop.push_back(legendTop + line * static_cast<double>(row));
            left += entry + line;
        }
    }

    // Above the legend: the payments' title, their labels, the ticks.
    layout.paymentTitleTop = legendTop - pad - line;
    layout.paymentLabelsTop = layout.paymentTitleTop - line;
    layout.plot.top = pad + line / 2;
    layout.plot.height = std::max(layout.paymentLabelsTop - kTick - layout.plot.top, 1.0);

    // The amounts' marks stand at least a line and a half apart, so that no
    // label touches the next.
    const ChartRanges ranges = RangesOf(series);
    const double spacing = line * 1.5;
    // A balance that stays at its highest (the years without afdrag) would
    // be drawn along the plot's top edge: it gets a twentieth of headroom.
    const auto atHighest =
        std::count(series.balances.begin(), series.balances.end(), ranges.balanceHigh) +
        (series.opening == ranges.balanceHigh ? 1 : 0) +
        std::count(series.secondBalances.begin(), series.secondBalances.end(), ranges.balanceHigh) +
        (!series.secondBalances.empty() && series.secondOpening == ranges.balanceHigh ? 1 : 0);
    const long double headroom =
        atHighest > 1 ? (ranges.balanceHigh - ranges.balanceLow) / 20 : 0.0L;
    layout.balance = FittingAmountScale(ranges.balanceLow, ranges.balanceHigh + headroom,
                                        layout.plot.height, spacing);
    layout.parts =
        FittingAmountScale(ranges.partsLow, ranges.partsHigh, layout.plot.height, spacing);

    // From the sides: the axis title, written upwards, then the labels.
    layout.markLabelGap = kTick + pad / 2;
    layout.balanceTitleX = pad + line / 2;
    layout.plot.left = pad + line + pad + Widest(layout.balance, font) + layout.markLabelGap;
    layout.partsTitleX = width - pad - line / 2;
    const double right =
        width - (pad + line + pad + Widest(layout.parts, font) + layout.markLabelGap);
    layout.plot.width = std::max(right - layout.plot.left, 1.0);

    // The payments' labels stand at least a line apart.
    for (std::int32_t steps = kPaymentSteps; steps >= 1; --steps) {
        layout.payments = PaymentScale(layout.count, series.labelOffset, steps);
        const PaymentRoom fit = RoomFor(layout.payments, series, layout.plot.width);
        layout.room = fit.room;
        layout.shape = fit.shape;
        const double step =
            static_cast<double>(layout.payments.marks[1].value - layout.payments.marks[0].value);
        if (step * layout.room >= Widest(layout.payments, font) + line) break;
    }

    layout.barWidth = layout.room * kBarWidth;
    const std::int32_t n = layout.count;
    layout.last.top = layout.plot.top;
    layout.last.height = layout.plot.height;
    layout.lastApart = series.lastApart;
    if (n == 0 || !layout.lastApart) {
        layout.last = {};
    } else if (layout.shape == PartsShape::Bars) {
        layout.last.width = layout.barWidth;
        layout.last.left = layout.XOfMark(n) - layout.barWidth / 2;
    } else {
        const double othersEnd = layout.shape == PartsShape::Columns
                                     ? layout.XOfMark(n - 1) + layout.room / 2
                                     : layout.XOfMark(n - 1);
        layout.last.width = std::max(kLastWidth, layout.barWidth);
        layout.last.left =
            std::max(othersEnd + kLastGap, layout.XOfMark(n) - layout.last.width / 2);
    }

    return layout;
}

std::int32_t PaymentAt(const ChartLayout& layout, double x, double y) {
    const ChartBox& plot = layout.plot;
    if (layout.count == 0 || x < plot.left || x > plot.Right() || y < plot.top || y > plot.Bottom())
        return 0;
    if (layout.lastApart && x >= layout.last.left - kLastGap / 2) return layout.count;
    const double payment = static_cast<double>(layout.payments.low) + (x - plot.left) / layout.room;
    return std::clamp(static_cast<std::int32_t>(std::lround(payment)), 1, layout.count);
}

std::int32_t PaymentAfterKey(ChartKey key, std::int32_t pointed, std::int32_t count) {
    if (count == 0) return 0;
    const std::int32_t page = std::max(1, count / 10);
    switch (key) {
    case ChartKey::Left: return std::max(pointed - 1, 1);
    case ChartKey::Right: return std::min(pointed + 1, count);
    case ChartKey::PageUp: return std::max(pointed - page, 1);
    case ChartKey::PageDown: return std::min(pointed + page, count);
    case ChartKey::Home: return 1;
    case ChartKey::End: return count;
    }
    return 0;
}
