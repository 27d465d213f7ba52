// The copied report pasted into a spreadsheet, tried with the real one:
// LibreOffice Calc reads the clipboard's HTML with the HTML import that a
// paste goes through, and saves the sheet as flat ODS, once under a Danish locale (decimal
// comma, point as thousands separator) and once under C. Every number cell of
// the schedule, and of the loan offer's two tables, must arrive as a number
// equal to its shown text in both, every date of the offer as that date, and
// each of the offer's inputs and key figures as a label, a value (a number, a
// date or a text) and a unit.
#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

#include <locale.h>

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include "engine/instalment/calculator.h"
#include "engine/offer/offer.h"
#include "engine/offer/offer_texts.h"
#include "output/clipboard_content.h"
#include "output/offer_report.h"
#include "output/report.h"
#include "tests/support/fake_form.h"
#include "tests/support/worked_offer.h"
#include "tests/support/worked_refinance_report.h"

namespace {

// LibreOffice starts slowly, the more so with a fresh profile and a busy machine.
constexpr int kConversionLimitMs = 240000;

// Repeated cells and rows beyond these are the sheet's empty remainder.
constexpr qint64 kMostRepeatedCells = 64;
constexpr qint64 kMostRepeatedRows = 4096;
constexpr qint64 kMostBlanks = 256;

const QString kOdfOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const QString kOdfTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const QString kOdfText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

struct Locale {
    const char* name;
    QChar decimalSeparator;  // as the spreadsheet shows a number
    const char* dateFormat;  // as it shows a date, in QDate::toString's terms
};

const Locale kLocales[] = {{"da_DK.UTF-8", u',', "dd-MM-yyyy"}, {"C.UTF-8", u'.', "MM/dd/yyyy"}};

// 2 000 000 kr at 1.25 % a term, 4 payments a year for 30 years, the payment
// computed, and its whole table as "Tabel over forløbet" shows it.
Report LoanReport() {
    Rig rig;
    Calculator& calc = rig.calc;
    calc.FrequencyChoice = 3;
    calc.SelectFrequency();
    rig.form.ClickRadio(3);
    const std::pair<int, const char*> typed[] = {{1, "1.25"}, {2, "120"}, {4, "2000000"}};
    for (const auto& [box, text] : typed) {
        rig.form.Type(box, text);
        calc.EnterInField(box);
    }
    calc.ShowWholeTable();
    if (!rig.problems.shown.empty() || rig.form.edits[3] != "32266.99") return {};
    return BuildReportLines(calc, "", rig.form.tableView);
}

struct SheetCell {
    QString type;   // office:value-type: "float", "date", "string", or empty
    QString value;  // office:value of a number, office:date-value of a date
    QString text;   // as the sheet shows it
};
using SheetRow = QList<SheetCell>;

qint64 Repeats(const QXmlStreamAttributes& attributes, const QString& namespaceUri,
               const QString& name, qint64 most) {
    const QStringView count = attributes.value(namespaceUri, name);
    return count.isEmpty() ? 1 : std::min(count.toLongLong(), most);
}

// The rows of the first sheet of a flat ODS file, repeated cells and rows
// written out. A cell that spans columns is one cell, as in the copied HTML:
// the import spans cells where tables of other column widths share the
// sheet's columns, and the columns it covers are left out.
QList<SheetRow> ReadSheet(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QList<SheetRow> rows;
    qint64 rowRepeats = 1;
    qint64 cellRepeats = 1;
    SheetRow row;
    SheetCell cell;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (name == u"table-row") {
                row.clear();
                rowRepeats =
                    Repeats(attributes, kOdfTable, "number-rows-repeated", kMostRepeatedRows);
            } else if (name == u"table-cell" || name == u"covered-table-cell") {
                const QString type = attributes.value(kOdfOffice, "value-type").toString();
                cell = {type,
                        attributes.value(kOdfOffice, type == "date" ? "date-value" : "value")
                            .toString(),
                        {}};
                cellRepeats =
                    Repeats(attributes, kOdfTable, "number-columns-repeated", kMostRepeatedCells);
            } else if (name == u"p" && !cell.text.isEmpty()) {
                cell.text += u'\n';
            } else if (name == u"s" && xml.namespaceUri() == kOdfText) {
                cell.text += QString(Repeats(attributes, kOdfText, "c", kMostBlanks), u' ');
            }
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            // Blanks in a cell's text are written as text:s; text of blanks
            // alone is the file's indentation.
            cell.text += xml.text();
        } else if (xml.isEndElement()) {
            if (name == u"table-cell") {
                for (qint64 i = 0; i < cellRepeats; ++i) row << cell;
                cell = {};
            } else if (name == u"table-row") {
                for (qint64 i = 0; i < rowRepeats; ++i) rows << row;
            } else if (name == u"table") {
                break;
            }
        }
    }
    return xml.hasError() ? QList<SheetRow>{} : rows;
}

