#include "host/services/Translations.h"
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace host {

namespace {

bool install(QCoreApplication& application, const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        application.installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

} // namespace

QString programTranslationsPath()
{
    // The window's program lies in libexec/quorvel/ once installed.
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../../share/quorvel/translations"));
}

int installTranslations(QCoreApplication& application, const QLocale& locale)
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return int(install(application, locale, QStringLiteral("qtbase"), qtFolder))
        + int(install(application, locale, QStringLiteral("quorvel"), programTranslationsPath()));
}

} // namespace host
