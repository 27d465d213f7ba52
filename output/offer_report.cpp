#include "output/offer_report.h"

namespace {

const std::string kBlank = " ";

// A table under its title; a table without its two caption lines is left out.
void AppendTitledTable(Report& report, const char* title, const LineList& table) {
    if (table.size() < 2) return;
    report.lines.push_back(title);
    report.lines.push_back(kBlank);
    AppendTable(report, table[0], table[1], LineList(table.begin() + 2, table.end()));
}

}  // namespace

Report BuildOfferReport(const OfferReportParts& parts) {
    Report report;
    LineList& lines = report.lines;
    lines.push_back(" Lånetilbud");
    lines.push_back(kBlank);
    AppendItems(report, parts.inputs);
    lines.push_back(kBlank);
    AppendItems(report, parts.keyFigures);
    lines.push_back(kBlank);
    lines.push_back(kBlank);
    AppendTitledTable(report, " Pr. termin", parts.termTable);
    AppendTitledTable(report, " Pr. år", parts.yearTable);
    return report;
}
