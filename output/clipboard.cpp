/*
 * Puts both forms of a report into one clipboard entry, so the pasting program can choose between
 * them.
 */
#include "output/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextEdit>

#include "output/clipboard_content.h"

void CopyReportToClipboard(QTextEdit& vehicle, const Report& report) {
    const QString text = QString::fromStdString(ClipboardText(report.lines));
    vehicle.setPlainText(text);

    // setMimeData hands this object to the clipboard, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setText(text);
    mime->setHtml(ClipboardHtml(report));
    QGuiApplication::clipboard()->setMimeData(mime);
}
