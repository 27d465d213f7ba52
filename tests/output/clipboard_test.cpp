// The clipboard copy of the report: exact plain text, and an HTML form whose
// schedule is a real table and whose user texts are escaped; the loan offer's
// inputs and key figures as label, value and unit cells, its dates as dates.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>

#include "engine/instalment/calculator.h"
#include "output/clipboard.h"
#include "output/clipboard_content.h"
#include "output/offer_report.h"
#include "output/report.h"

namespace {

// Schedule lines whose columns are parted by blanks. The opening line has just a number and a
// balance, the seventh line is blank, and the last has figures so wide that single blanks part
// them, so a split at fixed columns would cut them wrongly.
const LineList kView{
    "     0                                             1000.00",
    "     1              100.00              10.00             910.00",
    "     2              200.00              19.10             819.10",
    "     3              300.00              27.29             727.29",
    "     4              400.00              34.56             634.56",
    "     5              500.00              40.91             540.91",
    " ",
    "     6              600.00              46.32             446.32",
    "  1234 1.500000000E+0013 12345678901234567890.00 -0.00",
};

// Fills a calculator as if a loan had been solved by writing the texts directly. No solving is
// run, so the tests depend on how the report shows these texts and not on arithmetic.
// FrequencyChoice is stored before SelectFrequency, which takes no argument.
void SetUpSolved(Calculator& calc) {
    calc.FrequencyChoice = 4;
    calc.SelectFrequency();
    // GCC 12 at -O3 falsely warns of overlapping copies (-Wrestrict) when a
    // one-character literal is assigned to a string: assigned as a string.
    calc.Fields[FIELD_RATE].ValueText = std::string("1");
    calc.Fields[FIELD_COUNT].ValueText = std::string("6");
    calc.Fields[FIELD_PAYMENT].ValueText = "<100>";
    calc.Fields[FIELD_PRINCIPAL].ValueText = "1000.00";
    // The figures fit each other: 1 % a term over 12 terms is 1.01 to the 12th power, 1.1268,
    // hence 12.68 % a year, and 6 payments of 100 make 600.00.
    calc.RateSummary = "Årlig omkostning:     12.68 %";
    calc.TotalSummary = "Ydelser i alt:        600.00";
}

// Looks only at the frames directly under the root and returns null when no table is among them,
// so a caller checks the result before use. The table belongs to doc and must not be used after it
// is gone.
QTextTable* FirstTable(QTextDocument& doc) {
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
    }
    return nullptr;
}

// Reads one cell for each column of the table. For a cell that spans several columns, cellAt
// returns the same cell for each column it covers, so its text is repeated: the Memo1 row gives it
// four times.
QStringList RowTexts(QTextTable* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        cells << cursor.selectedText();
    }
    return cells;
}

// A loan offer's report in small: two inputs, a key figure and a term table
// of one row, laid out as the window's texts are.
OfferReportParts SmallOffer() {
    // The fourth list is empty and adds nothing to the HTML. The last line of the third,
    // termTable, has to stay the row of term 1, since dateCellsCarryTheirSerial replaces it
    // through back(). The empty line under the headings makes no row.
    return {
        {"Lånetype:                  Realkreditlån", "Hovedstol:            2000000.00 kr.",
         "Første terminsdato:           01.01.2027"},
        {"ÅOP: 5.31 %"},
        {"  Nr.        Dato         Rente", "", "    1  01.01.2027      20000.00"},
        {},
    };
}

}  // namespace

// QTest carries column values as metatypes, so the enum is declared as one before addColumn and
// QFETCH use it. The macro works only at global scope, hence its place after the unnamed
// namespace.
Q_DECLARE_METATYPE(ValueCells::Kind)

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void textIsABlankLineThenTheReport();
    void scheduleBecomesATable();
    void designTextSpansTheRow();
    void reportWithoutTableHasNoTable();
    void wholeHtmlOfASmallReport();
    void numberCellsCarryTheirValue();
    void userTextsAreEscaped();
    void copyPutsTextAndHtmlOnTheClipboard();
    void wholeHtmlOfASmallOffer();
    // QTest pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so the two names have to change together.
    void valueSplitIntoCells_data();
    void valueSplitIntoCells();
    void dateCellsCarryTheirSerial_data();
    void dateCellsCarryTheirSerial();
};

