#include "ui/messagebox_problems.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxProblems::ShowProblem(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ups "), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
