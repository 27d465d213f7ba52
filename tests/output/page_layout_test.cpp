// The page arithmetic of printing: lines per page, page count, the proposed
// range, the pages chosen before and after the dialog, the font size that
// fits the width and which line lands on which sheet; for a framed printout,
// the pages with their repeated captions and the footer.
#include <QTest>

#include "output/page_layout.h"

namespace {

using Sheets = std::vector<std::vector<std::int32_t>>;

// 100 pixels an inch leaves 500 pixels between the margins of a 700-pixel
// page, and 500 between those of a 600-pixel width.
constexpr std::int32_t kDpi = 100;
// Half an inch is kept free at each side and an inch above and below, so 600 less 2 times 50 and
// 700 less 2 times 100 both leave 500.
constexpr std::int32_t kPageWidth = 600;
constexpr std::int32_t kPageHeight = 700;

std::vector<std::int32_t> Indexes(std::int32_t first, std::int32_t end) {
    std::vector<std::int32_t> indexes;
    for (std::int32_t i = first; i < end; ++i) indexes.push_back(i);
    return indexes;
}

// A report drawn as one character a line: 't' text, ' ' a blank line, 'C' a
// caption line and 'r' a row of the table under the captions before it.
struct SketchedReport {
    std::vector<bool> blank;
    std::vector<RunningHeading> headings;
};

SketchedReport Sketched(const QString& sketch) {
    SketchedReport report;
    for (qsizetype i = 0; i < sketch.size(); ++i) {
        const auto line = static_cast<std::int32_t>(i);
        const QChar kind = sketch[i];
        report.blank.push_back(kind == u' ');
        // Only the first caption of a run opens a table. A blank directly after a row still counts
        // as a row, while a t leaves the end behind, so that later lines no longer join.
        if (kind == u'C' && (i == 0 || sketch[i - 1] != u'C')) {
            report.headings.push_back({line, line + 1, line + 1});
        } else if (!report.headings.empty() && report.headings.back().endLine == line &&
                   kind != u't') {
            RunningHeading& table = report.headings.back();
            if (kind == u'C') table.firstLine = line + 1;
            table.endLine = line + 1;
        }
    }
    return report;
}

}  // namespace

// The run columns hold a PageRun, which QTest carries as a metatype, so it is declared here at
// global scope.
Q_DECLARE_METATYPE(PageRun)

class PageLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void measures();
    void pagesAndProposedRange_data();
    void pagesAndProposedRange();
    void sheets_data();
    void sheets();
    void pagesAfterTheDialog_data();
    void pagesAfterTheDialog();
    void fittingPointSize_data();
    void fittingPointSize();
    void linesAreDrawnDownTheMarginsPageByPage();
    void framedPages_data();
    void framedPages();
    void pageFooter_data();
    void pageFooter();
    void framedPagesAfterTheDialog_data();
    void framedPagesAfterTheDialog();
};

void PageLayoutTest::measures() {
    const PrintLayout layout = MeasureLayout(10, kDpi, kPageWidth, kPageHeight, 120);
    QCOMPARE(layout.LeftMargin, 50);
    QCOMPARE(layout.TopMargin, 100);
    QCOMPARE(layout.BottomMargin, 100);
    QCOMPARE(layout.PrintableHeight, 500);
    QCOMPARE(layout.PrintableWidth, 500);
    QCOMPARE(layout.LinesPerPage, 50);
    QCOMPARE(layout.LineCount, 120);
    QCOMPARE(layout.PageCount, 3);
    QCOMPARE(MeasureLayout(11, kDpi, kPageWidth, kPageHeight, 120).LinesPerPage, 45);  // 500 div 11
}

