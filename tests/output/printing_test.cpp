// Printing to PDF: every report line once, in order, on the pages the page
// arithmetic gives; a page range; the dialog's proposal and its cancel; paper
// and range chosen in the dialog. The loan offer's report printed framed:
// its captions again on every page a table continues on, and the date and
// "Side n af N" at the foot of every page.
#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "engine/instalment/calculator.h"
#include "engine/offer/offer.h"
#include "engine/offer/offer_texts.h"
#include "output/offer_report.h"
#include "output/printing.h"
#include "output/report.h"
#include "output/report_actions.h"
#include "tests/support/fake_form.h"
#include "tests/support/worked_offer.h"
#include "tests/support/worked_refinance_report.h"

namespace {

// The main window's font, which the hidden text box carries.
QFont ScreenFont() {
    QFont font("Courier New");
    font.setPixelSize(13);
    return font;
}

// A loan of 1000 monthly payments of 100 at 1 % a term, the principal computed,
// with the whole schedule in the table view.
LineList ThousandPaymentReport() {
    Calculator calc;
    calc.FrequencyChoice = 4;
    calc.SelectFrequency();
    Felter& rate = calc.Fields[FIELD_RATE];
    rate.Value = 1;
    // GCC 12 at -O3 falsely warns of overlapping copies (-Wrestrict) when a
    // one-character literal is assigned to a string: assigned as a string.
    rate.ValueText = std::string("1");
    Felter& count = calc.Fields[FIELD_COUNT];
    count.FromTerm = count.ToTerm = 1000;
    count.ValueText = "1000";
    Felter& payment = calc.Fields[FIELD_PAYMENT];
    payment.Value = 100;
    payment.ValueText = "100";
    for (int k : {FIELD_RATE, FIELD_COUNT, FIELD_PAYMENT}) calc.Fields[k].Known = true;
    calc.TargetField = FIELD_PRINCIPAL;
    calc.Solve();
    return BuildReportLines(calc, "Lån til huset", calc.TableLines).lines;
}

QString RightTrimmed(const QString& line) {
    static const QRegularExpression trailing(QStringLiteral("\\s+$"));
    return QString(line).remove(trailing);
}

// A character of 10-point Courier is 6 points wide.
constexpr double kTenPointPitch = 6.0;

// The text of each page as pdftotext reads it, without empty lines. Given the
// width of a character in points, pdftotext keeps the columns, shifted right
// by the left margin.
QList<QStringList> PdfPages(const QString& pdf, double pitch = kTenPointPitch) {
    QProcess process;
    process.start("pdftotext", {"-layout", "-fixed", QString::number(pitch, 'f', 4), pdf, "-"});
    if (!process.waitForFinished(60000)) return {};
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QList<QStringList> pages;
    QStringList chunks = text.split(u'\f');
    if (!chunks.isEmpty() && chunks.last().trimmed().isEmpty()) chunks.removeLast();
    for (const QString& chunk : chunks) {
        QStringList lines;
        for (const QString& line : chunk.split(u'\n')) {
            if (!line.trimmed().isEmpty()) lines << RightTrimmed(line);
        }
        pages << lines;
    }
    return pages;
}

int LeadingBlanks(const QString& line) {
    int count = 0;
    while (count < line.size() && line[count] == u' ') ++count;
    return count;
}

// Takes the left margin off every line, measured on the first line, which
// must stand as `firstLine` does in the report. The margin must be blank.
void RemoveMargin(QList<QStringList>& pages, const QString& firstLine) {
    QVERIFY(!pages.isEmpty() && !pages.first().isEmpty());
    const int columns = LeadingBlanks(pages.first().first()) - LeadingBlanks(firstLine);
    QVERIFY(columns >= 0);
    for (QStringList& page : pages) {
        for (QString& line : page) {
            QVERIFY2(line.left(columns).trimmed().isEmpty(), qPrintable(line));
            line.remove(0, columns);
        }
    }
}

// Where the text stands on the paper, in points, as pdftotext finds its words.
struct PdfGeometry {
    double pageWidth = 0;  // of the first page
    double rightmost = 0;  // the right edge of the word that reaches farthest
    double pitch = 0;      // the width of a character, from the longest word
};

PdfGeometry ReadGeometry(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-bbox", pdf, "-"});
    if (!process.waitForFinished(60000)) return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    PdfGeometry geometry;
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\"")).match(html);
    if (page.hasMatch()) geometry.pageWidth = page.captured(1).toDouble();
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    qsizetype longest = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        const double left = match.captured(1).toDouble();
        const double right = match.captured(2).toDouble();
        geometry.rightmost = std::max(geometry.rightmost, right);
        // Entities such as &amp; would make the text longer than what is printed.
        const QString text = match.captured(3);
        if (text.size() > longest && !text.contains(u'&')) {
            longest = text.size();
            geometry.pitch = (right - left) / text.size();
        }
    }
    return geometry;
}

