#include "host/services/App.h"
#include "BuildInfo.h"
#include <QCoreApplication>

namespace host {

QString App::Title()
{
    return QStringLiteral("Quorvel");
}
int App::Major()
{
    return build::Major;
}
int App::Minor()
{
    return build::Minor;
}
int App::Revision()
{
    return build::Revision;
}
QString App::LegalCopyright()
{
    return QStringLiteral("Copyright (C) 2026 The Quorvel developers");
}
QString App::FileDescription()
{
    return QStringLiteral("Retargets the user controls of a VB form to another project");
}
QString App::ProductName()
{
    return QStringLiteral("Quorvel Form Tuner");
}
QString App::CompanyName()
{
    return QStringLiteral("The Quorvel developers");
}
QString App::Path()
{
    return QCoreApplication::applicationDirPath();
}
QString App::DesktopId()
{
    return QString::fromLatin1(build::DesktopId);
}

} // namespace host