void ClipboardTest::textIsABlankLineThenTheReport() {
    // Lines are joined by line breaks with none after the last, and trailing blanks stay: three
    // lines give four, the added one being a single blank. An empty report still gives that blank,
    // not an empty text.
    QCOMPARE(QString::fromStdString(ClipboardText({"a", " ", "b  "})), " \na\n \nb  ");
    QCOMPARE(QString::fromStdString(ClipboardText({})), " ");
}

void ClipboardTest::scheduleBecomesATable() {
    Calculator calc;
    SetUpSolved(calc);
    QTextDocument doc;
    doc.setHtml(ClipboardHtml(BuildReportLines(calc, "Navn", kView)));
    QTextTable* table = FirstTable(doc);
    QVERIFY(table);
    QCOMPARE(table->columns(), 4);
    // The header, the opening line and seven payment rows; the blank line is left out.
    QCOMPARE(table->rows(), 1 + 1 + 7);
    QCOMPARE(RowTexts(table, 0),
             QStringList({"Ydelse nr.", "Ydelser i alt", "Rentetillæg i alt", "Saldo"}));
    // Only two figures stand on the opening line. The second is the balance and goes to the last
    // column; filling from the left would put 1000.00 under the payments.
    QCOMPARE(RowTexts(table, 1), QStringList({"0", "", "", "1000.00"}));
    QCOMPARE(RowTexts(table, 2), QStringList({"1", "100.00", "10.00", "910.00"}));
    QCOMPARE(RowTexts(table, 7), QStringList({"6", "600.00", "46.32", "446.32"}));
    QCOMPARE(RowTexts(table, 8),
             QStringList({"1234", "1.500000000E+0013", "12345678901234567890.00", "-0.00"}));

    // The lines above the table keep their layout.
    const QString text = doc.toPlainText();
    // The left part is 26 characters wide, and 15 blanks bring the right part to column 41,
    // counted from 0. The run of blanks survives because the text stands in a pre element.
    QVERIFY(text.contains("Rentefod pr. termin:   1 %" + QString(15, u' ') +
                          "Årlig omkostning:     12.68 %"));
    QVERIFY(text.startsWith("Navn\n"));
}

void ClipboardTest::designTextSpansTheRow() {
    Calculator calc;
    QTextDocument doc;
    // A view line that is no schedule row still gets a table with the header above it; its text
    // becomes one cell across all four columns.
    doc.setHtml(ClipboardHtml(BuildReportLines(calc, "", {"Memo1"})));
    QTextTable* table = FirstTable(doc);
    QVERIFY(table);
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->cellAt(1, 0).columnSpan(), 4);
    QCOMPARE(RowTexts(table, 1).first(), "Memo1");
}

void ClipboardTest::reportWithoutTableHasNoTable() {
    Calculator calc;
    SetUpSolved(calc);
    const Report report = BuildReportLines(calc, "", {});
    const QString html = ClipboardHtml(report);
    QVERIFY(!html.contains("<table"));
    QTextDocument doc;
    doc.setHtml(html);
    QCOMPARE(doc.toPlainText().split('\n').size(), int(report.lines.size()));
}

// Byte for byte: the HTML the copy has always had, with the spreadsheet
// namespace on the html element and each number cell's value beside its text.
void ClipboardTest::wholeHtmlOfASmallReport() {
    Calculator calc;
    SetUpSolved(calc);
    const LineList view{kView[0], kView[1], " "};
    const auto blanks = [](int count) { return QString(count, u' '); };
    // Both lines with a right-hand summary pad the left part to 41 characters: 26 and 15 blanks
    // for the rate, 24 and 17 for the count. In the opening row the two empty cells keep their
    // alignment but have no sdval, sdnum or x:num, so a spreadsheet gets no number there.
    const QString expected =
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta "
        "charset=\"utf-8\"></head><body>\n"
        "<pre style=\"font-family:'Courier New',monospace\">Navn\n \n \n Afbetaling\n \n"
        "12 ydelser pr. år     12 rentetilskrivninger  pr. år\n \n"
        "Rentefod pr. termin:   1 %" +
        blanks(15) + "Årlig omkostning:     12.68 %\n" + "Antal ydelser:         6" + blanks(17) +
        "Ydelser i alt:        600.00\n" + "Ydelsens størrelse:    &lt;100&gt;" + blanks(6) +
        "\nAfbetalingsbeløb:      1000.00  *" + blanks(3) +
        "\n \n </pre>\n"
        "<table style=\"font-family:'Courier New',monospace;border-collapse:collapse\" "
        "cellpadding=\"4\">\n"
        "<tr><th>Ydelse nr.</th><th>Ydelser i alt</th><th>Rentetillæg i alt</th>"
        "<th>Saldo</th></tr>\n"
        "<tr><td align=\"right\" sdval=\"0\" sdnum=\"1033;0;0\" x:num=\"0\">0</td>"
        "<td align=\"right\"></td><td align=\"right\"></td>"
        "<td align=\"right\" sdval=\"1000.00\" sdnum=\"1033;0;0.00\" "
        "x:num=\"1000.00\">1000.00</td></tr>\n"
        "<tr><td align=\"right\" sdval=\"1\" sdnum=\"1033;0;0\" x:num=\"1\">1</td>"
        "<td align=\"right\" sdval=\"100.00\" sdnum=\"1033;0;0.00\" x:num=\"100.00\">100.00</td>"
        "<td align=\"right\" sdval=\"10.00\" sdnum=\"1033;0;0.00\" x:num=\"10.00\">10.00</td>"
        "<td align=\"right\" sdval=\"910.00\" sdnum=\"1033;0;0.00\" "
        "x:num=\"910.00\">910.00</td></tr>\n"
        "</table>\n</body></html>\n";
    QCOMPARE(ClipboardHtml(BuildReportLines(calc, "Navn", view)), expected);
}

