#include "ui/program_icon.h"

// The PNGs are rendered from assets/solvira.svg. The window and the about box
// need no picture above 64 pixels; the larger ones are only installed for the
// desktop, so the program does not decode them at every start.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/solvira-%1.png").arg(size), QSize(size, size));
    return icon;
}
