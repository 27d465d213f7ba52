/*
 * Turns paper and font measures into pages, without touching a printer. A plain printout goes from
 * MeasureLayout through ChoosePagesAfterDialog to LayOutPages, which walks a cursor kept in the
 * PrintLayout and hands each line to a callback. A framed one takes only LinesPerPage from the
 * layout: PlanFramedPages lists the lines of each page beforehand, and ChooseFramedPages picks
 * among those pages.
 */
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
    // PrintableHeight is zero or negative on paper no taller than the two margins; the floor of 1
    // keeps the divisions by LinesPerPage valid.
    layout.LinesPerPage = IntMax(layout.PrintableHeight / layout.LineHeight, 1);
    layout.LineCount = lineCount;
    // Rounds up: 61 lines at 60 a page give (61 + 59) / 60 = 2 pages, and no lines give 0.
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
    // Rounds up for one line less than lineCount: 61 lines at 60 a page give 119 / 60 = 1, where
    // PageCount is 2.
    return (lineCount + linesPerPage - 2) / linesPerPage;
}

void ResetPageCursor(PrintLayout& layout) {
    layout.LineOnPage = 0;
    layout.CursorX = layout.LeftMargin;
    layout.CursorY = layout.TopMargin;
}

namespace {

PageRun ChoosePagesOf(std::int32_t pageCount, bool allPages, std::int32_t fromPage,
                      std::int32_t toPage) {
    if (allPages) return {1, pageCount};
    // Page 0 would hold the lines before the first one; there are none.
    return {IntMax(fromPage, 1), IntMin(pageCount, toPage)};
}

bool LeftAtProposal(bool allPages, std::int32_t fromPage, std::int32_t toPage,
                    std::int32_t proposedToPage) {
    return !allPages && proposedToPage > 0 && fromPage == 1 && toPage == proposedToPage;
}

}  // namespace

PageRun ChoosePages(const PrintLayout& layout, bool allPages, std::int32_t fromPage,
                    std::int32_t toPage) {
    return ChoosePagesOf(layout.PageCount, allPages, fromPage, toPage);
}

PageRun ChoosePagesAfterDialog(const PrintLayout& layout, bool allPages, std::int32_t fromPage,
                               std::int32_t toPage, std::int32_t proposedToPage) {
    if (LeftAtProposal(allPages, fromPage, toPage, proposedToPage))
        return {1, DefaultToPage(layout.LineCount, layout.LinesPerPage)};
    return ChoosePages(layout, allPages, fromPage, toPage);
}

void LayOutPages(PrintLayout& layout, const PageRun& run,
                 const std::function<void(std::int32_t, std::int32_t, std::int32_t)>& drawLine,
                 const std::function<void()>& newPage) {
    if (run.LastPage < run.FirstPage) return;
    // Line index of the first place on the first page: page 3 at 60 lines a page starts at index
    // 120.
    std::int32_t index = (run.FirstPage - 1) * layout.LinesPerPage;
    for (std::int32_t page = run.FirstPage; page <= run.LastPage; ++page) {
        for (std::int32_t place = 0; place < layout.LinesPerPage; ++place) {
            if (index < layout.LineCount) drawLine(index, layout.CursorX, layout.CursorY);
            // The cursor moves on for places past the last line too, so a partly filled last page
            // still reaches LinesPerPage and resets the cursor below.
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

// The layout is taken by value, so the walk leaves the caller's cursor alone.
std::vector<std::vector<std::int32_t>> SheetPlan(PrintLayout layout, const PageRun& run) {
    std::vector<std::vector<std::int32_t>> sheets;
    ResetPageCursor(layout);
    // LayOutPages calls newPage only between pages, so the first sheet must exist before the walk;
    // sheets.back() needs it.
    if (run.LastPage >= run.FirstPage) sheets.emplace_back();
    LayOutPages(
        layout, run,
        [&](std::int32_t index, std::int32_t, std::int32_t) { sheets.back().push_back(index); },
        [&] { sheets.emplace_back(); });
    return sheets;
}

FramedPages PlanFramedPages(const std::vector<bool>& blank,
                            const std::vector<RunningHeading>& headings,
                            std::int32_t linesPerPage) {
    constexpr std::int32_t kFooterPlaces = 2;  // a blank place, then the footer
    FramedPages framed;
    std::int32_t places = IntMax(linesPerPage, 1);
    // With 60 places, 58 hold report lines, place 58 stays blank and the footer stands at place
    // 59. With 2 places or fewer, all go to report lines.
    if (places > kFooterPlaces) {
        places -= kFooterPlaces;
        framed.footerPlace = linesPerPage - 1;
    }
    const auto lineCount = static_cast<std::int32_t>(blank.size());
    const auto captionCount = [](const RunningHeading& h) { return h.firstLine - h.captions; };
    // Finds the table whose captions begin at this line. A table without rows is passed over, so
    // its captions are placed like ordinary lines.
    const auto tableAt = [&](std::int32_t captions) {
        return std::find_if(headings.begin(), headings.end(), [&](const RunningHeading& h) {
            return h.captions == captions && h.firstLine < h.endLine;
        });
    };

    std::int32_t next = 0;
    for (;;) {
        while (next < lineCount && blank[next]) ++next;
        // Only blank lines were left, or none at all; an empty report therefore gets no pages.
        if (next == lineCount) break;
        std::vector<std::int32_t>& page = framed.pages.emplace_back();
        for (const RunningHeading& h : headings) {
            // True when the page opens on a row of the table, not on its captions, which are then
            // placed in their normal turn. Requiring fewer captions than places leaves room for at
            // least one row, so every page moves `next` forward.
            if (h.firstLine <= next && next < h.endLine && captionCount(h) < places) {
                for (std::int32_t line = h.captions; line < h.firstLine; ++line)
                    page.push_back(line);
            }
        }
        while (next < lineCount) {
            const auto room = places - static_cast<std::int32_t>(page.size());
            if (room == 0) break;
            // Captions without their first row below them wait for the next page.
            const auto table = tableAt(next);
            // With two captions and room for 2 the page ends here; with room for 3 the first row
            // fits as well. On an empty page the captions are placed regardless: breaking there
            // would leave `next` where it is and add empty pages forever.
            if (table != headings.end() && !page.empty() && captionCount(*table) >= room) break;
            page.push_back(next++);
        }
    }
    return framed;
}

std::string PageFooter(std::int32_t page, std::int32_t pageCount, const std::string& date,
                       std::size_t width) {
    const std::string side = "Side " + std::to_string(page) + " af " + std::to_string(pageCount);
    constexpr std::size_t kLeastGap = 2;
    const std::size_t used = date.size() + side.size();
    // With a date of 10 characters and "Side 2 af 4" of 11, a width of 80 gives 59 blanks. The
    // comparison comes before the subtraction because the sizes are unsigned and width - used
    // would wrap.
    return date + std::string(width >= used + kLeastGap ? width - used : kLeastGap, ' ') + side;
}

PageRun ChooseFramedPages(std::int32_t pageCount, bool allPages, std::int32_t fromPage,
                          std::int32_t toPage, std::int32_t proposedToPage) {
    // pageCount is the count on the paper now chosen, so a proposal of 1 to 3 becomes 1 to 4 where
    // the report now needs four pages.
    if (LeftAtProposal(allPages, fromPage, toPage, proposedToPage)) return {1, pageCount};
    return ChoosePagesOf(pageCount, allPages, fromPage, toPage);
}
