#include "output/printing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

constexpr double kScreenPixelsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;

std::int32_t LineCount(const LineList& lines) { return static_cast<std::int32_t>(lines.size()); }

}  // namespace

QFont PrintFont(const QFont& screenFont) {
    QFont font(screenFont);
    // A pixel size means pixels of the device drawn on; the printer needs points.
    if (font.pointSizeF() <= 0 && font.pixelSize() > 0)
        font.setPointSize(qRound(font.pixelSize() * kPointsPerInch / kScreenPixelsPerInch));
    return font;
}

QFont FitPrintFont(QPrinter& printer, const QFont& screenFont, const LineList& lines) {
    QFont font = PrintFont(screenFont);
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
        if (smaller >= size) break;
        size = smaller;
        font.setPointSizeF(size);
        width = QFontMetricsF(font, &printer).horizontalAdvance(widest);
    }
    return font;
}

PrintLayout MeasurePage(QPrinter& printer, const QFont& printFont, std::int32_t lineCount) {
    const QFontMetrics metrics(printFont, &printer);
    return MeasureLayout(metrics.height(), printer.logicalDpiY(), printer.width(), printer.height(),
                         lineCount);
}

PrintResult PrintReportPages(QPrinter& printer, const LineList& reportLines, const QFont& font,
                             std::int32_t proposedToPage) {
    const QFont printFont = FitPrintFont(printer, font, reportLines);
    PrintLayout layout = MeasurePage(printer, printFont, LineCount(reportLines));
    const PageRun run =
        ChoosePagesAfterDialog(layout, printer.printRange() != QPrinter::PageRange,
                               printer.fromPage(), printer.toPage(), proposedToPage);

    QPainter painter;
    if (!painter.begin(&printer)) return PrintResult::PrinterFailed;
    painter.setFont(printFont);
    const int ascent = painter.fontMetrics().ascent();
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

    QPrintDialog dialog(&printer, dialogParent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // Qt's lowest page is 1; the range must lie within 1..MaxPage.
    const std::int32_t maxPage = IntMax(proposal.PageCount, 1);
    const std::int32_t proposedToPage =
        IntMax(IntMin(DefaultToPage(lineCount, proposal.LinesPerPage), maxPage), 1);
    dialog.setMinMax(1, maxPage);
    dialog.setFromTo(1, proposedToPage);
    if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;

    // The user may have chosen another printer or paper in the dialog: the
    // pages are measured again there.
    return PrintReportPages(printer, reportLines, font, proposedToPage);
}
