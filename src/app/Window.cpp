#include "app/Window.h"
#include "app/ControlClasses.h"
#include "app/StartupProbe.h"
#include "app/frmTuner.h"
#include "host/Application.h"

namespace app {

int runWindow(int argc, char** argv)
{
    host::Application application(argc, argv);
    registerControlClasses();
    frmTuner tuner;
    QObject::connect(&tuner, &host::Form::Unloaded, &application, &QCoreApplication::quit, Qt::QueuedConnection);
    tuner.Show();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1)
        tuner.OpenFile(args.at(1));
    StartupProbe::watch(tuner.control(QStringLiteral("lstControls"))->widget());
    return application.exec();
}

} // namespace app
