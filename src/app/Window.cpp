#include "app/Window.h"
#include "app/DisplayCheck.h"
#include "app/ProgramIcon.h"
#include "app/StartupProbe.h"
#include "app/frmTuner.h"
#include "controls/ControlClasses.h"
#include "host/files/FileName.h"
#include "host/services/Application.h"

#include <optional>

namespace app {

int runWindow(int argc, char** argv)
{
    std::optional<host::Application> application;
    {
        DisplayCheck check;
        application.emplace(argc, argv);
    }
    controls::registerControlClasses();
    application->setWindowIcon(programIcon());
    frmTuner tuner;
    tuner.setWindowIcon(application->windowIcon());
    QObject::connect(&tuner, &host::Form::Unloaded, &*application, &QCoreApplication::quit, Qt::QueuedConnection);
    tuner.Show();
    // The name's own bytes, not the locale's reading of them, so that any
    // file name opens.
    if (argc > 1)
        tuner.OpenFile(host::FileName::decode(argv[1]));
    StartupProbe::watch(tuner);
    return application->exec();
}

} // namespace app
