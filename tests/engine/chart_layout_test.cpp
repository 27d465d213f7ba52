#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/numbers/chart_layout.h"
#include "engine/numbers/text_util.h"

namespace {

// A font of 16-pixel lines whose characters are 7 pixels wide.
const ChartFont kFont{
    16, [](const std::string& text) { return 7.0 * static_cast<double>(CharacterCount(text)); }};

// `count` payments of 100 + 1 % of what is left, the last one larger: interest
// under repayment, as a loan's table has them.
ChartSeries Payments(std::int32_t count) {
    ChartSeries series;
    series.opening = 1000.0L * count;
    series.parts = {{"Renter", {}}, {"Afdrag", {}}};
    long double balance = series.opening;
    for (std::int32_t k = 1; k <= count; ++k) {
        const long double interest = balance / 100;
        const long double repayment = k == count ? balance : 1000;
        balance -= repayment;
        series.parts[0].amounts.push_back(interest);
        series.parts[1].amounts.push_back(repayment);
        series.balances.push_back(balance);
    }
    return series;
}

struct ShapeCase {
    const char* name;
    std::int32_t count;
    double width;
    PartsShape shape;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class Shape : public testing::TestWithParam<ShapeCase> {};

// Bars from 8 pixels of room a payment, columns down to bars of a pixel, areas below.
TEST_P(Shape, FollowsTheRoomPerPayment) {
    const ShapeCase& c = GetParam();
    const ChartLayout layout = LayoutChart(Payments(c.count), c.width, 400, kFont);
    EXPECT_EQ(layout.shape, c.shape);
    switch (c.shape) {
    case PartsShape::Bars: EXPECT_GE(layout.room, 8); break;
    case PartsShape::Columns: EXPECT_TRUE(layout.room < 8 && layout.room * 0.7 >= 1); break;
    case PartsShape::Areas: EXPECT_LT(layout.room * 0.7, 1); break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Shape,
    testing::Values(ShapeCase{"TwelveAtTheOpeningSize", 12, 700, PartsShape::Bars},
                    ShapeCase{"TwelveNarrow", 12, 220, PartsShape::Columns},
                    ShapeCase{"HundredAtTheOpeningSize", 100, 700, PartsShape::Columns},
                    ShapeCase{"ThousandAtTheOpeningSize", 1000, 700, PartsShape::Areas},
                    ShapeCase{"ThousandMaximized", 1000, 1900, PartsShape::Columns},
                    ShapeCase{"ThousandVeryWide", 1000, 9000, PartsShape::Bars}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

struct SizeCase {
    const char* name;
    std::int32_t count;
    double width;
    double height;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class AtSize : public testing::TestWithParam<SizeCase> {};

// Every payment's place points back at it, and so does every pixel column of
// its bar or column; outside the plot nothing is pointed at.
TEST_P(AtSize, EveryPaymentIsPointedAtWhereItIsDrawn) {
    const SizeCase& c = GetParam();
    const ChartLayout layout = LayoutChart(Payments(c.count), c.width, c.height, kFont);
    const double middle = layout.plot.top + layout.plot.height / 2;
    for (std::int32_t k = 1; k <= c.count; ++k)
        ASSERT_EQ(PaymentAt(layout, layout.XOf(k), middle), k) << k;
    EXPECT_EQ(PaymentAt(layout, layout.last.left + 0.5, middle), c.count);
    EXPECT_EQ(PaymentAt(layout, layout.last.Right() - 0.5, middle), c.count);
    EXPECT_EQ(PaymentAt(layout, layout.plot.left - 1, middle), 0);
    EXPECT_EQ(PaymentAt(layout, layout.plot.Right() + 1, middle), 0);
    EXPECT_EQ(PaymentAt(layout, layout.XOf(1), layout.plot.top - 1), 0);
    EXPECT_EQ(PaymentAt(layout, layout.XOf(1), layout.plot.Bottom() + 1), 0);
    // From the left edge of the plot on, the payments follow in order.
    std::int32_t before = 1;
    for (double x = layout.plot.left; x <= layout.plot.Right(); x += 0.25) {
        const std::int32_t k = PaymentAt(layout, x, middle);
        ASSERT_GE(k, before) << x;
        before = k;
    }
}

// The last payment is a column of its own, apart from the others, within the
// plot, at least 5 pixels wide where the others are columns or areas.
TEST_P(AtSize, LastPaymentStandsApart) {
    const SizeCase& c = GetParam();
    const ChartLayout layout = LayoutChart(Payments(c.count), c.width, c.height, kFont);
    EXPECT_LE(layout.last.Right(), layout.plot.Right());
    if (layout.shape == PartsShape::Bars) {
        EXPECT_DOUBLE_EQ(layout.last.width, layout.barWidth);
        EXPECT_DOUBLE_EQ(layout.XOf(c.count), layout.XOfMark(c.count));
    } else {
        EXPECT_GE(layout.last.width, 5);
        const double othersEnd = layout.shape == PartsShape::Columns
                                     ? layout.XOf(c.count - 1) + layout.room / 2
                                     : layout.XOf(c.count - 1);
        EXPECT_GE(layout.last.left - othersEnd, 2);
    }
}

// The marks stand a line and a half apart, and no label reaches its axis'
// title or the edge: nothing has to be cut short.
TEST_P(AtSize, MarksAndLabelsFit) {
    const SizeCase& c = GetParam();
    const ChartLayout layout = LayoutChart(Payments(c.count), c.width, c.height, kFont);
    const double line = kFont.lineHeight;
    for (const AxisScale* scale : {&layout.balance, &layout.parts}) {
        ASSERT_GE(scale->marks.size(), 2u);
        const double spacing = layout.plot.height / static_cast<double>(scale->marks.size() - 1);
        EXPECT_GE(spacing, line * 1.5);
        double widest = 0;
        for (const AxisMark& mark : scale->marks)
            widest = std::max(widest, kFont.width(mark.label));
        if (scale == &layout.balance) {
            EXPECT_GE(layout.plot.left - layout.markLabelGap - widest,
                      layout.balanceTitleX + line / 2);
        } else {
            EXPECT_LE(layout.plot.Right() + layout.markLabelGap + widest,
                      layout.partsTitleX - line / 2);
        }
    }
    const double step =
        static_cast<double>(layout.payments.marks[1].value - layout.payments.marks[0].value);
    EXPECT_GE(step * layout.room, kFont.width(layout.payments.marks.back().label) + line);
    EXPECT_GE(layout.plot.top, line / 2);
    // The legend's entries within the chart, in rows below the payments' title.
    const std::vector<std::string> legend = ChartLayout::LegendTexts(Payments(c.count));
    ASSERT_EQ(layout.legendLeft.size(), legend.size());
    for (std::size_t i = 0; i < legend.size(); ++i) {
        EXPECT_GE(layout.legendTop[i], layout.paymentTitleTop + line);
        EXPECT_LE(layout.legendTop[i] + line, c.height);
        EXPECT_LE(layout.legendLeft[i] + layout.sampleSize + kFont.width(legend[i]), c.width);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AtSize,
                         testing::Values(SizeCase{"TwelveAtTheOpeningSize", 12, 700, 400},
                                         SizeCase{"TwelveLowAndWide", 12, 1280, 200},
                                         SizeCase{"OneNarrow", 1, 300, 200},
                                         SizeCase{"TwoNarrow", 2, 300, 200},
                                         SizeCase{"HundredAtTheOpeningSize", 100, 700, 400},
                                         SizeCase{"ThousandAtTheOpeningSize", 1000, 700, 400},
                                         SizeCase{"ThousandLowAndWide", 1000, 1280, 200},
                                         SizeCase{"ThousandMaximized", 1000, 1900, 1000},
                                         SizeCase{"NineHundredNinetySeven", 997, 1000, 600}),
                         [](const testing::TestParamInfo<SizeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ChartLayout, ScalesReachFromTheLowestToTheHighest) {
    ChartSeries series = Payments(12);
    // A third part, paid back in the last payment: below zero.
    series.parts.push_back({"Bidrag", std::vector<long double>(12, 50)});
    series.parts[2].amounts.back() = -2000;
    const ChartRanges ranges = RangesOf(series);
    EXPECT_EQ(ranges.balanceLow, 0);
    EXPECT_EQ(ranges.balanceHigh, 12000);
    // The first payment's stack is the highest: 120 + 1000 + 50; the last the
    // lowest: 10 + 1000 - 2000.
    EXPECT_EQ(ranges.partsLow, -990);
    EXPECT_EQ(ranges.partsHigh, 1170);

    const ChartLayout layout = LayoutChart(series, 700, 400, kFont);
    EXPECT_LE(layout.parts.low, ranges.partsLow);
    EXPECT_GE(layout.parts.high, ranges.partsHigh);
    EXPECT_DOUBLE_EQ(layout.PartsY(layout.parts.low), layout.plot.Bottom());
    EXPECT_DOUBLE_EQ(layout.BalanceY(layout.balance.high), layout.plot.top);
    EXPECT_EQ(ChartLayout::LegendTexts(series),
              (std::vector<std::string>{"Renter", "Afdrag", "Bidrag", "Sidste ydelse", "Saldo"}));
}

// A balance that stays at its highest for years (no afdrag) is drawn below
// the plot's top edge; one that falls from the first payment keeps the scale
// that ends at its opening.
TEST(ChartLayout, HeadroomAboveABalanceThatStaysAtItsHighest) {
    ChartSeries flat = Payments(12);
    flat.balances.insert(flat.balances.begin(), 3, flat.opening);
    for (auto& part : flat.parts) part.amounts.insert(part.amounts.begin(), 3, part.amounts[0]);
    const ChartLayout withHeadroom = LayoutChart(flat, 700, 400, kFont);
    EXPECT_GT(withHeadroom.BalanceY(flat.opening), withHeadroom.plot.top + 5);

    const ChartLayout falling = LayoutChart(Payments(10), 700, 400, kFont);
    EXPECT_EQ(falling.balance.high, 10000);
}

TEST(ChartLayout, WithoutPaymentsNothingIsPointedAt) {
    const ChartLayout layout = LayoutChart(ChartSeries{}, 700, 400, kFont);
    EXPECT_EQ(layout.count, 0);
    EXPECT_EQ(PaymentAt(layout, layout.plot.left + 10, layout.plot.top + 10), 0);
    EXPECT_EQ(PaymentAfterKey(ChartKey::End, 0, 0), 0);
    // Far too small a widget still gives a plot of a pixel.
    const ChartLayout tiny = LayoutChart(Payments(12), 10, 10, kFont);
    EXPECT_GE(tiny.plot.width, 1);
    EXPECT_GE(tiny.plot.height, 1);
}

// Two loans compared year by year from 2027: the old one pays 1000 a year
// rising by 10 for two thirds of the years and owes 20000 at first; the new
// one pays 800 every year and owes 21000 at first, both repaid evenly.
ChartSeries Comparison(std::int32_t count) {
    ChartSeries series;
    series.parts = {{"Gammelt", {}}, {"Nyt", {}}};
    series.partsSideBySide = true;
    series.lastApart = false;
    series.labelOffset = 2026;
    series.balanceName = "Gammelt, restgæld";
    series.secondBalanceName = "Nyt, restgæld";
    series.opening = 20000;
    series.secondOpening = 21000;
    const std::int32_t oldYears = std::max(count * 2 / 3, 1);
    for (std::int32_t k = 1; k <= count; ++k) {
        const bool oldPays = k <= oldYears;
        series.parts[0].amounts.push_back(oldPays ? 1000 + 10.0L * k : 0);
        series.parts[1].amounts.push_back(800);
        series.balances.push_back(oldPays ? 20000 - 20000.0L * k / oldYears : 0);
        series.secondBalances.push_back(21000 - 21000.0L * k / count);
    }
    return series;
}

// Side by side a part's column rises from 0 by itself: the scale reaches the
// largest single part, not the parts added up, and the lowest single one.
TEST(ChartLayout, SideBySidePartsScaleToTheLargestSinglePart) {
    ChartSeries series = Comparison(30);
    series.parts[1].amounts[29] = -150;  // a refund in the last year
    const ChartRanges ranges = RangesOf(series);
    EXPECT_EQ(ranges.partsHigh, 1200);  // the old loan's 20th year
    EXPECT_EQ(ranges.partsLow, -150);
    const ChartLayout layout = LayoutChart(series, 700, 400, kFont);
    EXPECT_GE(layout.parts.high, 1200);
    EXPECT_LT(layout.parts.high, 2000);  // stacked, 1200 + 800 would be the top
    EXPECT_LE(layout.parts.low, -150);

    series.partsSideBySide = false;
    EXPECT_EQ(RangesOf(series).partsHigh, 2000);
}

// Both balance lines lie within the left scale, each with its opening; a
// second opening without a second line counts for nothing.
TEST(ChartLayout, BothBalancesInTheScale) {
    ChartSeries series = Comparison(30);
    series.secondOpening = 45000;
    series.secondBalances[3] = -4000;
    const ChartRanges ranges = RangesOf(series);
    EXPECT_EQ(ranges.balanceHigh, 45000);
    EXPECT_EQ(ranges.balanceLow, -4000);
    const ChartLayout layout = LayoutChart(series, 700, 400, kFont);
    EXPECT_GE(layout.balance.high, 45000);
    EXPECT_LE(layout.balance.low, -4000);
    EXPECT_GE(layout.BalanceY(45000), layout.plot.top);
    EXPECT_LE(layout.BalanceY(-4000), layout.plot.Bottom());

    ChartSeries single = Payments(12);
    single.secondOpening = 1'000'000;
    EXPECT_EQ(RangesOf(single).balanceHigh, 12000);

    // The second line at its highest for years gets the headroom too.
    ChartSeries flat = Comparison(30);
    std::fill(flat.secondBalances.begin(), flat.secondBalances.begin() + 3, flat.secondOpening);
    EXPECT_EQ(LayoutChart(Comparison(30), 700, 400, kFont).balance.high, 25000);
    const ChartLayout withHeadroom = LayoutChart(flat, 700, 400, kFont);
    EXPECT_GT(withHeadroom.BalanceY(flat.secondOpening), withHeadroom.plot.top + 5);
}

class ComparisonAtSize : public testing::TestWithParam<SizeCase> {};

// Years compared: no last payment apart, nor areas however many the years;
// every year pointed at where it is drawn, the last one too, within the plot;
// years as labels, at the years' own places; both lines in the legend with
// samples long enough to show a dash, every entry within the chart.
TEST_P(ComparisonAtSize, EveryYearDrawnAndPointedAtAndLabelledByItsYear) {
    const SizeCase& c = GetParam();
    const ChartSeries series = Comparison(c.count);
    const ChartLayout layout = LayoutChart(series, c.width, c.height, kFont);
    EXPECT_NE(layout.shape, PartsShape::Areas);
    EXPECT_EQ(layout.last.width, 0);
    EXPECT_DOUBLE_EQ(layout.XOf(c.count), layout.XOfMark(c.count));
    const double half = (layout.shape == PartsShape::Bars ? layout.barWidth : layout.room) / 2;
    EXPECT_LE(layout.XOf(c.count) + half, layout.plot.Right() + 1e-9);
    EXPECT_GE(layout.XOf(1) - half, layout.plot.left);
    const double middle = layout.plot.top + layout.plot.height / 2;
    for (std::int32_t k = 1; k <= c.count; ++k) {
        ASSERT_EQ(PaymentAt(layout, layout.XOf(k) - half * 0.9, middle), k) << k;
        ASSERT_EQ(PaymentAt(layout, layout.XOf(k) + half * 0.9, middle), k) << k;
    }

    ASSERT_GE(layout.payments.marks.size(), 2u);
    for (const AxisMark& mark : layout.payments.marks) {
        EXPECT_GE(mark.value, 0);
        EXPECT_LE(mark.value, layout.payments.high);
        EXPECT_EQ(mark.label, std::to_string(2026 + static_cast<std::int32_t>(mark.value)));
    }
    const double step =
        static_cast<double>(layout.payments.marks[1].value - layout.payments.marks[0].value);
    EXPECT_GE(step * layout.room,
              kFont.width(layout.payments.marks.back().label) + kFont.lineHeight);

    const std::vector<std::string> legend = ChartLayout::LegendTexts(series);
    EXPECT_EQ(legend,
              (std::vector<std::string>{"Gammelt", "Nyt", "Gammelt, restgæld", "Nyt, restgæld"}));
    ASSERT_EQ(layout.legendSampleWidth.size(), legend.size());
    EXPECT_EQ(layout.legendSampleWidth[0], layout.sampleSize);
    EXPECT_GE(layout.legendSampleWidth[3], 2 * layout.sampleSize);
    EXPECT_EQ(layout.legendSampleWidth[2], layout.legendSampleWidth[3]);
    for (std::size_t i = 0; i < legend.size(); ++i) {
        EXPECT_LE(layout.legendLeft[i] + layout.legendSampleWidth[i] + kFont.width(legend[i]),
                  c.width);
        if (i > 0 && layout.legendTop[i] == layout.legendTop[i - 1]) {
            EXPECT_GE(layout.legendLeft[i], layout.legendLeft[i - 1] +
                                                layout.legendSampleWidth[i - 1] +
                                                kFont.width(legend[i - 1]));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ComparisonAtSize,
                         testing::Values(SizeCase{"ThirtyOneYearsSmall", 31, 620, 440},
                                         SizeCase{"ThirtyOneYearsWide", 31, 1000, 560},
                                         SizeCase{"OneYear", 1, 300, 200},
                                         SizeCase{"FourYearsNarrow", 4, 200, 200},
                                         SizeCase{"SixHundredYears", 600, 700, 400}),
                         [](const testing::TestParamInfo<SizeCase>& info) {
                             return std::string(info.param.name);
                         });

// Thirty-one years from 2027 are labelled by round years and the axis ends
// with the opening and the last year; three years from 2031 by as many of
// their own years as stand apart.
TEST(ChartLayout, YearLabels) {
    const auto labels = [](const ChartLayout& layout) {
        std::vector<std::string> texts;
        for (const AxisMark& mark : layout.payments.marks) texts.push_back(mark.label);
        return texts;
    };
    const ChartLayout years = LayoutChart(Comparison(31), 1000, 560, kFont);
    EXPECT_EQ(labels(years), (std::vector<std::string>{"2030", "2040", "2050"}));
    EXPECT_EQ(years.payments.low, 0);
    EXPECT_EQ(years.payments.high, 31);
    ChartSeries few = Comparison(3);
    few.labelOffset = 2030;
    const auto fewAt = [&few, &labels](double width) {
        return labels(LayoutChart(few, width, 200, kFont));
    };
    EXPECT_EQ(fewAt(300), (std::vector<std::string>{"2030", "2031", "2032", "2033"}));
    EXPECT_EQ(fewAt(250), (std::vector<std::string>{"2030", "2032"}));
    // Too narrow for a round year beside the opening's within three years:
    // the opening's year and the next round one, five years on.
    EXPECT_EQ(fewAt(200), (std::vector<std::string>{"2030", "2035"}));
}

struct KeyCase {
    const char* name;
    ChartKey key;
    std::int32_t pointed;
    std::int32_t count;
    std::int32_t after;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class Keys : public testing::TestWithParam<KeyCase> {};

TEST_P(Keys, PointAtThePaymentAfterTheKey) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(PaymentAfterKey(c.key, c.pointed, c.count), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Keys,
    testing::Values(KeyCase{"RightFromNoneIsTheFirst", ChartKey::Right, 0, 12, 1},
                    KeyCase{"LeftFromNoneIsTheFirst", ChartKey::Left, 0, 12, 1},
                    KeyCase{"Right", ChartKey::Right, 5, 12, 6},
                    KeyCase{"RightStopsAtTheLast", ChartKey::Right, 12, 12, 12},
                    KeyCase{"LeftStopsAtTheFirst", ChartKey::Left, 1, 12, 1},
                    KeyCase{"PageDownIsATenth", ChartKey::PageDown, 1, 1000, 101},
                    KeyCase{"PageDownStopsAtTheLast", ChartKey::PageDown, 950, 1000, 1000},
                    KeyCase{"PageUpIsATenth", ChartKey::PageUp, 500, 1000, 400},
                    KeyCase{"PageOfFewIsOne", ChartKey::PageDown, 3, 5, 4},
                    KeyCase{"Home", ChartKey::Home, 7, 12, 1},
                    KeyCase{"End", ChartKey::End, 7, 12, 12}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
