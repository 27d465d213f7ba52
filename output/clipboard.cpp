#include "output/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextEdit>

#include "output/clipboard_content.h"

void CopyReportToClipboard(QTextEdit& vehicle, const LineList& reportLines) {
    const QString text = QString::fromStdString(ClipboardText(reportLines));
    vehicle.setPlainText(text);

    auto* mime = new QMimeData;
    mime->setText(text);
    mime->setHtml(ClipboardHtml(reportLines));
    QGuiApplication::clipboard()->setMimeData(mime);
}
