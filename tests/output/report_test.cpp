// The report lines: heading, frequency, field lines with mark and summary
// column, and the table view under its two captions; the loan offer's report
// with its items and tables.
#include <QString>
#include <QTest>

#include "engine/instalment/calculator.h"
#include "output/offer_report.h"
#include "output/report.h"

namespace {

// The tests compare both caption lines byte for byte with the report's, so every blank counts. The
// column headers come from reading the two lines together: "Ydelse" over "nr." gives "Ydelse nr.",
// while "Saldo" has nothing below it and stands alone.
const std::string kHeader1 = "  Ydelse           Ydelser          Rentetillæg          Saldo";
const std::string kHeader2 = "    nr.             i alt              i alt";

// A finished calculation at 12 payments a year with the principal computed.
void SetUpSolved(Calculator& calc) {
    // The texts are written straight into the fields, so no calculation runs and a test may
    // replace any of them afterwards. They still belong together: 12 payments of 100 are 1200.00,
    // less the principal 1090.75 leaves 109.25, and 1.015 to the 12th power gives 19.56 % a year.
    calc.FrequencyChoice = 4;
    calc.SelectFrequency();
    calc.Fields[FIELD_RATE].ValueText = "1.5";
    calc.Fields[FIELD_COUNT].ValueText = "12";
    calc.Fields[FIELD_PAYMENT].ValueText = "100";
    calc.Fields[FIELD_PRINCIPAL].ValueText = "1090.75";
    calc.RateSummary = "Årlig omkostning:     19.56 %";
    calc.TotalSummary = "Ydelser i alt:        1200.00";
    calc.InterestSummary = "Rentetillæg i alt:    109.25";
    calc.LastPaymentSummary = "Sidste ydelse:        99.87";
}

// Decoding from UTF-8 makes sizes and positions count characters, so "ø" is one place and not two.
// The column tests rely on this.
QStringList ToQt(const LineList& lines) {
    QStringList list;
    for (const std::string& line : lines) list << QString::fromStdString(line);
    return list;
}

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void wholeReportWithHeadingAndLookedUpRows();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there. Renaming one of them alone breaks the pair.
    void headingOnlyWhenFilled_data();
    void headingOnlyWhenFilled();
    void summaryColumn_data();
    void summaryColumn();
    void summaryStartsAtCharacter42OnEveryLine();
    void onlyTheComputedFieldIsMarked();
    void fieldWithoutSummaryEndsInSixBlanks();
    void emptyTableViewEndsAfterTheFieldLines();
    void beforeTheFirstFrequencyChoice();
    void locatesTheTableAndItsFields();
    void offerReportRecordsItsItems();
    void aTotalsLineIsNoRowOfCells();
};

void ReportTest::wholeReportWithHeadingAndLookedUpRows() {
    Calculator calc;
    SetUpSolved(calc);
    const LineList view{"     3              300.00               4.12             793.35",
                        "    12             1200.00             109.25               0.00"};

    // These are 19 lines: the heading with two blank lines, ten fixed lines from " Afbetaling" to
    // the two blanks after the fields, two captions, two rows and two closing blanks. The view's
    // rows are copied unchanged.
    const QStringList expected{
        "Lån til bil",
        " ",
        " ",
        " Afbetaling",
        " ",
        "12 ydelser pr. år     12 rentetilskrivninger  pr. år",
        " ",
        "Rentefod pr. termin:   1.5 %             Årlig omkostning:     19.56 %",
        "Antal ydelser:         12                Ydelser i alt:        1200.00",
        "Ydelsens størrelse:    100               Rentetillæg i alt:    109.25",
        "Afbetalingsbeløb:      1090.75  *        Sidste ydelse:        99.87",
        " ",
        " ",
        QString::fromStdString(kHeader1),
        QString::fromStdString(kHeader2),
        QString::fromStdString(view[0]),
        QString::fromStdString(view[1]),
        " ",
        " ",
    };
    QCOMPARE(ToQt(BuildReportLines(calc, "Lån til bil", view).lines), expected);
}