// A number cell's value is its shown text, in LibreOffice's and Excel's forms,
// with as many decimals as the text shows; a text that is no plain number, or
// has more digits than a spreadsheet's double holds, stays text.
void ClipboardTest::numberCellsCarryTheirValue() {
    // The text stands in three places, sdval, x:num and the cell itself, and must be the same
    // characters in each. The format has one zero per decimal shown: 7 gives 0, 0.5 gives 0.0 and
    // -12.50 gives 0.00.
    const auto valued = [](const char* text, const char* format) {
        return QStringLiteral(
                   "<td align=\"right\" sdval=\"%1\" sdnum=\"1033;0;%2\" "
                   "x:num=\"%1\">%1</td>")
            .arg(text, format);
    };
    const auto plain = [](const char* text) {
        return QStringLiteral("<td align=\"right\">%1</td>").arg(text);
    };
    // The limit is 15 digits, counted on both sides of the point: 13 before and 2 after get a
    // value, 14 and 2 stay text, and 15 without decimals get a value again. An exponent, a decimal
    // comma or a point with no digit before it also keeps the cell as text.
    const LineList view{
        "     7              -0.00              -12.50     12345678901",
        "  1234 1.500000000E+0013 12345678901234567890.00 0.5",
        "     8 9999999999999.99 99999999999999.99 999999999999999",
        "    -1 1e5 1,5 .5",
        "Memo1",
    };
    const QStringList rows{
        valued("7", "0") + valued("-0.00", "0.00") + valued("-12.50", "0.00") +
            valued("12345678901", "0"),
        valued("1234", "0") + plain("1.500000000E+0013") + plain("12345678901234567890.00") +
            valued("0.5", "0.0"),
        valued("8", "0") + valued("9999999999999.99", "0.00") + plain("99999999999999.99") +
            valued("999999999999999", "0"),
        valued("-1", "0") + plain("1e5") + plain("1,5") + plain(".5"),
        "<td colspan=\"4\">Memo1</td>",
    };
    Calculator calc;
    const QString html = ClipboardHtml(BuildReportLines(calc, "", view));
    for (const QString& row : rows)
        QVERIFY2(html.contains("<tr>" + row + "</tr>\n"), qPrintable(row));
}

void ClipboardTest::userTextsAreEscaped() {
    Calculator calc;
    SetUpSolved(calc);
    const QString html = ClipboardHtml(BuildReportLines(calc, "<b>&\"Hansen\"</b>", kView));
    QVERIFY(html.contains("&lt;b&gt;&amp;&quot;Hansen&quot;&lt;/b&gt;"));
    QVERIFY(html.contains("&lt;100&gt;"));
    // The report's own markup has no bold tag, so one found here would have come from the name
    // unescaped.
    QVERIFY(!html.contains("<b>"));
    QVERIFY(!html.contains("<100>"));
}