bool ReadNumber(QStringView text, double& number) {
    const std::string digits = text.toString().toStdString();
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc{} && end == digits.data() + digits.size();
}

// How the number and date cells of the tables and the items arrived: how many
// are numbers equal to their shown text, how many of those the sheet shows
// with the same digits (in its own decimal separator), of how many; how many
// dates arrived as the same date shown in the locale's date format, of how
// many; how many item values that are text arrived as that text; and what
// became of the others.
struct Arrival {
    int numbers = 0;
    int shownAlike = 0;
    int cells = 0;
    int datesAlike = 0;
    int dates = 0;
    int texts = 0;
    QStringList wrong;
};

// A number cell: `shown` arrived as a number of the same value, shown alike.
void ReadNumberCell(const SheetCell& cell, const QString& shown, const Locale& locale,
                    qsizetype row, Arrival& arrival) {
    double expected = 0;
    if (!ReadNumber(shown, expected)) return;
    ++arrival.cells;
    double value = 0;
    const bool number = cell.type == "float" && ReadNumber(cell.value, value) && value == expected;
    const bool alike = cell.text == QString(shown).replace(u'.', locale.decimalSeparator);
    arrival.numbers += number;
    arrival.shownAlike += number && alike;
    if (!number || !alike) {
        arrival.wrong << QStringLiteral("row %1: \"%2\" arrived as %3 \"%4\" (value %5)")
                             .arg(row)
                             .arg(shown, cell.type, cell.text, cell.value);
    }
}

// A date cell: `shown` ("01.01.2027") arrived as that date, shown as the
// locale shows dates.
void ReadDateCell(const SheetCell& cell, const QDate& date, const QString& shown,
                  const Locale& locale, qsizetype row, Arrival& arrival) {
    ++arrival.dates;
    const bool alike = cell.type == "date" && cell.value == date.toString(Qt::ISODate) &&
                       cell.text == date.toString(QString::fromLatin1(locale.dateFormat));
    arrival.datesAlike += alike;
    if (!alike) {
        arrival.wrong << QStringLiteral("row %1: date \"%2\" arrived as %3 \"%4\" (value %5)")
                             .arg(row)
                             .arg(shown, cell.type, cell.text, cell.value);
    }
}

QDate ShownDate(const QString& text) { return QDate::fromString(text, u"dd.MM.yyyy"); }

// The number and date cells of one table, whose headers stand at row `from`
// or below: a row with a field in every column, or the instalment table's
// opening line (its first and last column). Where the table ends.
qsizetype ReadTableArrival(const QList<SheetRow>& sheet, const ReportTable& table,
                           const Locale& locale, qsizetype from, Arrival& arrival) {
    const QString firstHeader = QString::fromStdString(table.headers.front());
    qsizetype r = from;
    while (r < sheet.size() && (sheet[r].isEmpty() || sheet[r][0].text != firstHeader)) ++r;
    if (r == sheet.size()) {
        arrival.wrong << "no row of column headers beginning with " + firstHeader;
        return r;
    }
    const int width = static_cast<int>(table.headers.size());
    for (const std::vector<std::string>& fields : table.fields) {
        const bool full = static_cast<int>(fields.size()) == width;
        if (!full && fields.size() != 2) continue;  // no number row
        ++r;
        QList<int> columns{0, width - 1};
        if (full) {
            columns.clear();
            for (int c = 0; c < width; ++c) columns << c;
        }
        for (qsizetype f = 0; f < columns.size(); ++f) {
            const QString shown = QString::fromStdString(fields[f]);
            const SheetCell cell = r < sheet.size() && columns[f] < sheet[r].size()
                                       ? sheet[r][columns[f]]
                                       : SheetCell{};
            if (const QDate date = ShownDate(shown); date.isValid()) {
                ReadDateCell(cell, date, shown, locale, r, arrival);
            } else {
                ReadNumberCell(cell, shown, locale, r, arrival);
            }
        }
    }
    return r + 1;
}