void ReportTest::headingOnlyWhenFilled_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("firstLine");

    // Without a heading there are 10 lines. A filled heading adds three, itself and two blank
    // lines, hence 13. A single blank counts as not filled.
    QTest::newRow("empty") << "" << 10 << " Afbetaling";
    QTest::newRow("one blank") << " " << 10 << " Afbetaling";
    // Leading blanks of a filled heading are kept, not trimmed.
    QTest::newRow("two blanks and a name") << "  Hansen" << 13 << "  Hansen";
    QTest::newRow("one letter") << "Ø" << 13 << "Ø";
    // The report lines are plain text, so markup characters pass through without being escaped.
    QTest::newRow("markup kept as typed") << "<b>&amp;" << 13 << "<b>&amp;";
}

void ReportTest::headingOnlyWhenFilled() {
    QFETCH(QString, heading);
    QFETCH(int, lineCount);
    QFETCH(QString, firstLine);

    Calculator calc;
    SetUpSolved(calc);
    // The empty view leaves out captions and rows, so the number of lines depends on the heading
    // alone.
    const QStringList lines = ToQt(BuildReportLines(calc, heading.toStdString(), {}).lines);
    QCOMPARE(lines.size(), lineCount);
    QCOMPARE(lines.first(), firstLine);
    if (lineCount == 13) {
        QCOMPARE(lines[1], " ");
        QCOMPARE(lines[2], " ");
        QCOMPARE(lines[3], " Afbetaling");
    }
}

void ReportTest::summaryColumn_data() {
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("line");

    // The label fills 23 characters. After it come the value, three places for the mark and blanks
    // up to 41 characters, where the summary begins. The payment is not the computed field here,
    // so its mark is three blanks.
    const QString label = "Ydelsens størrelse:    ";
    const QString summary = "Rentetillæg i alt:    109.25";
    // 23 + 14 + 3 = 40, so one blank of padding is needed to reach 41.
    QTest::newRow("14 characters")
        << "12345678901.25" << label + "12345678901.25" + "   " + " " + summary;
    // 23 + 15 + 3 = 41, the longest value that still leaves the summary in its column, with no
    // padding.
    QTest::newRow("15 characters")
        << "123456789012.25" << label + "123456789012.25" + "   " + summary;
    // 23 + 16 + 3 = 42: the value is not cut, and the summary moves one place to the right.
    QTest::newRow("16 characters")
        << "1234567890123.25" << label + "1234567890123.25" + "   " + summary;
    // Counted in characters, not in the bytes of their UTF-8 form.
    QTest::newRow("14 characters, one of them two bytes")
        << "1234567890½.25" << label + "1234567890½.25" + "   " + " " + summary;
    // With no value, 23 + 3 = 26, and 15 blanks fill up to 41.
    QTest::newRow("empty") << "" << label + "   " + QString(15, u' ') + summary;
}

void ReportTest::summaryColumn() {
    QFETCH(QString, payment);
    QFETCH(QString, line);

    Calculator calc;
    SetUpSolved(calc);
    calc.Fields[FIELD_PAYMENT].ValueText = payment.toStdString();
    const QStringList lines = ToQt(BuildReportLines(calc, "", {}).lines);
    // With no heading the field lines are 4 to 7: rate, count, payment and principal.
    QCOMPARE(lines[6], line);
}

void ReportTest::summaryStartsAtCharacter42OnEveryLine() {
    Calculator calc;
    SetUpSolved(calc);
    calc.Fields[FIELD_RATE].ValueText = "1234567890.12";  // 15 characters with " %"
    // The empty value is the other extreme, so the four lines run from no padding at all to the
    // full 15 blanks.
    calc.Fields[FIELD_PRINCIPAL].ValueText = "";
    const QStringList lines = ToQt(BuildReportLines(calc, "", {}).lines);
    const QStringList summaries{
        "Årlig omkostning:", "Ydelser i alt:", "Rentetillæg i alt:", "Sidste ydelse:"};
    for (int k = 0; k < 4; ++k) {
        const QString& line = lines[4 + k];
        // Index 41 is the 42nd character, as indexOf counts from zero.
        QVERIFY2(line.indexOf(summaries[k]) == 41, qPrintable(line));
    }
}