void ClipboardTest::copyPutsTextAndHtmlOnTheClipboard() {
    Calculator calc;
    SetUpSolved(calc);
    const Report report = BuildReportLines(calc, "<b>&", kView);
    // Built up by hand and not with ClipboardText, so that a mistake in that function cannot hide
    // on both sides of the comparison.
    QString expected = " ";
    for (const std::string& line : report.lines) expected += '\n' + QString::fromStdString(line);

    QTextEdit vehicle;
    vehicle.setPlainText("Memo1");
    CopyReportToClipboard(vehicle, report);

    QCOMPARE(vehicle.toPlainText(), expected);
    // The clipboard owns this object, and the pointer is good only until the contents change, so
    // its checks all come before the second copy.
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QCOMPARE(mime->text(), expected);
    QVERIFY(mime->hasHtml());
    QVERIFY(mime->html().contains("<table"));
    QVERIFY(mime->html().contains("&lt;b&gt;&amp;"));
    QVERIFY(!mime->html().contains("<b>"));

    // A second copy replaces the first.
    CopyReportToClipboard(vehicle, Report{{"x"}, {}});
    QCOMPARE(QGuiApplication::clipboard()->text(), " \nx");
    QCOMPARE(vehicle.toPlainText(), " \nx");
}

// Byte for byte: the lines outside the tables as text, each run of items as
// a table of label, value and unit, and each date as a date.
void ClipboardTest::wholeHtmlOfASmallOffer() {
    // Several tables share a spreadsheet's columns: each has the same widths.
    const QString table =
        "<table style=\"font-family:'Courier New',monospace;border-collapse:collapse\" "
        "cellpadding=\"4\">\n<col width=\"160\"><col width=\"160\"><col width=\"160\">\n";
    const QString pre = "<pre style=\"font-family:'Courier New',monospace\">";
    // The serial is a plain day number, and the format makes it show as a date. The doubled
    // backslashes give one in the HTML before each point, which makes the points literal.
    const QString date =
        "<td align=\"right\" sdval=\"46388\" sdnum=\"1033;0;MM/DD/YYYY\" x:num=\"46388\" "
        "style=\"mso-number-format:'dd\\.mm\\.yyyy'\">01.01.2027</td>";
    // A label loses its colon, and 2000000.00 and kr. get cells of their own; a missing unit still
    // has an empty cell, which keeps three columns. The title and the Pr. termin heading come from
    // BuildOfferReport, as SmallOffer has neither.
    const QString expected =
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta "
        "charset=\"utf-8\"></head><body>\n" +
        pre + " Lånetilbud\n </pre>\n" + table +
        "<tr><td>Lånetype</td><td>Realkreditlån</td><td></td></tr>\n"
        "<tr><td>Hovedstol</td><td align=\"right\" sdval=\"2000000.00\" sdnum=\"1033;0;0.00\" "
        "x:num=\"2000000.00\">2000000.00</td><td>kr.</td></tr>\n"
        "<tr><td>Første terminsdato</td>" +
        date + "<td></td></tr>\n</table>\n" + pre + " </pre>\n" + table +
        "<tr><td>ÅOP</td><td align=\"right\" sdval=\"5.31\" sdnum=\"1033;0;0.00\" "
        "x:num=\"5.31\">5.31</td><td>%</td></tr>\n</table>\n" +
        pre + " \n \n Pr. termin\n </pre>\n" + table +
        "<tr><th>Nr.</th><th>Dato</th><th>Rente</th></tr>\n"
        "<tr><td align=\"right\" sdval=\"1\" sdnum=\"1033;0;0\" x:num=\"1\">1</td>" +
        date +
        "<td align=\"right\" sdval=\"20000.00\" sdnum=\"1033;0;0.00\" "
        "x:num=\"20000.00\">20000.00</td></tr>\n"
        "</table>\n</body></html>\n";
    const Report report = BuildOfferReport(SmallOffer());
    QCOMPARE(ClipboardHtml(report), expected);
    // The plain text keeps the lines as they are.
    QVERIFY(QString::fromStdString(ClipboardText(report.lines))
                .contains("\nHovedstol:            2000000.00 kr.\nFørste terminsdato:"));
}

