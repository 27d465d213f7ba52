/*
 * Measures a report on a printer, asks for a page range and draws the pages. Both kinds of
 * printout work in two rounds: PrintReportLines and PrintFramedReport measure to propose a range,
 * and after the dialog PrintReportPages and PrintFramedPages measure afresh, since the QPrinter
 * they share may have changed. The proposed last page is carried from the first round to the
 * second, so that an untouched range can be told from a chosen one. Plain pages are drawn by
 * walking LayOutPages, framed ones from a finished list of lines per page.
 */
#include "output/printing.h"

#include <QDate>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "engine/numbers/text_util.h"

namespace {

constexpr double kScreenPixelsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;

std::int32_t LineCount(const LineList& lines) { return static_cast<std::int32_t>(lines.size()); }

// Proposes pages 1 to proposedToPage of pageCount in the print dialog; true
// when the user confirms it.
bool ConfirmPrintDialog(QPrinter& printer, QWidget* dialogParent, std::int32_t pageCount,
                        std::int32_t proposedToPage) {
    // The dialog stores the chosen printer, paper and range in `printer` itself, so callers read
    // printRange(), fromPage() and toPage() from there afterwards.
    QPrintDialog dialog(&printer, dialogParent);
    // The printing functions take each print range other than PageRange as all pages, so selection
    // and current page must not be on offer.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // Qt's lowest page is 1; the range must lie within 1..MaxPage.
    const std::int32_t maxPage = IntMax(pageCount, 1);
    dialog.setMinMax(1, maxPage);
    // A report without pages, or a proposal of 0, still shows the range 1 to 1.
    dialog.setFromTo(1, IntMax(IntMin(proposedToPage, maxPage), 1));
    return dialog.exec() == QDialog::Accepted;
}

// A framed report as it comes out on the printer as it stands: its font,
// its page measures, its pages and the width of its footers in characters.
struct FramedPrint {
    QFont font;
    PrintLayout layout;
    FramedPages framed;
    std::string date;
    std::size_t width = 0;
};

// Runs both before the dialog and after it. The order matters: the longest line sets the footer
// width, the footer takes part in fitting the font, the font sets the lines per page, and those
// set the pages.
FramedPrint MeasureFramed(QPrinter& printer, const Report& report, const QFont& screenFont,
                          const QDate& date) {
    FramedPrint print;
    print.date = date.toString(u"dd.MM.yyyy").toStdString();
    std::vector<bool> blank;
    for (const std::string& line : report.lines) {
        print.width = std::max(print.width, CharacterCount(line));
        // Kept index for index with report.lines, as PlanFramedPages returns indexes into both.
        blank.push_back(!IsFilled(line));
    }
    // No page count exceeds the line count, so this footer is the widest.
    const std::int32_t lineCount = LineCount(report.lines);
    LineList fitted = report.lines;
    // Added to a copy for measuring only. The footer can be wider than every report line, because
    // PageFooter keeps two blanks after the date however small the width is.
    fitted.push_back(PageFooter(lineCount, lineCount, print.date, print.width));
    print.font = FitPrintFont(printer, screenFont, fitted);
    // The PageCount in this layout knows nothing of footers and repeated captions; the framed page
    // count is the size of framed.pages.
    print.layout = MeasurePage(printer, print.font, lineCount);
    std::vector<RunningHeading> headings;
    for (const ReportTable& table : report.tables) {
        headings.push_back({static_cast<std::int32_t>(table.captions),
                            static_cast<std::int32_t>(table.firstLine),
                            static_cast<std::int32_t>(table.endLine)});
    }
    print.framed = PlanFramedPages(blank, headings, print.layout.LinesPerPage);
    return print;
}

std::int32_t PageCount(const FramedPages& framed) {
    return static_cast<std::int32_t>(framed.pages.size());
}

}  // namespace

// QFont gives a point size of -1 for a font set in pixels, which the test below detects. A font
// that has a point size is returned as it is.
QFont PrintFont(const QFont& screenFont) {
    QFont font(screenFont);
    // A pixel size means pixels of the device drawn on; the printer needs points.
    if (font.pointSizeF() <= 0 && font.pixelSize() > 0)
        font.setPointSize(qRound(font.pixelSize() * kPointsPerInch / kScreenPixelsPerInch));
    return font;
}

QFont FitPrintFont(QPrinter& printer, const QFont& screenFont, const LineList& lines) {
    QFont font = PrintFont(screenFont);
    // The printable width depends on paper and resolution, not on the font or the line count, so
    // one measurement with 0 lines serves every size tried below.
    const double printableWidth = MeasurePage(printer, font, 0).PrintableWidth;
    QString widest;
    double width = 0;
    const QFontMetricsF metrics(font, &printer);
    for (const std::string& line : lines) {
        const QString text = QString::fromStdString(line);
        if (const double lineWidth = metrics.horizontalAdvance(text); lineWidth > width) {
            width = lineWidth;
            widest = text;
        }
    }
    // The width does not shrink quite in proportion to the size: measure again.
    for (double size = font.pointSizeF(); width > printableWidth;) {
        const double smaller = FittingPointSize(size, width, printableWidth);
        // At a tenth of a point FittingPointSize returns the same size again; without this test a
        // line too wide even then would loop forever.
        if (smaller >= size) break;
        size = smaller;
        font.setPointSizeF(size);
        // Only the line that was widest at the starting size is measured again. If a line of 5000
        // on a width of 4680 takes 10 points to 9.3 and then measures 4690, the next round gives
        // 9.2.
        width = QFontMetricsF(font, &printer).horizontalAdvance(widest);
    }
    return font;
}

