/*
 * Keeps the last built report and sends it, or one passed in by another window, to the printer or
 * the clipboard. Print and Copy use what Build stored, so changes made after Build do not reach
 * them. Both print paths meet in PrintWith, which supplies the shared printer, the font and the
 * failure message.
 */
#include "output/report_actions.h"

#include <QPrinter>
#include <QTextEdit>

#include "output/clipboard.h"
#include "output/printing.h"

ReportActions::ReportActions(Calculator& calc, ReportParts& parts) : calc_(calc), parts_(parts) {}

// Defined here, where QPrinter is a complete type, because the unique_ptr cannot delete one that
// is merely forward-declared.
ReportActions::~ReportActions() = default;

void ReportActions::Build() {
    report_ = BuildReportLines(calc_, parts_.HeadingText(), parts_.TableViewLines());
    calc_.ReportLines = report_.lines;
}

void ReportActions::Print() {
    QWidget& owner = parts_.DialogOwner();
    PrintWith(
        [&](QPrinter& printer, const QFont& font) {
            return PrintReportLines(printer, &owner, report_.lines, font);
        },
        owner);
}

void ReportActions::Copy() { CopyOther(report_); }

void ReportActions::PrintOther(const Report& report, QWidget& owner) {
    PrintWith(
        [&](QPrinter& printer, const QFont& font) {
            return PrintFramedReport(printer, &owner, report, font, today_());
        },
        owner);
}

void ReportActions::CopyOther(const Report& report) {
    CopyReportToClipboard(parts_.HiddenMemo(), report);
}

void ReportActions::SetToday(std::function<QDate()> today) { today_ = std::move(today); }

void ReportActions::PrintWith(const PrintJob& job, QWidget& owner) {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Other results than PrinterFailed pass without a message.
    if (job(*printer_, parts_.HiddenMemo().font()) == PrintResult::PrinterFailed) {
        calc_.ShowProblem("Udskrivningen kunne ikke startes");
    }
    owner.activateWindow();  // back from the print dialog, also where no window manager does it
}
