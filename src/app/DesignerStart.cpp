#include "app/DesignerStart.h"
#include "app/DisplayCheck.h"
#include "cli/PlainText.h"
#include "controls/ControlClasses.h"
#include "designer/DesignerWindow.h"
#include "host/services/Application.h"
#include "host/values/VbError.h"
#include <QTextStream>
#include <optional>

namespace app {

int runDesigner(int argc, char** argv, const QString& form)
{
    std::optional<host::Application> application;
    {
        DisplayCheck check;
        application.emplace(argc, argv);
    }
    controls::registerControlClasses();
    QTextStream err(stderr);
    try {
        designer::DesignerWindow window(form);
        window.show();
        return application->exec();
    } catch (const host::VbError& e) {
        cli::WriteError(err, e.description());
        return 1;
    }
}

} // namespace app