void ReportTest::onlyTheComputedFieldIsMarked() {
    for (int target = FIELD_RATE; target <= FIELD_PRINCIPAL; ++target) {
        Calculator calc;
        SetUpSolved(calc);
        calc.TargetField = target;
        const QStringList lines = ToQt(BuildReportLines(calc, "", {}).lines);
        // All four lines are checked for each target, so a mark left on a second field would fail
        // too.
        for (int k = FIELD_RATE; k <= FIELD_PRINCIPAL; ++k) {
            const QString text =
                QString::fromStdString(calc.Fields[k].ValueText) + (k == FIELD_RATE ? " %" : "");
            // The mark stands right after the value, not in a fixed column. For the rate the " %"
            // belongs to the text before it: "1.5 %" is 5 characters, so its mark is read from 23
            // + 5 = 28.
            QCOMPARE(lines[3 + k].mid(23 + text.size(), 3), k == target ? "  *" : "   ");
        }
    }
}

void ReportTest::fieldWithoutSummaryEndsInSixBlanks() {
    Calculator calc;
    SetUpSolved(calc);
    calc.LastPaymentSummary = "";
    // One blank is not filled either. (Assigned as a string: GCC 12 at -O3 falsely
    // warns of overlapping copies when a one-character literal is assigned.)
    calc.InterestSummary = std::string(" ");
    // Moving the target to the rate keeps the star off the two lines compared below. Three of
    // their six blanks are the mark's place, and no padding up to the summary column follows.
    calc.TargetField = FIELD_RATE;
    const QStringList lines = ToQt(BuildReportLines(calc, "", {}).lines);
    QCOMPARE(lines[6], "Ydelsens størrelse:    100      ");
    QCOMPARE(lines[7], "Afbetalingsbeløb:      1090.75      ");
}

void ReportTest::emptyTableViewEndsAfterTheFieldLines() {
    Calculator calc;
    SetUpSolved(calc);
    const LineList lines = BuildReportLines(calc, "", {}).lines;
    QCOMPARE(lines.size(), std::size_t{10});
    QCOMPARE(QString::fromStdString(lines[8]), " ");
    QCOMPARE(QString::fromStdString(lines[9]), " ");
}

void ReportTest::beforeTheFirstFrequencyChoice() {
    Calculator calc;  // nothing chosen, nothing computed
    // No line has a star here, unlike after SetUpSolved, where the principal is marked. The rate
    // line keeps its " %" even without a value.
    const QStringList expected{
        " Afbetaling",
        " ",
        "0 ydelser pr. år     0 rentetilskrivninger  pr. år",
        " ",
        "Rentefod pr. termin:    %      ",
        "Antal ydelser:               ",
        "Ydelsens størrelse:          ",
        "Afbetalingsbeløb:            ",
        " ",
        " ",
        QString::fromStdString(kHeader1),
        QString::fromStdString(kHeader2),
        "Memo1",
        " ",
        " ",
    };
    // One line in the view, even one that is no table row, is enough to bring in the captions.
    QCOMPARE(ToQt(BuildReportLines(calc, "", {"Memo1"}).lines), expected);
}

// The report says where its table stands and what the fields of each line of
// the view are, whatever the heading looks like.
void ReportTest::locatesTheTableAndItsFields() {
    Calculator calc;
    SetUpSolved(calc);
    QVERIFY(BuildReportLines(calc, "", {}).tables.empty());
    // A heading that looks like the captions is no table.
    QVERIFY(BuildReportLines(calc, kHeader1, {}).tables.empty());

    // The lines cover an opening row with only two fields, a full row, a blank line that gives no
    // fields but keeps its place, numbers too wide for their columns, and plain text. The fourth
    // line shows that a single blank is enough to separate fields.
    const LineList view{
        "     0                                             1090.75",
        "     1              100.00               1.36             992.11",
        " ",
        "  1234 1.500000000E+0013 12345678901234567890.00 -0.00",
        "Memo1",
    };
    const std::vector<std::vector<std::string>> fields{
        {"0", "1090.75"},
        {"1", "100.00", "1.36", "992.11"},
        {},
        {"1234", "1.500000000E+0013", "12345678901234567890.00", "-0.00"},
        {"Memo1"},
    };
    // Two of the headings repeat lines of the report itself, so searching the text for the table
    // would find the wrong place.
    for (const std::string& heading :
         {std::string(), std::string("Navn"), std::string(" Afbetaling"), kHeader1}) {
        const Report report = BuildReportLines(calc, heading, view);
        QCOMPARE(report.tables.size(), 1u);
        const ReportTable& table = report.tables.front();
        QCOMPARE(report.lines[table.captions], kHeader1);
        QCOMPARE(report.lines[table.captions + 1], kHeader2);
        QCOMPARE(table.firstLine, table.captions + 2);
        // endLine is one past the last row. Without a heading the captions are at 10 and 11, the
        // five rows at 12 to 16, endLine is 17 and the report has 19 lines.
        QCOMPARE(table.endLine - table.firstLine, view.size());
        QCOMPARE(report.lines[table.firstLine], view.front());
        QCOMPARE(report.lines.size(), table.endLine + 2);
        QCOMPARE(table.headers, std::vector<std::string>(
                                    {"Ydelse nr.", "Ydelser i alt", "Rentetillæg i alt", "Saldo"}));
        QCOMPARE(table.fields, fields);
    }
}