void PageLayoutTest::pagesAndProposedRange_data() {
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("linesPerPage");
    QTest::addColumn<int>("pageCount");
    // The proposal counts pages without the report's last line, so it can be one less than
    // pageCount: 101 lines take 3 pages, but 100 take 2. With 51 lines only the last is on page 2,
    // and page 1 alone is proposed.
    QTest::addColumn<int>("defaultToPage");

    QTest::newRow("50 lines on a page of 50") << 10 << kPageHeight << 50 << 50 << 1 << 1;
    QTest::newRow("51 lines: 2 pages, 1 proposed") << 10 << kPageHeight << 51 << 50 << 2 << 1;
    QTest::newRow("52 lines: 2 pages, 2 proposed") << 10 << kPageHeight << 52 << 50 << 2 << 2;
    QTest::newRow("101 lines") << 10 << kPageHeight << 101 << 50 << 3 << 2;
    // The count per page is held at 1 at least, since the page count divides by it: 500 div 600 is
    // 0, and in the next row a height of 150 less 200 for margins is negative.
    QTest::newRow("line taller than the space") << 600 << kPageHeight << 13 << 1 << 13 << 12;
    QTest::newRow("margins larger than the page") << 10 << 150 << 13 << 1 << 13 << 12;
    QTest::newRow("report of 10 lines on a big page") << 1 << 100000 << 10 << 99800 << 1 << 1;
}

void PageLayoutTest::pagesAndProposedRange() {
    QFETCH(int, lineHeight);
    QFETCH(int, pageHeight);
    QFETCH(int, lineCount);
    QFETCH(int, linesPerPage);
    QFETCH(int, pageCount);
    QFETCH(int, defaultToPage);

    const PrintLayout layout = MeasureLayout(lineHeight, kDpi, kPageWidth, pageHeight, lineCount);
    QCOMPARE(layout.LinesPerPage, linesPerPage);
    QCOMPARE(layout.PageCount, pageCount);
    QCOMPARE(DefaultToPage(lineCount, layout.LinesPerPage), defaultToPage);
}

void PageLayoutTest::sheets_data() {
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("allPages");
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<int>("toPage");
    QTest::addColumn<PageRun>("run");
    QTest::addColumn<Sheets>("sheets");

    QTest::newRow("all of 51 lines")
        << 10 << 51 << true << 0 << 0 << PageRun{1, 2} << Sheets{Indexes(0, 50), {50}};
    QTest::newRow("all of 50 lines: no empty page after")
        << 10 << 50 << true << 0 << 0 << PageRun{1, 1} << Sheets{Indexes(0, 50)};
    QTest::newRow("range ignored when all pages are chosen")
        << 10 << 51 << true << 2 << 2 << PageRun{1, 2} << Sheets{Indexes(0, 50), {50}};
    QTest::newRow("pages 2 to 3 of five") << 10 << 250 << false << 2 << 3 << PageRun{2, 3}
                                          << Sheets{Indexes(50, 100), Indexes(100, 150)};
    QTest::newRow("last page of five")
        << 10 << 230 << false << 5 << 5 << PageRun{5, 5} << Sheets{Indexes(200, 230)};
    QTest::newRow("range past the page count is cut")
        << 10 << 120 << false << 2 << 9 << PageRun{2, 3}
        << Sheets{Indexes(50, 100), Indexes(100, 120)};
    // The first page is not moved back: 4 stays and only the end is cut to 3. A run whose last
    // page is before its first is empty, and SheetPlan returns no sheets for it.
    QTest::newRow("range wholly past the page count prints nothing")
        << 10 << 120 << false << 4 << 9 << PageRun{4, 3} << Sheets{};
    QTest::newRow("range from page 0 starts at page 1")
        << 10 << 120 << false << 0 << 1 << PageRun{1, 1} << Sheets{Indexes(0, 50)};
    QTest::newRow("one line a page")
        << 600 << 3 << true << 0 << 0 << PageRun{1, 3} << Sheets{{0}, {1}, {2}};
}

void PageLayoutTest::sheets() {
    QFETCH(int, lineHeight);
    QFETCH(int, lineCount);
    QFETCH(bool, allPages);
    QFETCH(int, fromPage);
    QFETCH(int, toPage);
    QFETCH(PageRun, run);
    QFETCH(Sheets, sheets);

    const PrintLayout layout = MeasureLayout(lineHeight, kDpi, kPageWidth, kPageHeight, lineCount);
    const PageRun chosen = ChoosePages(layout, allPages, fromPage, toPage);
    QCOMPARE(chosen.FirstPage, run.FirstPage);
    QCOMPARE(chosen.LastPage, run.LastPage);
    QCOMPARE(SheetPlan(layout, chosen), sheets);
}

