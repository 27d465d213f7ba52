/*
 * Lays a report out line by line: a title, the inputs, the key figures, then each titled table,
 * with blank lines in between. BuildOfferReport only supplies the offer's title and its two
 * tables, and BuildFiguresReport does the assembly for both.
 */
#include "output/offer_report.h"

namespace {

const std::string kBlank = " ";

// A table under its title; a table without its two caption lines is left out.
void AppendTitledTable(Report& report, const std::string& title, const LineList& table) {
    // This also keeps table[0], table[1] and begin() + 2 in range; exactly two lines pass on an
    // empty row list.
    if (table.size() < 2) return;
    report.lines.push_back(title);
    report.lines.push_back(kBlank);
    AppendTable(report, table[0], table[1], LineList(table.begin() + 2, table.end()));
}

}  // namespace

Report BuildFiguresReport(const std::string& title, const LineList& inputs,
                          const LineList& keyFigures, const std::vector<TitledTable>& tables) {
    Report report;
    LineList& lines = report.lines;
    lines.push_back(title);
    lines.push_back(kBlank);
    AppendItems(report, inputs);
    lines.push_back(kBlank);
    AppendItems(report, keyFigures);
    lines.push_back(kBlank);
    lines.push_back(kBlank);
    for (const TitledTable& table : tables) AppendTitledTable(report, table.title, table.lines);
    return report;
}

Report BuildOfferReport(const OfferReportParts& parts) {
    return BuildFiguresReport(" Lånetilbud", parts.inputs, parts.keyFigures,
                              {{" Pr. termin", parts.termTable}, {" Pr. år", parts.yearTable}});
}
