// Printing to PDF: every report line once, in order, on the pages the page
// arithmetic gives; a page range; the dialog's proposal and its cancel.
#include <QApplication>
#include <QFont>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "engine/calculator.h"
#include "output/printing.h"
#include "output/report.h"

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
    rate.ValueText = "1";
    Felter& count = calc.Fields[FIELD_COUNT];
    count.FromTerm = count.ToTerm = 1000;
    count.ValueText = "1000";
    Felter& payment = calc.Fields[FIELD_PAYMENT];
    payment.Value = 100;
    payment.ValueText = "100";
    for (int k : {FIELD_RATE, FIELD_COUNT, FIELD_PAYMENT}) calc.Fields[k].Known = true;
    calc.TargetField = FIELD_PRINCIPAL;
    calc.Solve();
    return BuildReportLines(calc, "Lån til huset", calc.TableLines);
}

QString RightTrimmed(const QString& line) {
    static const QRegularExpression trailing(QStringLiteral("\\s+$"));
    return QString(line).remove(trailing);
}

// The text of each page as pdftotext reads it, without empty lines. A
// character of 10-point Courier is 6 points wide: with that pitch pdftotext
// keeps the columns, shifted right by the left margin.
QList<QStringList> PdfPages(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-layout", "-fixed", "6", pdf, "-"});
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

void SetUpPdf(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
}

}  // namespace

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

private:
    QTemporaryDir dir_;
    LineList report_;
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
    QVERIFY(layout.LinesPerPage > 40);

    PrintReportPages(printer, report_, ScreenFont());

    QCOMPARE(PdfPageCount(pdf), layout.PageCount);
    QList<QStringList> pages = PdfPages(pdf);
    QCOMPARE(pages.size(), layout.PageCount);
    const std::size_t perPage = static_cast<std::size_t>(layout.LinesPerPage);
    RemoveMargin(pages, ExpectedPage(report_, 0, perPage).first());
    if (QTest::currentTestFailed()) return;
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
    const PrintLayout layout =
        MeasurePage(printer, PrintFont(ScreenFont()), static_cast<std::int32_t>(report_.size()));

    PrintReportPages(printer, report_, ScreenFont());

    QCOMPARE(PdfPageCount(pdf), 2);
    const std::size_t perPage = static_cast<std::size_t>(layout.LinesPerPage);
    QList<QStringList> pages = PdfPages(pdf);
    QCOMPARE(pages.size(), 2);
    RemoveMargin(pages, ExpectedPage(report_, perPage, 2 * perPage).first());
    if (QTest::currentTestFailed()) return;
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
    const std::int32_t lineCount = static_cast<std::int32_t>(report_.size());
    const PrintLayout layout = MeasurePage(printer, PrintFont(ScreenFont()), lineCount);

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
        QCOMPARE(dialog->maxPage(), layout.PageCount);
        QCOMPARE(dialog->fromPage(), 1);
        QCOMPARE(dialog->toPage(), DefaultToPage(lineCount, layout.LinesPerPage));
        QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintSelection));
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintCurrentPage));
    });
    const PrintResult result = PrintReport(printer, nullptr, report_, ScreenFont());

    QVERIFY(seen);
    QCOMPARE(result, accept ? PrintResult::Printed : PrintResult::Cancelled);
    if (accept) {
        QCOMPARE(PdfPageCount(pdf), layout.PageCount);
    } else {
        QVERIFY(!QFile::exists(pdf));
    }
}

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