int PdfPageCount(const QString& pdf) {
    QProcess process;
    process.start("pdfinfo", {pdf});
    if (!process.waitForFinished(60000)) return -1;
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The non-blank report lines from index first up to (not including) end.
QStringList ExpectedPage(const LineList& report, std::size_t first, std::size_t end) {
    QStringList lines;
    for (std::size_t i = first; i < end && i < report.size(); ++i) {
        const QString line = QString::fromStdString(report[i]);
        if (!line.trimmed().isEmpty()) lines << RightTrimmed(line);
    }
    return lines;
}

// Qt's PDF printer on A4, whatever paper the locale would choose. The printer
// is made with QPrinter::HighResolution (1200 dpi), where the page breaks
// below are measured: 10-point Courier New is 189 pixels a line there.
void SetUpPdf(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

// The 1217-line report on A4: 59 lines a page, 21 pages, and the proposed
// range 1 to 21 (the pages without the closing blank line).
constexpr int kA4LinesPerPage = 59;
constexpr int kA4PageCount = 21;

// Rows of the table where the A4 pages break.
const QString kRow36 = "    36            3600.00            3599.79            9999.32";
const QString kRow37 = "    37            3700.00            3699.79            9999.31";
const QString kRow85 = "    85            8500.00            8499.37            9998.89";
const QString kRow86 = "    86            8600.00            8599.35            9998.88";
const QString kRow135 = "   135           13500.00           13498.65            9998.17";
const QString kRow971 = "   971           97100.00           89607.06            2506.58";
const QString kRow1000 = "  1000          100000.00           90000.48               0.00";

// The non-blank lines of all pages, one after the other.
QStringList Joined(const QList<QStringList>& pages) {
    QStringList lines;
    for (const QStringList& page : pages) lines << page;
    return lines;
}

// What the user does in the print dialog before pressing "Print": the paper
// under Properties and the range.
struct DialogChoice {
    enum Range { AllPages, ProposedRange, TypedRange };
    QPageSize::PageSizeId paper = QPageSize::A4;
    Range range = AllPages;
    int from = 0;
    int to = 0;
};

template <typename T>
T* DialogChild(QWidget* dialog, const char* name) {
    T* child = dialog->findChild<T*>(QLatin1String(name));
    if (!child) qWarning("the print dialog has no %s", name);
    return child;
}

// The paper size in the page set-up that "Properties" opens, as a user
// would choose it there; the set-up is confirmed with its OK button.
bool ChoosePaper(QWidget* printDialog, QPageSize::PageSizeId paperId) {
    auto* properties = DialogChild<QPushButton>(printDialog, "properties");
    if (!properties) return false;
    bool chosen = false;
    QTimer::singleShot(0, printDialog, [&] {
        auto* setUp = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!setUp || setUp == printDialog) return;
        // Closed also when the paper is missing, so the test cannot hang.
        const auto close = qScopeGuard([&] { chosen ? setUp->accept() : setUp->reject(); });
        auto* paper = DialogChild<QComboBox>(setUp, "pageSizeCombo");
        if (!paper) return;
        for (int i = 0; i < paper->count(); ++i) {
            if (paper->itemData(i).value<QPageSize>().id() != paperId) continue;
            paper->setCurrentIndex(i);
            chosen = true;
        }
    });
    properties->click();
    return chosen;
}

// Chooses paper and range in the dialog's own controls, as a user would.
bool Choose(QWidget* dialog, const DialogChoice& choice) {
    auto* all = DialogChild<QRadioButton>(dialog, "printAll");
    auto* range = DialogChild<QRadioButton>(dialog, "printRange");
    auto* from = DialogChild<QSpinBox>(dialog, "from");
    auto* to = DialogChild<QSpinBox>(dialog, "to");
    if (!all || !range || !from || !to || !ChoosePaper(dialog, choice.paper)) return false;
    switch (choice.range) {
    case DialogChoice::AllPages: all->setChecked(true); break;
    case DialogChoice::ProposedRange: range->setChecked(true); break;
    case DialogChoice::TypedRange:
        range->setChecked(true);
        from->setValue(choice.from);
        to->setValue(choice.to);
        break;
    }
    return true;
}

const QDate kPrintDate(2026, 2, 3);

// The worked offer on A4, its font made smaller for the term table's lines.
constexpr int kOfferA4Pages = 3;

// A framed page as pdftotext reads it: the footer, and above it the report
// lines, the captions repeated at its top left out.
struct PrintedPage {
    QStringList captions;
    QStringList body;
    QString footer;
};

// Splits every page into its parts; a page whose first two lines are the
// captions of a table of `report` has them as its captions.
QList<PrintedPage> SplitPages(const QList<QStringList>& pages, const Report& report) {
    QList<PrintedPage> framed;
    for (QStringList lines : pages) {
        PrintedPage page;
        if (!lines.isEmpty()) page.footer = lines.takeLast();
        for (const ReportTable& table : report.tables) {
            const QStringList captions =
                ExpectedPage(report.lines, table.captions, table.captions + 2);
            if (lines.mid(0, captions.size()) == captions) {
                page.captions = captions;
                lines = lines.mid(captions.size());
            }
        }
        page.body = lines;
        framed << page;
    }
    return framed;
}

// The characters of the widest report line, where the page number ends.
int ReportWidth(const Report& report) {
    qsizetype width = 0;
    for (const std::string& line : report.lines)
        width = std::max(width, QString::fromStdString(line).size());
    return static_cast<int>(width);
}

// The date at the left, "Side n af N" ending at the report's width.
bool IsFooter(const QString& line, int page, int pageCount, int width) {
    const QRegularExpression footer(
        QStringLiteral("^03\\.02\\.2026 +Side %1 af %2$").arg(page).arg(pageCount));
    return footer.match(line).hasMatch() && line.size() == width;
}

// The report parts a window hands the report actions, for printing alone.
class PrintParts : public ReportParts {
public:
    PrintParts() { memo_.setFont(ScreenFont()); }
    std::string HeadingText() const override { return {}; }
    LineList TableViewLines() const override { return {}; }
    QTextEdit& HiddenMemo() override { return memo_; }
    QWidget& DialogOwner() override { return owner_; }

private:
    QTextEdit memo_;
    QWidget owner_;
};

}  // namespace

