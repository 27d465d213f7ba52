#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/instalment/announcements.h"
#include "engine/instalment/calculator.h"
#include "engine/instalment/formulas.h"
#include "engine/instalment/schedule_layout.h"
#include "engine/instalment/summary_lines.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/readers.h"
#include "engine/numbers/text_util.h"

namespace {

// A payment's row, written into one buffer.
std::string RowText(const TableRow& row) {
    std::string text;
    text.reserve(kScheduleRowLength);
    AppendIntText(text, row.payment, 6);
    text += ' ';
    AppendAmount(text, row.total);
    text += ' ';
    AppendAmount(text, row.interest);
    text += ' ';
    AppendAmount(text, row.balance);
    return text;
}

// The highest payment number whose row stands in a table of `lines` lines.
std::int32_t LastRowIn(const LineList& lines) {
    std::int32_t k = 0;
    while (static_cast<std::size_t>(ScheduleLineIndex(k + 1)) < lines.size()) ++k;
    return k;
}

}  // namespace

void Calculator::BuildScheduleTable() {
    const long double r = Fields[FIELD_RATE].Value / 100;
    const std::int32_t n = Fields[FIELD_COUNT].ToTerm;
    const long double c = Fields[FIELD_PAYMENT].Value;
    const long double d = Fields[FIELD_PRINCIPAL].Value;

    if (TooLongForTable(n)) {
        ShowProblem("Forløbet er for langt til at der kan dannes en tabel");
        return;
    }

    ClearTable();
    TableLines.reserve(static_cast<std::size_t>(ScheduleLineIndex(std::max(n, 0)) + 1));
    TableRows.reserve(static_cast<std::size_t>(std::max(n, 0)) + 1);
    std::string opening;
    opening.reserve(kScheduleRowLength);
    AppendIntText(opening, 0, 6);
    opening.append(39, ' ');
    AppendAmount(opening, d);
    TableLines.push_back(std::move(opening));
    TableRows.push_back({0, 0, 0, d});

    // The last payment is the one that leaves the balance at exactly zero.
    // It is held as a double, not extended: the last row's total and interest,
    // and the summary lines that repeat them, are the figures of that rounding.
    double f = 0;
    const long double lnGrowth = formula::GrowthExponent(1, r);  // ln(1 + r)
    for (std::int32_t k = 1; k <= n; ++k) {
        const long double l = Record(formula::RemainingBalanceFromExponent(lnGrowth * k, d, r, c));
        TableRow row{k, 0, 0, 0};
        if (k == n) {
            f = formula::LastPayment(c, l);
            row.total = c * (k - 1) + f;
            row.interest = row.total - d;
        } else {
            row.total = c * k;
            row.interest = c * k - (d - l);
            row.balance = l;
        }
        TableLines.push_back(RowText(row));
        TableRows.push_back(row);
        if (k < n && k % 5 == 0) TableLines.push_back(" ");
        // Past this growth the amounts no longer mean anything to a reader.
        if (TooLarge) break;
    }

    // A last payment that differs from the others changes the totals.
    if (fabsl(f - c) >= 0.005L && fabsl(f) > 0.005L) {
        const TableRow& last = TableRows.back();
        // The total as its row shows it.
        TotalSummary = TotalSummaryText(WithoutLeadingSpaces(FormatAmount(last.total)));
        LastPaymentSummary = LastPaymentSummaryText(PlainAmountText(f));
        InterestSummary = InterestSummaryText(PlainAmountText(last.interest));
    }

    if (TooLarge) ShowProblem("Tallene blev for store");
    TooLarge = false;
}

void Calculator::LookUpRow(const std::string& text) {
    if (!IsFilled(text)) return;

    if (TableLines.empty()) {
        ShowProblem("Vis ydelse nr: der er ingen tabel over forløbet");
        return;
    }
    // Only rows that stand in the table are shown: a table cut short has fewer
    // rows than the count. A count typed again since the table was built bounds
    // them too, while the count field holds one; after a refused count text
    // (its last term -1) the table's rows are all there is to go by.
    std::int32_t highest = LastRowIn(TableLines);
    if (Fields[FIELD_COUNT].ToTerm >= 0) highest = std::min(highest, Fields[FIELD_COUNT].ToTerm);
    const IntReading reading = ParseInteger(text);
    if (reading.errorPos != 0 || reading.value < 0 || reading.value > highest) {
        ShowProblem("Vis ydelse nr: skriv et tal fra 0 til " + std::to_string(highest));
        return;
    }
    const std::string& row = TableLines[ScheduleLineIndex(reading.value)];
    form_->AppendTableView(row);
    form_->Announce(RowAnnouncement(row));
}
