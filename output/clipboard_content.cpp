#include "output/clipboard_content.h"

#include <QRegularExpression>
#include <QStringList>

#include "output/report.h"

namespace {

constexpr int kTableColumns = 4;

constexpr QStringView kMonospace = u"font-family:'Courier New',monospace";

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString PreformattedBlock(LineList::const_iterator begin, LineList::const_iterator end) {
    QStringList escaped;
    for (auto it = begin; it != end; ++it) escaped << Escaped(*it);
    return QStringLiteral("<pre style=\"%1\">").arg(kMonospace) + escaped.join(u'\n') +
           QStringLiteral("</pre>\n");
}

// The captions stand in columns set apart by two or more blanks; the column
// headers join the words of both caption lines: "Ydelse nr.", "Ydelser i alt", ...
QStringList ColumnHeaders(const std::string& caption1, const std::string& caption2) {
    static const QRegularExpression columnGap(QStringLiteral(" {2,}"));
    const QStringList upper =
        QString::fromStdString(caption1).trimmed().split(columnGap, Qt::SkipEmptyParts);
    const QStringList lower =
        QString::fromStdString(caption2).trimmed().split(columnGap, Qt::SkipEmptyParts);
    QStringList headers;
    for (int column = 0; column < kTableColumns; ++column) {
        const QString word1 = upper.value(column);
        const QString word2 = lower.value(column);
        headers << (word1 + u' ' + word2).trimmed();
    }
    return headers;
}

QString Cell(const QString& text, bool number) {
    return number ? QStringLiteral("<td align=\"right\">%1</td>").arg(text.toHtmlEscaped())
                  : QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
}

// One line of the table view as a table row: a payment row has four values,
// the opening line the payment number 0 and the balance. Anything else (the
// view's design text) spans the whole row; blank lines give no row.
QString TableRow(const std::string& line) {
    const QString text = QString::fromStdString(line).trimmed();
    if (text.isEmpty()) return {};
    const QStringList values = text.split(u' ', Qt::SkipEmptyParts);
    QString cells;
    if (values.size() == kTableColumns) {
        for (const QString& value : values) cells += Cell(value, true);
    } else if (values.size() == 2) {
        cells = Cell(values[0], true) + Cell({}, true) + Cell({}, true) + Cell(values[1], true);
    } else {
        cells = QStringLiteral("<td colspan=\"%1\">%2</td>")
                    .arg(kTableColumns)
                    .arg(text.toHtmlEscaped());
    }
    return QStringLiteral("<tr>") + cells + QStringLiteral("</tr>\n");
}

QString Table(const LineList& report, const ReportTablePart& part) {
    QString html = QStringLiteral("<table style=\"%1;border-collapse:collapse\" cellpadding=\"4\">\n")
                       .arg(kMonospace);
    html += QStringLiteral("<tr>");
    for (const QString& header : ColumnHeaders(report[part.captions], report[part.captions + 1]))
        html += QStringLiteral("<th>%1</th>").arg(header.toHtmlEscaped());
    html += QStringLiteral("</tr>\n");
    for (std::size_t i = part.firstLine; i < part.endLine; ++i) html += TableRow(report[i]);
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

QString ClipboardHtml(const LineList& reportLines) {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n");
    const std::optional<ReportTablePart> table = FindTablePart(reportLines);
    if (table) {
        html += PreformattedBlock(reportLines.begin(), reportLines.begin() + table->captions);
        html += Table(reportLines, *table);
    } else {
        html += PreformattedBlock(reportLines.begin(), reportLines.end());
    }
    html += QStringLiteral("</body></html>\n");
    return html;
}