void ClipboardTest::valueSplitIntoCells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ValueCells::Kind>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    using K = ValueCells::Kind;

    QTest::newRow("amount") << "2877274.00 kr." << K::Number << "2877274.00"
                            << "kr.";
    QTest::newRow("negative amount") << "-0.50 kr." << K::Number << "-0.50"
                                     << "kr.";
    QTest::newRow("percentage") << "5.31 %" << K::Number << "5.31"
                                << "%";
    // Only the first blank divides: the unit keeps its own blanks.
    QTest::newRow("yearly rate") << "4 % om året" << K::Number << "4"
                                 << "% om året";
    QTest::newRow("share of another figure") << "0.15 % af kursværdien" << K::Number << "0.15"
                                             << "% af kursværdien";
    QTest::newRow("years") << "30 år" << K::Number << "30"
                           << "år";
    QTest::newRow("bare number") << "98.5" << K::Number << "98.5"
                                 << "";
    QTest::newRow("date") << "01.01.2027" << K::Date << "01.01.2027"
                          << "";
    // Having the shape of a date is not enough. February has no 31st, and with two points it is no
    // number either, so the text stays whole.
    QTest::newRow("no such date") << "31.02.2027" << K::Text << "31.02.2027"
                                  << "";
    QTest::newRow("word") << "Realkreditlån" << K::Text << "Realkreditlån"
                          << "";
    QTest::newRow("words") << "pr. måned" << K::Text << "pr. måned"
                           << "";
    QTest::newRow("none") << "ingen" << K::Text << "ingen"
                          << "";
    // It begins like an amount, but splitting at the first blank would bury the second figure,
    // 1.45, in the unit, so the text stays whole in the value cell.
    QTest::newRow("two figures") << "1825.00 kr. + 1.45 % af hovedstolen" << K::Text
                                 << "1825.00 kr. + 1.45 % af hovedstolen"
                                 << "";
    QTest::newRow("a figure within words")
        << "for stor til at vises (over 1000000000000 %)" << K::Text
        << "for stor til at vises (over 1000000000000 %)"
        << "";
    QTest::newRow("decimal comma") << "1,5 %" << K::Text << "1,5 %"
                                   << "";
    QTest::newRow("exponent") << "1e5 kr." << K::Text << "1e5 kr."
                              << "";
    QTest::newRow("point without decimals") << "5. kr." << K::Text << "5. kr."
                                            << "";
    QTest::newRow("blank before the number") << " 5 kr." << K::Text << " 5 kr."
                                             << "";
    QTest::newRow("blank without a unit") << "5 " << K::Text << "5 "
                                          << "";
    QTest::newRow("empty") << "" << K::Text << ""
                           << "";
}

void ClipboardTest::valueSplitIntoCells() {
    QFETCH(QString, text);
    QFETCH(ValueCells::Kind, kind);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    const ValueCells cells = SplitValue(text);
    QCOMPARE(cells.kind, kind);
    QCOMPARE(cells.value, value);
    QCOMPARE(cells.unit, unit);
}

// A date's serial counts the days since 30 December 1899; Excel's are one off
// before 1 March 1900, so such a date stays text, as does a text that is no date.
void ClipboardTest::dateCellsCarryTheirSerial_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("serial");
    // From 1 January 1900 to 2027 are 127 years of 365 days, 46355, and 31 leap days, as 1900 had
    // none; the 2 days from 30 December 1899 make 46388.
    QTest::newRow("first term") << "01.01.2027"
                                << "46388";
    QTest::newRow("leap day") << "29.02.2028"
                              << "46812";
    QTest::newRow("first day Excel counts alike") << "01.03.1900"
                                                  << "61";
    // Counted from 30 December 1899 this is 60, but Excel has 59 here, because it counts a 29
    // February 1900 that never was. An empty serial marks a cell expected as text.
    QTest::newRow("last day Excel counts otherwise") << "28.02.1900"
                                                     << "";
    QTest::newRow("no such date") << "30.02.2027"
                                  << "";
    QTest::newRow("day without its zero") << "1.01.2027"
                                          << "";
}

void ClipboardTest::dateCellsCarryTheirSerial() {
    QFETCH(QString, date);
    QFETCH(QString, serial);
    OfferReportParts parts = SmallOffer();
    parts.termTable.back() = "    1  " + date.toStdString() + "      20000.00";
    const QString html = ClipboardHtml(BuildOfferReport(parts));
    const QString cell =
        serial.isEmpty()
            ? "<td align=\"right\">" + date + "</td>"
            : "<td align=\"right\" sdval=\"" + serial + "\" sdnum=\"1033;0;MM/DD/YYYY\" x:num=\"" +
                  serial + "\" style=\"mso-number-format:'dd\\.mm\\.yyyy'\">" + date + "</td>";
    // The end of the term number's cell is part of the search, so that the date found is the one
    // in the term table and not the equal one among the items.
    QVERIFY2(html.contains("x:num=\"1\">1</td>" + cell), qPrintable(html));
}

// A full QApplication is needed, as the copy uses a QTextEdit and the clipboard. The moc include
// after it is needed because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