PrintLayout MeasurePage(QPrinter& printer, const QFont& printFont, std::int32_t lineCount) {
    const QFontMetrics metrics(printFont, &printer);
    // height() is ascent plus descent, without the font's leading. The page sizes are those the
    // printer has at this moment, so a layout is out of date once the paper changes.
    return MeasureLayout(metrics.height(), printer.logicalDpiY(), printer.width(), printer.height(),
                         lineCount);
}

PrintResult PrintReportPages(QPrinter& printer, const LineList& reportLines, const QFont& font,
                             std::int32_t proposedToPage) {
    // The font is fitted before the page is measured, because a smaller font has lower lines and
    // may put more of them on a page.
    const QFont printFont = FitPrintFont(printer, font, reportLines);
    PrintLayout layout = MeasurePage(printer, printFont, LineCount(reportLines));
    const PageRun run =
        ChoosePagesAfterDialog(layout, printer.printRange() != QPrinter::PageRange,
                               printer.fromPage(), printer.toPage(), proposedToPage);

    QPainter painter;
    if (!painter.begin(&printer)) return PrintResult::PrinterFailed;
    painter.setFont(printFont);
    // drawText places text by its baseline, while the layout gives the top of the line: with y at
    // 600 and an ascent of 80, the text is drawn at 680.
    const int ascent = painter.fontMetrics().ascent();
    // MeasureLayout leaves the cursor at zero; without this the first page would start in the
    // corner instead of at the margins.
    ResetPageCursor(layout);
    LayOutPages(
        layout, run,
        [&](std::int32_t index, std::int32_t x, std::int32_t y) {
            painter.drawText(QPoint(x, y + ascent), QString::fromStdString(reportLines[index]));
        },
        [&] { printer.newPage(); });
    painter.end();
    return PrintResult::Printed;
}

PrintResult PrintReportLines(QPrinter& printer, QWidget* dialogParent, const LineList& reportLines,
                             const QFont& font) {
    const std::int32_t lineCount = LineCount(reportLines);
    const PrintLayout proposal =
        MeasurePage(printer, FitPrintFont(printer, font, reportLines), lineCount);

    // A report of one line makes DefaultToPage 0, which is raised to 1: a 0 passed on would mean
    // that nothing was proposed.
    const std::int32_t proposedToPage = IntMax(
        IntMin(DefaultToPage(lineCount, proposal.LinesPerPage), IntMax(proposal.PageCount, 1)), 1);
    if (!ConfirmPrintDialog(printer, dialogParent, proposal.PageCount, proposedToPage))
        return PrintResult::Cancelled;

    // The user may have chosen another printer or paper in the dialog: the
    // pages are measured again there.
    return PrintReportPages(printer, reportLines, font, proposedToPage);
}

PrintResult PrintFramedPages(QPrinter& printer, const Report& report, const QFont& font,
                             const QDate& date, std::int32_t proposedToPage) {
    const FramedPrint print = MeasureFramed(printer, report, font, date);
    const std::int32_t pageCount = PageCount(print.framed);
    const PageRun run = ChooseFramedPages(pageCount, printer.printRange() != QPrinter::PageRange,
                                          printer.fromPage(), printer.toPage(), proposedToPage);

    QPainter painter;
    if (!painter.begin(&printer)) return PrintResult::PrinterFailed;
    painter.setFont(print.font);
    const PrintLayout& layout = print.layout;
    const int ascent = painter.fontMetrics().ascent();
    const auto drawAt = [&](std::int32_t place, const std::string& text) {
        // The position follows from the place number alone, so no cursor is needed and the footer
        // can jump past unused places.
        painter.drawText(
            QPoint(layout.LeftMargin, layout.TopMargin + place * layout.LineHeight + ascent),
            QString::fromStdString(text));
    };
    for (std::int32_t page = run.FirstPage; page <= run.LastPage; ++page) {
        // painter.begin() has already opened the first sheet, so only later pages ask for a new
        // one.
        if (page != run.FirstPage) printer.newPage();
        // Pages count from 1 and the vector from 0. ChooseFramedPages keeps the run within 1 to
        // pageCount, which keeps this index valid.
        const std::vector<std::int32_t>& lines = print.framed.pages[page - 1];
        for (std::size_t place = 0; place < lines.size(); ++place)
            drawAt(static_cast<std::int32_t>(place), report.lines[lines[place]]);
        if (print.framed.footerPlace >= 0)
            drawAt(print.framed.footerPlace, PageFooter(page, pageCount, print.date, print.width));
    }
    painter.end();
    return PrintResult::Printed;
}

PrintResult PrintFramedReport(QPrinter& printer, QWidget* dialogParent, const Report& report,
                              const QFont& font, const QDate& date) {
    // Only the page count is kept from this measurement; fonts and pages are worked out again
    // after the dialog.
    const std::int32_t pageCount = PageCount(MeasureFramed(printer, report, font, date).framed);
    // The page count serves as its own proposal, since framed pages include none made up of
    // closing blank lines.
    if (!ConfirmPrintDialog(printer, dialogParent, pageCount, pageCount))
        return PrintResult::Cancelled;
    return PrintFramedPages(printer, report, font, date, pageCount);
}