Q_DECLARE_METATYPE(DialogChoice)

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printFontIsTenPointCourierNew();
    void allPagesHoldEveryLineOnceInOrder();
    void printerThatCannotStartIsAFailure();
    void pageRangePrintsOnlyItsLines();
    void dialogProposesTheRange_data();
    void dialogProposesTheRange();
    void paperChosenInTheDialog_data();
    void paperChosenInTheDialog();
    void framedOfferRepeatsCaptionsAndCountsItsPages();
    void framedPageRangeCountsTheWholeReport();
    void framedOmlaegningInATableForEachLoan();
    void offerPrintedThroughTheActionsOnOtherPaper();

private:
    // Prints the report through the dialog with `choice` made in it; the
    // pages as pdftotext reads them, empty if anything failed.
    QList<QStringList> PrintThroughDialog(const QString& name, const DialogChoice& choice,
                                          PdfGeometry& geometry);
    // The whole report printed on `paper` through the dialog, once per paper.
    QList<QStringList> AllPagesOn(QPageSize::PageSizeId paper);

    QTemporaryDir dir_;
    LineList report_;
    QMap<QPageSize::PageSizeId, QList<QStringList>> allPages_;
};

void PrintingTest::initTestCase() {
    QVERIFY(dir_.isValid());
    report_ = ThousandPaymentReport();
    // Heading, fixed lines, captions, 1200 table lines, two blanks.
    QCOMPARE(report_.size(), std::size_t{3 + 10 + 2 + 1200 + 2});
}

