/*
 * Turns the rows of the calculator's table into the figures and Danish texts of the course chart.
 * CourseOf takes differences between neighbouring rows instead of running the loan formulas again,
 * so the chart follows the table. CourseChart spreads the resulting points over parallel lists and
 * adds the text from CourseDescription, while PaymentFigures words a single point.
 */
#include "engine/instalment/course_chart.h"

#include "engine/instalment/calculator.h"
#include "engine/instalment/schedule_layout.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"

namespace {

// An amount as the table writes it, followed by the currency.
std::string Kroner(long double x) { return WithoutLeadingSpaces(FormatAmount(x)) + " kr"; }

}  // namespace

// Each payment's parts are the steps of its row from the row before: the
// balance it paid off and the interest it added. Together they are the
// payment, the corrected last one included.
CourseSeries CourseOf(const Calculator& calc) {
    CourseSeries course;
    const std::vector<TableRow>& rows = calc.TableRows;
    if (rows.empty()) {
        // LastLoan is tested first because its count can be read only when there is one.
        course.tooLongForTable = calc.LastLoan && TooLongForTable(calc.LastLoan->count);
        return course;
    }
    // Row 0 is the opening row and holds the principal as its balance, so the payments start at
    // index 1.
    course.principal = rows.front().balance;
    course.points.reserve(rows.size() - 1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow& before = rows[i - 1];
        const TableRow& row = rows[i];
        // The values follow the member order of CoursePoint. With 1000 at 1 % and payments of 100,
        // row 2 has balance 819.1 after 910 and total interest 19.1 after 10, giving interest 9.1
        // and repayment 90.9.
        course.points.push_back({row.payment, row.interest - before.interest,
                                 before.balance - row.balance, row.balance, row.total,
                                 row.interest});
    }
    return course;
}

std::string CourseDescription(const CourseSeries& course) {
    // Tested before the empty case, since a course too long for a table has no points either and
    // would lose its reason.
    if (course.tooLongForTable)
        return "Der er ingen tabel over forløbet at vise: et forløb på over " +
               IntToText(kLongestTable, 0) + " ydelser får ingen tabel.";
    if (course.points.empty()) return "Der er ingen tabel over forløbet at vise.";
    const CoursePoint& last = course.points.back();
    const std::int32_t count = static_cast<std::int32_t>(course.points.size());
    // The closing balance comes from the last point because a table cut short ends above zero.
    return "Saldoen går fra " + Kroner(course.principal) + " til " + Kroner(last.balance) +
           " over " + IntToText(count, 0) + (count == 1 ? " ydelse" : " ydelser") +
           ". Rentetillæg i alt: " + Kroner(last.interestTotal) +
           ". Hver ydelse er vist delt i renter og afdrag.";
}

std::string PaymentFigures(const CoursePoint& point) {
    return "Ydelse nr. " + IntToText(point.payment, 0) + ": " +
           Kroner(point.interest + point.repayment) + ", heraf renter " + Kroner(point.interest) +
           " og afdrag " + Kroner(point.repayment) + ". Saldo " + Kroner(point.balance) +
           ". Ydelser i alt " + Kroner(point.paymentsTotal) + ", rentetillæg i alt " +
           Kroner(point.interestTotal) + ".";
}

ChartSeries CourseChart(const CourseSeries& course) {
    ChartSeries chart;
    chart.opening = course.principal;
    // The order matters: the loop below addresses interest as part 0 and repayment as part 1.
    chart.parts = {{"Renter", {}}, {"Afdrag", {}}};
    const std::size_t count = course.points.size();
    chart.balances.reserve(count);
    for (ChartPart& part : chart.parts) part.amounts.reserve(count);
    for (const CoursePoint& point : course.points) {
        // The three lists grow in step, so index i is payment i + 1 in each; the balance before
        // payment 1 is in opening.
        chart.balances.push_back(point.balance);
        chart.parts[0].amounts.push_back(point.interest);
        chart.parts[1].amounts.push_back(point.repayment);
    }
    chart.description = CourseDescription(course);
    return chart;
}
