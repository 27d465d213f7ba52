#include "ui/program_icon.h"

#include <QDir>

// The PNGs are rendered from assets/solvira.svg, one for each size a desktop asks for.
QIcon ProgramIcon() {
    QIcon icon;
    const QDir pictures(QStringLiteral(":/icons"));
    for (const QString& name : pictures.entryList({QStringLiteral("solvira-*.png")}))
        icon.addFile(pictures.filePath(name));
    return icon;
}