void PrintingTest::printFontIsTenPointCourierNew() {
    const QFont font = PrintFont(ScreenFont());
    QCOMPARE(font.family(), "Courier New");
    QCOMPARE(font.pointSize(), 10);

    QFont inPoints("Courier New", 12);
    QCOMPARE(PrintFont(inPoints).pointSize(), 12);
}

void PrintingTest::allPagesHoldEveryLineOnceInOrder() {
    const QString pdf = dir_.filePath("all.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf);
    const PrintLayout layout =
        MeasurePage(printer, PrintFont(ScreenFont()), static_cast<std::int32_t>(report_.size()));
    QCOMPARE(layout.LinesPerPage, kA4LinesPerPage);
    QCOMPARE(layout.PageCount, kA4PageCount);

    PrintReportPages(printer, report_, ScreenFont());

    QCOMPARE(PdfPageCount(pdf), kA4PageCount);
    QList<QStringList> pages = PdfPages(pdf);
    QCOMPARE(pages.size(), kA4PageCount);
    RemoveMargin(pages, "Lån til huset");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(pages[0].first(), "Lån til huset");
    QCOMPARE(pages[0].last(), kRow36);
    QCOMPARE(pages[1].first(), kRow37);
    QCOMPARE(pages[1].last(), kRow85);
    QCOMPARE(pages[2].first(), kRow86);
    QCOMPARE(pages[20].first(), kRow971);
    QCOMPARE(pages[20].last(), kRow1000);
    const std::size_t perPage = kA4LinesPerPage;
    for (int page = 0; page < pages.size(); ++page) {
        QCOMPARE(pages[page], ExpectedPage(report_, page * perPage, (page + 1) * perPage));
    }
}

void PrintingTest::printerThatCannotStartIsAFailure() {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, dir_.filePath("no-such-folder/report.pdf"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    QCOMPARE(PrintReportPages(printer, report_, ScreenFont()), PrintResult::PrinterFailed);
}

void PrintingTest::pageRangePrintsOnlyItsLines() {
    const QString pdf = dir_.filePath("range.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);

    PrintReportPages(printer, report_, ScreenFont());

    QCOMPARE(PdfPageCount(pdf), 2);
    const std::size_t perPage = kA4LinesPerPage;
    QList<QStringList> pages = PdfPages(pdf);
    QCOMPARE(pages.size(), 2);
    RemoveMargin(pages, kRow37);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(pages[0].first(), kRow37);
    QCOMPARE(pages[1].first(), kRow86);
    QCOMPARE(pages[1].last(), kRow135);
    QCOMPARE(pages[0], ExpectedPage(report_, perPage, 2 * perPage));
    QCOMPARE(pages[1], ExpectedPage(report_, 2 * perPage, 3 * perPage));
}

void PrintingTest::dialogProposesTheRange_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancelled: nothing printed") << false;
    QTest::newRow("confirmed: all pages printed") << true;
}

void PrintingTest::dialogProposesTheRange() {
    QFETCH(bool, accept);
    const QString pdf = dir_.filePath(accept ? "confirmed.pdf" : "cancelled.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf);

    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seen = true;
        // Closed also when a check below fails, so the test cannot hang.
        const auto close = qScopeGuard([&] {
            if (accept) {
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        QCOMPARE(dialog->minPage(), 1);
        QCOMPARE(dialog->maxPage(), kA4PageCount);
        QCOMPARE(dialog->fromPage(), 1);
        QCOMPARE(dialog->toPage(), 21);
        QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintSelection));
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintCurrentPage));
    });
    const PrintResult result = PrintReportLines(printer, nullptr, report_, ScreenFont());

    QVERIFY(seen);
    QCOMPARE(result, accept ? PrintResult::Printed : PrintResult::Cancelled);
    if (accept) {
        QCOMPARE(PdfPageCount(pdf), kA4PageCount);
    } else {
        QVERIFY(!QFile::exists(pdf));
    }
}