// The dialog proposed pages 1 to proposedToPage on the paper it opened with;
// the report is then measured on the paper chosen there.
void PageLayoutTest::pagesAfterTheDialog_data() {
    // A dialog left untouched is known by its range, page 1 to proposedToPage. It then stands for
    // the whole report, and the end is worked out anew for the new paper, again without the last
    // line. Another range is taken as typed and only cut at the page count. Typing exactly the
    // proposed range has the same effect as leaving it.
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("allPages");
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<int>("toPage");
    QTest::addColumn<int>("proposedToPage");
    QTest::addColumn<PageRun>("run");

    // 1217 lines: 21 pages of 59 lines proposed on A4; 38 lines on A5 take 33
    // pages, the last holding only the closing blank line.
    QTest::newRow("proposal left, fewer lines a page: the whole report")
        << 13 << 1217 << false << 1 << 21 << 21 << PageRun{1, 32};
    QTest::newRow("proposal left, more lines a page: the whole report")
        << 5 << 1217 << false << 1 << 21 << 21 << PageRun{1, 13};
    QTest::newRow("proposal left, same paper")
        << 10 << 1217 << false << 1 << 25 << 25 << PageRun{1, 25};
    QTest::newRow("proposal left, last page would be the closing blank only")
        << 10 << 1201 << false << 1 << 30 << 30 << PageRun{1, 24};
    QTest::newRow("typed range ending short of the proposal")
        << 13 << 1217 << false << 1 << 20 << 21 << PageRun{1, 20};
    QTest::newRow("typed range from page 2")
        << 13 << 1217 << false << 2 << 21 << 21 << PageRun{2, 21};
    QTest::newRow("typed range past the new page count is cut")
        << 5 << 1217 << false << 10 << 20 << 21 << PageRun{10, 13};
    QTest::newRow("all pages") << 13 << 1217 << true << 0 << 0 << 21 << PageRun{1, 33};
    // A proposal of 0 means that none was made. Without that exception this range, 1 to 0, would
    // equal the proposal and print the whole report; here it stays empty.
    QTest::newRow("nothing proposed: the range as it stands")
        << 13 << 1217 << false << 1 << 0 << 0 << PageRun{1, 0};
}

void PageLayoutTest::pagesAfterTheDialog() {
    QFETCH(int, lineHeight);
    QFETCH(int, lineCount);
    QFETCH(bool, allPages);
    QFETCH(int, fromPage);
    QFETCH(int, toPage);
    QFETCH(int, proposedToPage);
    QFETCH(PageRun, run);

    const PrintLayout layout = MeasureLayout(lineHeight, kDpi, kPageWidth, kPageHeight, lineCount);
    const PageRun chosen =
        ChoosePagesAfterDialog(layout, allPages, fromPage, toPage, proposedToPage);
    QCOMPARE(chosen.FirstPage, run.FirstPage);
    QCOMPARE(chosen.LastPage, run.LastPage);
}

void PageLayoutTest::fittingPointSize_data() {
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<double>("lineWidth");
    QTest::addColumn<double>("printableWidth");
    QTest::addColumn<double>("fitting");

    QTest::newRow("narrower: unchanged") << 10.0 << 400.0 << 500.0 << 10.0;
    QTest::newRow("exactly as wide: unchanged") << 10.0 << 500.0 << 500.0 << 10.0;
    QTest::newRow("twice as wide: half") << 10.0 << 1000.0 << 500.0 << 5.0;
    QTest::newRow("rounded down to a tenth") << 10.0 << 600.0 << 500.0 << 8.3;
    // 83 characters of 10-point Courier on A5 at 1200 pixels an inch.
    QTest::newRow("83 columns on A5") << 10.0 << 8300.0 << 5792.0 << 6.9;
    // 7.2 times 5792 over 5793 is 7.199. Rounded to the nearest tenth it would be 7.2 again and
    // still too wide, so the size is cut downwards.
    QTest::newRow("a hair too wide: a tenth smaller") << 7.2 << 5793.0 << 5792.0 << 7.1;
    // With no width to fit into, the quotient is zero or negative, which is no usable font size,
    // so the result stops at a tenth of a point.
    QTest::newRow("no room at all: a tenth") << 10.0 << 500.0 << 0.0 << 0.1;
    QTest::newRow("margins wider than the page: a tenth") << 10.0 << 500.0 << -100.0 << 0.1;
}

