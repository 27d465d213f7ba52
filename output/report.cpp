#include "output/report.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/instalment/schedule_layout.h"
#include "engine/numbers/text_util.h"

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

// A part of a caption line and the characters it spans.
struct CaptionPart {
    std::string text;
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::vector<CaptionPart> CaptionParts(const std::string& caption) {
    std::vector<CaptionPart> parts;
    std::size_t searched = 0;
    for (std::string& part : PartsBetween(caption, "  ")) {
        const std::size_t at = caption.find(part, searched);
        searched = at + part.size();
        const std::size_t begin = CharacterCount(caption.substr(0, at));
        parts.push_back(
            {std::move(part), begin, begin + CharacterCount(caption.substr(at, searched - at))});
    }
    return parts;
}

// Each column joins the words of the two caption lines that stand over each
// other; a lower word under no upper one is a column of its own.
std::vector<std::string> ColumnHeaders(const std::string& caption1, const std::string& caption2) {
    std::vector<CaptionPart> columns = CaptionParts(caption1);
    for (CaptionPart& lower : CaptionParts(caption2)) {
        const auto upper = std::find_if(columns.begin(), columns.end(), [&](const CaptionPart& c) {
            return c.begin < lower.end && lower.begin < c.end;
        });
        if (upper != columns.end()) {
            upper->text += ' ' + lower.text;
        } else {
            const auto after =
                std::find_if(columns.begin(), columns.end(),
                             [&](const CaptionPart& c) { return c.begin > lower.begin; });
            columns.insert(after, std::move(lower));
        }
    }
    std::vector<std::string> headers;
    for (CaptionPart& column : columns) headers.push_back(std::move(column.text));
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

    if (!tableView.empty()) AppendTable(report, kScheduleHeader1, kScheduleHeader2, tableView);
    return report;
}

void AppendTable(Report& report, const std::string& caption1, const std::string& caption2,
                 const LineList& tableLines) {
    LineList& lines = report.lines;
    ReportTable table;
    table.captions = lines.size();
    lines.push_back(caption1);
    lines.push_back(caption2);
    table.headers = ColumnHeaders(caption1, caption2);
    table.firstLine = lines.size();
    for (const std::string& line : tableLines) {
        lines.push_back(line);
        std::vector<std::string> fields = PartsBetween(line, " ");
        // A totals line's label is one field, so that its line never passes
        // for a row with a value in every column.
        if (fields.size() >= 2 && fields[0] == "I" && fields[1] == "alt") {
            fields[1] = "I alt";
            fields.erase(fields.begin());
        }
        table.fields.push_back(std::move(fields));
    }
    table.endLine = lines.size();
    lines.push_back(kBlank);
    lines.push_back(kBlank);
    report.tables.push_back(std::move(table));
}

void AppendItems(Report& report, const LineList& itemLines) {
    for (const std::string& line : itemLines) {
        if (const std::size_t colon = line.find(": "); colon != std::string::npos) {
            const std::size_t value = line.find_first_not_of(' ', colon + 1);
            report.items.push_back({report.lines.size(), line.substr(0, colon),
                                    value == std::string::npos ? "" : line.substr(value)});
        }
        report.lines.push_back(line);
    }
}