QList<QStringList> PrintingTest::PrintThroughDialog(const QString& name, const DialogChoice& choice,
                                                    PdfGeometry& geometry) {
    const QString pdf = dir_.filePath(name);
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf);
    bool chosen = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        chosen = Choose(dialog, choice);
        if (chosen) {
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    const PrintResult result = PrintReportLines(printer, nullptr, report_, ScreenFont());
    if (!chosen || result != PrintResult::Printed) return {};
    geometry = ReadGeometry(pdf);
    QList<QStringList> pages = PdfPages(pdf, geometry.pitch);
    if (pages.size() != PdfPageCount(pdf)) return {};
    return pages;
}

QList<QStringList> PrintingTest::AllPagesOn(QPageSize::PageSizeId paper) {
    if (!allPages_.contains(paper)) {
        PdfGeometry geometry;
        allPages_[paper] = PrintThroughDialog(QStringLiteral("all-%1.pdf").arg(paper),
                                              {paper, DialogChoice::AllPages}, geometry);
    }
    return allPages_[paper];
}

void PrintingTest::paperChosenInTheDialog_data() {
    QTest::addColumn<DialogChoice>("choice");
    // The pages the whole report takes on that paper.
    QTest::addColumn<int>("pageCount");
    // The pages of the whole report on that paper that must come out; a last
    // page of -1 is the last page.
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<int>("lastPage");
    using C = DialogChoice;

    QTest::newRow("A5, all pages") << C{QPageSize::A5, C::AllPages} << 22 << 1 << -1;
    QTest::newRow("A5, proposed range left as it was: the whole report")
        << C{QPageSize::A5, C::ProposedRange} << 22 << 1 << -1;
    QTest::newRow("A5, typed 2 to 3") << C{QPageSize::A5, C::TypedRange, 2, 3} << 22 << 2 << 3;
    QTest::newRow("Letter, proposed range left as it was: the whole report")
        << C{QPageSize::Letter, C::ProposedRange} << 23 << 1 << -1;
    QTest::newRow("A3, proposed range left as it was: the whole report")
        << C{QPageSize::A3, C::ProposedRange} << 14 << 1 << -1;
    QTest::newRow("A3, typed 10 to 21: cut at the last page")
        << C{QPageSize::A3, C::TypedRange, 10, 21} << 14 << 10 << -1;
    QTest::newRow("A4, proposed range left as it was")
        << C{QPageSize::A4, C::ProposedRange} << kA4PageCount << 1 << -1;
}

// Whatever the paper, every character of every line comes out within the
// paper, and the pages are those of the report on that paper.
void PrintingTest::paperChosenInTheDialog() {
    QFETCH(DialogChoice, choice);
    QFETCH(int, pageCount);
    QFETCH(int, firstPage);
    QFETCH(int, lastPage);

    const QStringList everyLine = ExpectedPage(report_, 0, report_.size());
    QList<QStringList> all = AllPagesOn(choice.paper);
    QCOMPARE(all.size(), pageCount);
    RemoveMargin(all, everyLine.first());
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Joined(all), everyLine);
    const QList<QStringList> expected =
        all.mid(firstPage - 1, lastPage < 0 ? -1 : lastPage - firstPage + 1);
    QVERIFY(!expected.isEmpty());

    PdfGeometry geometry;
    QList<QStringList> pages = PrintThroughDialog(
        QStringLiteral("%1.pdf").arg(QTest::currentDataTag()).replace(u' ', u'-'), choice,
        geometry);
    QVERIFY(!pages.isEmpty());
    // Half an inch of margin on either side.
    QVERIFY2(geometry.rightmost <= geometry.pageWidth - 36 + 0.5,
             qPrintable(QString("text reaches %1 of %2 points")
                            .arg(geometry.rightmost)
                            .arg(geometry.pageWidth)));
    if (choice.paper == QPageSize::A4) QVERIFY(qAbs(geometry.pitch - kTenPointPitch) < 0.05);
    RemoveMargin(pages, expected.first().first());
    if (QTest::currentTestFailed()) return;
    QCOMPARE(pages, expected);
}

