#include "output/clipboard_content.h"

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
QString ValueAttributes(const QString& text) {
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

// A cell of the payment rows: every value is a number, right-aligned.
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

QString Table(const LineList& lines, const ReportTable& table) {
    QString html =
        QStringLiteral("<table style=\"%1;border-collapse:collapse\" cellpadding=\"4\">\n")
            .arg(kMonospace);
    html += QStringLiteral("<tr>");
    for (const std::string& header : table.headers)
        html += QStringLiteral("<th>%1</th>").arg(Escaped(header));
    html += QStringLiteral("</tr>\n");
    for (std::size_t i = table.firstLine; i < table.endLine; ++i)
        html += TableRow(lines[i], table.fields[i - table.firstLine], table.headers.size());
    html += QStringLiteral("</table>\n");
    return html;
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
    // The lines before each table as preformatted text; after the last
    // table only a line with more than blanks in it is kept.
    const LineList& lines = report.lines;
    auto textBegin = lines.begin();
    for (const ReportTable& table : report.tables) {
        html += PreformattedBlock(textBegin, lines.begin() + table.captions);
        html += Table(lines, table);
        textBegin = lines.begin() + table.endLine;
    }
    if (report.tables.empty() || std::any_of(textBegin, lines.end(), IsFilled))
        html += PreformattedBlock(textBegin, lines.end());
    html += QStringLiteral("</body></html>\n");
    return html;
}
