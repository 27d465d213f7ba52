#include "output/clipboard_content.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "engine/numbers/text_util.h"
#include "output/report.h"

namespace {

constexpr QStringView kMonospace = u"font-family:'Courier New',monospace";

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString PreformattedBlock(LineList::const_iterator begin, LineList::const_iterator end) {
    QStringList escaped;
    for (auto it = begin; it != end; ++it) escaped << Escaped(*it);
    return QStringLiteral("<pre style=\"%1\">").arg(kMonospace) + escaped.join(u'\n') +
           QStringLiteral("</pre>\n");
}

// A plain number's value in the forms spreadsheets read from pasted HTML
// whatever their locale, both the shown text itself. LibreOffice reads `sdval`
// in the language `sdnum` names first (1033, English: a decimal point) and
// shows it in the format after the language 0 (the user's own), here with the
// text's decimals; Excel reads `x:num`. A text that is no plain number (an
// exponent notation) or has more digits than a double holds gets no value.
QString NumberAttributes(const QString& text) {
    static const QRegularExpression kPlainNumber(
        QRegularExpression::anchoredPattern(QStringLiteral("-?([0-9]+)(?:\\.([0-9]+))?")));
    constexpr qsizetype kDoubleDigits = 15;
    const QRegularExpressionMatch number = kPlainNumber.match(text);
    if (!number.hasMatch()) return {};
    const qsizetype decimals = number.capturedLength(2);
    if (number.capturedLength(1) + decimals > kDoubleDigits) return {};
    const QString format = decimals == 0 ? QStringLiteral("0") : "0." + QString(decimals, u'0');
    return QStringLiteral(" sdval=\"%1\" sdnum=\"1033;0;%2\" x:num=\"%1\"").arg(text, format);
}

// The date a text "01.01.2027" shows; invalid for any other text.
QDate ShownDate(const QString& text) {
    static const QRegularExpression kDate(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{2}\\.[0-9]{2}\\.[0-9]{4}")));
    return kDate.match(text).hasMatch() ? QDate::fromString(text, u"dd.MM.yyyy") : QDate();
}

// A date as its serial number, the days since 30 December 1899, which both
// LibreOffice and Excel count from. LibreOffice's HTML import (7.4) applies
// an `sdnum` format only where it is one of its own built-in formats and
// otherwise shows the bare serial: "DD.MM.YYYY" is none, so the cell names
// English "MM/DD/YYYY", which it shows in the user's own date format with a
// four-digit year ("01-01-2027" under da_DK). Excel takes the format from
// `mso-number-format`. Excel's serials are one off before 1 March 1900 (it
// counts a 29 February 1900): such a date stays text.
QString DateAttributes(const QDate& date) {
    if (!date.isValid() || date < QDate(1900, 3, 1)) return {};
    const QString serial = QString::number(QDate(1899, 12, 30).daysTo(date));
    return QStringLiteral(
               " sdval=\"%1\" sdnum=\"1033;0;MM/DD/YYYY\" x:num=\"%1\" "
               "style=\"mso-number-format:'dd\\.mm\\.yyyy'\"")
        .arg(serial);
}

QString ValueAttributes(const QString& text) {
    const QString number = NumberAttributes(text);
    return number.isEmpty() ? DateAttributes(ShownDate(text)) : number;
}

// A cell of the payment rows: every value is a number or a date, right-aligned.
QString Cell(const QString& text) {
    return QStringLiteral("<td align=\"right\"%1>%2</td>")
        .arg(ValueAttributes(text), text.toHtmlEscaped());
}

// One line of a table as a table row: a row with a value in every column
// gives a cell to each; a row of two values (the instalment table's opening
// line: the payment number 0 and the balance) fills the first and the last
// column. Anything else (the view's design text) spans the whole row; blank
// lines give no row.
QString TableRow(const std::string& line, const std::vector<std::string>& fields,
                 std::size_t columns) {
    if (fields.empty()) return {};
    QString cells;
    if (fields.size() == columns) {
        for (const std::string& field : fields) cells += Cell(QString::fromStdString(field));
    } else if (fields.size() == 2 && columns > 2) {
        cells = Cell(QString::fromStdString(fields[0]));
        for (std::size_t column = 1; column + 1 < columns; ++column) cells += Cell({});
        cells += Cell(QString::fromStdString(fields[1]));
    } else {
        cells = QStringLiteral("<td colspan=\"%1\">%2</td>")
                    .arg(columns)
                    .arg(QString::fromStdString(line).trimmed().toHtmlEscaped());
    }
    return QStringLiteral("<tr>") + cells + QStringLiteral("</tr>\n");
}

// LibreOffice lays the tables of pasted HTML on one grid of columns, placing
// each table's columns by their widths: tables with different columns split
// each other's, leaving empty columns in a table and its cells merged over
// several. Where a report has several tables, every column of every table is
// given one width, wide enough for most labels. (LibreOffice 7.4 reads no
// width set by CSS, and with a wider first column it split the columns again.)
QString TableStart(std::size_t columns, bool sharedGrid) {
    QString html =
        QStringLiteral("<table style=\"%1;border-collapse:collapse\" cellpadding=\"4\">\n")
            .arg(kMonospace);
    if (sharedGrid && columns > 0) {
        for (std::size_t column = 0; column < columns; ++column)
            html += QStringLiteral("<col width=\"160\">");
        html += u'\n';
    }
    return html;
}

QString Table(const LineList& lines, const ReportTable& table, bool sharedGrid) {
    QString html = TableStart(table.headers.size(), sharedGrid);
    html += QStringLiteral("<tr>");
    for (const std::string& header : table.headers)
        html += QStringLiteral("<th>%1</th>").arg(Escaped(header));
    html += QStringLiteral("</tr>\n");
    for (std::size_t i = table.firstLine; i < table.endLine; ++i)
        html += TableRow(lines[i], table.fields[i - table.firstLine], table.headers.size());
    html += QStringLiteral("</table>\n");
    return html;
}

// An item as a row of three cells: its label, its value (a number or a date
// with the value a spreadsheet reads, or text) and its unit.
constexpr std::size_t kItemColumns = 3;

QString ItemRow(const ReportItem& item) {
    const ValueCells cells = SplitValue(QString::fromStdString(item.value));
    const QString value = cells.kind == ValueCells::Kind::Text
                              ? QStringLiteral("<td>%1</td>").arg(cells.value.toHtmlEscaped())
                              : Cell(cells.value);
    return QStringLiteral("<tr><td>%1</td>%2<td>%3</td></tr>\n")
        .arg(Escaped(item.label), value, cells.unit.toHtmlEscaped());
}

// The lines from `begin` up to `end`, which lie outside the tables: each run
// of item lines as a table, the lines between them as preformatted text.
// Without items they are one preformatted block, however few.
QString TextAndItems(const Report& report, std::size_t begin, std::size_t end, bool sharedGrid) {
    const LineList& lines = report.lines;
    auto item = std::find_if(report.items.begin(), report.items.end(),
                             [&](const ReportItem& i) { return i.line >= begin; });
    if (item == report.items.end() || item->line >= end)
        return PreformattedBlock(lines.begin() + begin, lines.begin() + end);
    QString html;
    std::size_t text = begin;
    while (item != report.items.end() && item->line < end) {
        if (text < item->line)
            html += PreformattedBlock(lines.begin() + text, lines.begin() + item->line);
        html += TableStart(kItemColumns, sharedGrid);
        text = item->line;
        while (item != report.items.end() && item->line == text && text < end) {
            html += ItemRow(*item++);
            ++text;
        }
        html += QStringLiteral("</table>\n");
    }
    if (text < end) html += PreformattedBlock(lines.begin() + text, lines.begin() + end);
    return html;
}

// The tables of the HTML: the report's own and a table for each run of items.
std::size_t TableCount(const Report& report) {
    std::size_t runs = 0;
    for (std::size_t i = 0; i < report.items.size(); ++i)
        runs += i == 0 || report.items[i].line != report.items[i - 1].line + 1;
    return report.tables.size() + runs;
}

}  // namespace

std::string ClipboardText(const LineList& reportLines) {
    std::string text = " ";
    for (const std::string& line : reportLines) {
        text += '\n';
        text += line;
    }
    return text;
}

QString ClipboardHtml(const Report& report) {
    QString html = QStringLiteral(
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta "
        "charset=\"utf-8\"></head><body>\n");
    // The lines before each table as text and items; after the last table
    // only a line with more than blanks in it is kept.
    const LineList& lines = report.lines;
    const bool sharedGrid = TableCount(report) > 1;
    std::size_t textBegin = 0;
    for (const ReportTable& table : report.tables) {
        html += TextAndItems(report, textBegin, table.captions, sharedGrid);
        html += Table(lines, table, sharedGrid);
        textBegin = table.endLine;
    }
    if (report.tables.empty() || std::any_of(lines.begin() + textBegin, lines.end(), IsFilled))
        html += TextAndItems(report, textBegin, lines.size(), sharedGrid);
    html += QStringLiteral("</body></html>\n");
    return html;
}

ValueCells SplitValue(const QString& text) {
    static const QRegularExpression kNumberAndUnit(QRegularExpression::anchoredPattern(
        QStringLiteral("(-?[0-9]+(?:\\.[0-9]+)?)(?: ([^0-9 ][^0-9]*))?")));
    if (const QRegularExpressionMatch match = kNumberAndUnit.match(text); match.hasMatch())
        return {ValueCells::Kind::Number, match.captured(1), match.captured(2)};
    if (ShownDate(text).isValid()) return {ValueCells::Kind::Date, text, {}};
    return {ValueCells::Kind::Text, text, {}};
}