// Every "label: value" line of the inputs and the key figures is an item,
// its value as the line shows it; the lines themselves are kept as they are.
void ReportTest::offerReportRecordsItsItems() {
    // "Uden kolon" has no colon and gives no item, while "Tom:   " gives one with an empty value.
    const LineList inputs{"Lånetype:   Realkreditlån", "Kurs:                98.5", "Uden kolon",
                          "Tom:   "};
    // The label ends at the first colon, so the value keeps its own: "12:30 kl.".
    const LineList keyFigures{"Tid: 12:30 kl."};
    const LineList termTable{"  Nr.   Rente", "", "    1   20.00"};
    // The fourth list is empty, so neither a second table nor a title for it appears.
    const Report report = BuildOfferReport({inputs, keyFigures, termTable, {}});

    const QStringList expected{" Lånetilbud",
                               " ",
                               "Lånetype:   Realkreditlån",
                               "Kurs:                98.5",
                               "Uden kolon",
                               "Tom:   ",
                               " ",
                               "Tid: 12:30 kl.",
                               " ",
                               " ",
                               " Pr. termin",
                               " ",
                               "  Nr.   Rente",
                               "",
                               "    1   20.00",
                               " ",
                               " "};
    QCOMPARE(ToQt(report.lines), expected);
    QCOMPARE(report.items.size(), 4u);
    const std::size_t lines[] = {2, 3, 5, 7};
    const char* labels[] = {"Lånetype", "Kurs", "Tom", "Tid"};
    const char* values[] = {"Realkreditlån", "98.5", "", "12:30 kl."};
    for (std::size_t i = 0; i < report.items.size(); ++i) {
        QCOMPARE(report.items[i].line, lines[i]);
        QCOMPARE(report.items[i].label, std::string(labels[i]));
        QCOMPARE(report.items[i].value, std::string(values[i]));
    }
    QCOMPARE(report.tables.size(), 1u);
    QCOMPARE(report.tables.front().captions, std::size_t{12});
}

// "I alt" is one field, though its two words and the sums would make as many
// as the table has columns (the restgæld has no sum).
void ReportTest::aTotalsLineIsNoRowOfCells() {
    Report report;
    // "31/12" stands below "Restgæld" and so adds no fifth header.
    AppendTable(report, "    År   Ydelse   Afdrag  Restgæld", "                            31/12",
                {"  2027   100.00    60.00    940.00", " I alt   100.00    60.00"});
    const ReportTable& table = report.tables.front();
    QCOMPARE(table.headers.size(), 4u);
    QCOMPARE(table.fields[0], (std::vector<std::string>{"2027", "100.00", "60.00", "940.00"}));
    // The spreadsheet paste test reads a row as numbers if it has as many fields as there are
    // headers, or exactly two. Three fields against four headers keep this line out.
    QCOMPARE(table.fields[1], (std::vector<std::string>{"I alt", "100.00", "60.00"}));
}

// The tests need no window, so this main sets up only a QCoreApplication and runs without a
// display.
QTEST_GUILESS_MAIN(ReportTest)
#include "report_test.moc"
