#include "output/report.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/schedule_layout.h"
#include "engine/text_util.h"

namespace {

const std::string kBlank = " ";

// The summary column starts after the label, this many characters of text and
// fill, and the mark.
constexpr std::size_t kTextWidth = 15;

struct FieldLineLayout {
    int field;
    const char* label;  // 23 characters
    std::string Calculator::*summary;
};

const std::array<FieldLineLayout, 4> kFieldLines{{
    {FIELD_RATE, "Rentefod pr. termin:   ", &Calculator::RateSummary},
    {FIELD_COUNT, "Antal ydelser:         ", &Calculator::TotalSummary},
    {FIELD_PAYMENT, "Ydelsens størrelse:    ", &Calculator::InterestSummary},
    {FIELD_PRINCIPAL, "Afbetalingsbeløb:      ", &Calculator::LastPaymentSummary},
}};

std::string FieldLine(const Calculator& calc, const FieldLineLayout& layout) {
    std::string text = calc.Fields[layout.field].ValueText;
    if (layout.field == FIELD_RATE) text += " %";

    std::string line = layout.label + text;
    line += calc.TargetField == layout.field ? "  *" : "   ";

    const std::string& summary = calc.*layout.summary;
    if (IsFilled(summary)) {
        const std::size_t length = CharacterCount(text);
        if (length < kTextWidth) line.append(kTextWidth - length, ' ');
        line += summary;
    } else {
        line += "   ";
    }
    return line;
}

// The parts of a text that `gap` sets apart, without the blanks around them.
// With a gap of one blank they are the words; with two, the caption columns,
// whose words stand one blank apart.
std::vector<std::string> PartsBetween(const std::string& text, const char* gap) {
    std::vector<std::string> parts;
    std::size_t end = 0;
    while ((end = text.find_first_not_of(' ', end)) != std::string::npos) {
        const std::size_t begin = end;
        end = std::min(text.find(gap, begin), text.size());
        parts.push_back(text.substr(begin, end - begin));
    }
    return parts;
}

std::vector<std::string> ColumnHeaders(const std::string& caption1, const std::string& caption2) {
    const std::vector<std::string> upper = PartsBetween(caption1, "  ");
    const std::vector<std::string> lower = PartsBetween(caption2, "  ");
    std::vector<std::string> headers;
    for (std::size_t column = 0; column < std::max(upper.size(), lower.size()); ++column) {
        const std::string word1 = column < upper.size() ? upper[column] : std::string{};
        const std::string word2 = column < lower.size() ? lower[column] : std::string{};
        headers.push_back(word1.empty() || word2.empty() ? word1 + word2 : word1 + ' ' + word2);
    }
    return headers;
}

}  // namespace

Report BuildReportLines(const Calculator& calc, const std::string& heading,
                        const LineList& tableView) {
    Report report;
    LineList& lines = report.lines;
    if (IsFilled(heading)) {
        lines.push_back(heading);
        lines.push_back(kBlank);
        lines.push_back(kBlank);
    }
    lines.push_back(" Afbetaling");
    lines.push_back(kBlank);
    lines.push_back(calc.FrequencyText());
    lines.push_back(kBlank);
    for (const FieldLineLayout& layout : kFieldLines) lines.push_back(FieldLine(calc, layout));
    lines.push_back(kBlank);
    lines.push_back(kBlank);

    if (!tableView.empty()) {
        ReportTable table;
        table.captions = lines.size();
        lines.push_back(kScheduleHeader1);
        lines.push_back(kScheduleHeader2);
        table.headers = ColumnHeaders(kScheduleHeader1, kScheduleHeader2);
        table.firstLine = lines.size();
        for (const std::string& line : tableView) {
            lines.push_back(line);
            table.fields.push_back(PartsBetween(line, " "));
        }
        table.endLine = lines.size();
        lines.push_back(kBlank);
        lines.push_back(kBlank);
        report.table = std::move(table);
    }
    return report;
}
