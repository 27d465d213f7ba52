#include "ui/messagebox_problems.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

// The box activates itself and, when closed, gives the activation back to the
// window that had it: without a window manager nobody else would.
void MessageBoxProblems::ShowProblem(const std::string& text) {
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ups "), QString::fromStdString(text),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    QTimer::singleShot(0, &box, [&box] { box.activateWindow(); });
    box.exec();
    if (owner) owner->activateWindow();
}