// Each item's row, found by its label after the row of the item before it:
// the label, then its value as a number (its unit in the cell after it), a
// date or a text.
void ReadItemArrival(const QList<SheetRow>& sheet, const Report& report, const Locale& locale,
                     Arrival& arrival) {
    qsizetype r = 0;
    for (const ReportItem& item : report.items) {
        const QString label = QString::fromStdString(item.label);
        while (r < sheet.size() && (sheet[r].isEmpty() || sheet[r][0].text != label)) ++r;
        if (r == sheet.size()) {
            arrival.wrong << "no row of the item " + label;
            return;
        }
        const SheetRow& row = sheet[r];
        const SheetCell value = row.size() > 1 ? row[1] : SheetCell{};
        const SheetCell unit = row.size() > 2 ? row[2] : SheetCell{};
        const ValueCells cells = SplitValue(QString::fromStdString(item.value));
        switch (cells.kind) {
        case ValueCells::Kind::Number:
            ReadNumberCell(value, cells.value, locale, r, arrival);
            break;
        case ValueCells::Kind::Date:
            ReadDateCell(value, ShownDate(cells.value), cells.value, locale, r, arrival);
            break;
        case ValueCells::Kind::Text:
            if (value.type == "string" && value.text == cells.value) {
                ++arrival.texts;
            } else {
                arrival.wrong << QStringLiteral("row %1: text \"%2\" arrived as %3 \"%4\"")
                                     .arg(r)
                                     .arg(cells.value, value.type, value.text);
            }
            break;
        }
        if (unit.text != cells.unit) {
            arrival.wrong << QStringLiteral("row %1: the unit of %2 arrived as \"%3\", not \"%4\"")
                                 .arg(r)
                                 .arg(label, unit.text, cells.unit);
        }
        ++r;
    }
}

Arrival ReadArrival(const QList<SheetRow>& sheet, const Report& report, const Locale& locale) {
    Arrival arrival;
    ReadItemArrival(sheet, report, locale, arrival);
    qsizetype from = 0;
    for (const ReportTable& table : report.tables)
        from = ReadTableArrival(sheet, table, locale, from, arrival);
    return arrival;
}

}  // namespace

class SpreadsheetPasteTest : public QObject {
    Q_OBJECT

private slots:
    void numberCellsArriveAsNumbersInEveryLocale_data();
    void numberCellsArriveAsNumbersInEveryLocale();
};

void SpreadsheetPasteTest::numberCellsArriveAsNumbersInEveryLocale_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("tables");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("dates");
    QTest::addColumn<int>("texts");
    // The opening line's two cells and the four of each payment.
    QTest::newRow("instalment report") << "instalment" << 1 << 2 + 120 * 4 << 0 << 0;
    // Paid monthly: per term its number, its date and seven amounts (the
    // months among them); per calendar year its year and seven amounts; the
    // totals lines are no rows of cells. Of the 16 inputs 12 are numbers, the
    // first term date a date, and the kind of loan, the payment and the
    // tinglysning (a fee and a percentage) text. Of the key figures 25 are
    // numbers and the last term date a date.
    QTest::newRow("loan offer") << "offer" << 2 << 120 * 8 + 30 * 8 + 12 + 25 << 120 + 2 << 3;
    // Per calendar year, 2027 to 2057, its year and the old loan's six
    // amounts, then its year and the new loan's seven (the gain among them);
    // the totals lines are no rows of cells, though the old loan's has as
    // many words as the table has columns.
    // Of the inputs 20 are numbers, the omlægning's date and the old loan's
    // last term date dates, and the old and the new loan's payment, the
    // redemption, the kind of loan and the tinglysning text; the 26 key
    // figures are numbers.
    QTest::newRow("omlægning") << "refinance" << 2 << 31 * 7 + 31 * 8 + 20 + 26 << 2 << 5;
}