void PageLayoutTest::fittingPointSize() {
    QFETCH(double, pointSize);
    QFETCH(double, lineWidth);
    QFETCH(double, printableWidth);
    QFETCH(double, fitting);
    QCOMPARE(FittingPointSize(pointSize, lineWidth, printableWidth), fitting);
}

void PageLayoutTest::linesAreDrawnDownTheMarginsPageByPage() {
    PrintLayout layout = MeasureLayout(10, kDpi, kPageWidth, kPageHeight, 75);
    ResetPageCursor(layout);
    QStringList events;
    LayOutPages(
        layout, PageRun{1, 2},
        [&](std::int32_t index, std::int32_t x, std::int32_t y) {
            if (index == 0 || index == 49 || index == 50 || index == 74)
                events << QStringLiteral("line %1 at %2,%3").arg(index).arg(x).arg(y);
        },
        [&] { events << QStringLiteral("new page"); });
    QCOMPARE(events, QStringList({"line 0 at 50,100", "line 49 at 50,590", "new page",
                                  "line 50 at 50,100", "line 74 at 50,340"}));
    // The last page is filled with empty places, then the cursor starts over.
    QCOMPARE(layout.LineOnPage, 0);
    QCOMPARE(layout.CursorY, 100);
}

void PageLayoutTest::framedPages_data() {
    QTest::addColumn<QString>("sketch");
    QTest::addColumn<int>("linesPerPage");
    QTest::addColumn<Sheets>("pages");
    // Counted from 0, the footer's place is the last of the page, 5 of 6 or 3 of 4, and -1 when
    // there is no footer. In the sheets a caption repeated on a later page is the same line index
    // again.
    QTest::addColumn<int>("footerPlace");

    // Six places a page: four lines, a blank place and the footer.
    QTest::newRow("no table: four lines a page")
        << "tttttt" << 6 << Sheets{{0, 1, 2, 3}, {4, 5}} << 5;
    // Four lines fit on a page. The second page spends two of them on captions 1 and 2, so it has
    // room for two rows, 4 and 5, and the third does the same.
    QTest::newRow("a table continued: its captions head every page")
        << "tCCrrrrr" << 6 << Sheets{{0, 1, 2, 3}, {1, 2, 4, 5}, {1, 2, 6, 7}} << 5;
    QTest::newRow("captions that would end a page move with the first row")
        << "ttCCrrr" << 6 << Sheets{{0, 1}, {2, 3, 4, 5}, {2, 3, 6}} << 5;
    QTest::newRow("a page never begins with a blank line")
        << "tttt tt" << 6 << Sheets{{0, 1, 2, 3}, {5, 6}} << 5;
    QTest::newRow("closing blank lines make no page") << "tttt  " << 6 << Sheets{{0, 1, 2, 3}} << 5;
    QTest::newRow("a blank row at the top of a page is left out, the captions are not")
        << "CCrr rr" << 6 << Sheets{{0, 1, 2, 3}, {0, 1, 5, 6}} << 5;
    QTest::newRow("after the first table ends, only the second's captions repeat")
        << "CCrr tCCrrrr" << 6 << Sheets{{0, 1, 2, 3}, {5, 6, 7, 8}, {6, 7, 9, 10}, {6, 7, 11}}
        << 5;
    // Four places leave two for lines, just what the captions need. Repeating them would leave no
    // room for a row and the rows would make no headway, so pages 2 and 3 hold rows only.
    QTest::newRow("no room for captions and a row: the rows go on without them")
        << "CCrrr" << 4 << Sheets{{0, 1}, {2, 3}, {4}} << 3;
    QTest::newRow("no room for a footer beside a line: none")
        << "ttt" << 2 << Sheets{{0, 1}, {2}} << -1;
    QTest::newRow("nothing but blank lines: no page") << "  " << 6 << Sheets{} << 5;
}

