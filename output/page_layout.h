// The page arithmetic of printing: the measures of a page, the pages to print
// and which report line goes where. Lengths are in printer pixels; nothing
// here draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

std::int32_t IntMax(std::int32_t a, std::int32_t b);
std::int32_t IntMin(std::int32_t a, std::int32_t b);

// The measures and the cursor of one print run.
struct PrintLayout {
    std::int32_t LineHeight = 1;
    std::int32_t LeftMargin = 0;
    std::int32_t TopMargin = 0;
    std::int32_t BottomMargin = 0;
    std::int32_t PrintableHeight = 0;
    std::int32_t PrintableWidth = 0;  // between half-inch margins left and right
    std::int32_t LinesPerPage = 1;    // at least 1, also when no line fits
    std::int32_t LineCount = 0;
    std::int32_t PageCount = 0;
    std::int32_t LineOnPage = 0;  // line places used on the current page
    std::int32_t CursorX = 0;     // top-left corner of the next line
    std::int32_t CursorY = 0;
};

// Half an inch on the left and the right, an inch at the top and the bottom,
// as many lines of lineHeight as fit between them (at least one) and the pages
// that lineCount lines need. The cursor is left at zero.
PrintLayout MeasureLayout(std::int32_t lineHeight, std::int32_t pixelsPerInch,
                          std::int32_t pageWidth, std::int32_t pageHeight, std::int32_t lineCount);

// The point size at which a line that is lineWidth wide at pointSize fits in
// printableWidth: pointSize itself when it fits, otherwise the size scaled down
// in proportion and rounded down to a tenth of a point, never below a tenth.
// So a size that does not fit always gets smaller, down to a tenth.
double FittingPointSize(double pointSize, double lineWidth, double printableWidth);

// The pages the report fills without its last line, which is always blank:
// the last page of the proposed range. May be 0 for a report of one line.
std::int32_t DefaultToPage(std::int32_t lineCount, std::int32_t linesPerPage);

void ResetPageCursor(PrintLayout& layout);

// Pages are numbered from 1. An empty run has LastPage < FirstPage.
struct PageRun {
    std::int32_t FirstPage = 1;
    std::int32_t LastPage = 0;
};

// All pages, or the range asked for, cut at the page count. A range that
// starts before page 1 starts at page 1.
PageRun ChoosePages(const PrintLayout& layout, bool allPages, std::int32_t fromPage,
                    std::int32_t toPage);

// The pages to print once the paper and the printer chosen in the dialog have
// been measured. The dialog proposed pages 1 to proposedToPage, measured
// before; a range left at that proposal stands for the whole report and
// becomes the proposal for the paper chosen (1 to DefaultToPage). Any other
// choice, and any choice when proposedToPage is 0 (nothing proposed), goes to
// ChoosePages.
PageRun ChoosePagesAfterDialog(const PrintLayout& layout, bool allPages, std::int32_t fromPage,
                               std::int32_t toPage, std::int32_t proposedToPage);

// Walks the line places of the pages of `run`: drawLine(index, x, y) for each
// place that holds a report line, newPage() between two pages of the run, never
// after the last. Starts from the cursor as it stands; call ResetPageCursor first.
void LayOutPages(
    PrintLayout& layout, const PageRun& run,
    const std::function<void(std::int32_t index, std::int32_t x, std::int32_t y)>& drawLine,
    const std::function<void()>& newPage);

// The line indexes that LayOutPages puts on each sheet, in order.
std::vector<std::vector<std::int32_t>> SheetPlan(PrintLayout layout, const PageRun& run);

// A table whose caption lines stand again at the top of every page it
// continues on: its captions are the lines from `captions` up to `firstLine`,
// its rows those from `firstLine` up to (not including) `endLine`.
struct RunningHeading {
    std::int32_t captions = 0;
    std::int32_t firstLine = 0;
    std::int32_t endLine = 0;
};

// The pages of a framed printout: each page ends in a footer below a blank
// line place, and each table continued from an earlier page starts again with
// its caption lines.
struct FramedPages {
    // The report lines of each page, one per line place from the top.
    std::vector<std::vector<std::int32_t>> pages;
    // The line place of every page's footer; -1 where a page is too short to
    // hold a footer beside a line of the report, and has none.
    std::int32_t footerPlace = -1;
};

// Lays out the report lines (`blank` tells for each whether it is blank) on
// pages of linesPerPage line places. A page never begins with a blank line, so
// the blank lines that close the report make no page of their own. A table's
// captions are never the last lines of a page: they move to the next page with
// the first row, unless they would stand alone there too. Captions are repeated
// only where they leave room for a row beneath them.
FramedPages PlanFramedPages(const std::vector<bool>& blank,
                            const std::vector<RunningHeading>& headings, std::int32_t linesPerPage);

// The footer of a page: the date at the left and "Side 2 af 4" ending at
// character `width`, or two blanks after the date where that is too narrow.
std::string PageFooter(std::int32_t page, std::int32_t pageCount, const std::string& date,
                       std::size_t width);

// ChoosePagesAfterDialog for a framed printout of pageCount pages, which has no
// page of closing blank lines: a range left at the proposal prints them all.
PageRun ChooseFramedPages(std::int32_t pageCount, bool allPages, std::int32_t fromPage,
                          std::int32_t toPage, std::int32_t proposedToPage);
