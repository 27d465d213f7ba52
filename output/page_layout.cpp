#include "output/page_layout.h"

#include <algorithm>
#include <cmath>

std::int32_t IntMax(std::int32_t a, std::int32_t b) { return std::max(a, b); }

std::int32_t IntMin(std::int32_t a, std::int32_t b) { return std::min(a, b); }

PrintLayout MeasureLayout(std::int32_t lineHeight, std::int32_t pixelsPerInch,
                          std::int32_t pageWidth, std::int32_t pageHeight, std::int32_t lineCount) {
    PrintLayout layout;
    layout.LineHeight = IntMax(lineHeight, 1);
    layout.LeftMargin = pixelsPerInch / 2;
    layout.TopMargin = pixelsPerInch;
    layout.BottomMargin = pixelsPerInch;
    layout.PrintableHeight = pageHeight - layout.TopMargin - layout.BottomMargin;
    layout.PrintableWidth = pageWidth - 2 * layout.LeftMargin;
    layout.LinesPerPage = IntMax(layout.PrintableHeight / layout.LineHeight, 1);
    layout.LineCount = lineCount;
    layout.PageCount = (lineCount + layout.LinesPerPage - 1) / layout.LinesPerPage;
    return layout;
}

double FittingPointSize(double pointSize, double lineWidth, double printableWidth) {
    if (lineWidth <= printableWidth) return pointSize;
    constexpr double kSmallest = 0.1;
    const double tenths = std::floor(pointSize * std::max(printableWidth, 0.0) / lineWidth * 10);
    return std::max(tenths / 10, kSmallest);
}

std::int32_t DefaultToPage(std::int32_t lineCount, std::int32_t linesPerPage) {
    return (lineCount + linesPerPage - 2) / linesPerPage;
}

void ResetPageCursor(PrintLayout& layout) {
    layout.LineOnPage = 0;
    layout.CursorX = layout.LeftMargin;
    layout.CursorY = layout.TopMargin;
}

PageRun ChoosePages(const PrintLayout& layout, bool allPages, std::int32_t fromPage,
                    std::int32_t toPage) {
    if (allPages) return {1, layout.PageCount};
    // Page 0 would hold the lines before the first one; there are none.
    return {IntMax(fromPage, 1), IntMin(layout.PageCount, toPage)};
}

PageRun ChoosePagesAfterDialog(const PrintLayout& layout, bool allPages, std::int32_t fromPage,
                               std::int32_t toPage, std::int32_t proposedToPage) {
    if (!allPages && proposedToPage > 0 && fromPage == 1 && toPage == proposedToPage)
        return {1, DefaultToPage(layout.LineCount, layout.LinesPerPage)};
    return ChoosePages(layout, allPages, fromPage, toPage);
}

void LayOutPages(PrintLayout& layout, const PageRun& run,
                 const std::function<void(std::int32_t, std::int32_t, std::int32_t)>& drawLine,
                 const std::function<void()>& newPage) {
    if (run.LastPage < run.FirstPage) return;
    std::int32_t index = (run.FirstPage - 1) * layout.LinesPerPage;
    for (std::int32_t page = run.FirstPage; page <= run.LastPage; ++page) {
        for (std::int32_t place = 0; place < layout.LinesPerPage; ++place) {
            if (index < layout.LineCount) drawLine(index, layout.CursorX, layout.CursorY);
            layout.CursorY += layout.LineHeight;
            ++layout.LineOnPage;
            ++index;
        }
        if (layout.LineOnPage >= layout.LinesPerPage) {
            ResetPageCursor(layout);
            if (page != run.LastPage) newPage();
        }
    }
}

std::vector<std::vector<std::int32_t>> SheetPlan(PrintLayout layout, const PageRun& run) {
    std::vector<std::vector<std::int32_t>> sheets;
    ResetPageCursor(layout);
    if (run.LastPage >= run.FirstPage) sheets.emplace_back();
    LayOutPages(
        layout, run,
        [&](std::int32_t index, std::int32_t, std::int32_t) { sheets.back().push_back(index); },
        [&] { sheets.emplace_back(); });
    return sheets;
}
