#include "output/report.h"

#include <array>
#include <cstdint>

#include "engine/schedule_layout.h"
#include "engine/text_util.h"

namespace {

const std::string kBlank = " ";

// Lines from the first one up to the blank line after the field lines.
constexpr std::size_t kFixedLinesWithoutHeading = 10;
constexpr std::size_t kHeadingLines = 3;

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

// Length in characters of a UTF-8 text: every byte but the continuation bytes.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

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

}  // namespace

LineList BuildReportLines(const Calculator& calc, const std::string& heading,
                          const LineList& tableView) {
    LineList lines;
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
        lines.push_back(kScheduleHeader1);
        lines.push_back(kScheduleHeader2);
        lines.insert(lines.end(), tableView.begin(), tableView.end());
        lines.push_back(kBlank);
        lines.push_back(kBlank);
    }
    return lines;
}

std::optional<ReportTablePart> FindTablePart(const LineList& report) {
    // Without a heading the third line is the frequency text, never a blank.
    const bool hasHeading = report.size() > 2 && report[2] == kBlank;
    const std::size_t captions =
        kFixedLinesWithoutHeading + (hasHeading ? kHeadingLines : 0);
    // Two captions, at least one line of the view, two blank lines.
    if (report.size() < captions + 5) return std::nullopt;
    if (report[captions] != kScheduleHeader1 || report[captions + 1] != kScheduleHeader2)
        return std::nullopt;
    return ReportTablePart{captions, captions + 2, report.size() - 2};
}