// Every report line once, in order, the blank ones apart; each page on which
// a table continues starts with its captions; every page ends in its footer.
void PrintingTest::framedOfferRepeatsCaptionsAndCountsItsPages() {
    const Report report = WorkedOfferReport();
    QCOMPARE(report.tables.size(), 2u);
    const QString pdf = dir_.filePath("offer.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf);

    QCOMPARE(PrintFramedPages(printer, report, ScreenFont(), kPrintDate), PrintResult::Printed);

    QCOMPARE(PdfPageCount(pdf), kOfferA4Pages);
    QList<QStringList> pages = PdfPages(pdf, ReadGeometry(pdf).pitch);
    QCOMPARE(pages.size(), kOfferA4Pages);
    RemoveMargin(pages, QString::fromStdString(report.lines.front()));
    if (QTest::currentTestFailed()) return;
    const QList<PrintedPage> framed = SplitPages(pages, report);
    const QStringList termCaptions =
        ExpectedPage(report.lines, report.tables[0].captions, report.tables[0].firstLine);
    const QStringList yearCaptions =
        ExpectedPage(report.lines, report.tables[1].captions, report.tables[1].firstLine);
    // Page 1 holds the first rows of the term table, pages 2 and 3 the rest,
    // and page 3 the year table after them.
    const QList<QStringList> repeated{{}, termCaptions, termCaptions};
    QStringList bodies;
    for (int page = 0; page < kOfferA4Pages; ++page) {
        QCOMPARE(framed[page].captions, repeated[page]);
        QVERIFY2(IsFooter(framed[page].footer, page + 1, kOfferA4Pages, ReportWidth(report)),
                 qPrintable(framed[page].footer));
        bodies << framed[page].body;
    }
    QCOMPARE(bodies, ExpectedPage(report.lines, 0, report.lines.size()));
}

// Each loan's years in a table of its own, so that the font stays readable;
// every page on which a table goes on starts with its captions.
void PrintingTest::framedOmlaegningInATableForEachLoan() {
    const Report report = WorkedRefinanceReport();
    QCOMPARE(report.tables.size(), 2u);
    const QString pdf = dir_.filePath("omlaegning.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf);

    QCOMPARE(PrintFramedPages(printer, report, ScreenFont(), kPrintDate), PrintResult::Printed);

    const PdfGeometry geometry = ReadGeometry(pdf);
    QVERIFY2(geometry.rightmost <= geometry.pageWidth - 36,
             qPrintable(QString("text reaches %1 of %2 points")
                            .arg(geometry.rightmost)
                            .arg(geometry.pageWidth)));
    qInfo("the omlægning on A4: %d pages, %.2f points a character", PdfPageCount(pdf),
          geometry.pitch);
    const int pageCount = PdfPageCount(pdf);
    QList<QStringList> pages = PdfPages(pdf, geometry.pitch);
    QCOMPARE(pages.size(), pageCount);
    RemoveMargin(pages, QString::fromStdString(report.lines.front()));
    if (QTest::currentTestFailed()) return;
    const QList<PrintedPage> framed = SplitPages(pages, report);
    QStringList bodies;
    for (int page = 0; page < pageCount; ++page) {
        // A page after the first either starts a table or repeats its captions.
        if (page > 0) QCOMPARE(framed[page].captions.size(), 2);
        QVERIFY2(IsFooter(framed[page].footer, page + 1, pageCount, ReportWidth(report)),
                 qPrintable(framed[page].footer));
        bodies << framed[page].body;
    }
    QCOMPARE(bodies, ExpectedPage(report.lines, 0, report.lines.size()));
    QVERIFY(bodies.join(u'\n').contains(QString::fromUtf8("Omlægningen er tjent hjem i 2029.")));
    // Not smaller than the loan offer's term table needs.
    QVERIFY2(geometry.pitch >= 4.5, qPrintable(QString::number(geometry.pitch)));
}

// Pages 2 and 3 alone still count the pages of the whole report.
void PrintingTest::framedPageRangeCountsTheWholeReport() {
    const Report report = WorkedOfferReport();
    const QString pdf = dir_.filePath("offer-range.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, pdf);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);

    PrintFramedPages(printer, report, ScreenFont(), kPrintDate);

    QCOMPARE(PdfPageCount(pdf), 2);
    const QList<QStringList> pages = PdfPages(pdf, ReadGeometry(pdf).pitch);
    QCOMPARE(pages.size(), 2);
    for (int page = 0; page < 2; ++page) {
        QVERIFY2(pages[page].last().trimmed().endsWith(
                     QStringLiteral("Side %1 af %2").arg(page + 2).arg(kOfferA4Pages)),
                 qPrintable(pages[page].last()));
    }
    QVERIFY(pages[0].first().contains("Nr."));
}

// The loan offer's print as the window asks for it: the dialog proposes all
// pages of the framed report, dated as the report actions are told. A3 chosen
// there with the proposal left prints the whole report on A3, each footer
// counting the A3 pages. (On A5 the font is made smaller to fit the width,
// and the report takes 4 pages as on A4.)
void PrintingTest::offerPrintedThroughTheActionsOnOtherPaper() {
    const Report report = WorkedOfferReport();
    const QString pdf = dir_.filePath("offer-actions.pdf");
    Rig rig;
    PrintParts parts;
    ReportActions actions(rig.calc, parts);
    actions.SetToday([] { return kPrintDate; });

    bool chosen = false;
    QString unexpectedBox;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const auto close = qScopeGuard([&] {
            // A question about the file would be a modal box of its own: recorded and closed.
            QTimer::singleShot(0, dialog, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    unexpectedBox = box->text();
                    box->close();
                }
            });
            chosen ? dialog->accept() : dialog->reject();
        });
        QCOMPARE(dialog->maxPage(), kOfferA4Pages);
        QCOMPARE(dialog->fromPage(), 1);
        QCOMPARE(dialog->toPage(), kOfferA4Pages);
        auto* printers = DialogChild<QComboBox>(dialog, "printers");
        auto* file = DialogChild<QLineEdit>(dialog, "filename");
        QVERIFY(printers && file);
        printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)" comes last
        file->setText(pdf);
        chosen = Choose(dialog, {QPageSize::A3, DialogChoice::ProposedRange});
    });
    actions.PrintOther(report, parts.DialogOwner());

    QVERIFY(chosen);
    QVERIFY2(unexpectedBox.isEmpty(), qPrintable(unexpectedBox));
    QVERIFY(rig.problems.shown.empty());
    const int pageCount = PdfPageCount(pdf);
    const PdfGeometry geometry = ReadGeometry(pdf);
    QCOMPARE(qRound(geometry.pageWidth), 842);  // A3's 297 mm in points
    QList<QStringList> pages = PdfPages(pdf, geometry.pitch);
    QCOMPARE(pages.size(), pageCount);
    RemoveMargin(pages, QString::fromStdString(report.lines.front()));
    if (QTest::currentTestFailed()) return;
    QStringList rows;
    for (const ReportTable& table : report.tables)
        rows << ExpectedPage(report.lines, table.firstLine, table.endLine);
    const QList<PrintedPage> framed = SplitPages(pages, report);
    QStringList bodies;
    for (int page = 0; page < pageCount; ++page) {
        QVERIFY2(IsFooter(framed[page].footer, page + 1, pageCount, ReportWidth(report)),
                 qPrintable(framed[page].footer));
        // A page that goes on with a table's rows starts with its captions.
        const bool goesOnWithRows =
            page > 0 && !framed[page].body.isEmpty() && rows.contains(framed[page].body.first());
        QVERIFY2(!goesOnWithRows || !framed[page].captions.isEmpty(),
                 qPrintable(pages[page].join(u'\n')));
        bodies << framed[page].body;
    }
    QCOMPARE(bodies, ExpectedPage(report.lines, 0, report.lines.size()));
    qInfo("The worked offer on A3: %d pages", pageCount);
}

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