void PageLayoutTest::framedPages() {
    QFETCH(QString, sketch);
    QFETCH(int, linesPerPage);
    QFETCH(Sheets, pages);
    QFETCH(int, footerPlace);

    const SketchedReport report = Sketched(sketch);
    const FramedPages framed = PlanFramedPages(report.blank, report.headings, linesPerPage);
    QCOMPARE(framed.pages, pages);
    QCOMPARE(framed.footerPlace, footerPlace);
}

void PageLayoutTest::pageFooter_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("footer");

    // The blanks fill what is left of the width: 10 characters of date and 11 of page text leave 9
    // of 30. Longer page numbers take from the blanks, so the right edge stays put.
    QTest::newRow("the page number ends at the report's width")
        << 2 << 4 << 30 << "03.02.2026         Side 2 af 4";
    QTest::newRow("two-digit numbers") << 10 << 12 << 30 << "03.02.2026       Side 10 af 12";
    QTest::newRow("just wide enough") << 2 << 4 << 23 << "03.02.2026  Side 2 af 4";
    // Two blanks are the least, so the footer is 23 characters here and goes past the width of 10
    // rather than losing text.
    QTest::newRow("too narrow: two blanks apart") << 2 << 4 << 10 << "03.02.2026  Side 2 af 4";
}

void PageLayoutTest::pageFooter() {
    QFETCH(int, page);
    QFETCH(int, pageCount);
    QFETCH(int, width);
    QFETCH(QString, footer);
    QCOMPARE(QString::fromStdString(
                 PageFooter(page, pageCount, "03.02.2026", static_cast<std::size_t>(width))),
             footer);
}

// The dialog proposed all pages on the paper it opened with; the report is
// then planned again on the paper chosen there.
void PageLayoutTest::framedPagesAfterTheDialog_data() {
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<bool>("allPages");
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<int>("toPage");
    QTest::addColumn<int>("proposedToPage");
    QTest::addColumn<PageRun>("run");

    // An untouched proposal is known as in pagesAfterTheDialog_data, but the end is simply the new
    // page count: framed pages drop closing blank lines, so no page has to be left out for them.
    QTest::newRow("proposal left, more pages now: all of them")
        << 6 << false << 1 << 4 << 4 << PageRun{1, 6};
    QTest::newRow("proposal left, fewer pages now: all of them")
        << 3 << false << 1 << 4 << 4 << PageRun{1, 3};
    QTest::newRow("typed range") << 6 << false << 2 << 3 << 4 << PageRun{2, 3};
    QTest::newRow("typed range cut at the page count")
        << 3 << false << 2 << 4 << 4 << PageRun{2, 3};
    QTest::newRow("all pages") << 6 << true << 0 << 0 << 4 << PageRun{1, 6};
    QTest::newRow("nothing proposed: the range as it stands")
        << 6 << false << 1 << 4 << 0 << PageRun{1, 4};
}

void PageLayoutTest::framedPagesAfterTheDialog() {
    QFETCH(int, pageCount);
    QFETCH(bool, allPages);
    QFETCH(int, fromPage);
    QFETCH(int, toPage);
    QFETCH(int, proposedToPage);
    QFETCH(PageRun, run);

    const PageRun chosen = ChooseFramedPages(pageCount, allPages, fromPage, toPage, proposedToPage);
    QCOMPARE(chosen.FirstPage, run.FirstPage);
    QCOMPARE(chosen.LastPage, run.LastPage);
}

// No window, font or clipboard is used, so a core application is enough. A case that measured real
// fonts would need another main.
QTEST_GUILESS_MAIN(PageLayoutTest)
#include "page_layout_test.moc"
