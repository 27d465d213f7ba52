// Qt's own texts in Danish (dialog buttons, the print dialog, the edit boxes'
// context menus, Qt's warnings), whatever the user's locale. The program's own
// texts and its numbers do not depend on it.
#pragma once

#include <QString>

class QCoreApplication;

// Installs Qt's Danish translations from `folder` (by default Qt's own
// translations folder) into `app`. Returns false, leaving Qt in English, when
// they are not there.
bool InstallDanishQtTexts(QCoreApplication& app, const QString& folder = {});
