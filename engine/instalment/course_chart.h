// The course of the loan as the chart "Graf over forløbet" draws it, taken from
// the table the calculator has built, corrected last payment included: per
// payment the interest and the repayment it is made of and the balance after
// it, and the chart's texts in the program's number texts. The chart widget
// draws it as a ChartSeries of two parts, "Renter" and "Afdrag".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/numbers/chart_series.h"

class Calculator;

struct CoursePoint {
    std::int32_t payment = 0;
    long double interest = 0;   // the part of this payment that is interest
    long double repayment = 0;  // the part that pays off the loan
    long double balance = 0;    // after this payment
    // The payment's row of the table: the totals up to and including it.
    long double paymentsTotal = 0;
    long double interestTotal = 0;
};

struct CourseSeries {
    long double principal = 0;        // the balance before the first payment
    std::vector<CoursePoint> points;  // payment 1 first; empty while there is no table
    // No table because the loan computed last has more payments than a table holds.
    bool tooLongForTable = false;
};

CourseSeries CourseOf(const Calculator& calc);

// What the chart shows, in words: from what balance to what over how many
// payments, and the total interest. Without a table, the line that says so
// and, above 1000 payments, why.
std::string CourseDescription(const CourseSeries& course);
// The course as the chart draws it: each payment's interest and repayment
// stacked, the balance, the description.
ChartSeries CourseChart(const CourseSeries& course);
// The figures of one payment and its row, for the payment pointed at.
std::string PaymentFigures(const CoursePoint& point);