void SpreadsheetPasteTest::numberCellsArriveAsNumbersInEveryLocale() {
    QFETCH(QString, window);
    QFETCH(int, tables);
    QFETCH(int, cells);
    QFETCH(int, dates);
    QFETCH(int, texts);
    for (const Locale& locale : kLocales) {
        const locale_t available = newlocale(LC_ALL_MASK, locale.name, nullptr);
        QVERIFY2(available, qPrintable(QStringLiteral("the locale %1 is missing: "
                                                      "bash scripts/install-deps.sh generates it")
                                           .arg(locale.name)));
        freelocale(available);
    }
    const Report report = window == "offer"       ? WorkedOfferReport()
                          : window == "refinance" ? WorkedRefinanceReport()
                                                  : LoanReport();
    QCOMPARE(static_cast<int>(report.tables.size()), tables);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString html = dir.filePath("copied.html");
    {
        QFile file(html);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ClipboardHtml(report).toUtf8());
    }

    // Both conversions at once, each with a profile of its own.
    std::array<QProcess, std::size(kLocales)> conversions;
    for (std::size_t i = 0; i < conversions.size(); ++i) {
        const QString name = kLocales[i].name;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LANG", name);
        environment.insert("LC_ALL", name);
        conversions[i].setProcessEnvironment(environment);
        conversions[i].start(
            "soffice", {"-env:UserInstallation=" +
                            QUrl::fromLocalFile(dir.filePath("profile-" + name)).toString(),
                        "--headless", "--norestore", "--infilter=HTML (StarCalc)", "--convert-to",
                        "fods", "--outdir", dir.filePath(name), html});
    }
    for (std::size_t i = 0; i < conversions.size(); ++i) {
        QProcess& conversion = conversions[i];
        const bool finished = conversion.waitForFinished(kConversionLimitMs);
        if (!finished) conversion.kill();
        QVERIFY2(finished && conversion.exitCode() == 0,
                 qPrintable("soffice (Debian libreoffice-calc-nogui) failed under " +
                            QString(kLocales[i].name) + ": " + conversion.errorString() + "\n" +
                            QString::fromUtf8(conversion.readAllStandardError())));
    }

    std::array<Arrival, std::size(kLocales)> arrivals;
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        const QList<SheetRow> sheet =
            ReadSheet(dir.filePath(kLocales[i].name + QString("/copied.fods")));
        QVERIFY2(!sheet.isEmpty(), kLocales[i].name);
        arrivals[i] = ReadArrival(sheet, report, kLocales[i]);
        qInfo(
            "%s: %d of %d number cells arrive as numbers equal to their text, %d of them shown "
            "with its digits; %d of %d dates as the same date in the locale's format; %d texts",
            kLocales[i].name, arrivals[i].numbers, arrivals[i].cells, arrivals[i].shownAlike,
            arrivals[i].datesAlike, arrivals[i].dates, arrivals[i].texts);
    }
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        const Arrival& arrival = arrivals[i];
        QVERIFY2(arrival.wrong.isEmpty(), qPrintable(QString(kLocales[i].name) + ", the first of " +
                                                     QString::number(arrival.wrong.size()) + ":\n" +
                                                     arrival.wrong.mid(0, 5).join(u'\n')));
        QCOMPARE(arrival.cells, cells);
        QCOMPARE(arrival.dates, dates);
        QCOMPARE(arrival.texts, texts);
    }
}

QTEST_GUILESS_MAIN(SpreadsheetPasteTest)
#include "spreadsheet_paste_test.moc"
