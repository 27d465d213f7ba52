#include "output/report_actions.h"

#include <QPrinter>
#include <QTextEdit>

#include "output/clipboard.h"
#include "output/printing.h"

ReportActions::ReportActions(Calculator& calc, ReportParts& parts) : calc_(calc), parts_(parts) {}

ReportActions::~ReportActions() = default;

void ReportActions::Build() {
    report_ = BuildReportLines(calc_, parts_.HeadingText(), parts_.TableViewLines());
    calc_.ReportLines = report_.lines;
}

void ReportActions::Print() { PrintLines(report_.lines, parts_.DialogOwner()); }

void ReportActions::Copy() { CopyOther(report_); }

void ReportActions::PrintOther(const Report& report, QWidget& owner) {
    PrintLines(report.lines, owner);
}

void ReportActions::CopyOther(const Report& report) {
    CopyReportToClipboard(parts_.HiddenMemo(), report);
}

void ReportActions::PrintLines(const LineList& lines, QWidget& owner) {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (PrintReportLines(*printer_, &owner, lines, parts_.HiddenMemo().font()) ==
        PrintResult::PrinterFailed) {
        calc_.ShowProblem("Udskrivningen kunne ikke startes");
    }
    owner.activateWindow();  // back from the print dialog, also where no window manager does it
}
