#include <QApplication>

#include "ui/messagebox_problems.h"
#include "ui/pictures.h"
#include "ui/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(DrawnIcon(Picture::Program));
    MessageBoxProblems problems;
    Program program(problems);
    program.Form1.show();
    // Without a window manager nobody else activates the window.
    program.Form1.activateWindow();
    return app.exec();
}
