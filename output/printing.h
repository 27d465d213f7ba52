// Printing the report: the print dialog with all pages or a page range, then
// one report line per printed line in the given font, made smaller where the
// widest line would not fit between the margins. The reports of the windows
// beside the instalment form are printed framed: each page ends in the date
// and "Side n af N", and a table continued from an earlier page starts again
// with its captions.
#pragma once

#include "engine/instalment/calculator.h"
#include "output/page_layout.h"
#include "output/report.h"

class QDate;
class QFont;
class QPrinter;
class QWidget;

enum class PrintResult { Printed, Cancelled, PrinterFailed };

// Proposes pages 1 to DefaultToPage in the print dialog and, unless the user
// cancels, prints what was chosen there, measured again on the printer and the
// paper chosen (see ChoosePagesAfterDialog). The dialog offers the system's
// printers and Qt's PDF printer, which is how a report is printed to a file.
PrintResult PrintReportLines(QPrinter& printer, QWidget* dialogParent, const LineList& reportLines,
                             const QFont& font);

// Prints the lines on the printer as it stands, its pages measured there: all
// pages, or the page range it holds (QPrinter::PageRange with fromPage() and
// toPage()). A range still at pages 1 to proposedToPage, proposed on other
// paper, prints the whole report (ChoosePagesAfterDialog); 0 proposes nothing.
// No dialog. Fails only when the printer cannot start the job (an output file
// that cannot be written, a printer that has gone).
PrintResult PrintReportPages(QPrinter& printer, const LineList& reportLines, const QFont& font,
                             std::int32_t proposedToPage = 0);

// PrintReportLines and PrintReportPages for a framed report (PlanFramedPages,
// PageFooter), dated `date`. The dialog proposes all its pages, and the page
// count N of "Side n af N" is that of the whole report on the paper printed on.
PrintResult PrintFramedReport(QPrinter& printer, QWidget* dialogParent, const Report& report,
                              const QFont& font, const QDate& date);
PrintResult PrintFramedPages(QPrinter& printer, const Report& report, const QFont& font,
                             const QDate& date, std::int32_t proposedToPage = 0);

// The printer font for the screen font: the same font at its point size. A
// font set in pixels is taken at 96 pixels an inch (13 pixels give 10 points).
QFont PrintFont(const QFont& screenFont);

// PrintFont, made smaller (in tenths of a point) until the widest of
// the lines fits in the printable width of the printer as it stands.
QFont FitPrintFont(QPrinter& printer, const QFont& screenFont, const LineList& lines);

// The measures of a page of the printer as it stands, for the given number of
// lines in the print font.
PrintLayout MeasurePage(QPrinter& printer, const QFont& printFont, std::int32_t lineCount);
