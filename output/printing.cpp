#include "output/printing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

constexpr double kScreenPixelsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;

}  // namespace

QFont PrintFont(const QFont& screenFont) {
    QFont font(screenFont);
    // A pixel size means pixels of the device drawn on; the printer needs points.
    if (font.pointSizeF() <= 0 && font.pixelSize() > 0)
        font.setPointSize(qRound(font.pixelSize() * kPointsPerInch / kScreenPixelsPerInch));
    return font;
}

PrintLayout MeasurePage(QPrinter& printer, const QFont& printFont, std::int32_t lineCount) {
    const QFontMetrics metrics(printFont, &printer);
    return MeasureLayout(metrics.height(), printer.logicalDpiY(), printer.height(), lineCount);
}

PrintResult PrintReportPages(QPrinter& printer, const LineList& reportLines, const QFont& font) {
    const QFont printFont = PrintFont(font);
    PrintLayout layout =
        MeasurePage(printer, printFont, static_cast<std::int32_t>(reportLines.size()));
    const PageRun run = ChoosePages(layout, printer.printRange() != QPrinter::PageRange,
                                    printer.fromPage(), printer.toPage());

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

PrintResult PrintReport(QPrinter& printer, QWidget* dialogParent, const LineList& reportLines,
                        const QFont& font) {
    const std::int32_t lineCount = static_cast<std::int32_t>(reportLines.size());
    const PrintLayout layout = MeasurePage(printer, PrintFont(font), lineCount);

    QPrintDialog dialog(&printer, dialogParent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // Qt's lowest page is 1; the range must lie within 1..MaxPage.
    const std::int32_t maxPage = IntMax(layout.PageCount, 1);
    dialog.setMinMax(1, maxPage);
    dialog.setFromTo(1, IntMax(IntMin(DefaultToPage(lineCount, layout.LinesPerPage), maxPage), 1));
    if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;

    return PrintReportPages(printer, reportLines, font);
}
