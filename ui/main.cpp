#include <QApplication>

#include "ui/messagebox_problems.h"
#include "ui/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MessageBoxProblems problems;
    Program program(problems);
    program.Form1.show();
    return app.exec();
}
