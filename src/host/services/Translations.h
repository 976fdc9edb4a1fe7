#pragma once
#include <QLocale>
#include <QString>

class QCoreApplication;

namespace host {

// Installs, for the given language, Qt's own translations (so that Qt's
// dialogs and buttons speak it) and the program's, when their files are
// there; a language without them keeps the English texts. Returns how many
// translation files it installed.
int installTranslations(QCoreApplication& application, const QLocale& locale = QLocale());

// Where the program's own .qm files are looked for: share/quorvel/translations
// of the installation, found from the program's own folder.
QString programTranslationsPath();

} // namespace host
