#include "ui/messagebox_problems.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

void MessageBoxProblems::SetOwner(QWidget& window) { owner_ = window.window(); }

// The box activates itself and, when closed, gives the activation back to its
// owner: without a window manager nobody else would. The owner is fixed
// rather than the active window, because while one box has just closed and
// the next one opens, no window is active yet. A box over a small window that
// is open modally belongs to that window, which takes the keyboard back.
void MessageBoxProblems::ShowProblem(const std::string& text) {
    QWidget* modal = QApplication::activeModalWidget();
    const QPointer<QWidget> owner = modal    ? modal
                                    : owner_ ? owner_.get()
                                             : QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ups "), QString::fromStdString(text),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    QTimer::singleShot(0, &box, [&box] { box.activateWindow(); });
    box.exec();
    if (owner) owner->activateWindow();
}
