/*
 * Loads Qt's Danish catalogue and installs it in the application, which owns the translator as its
 * parent.
 */
#include "ui/danish_qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallDanishQtTexts(QCoreApplication& app, const QString& folder) {
    auto* translator = new QTranslator(&app);
    const QString where =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    if (!translator->load(QStringLiteral("qtbase_da"), where)) {
        // A catalogue that did not load is not kept.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
