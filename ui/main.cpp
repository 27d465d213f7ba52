#include <QApplication>

#include "ui/danish_qt_texts.h"
#include "ui/messagebox_problems.h"
#include "ui/program.h"
#include "ui/program_icon.h"
#include "ui/running_mark.h"

int main(int argc, char* argv[]) {
    const RunningMark running;
    QApplication app(argc, argv);
    // Lets a Wayland desktop find the menu entry, and with it the icon, for the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("dk.solvira.Solvira"));
    InstallDanishQtTexts(app);
    QApplication::setWindowIcon(ProgramIcon());
    MessageBoxProblems problems;
    Program program(problems);
    problems.SetOwner(program.Form1);
    program.Form1.show();
    // Without a window manager nobody else activates the window.
    program.Form1.activateWindow();
    return app.exec();
}
