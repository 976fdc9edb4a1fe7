#include "app/DesignerStart.h"
#include "app/DisplayCheck.h"
#include "cli/PlainText.h"
#include "controls/ControlClasses.h"
#include "designer/DesignerWindow.h"
#include "host/files/TextFile.h"
#include "host/services/Application.h"
#include "host/values/VbError.h"
#include <QTextStream>
#include <optional>

namespace app {

int runDesigner(int argc, char** argv, const QString& form)
{
    QTextStream err(stderr);
    // Said in the command line's words, and before a display is needed.
    if (const host::TextFile::Status readable = host::TextFile::checkReadable(form); !readable.ok()) {
        cli::WriteError(err, QStringLiteral("cannot read %1: %2").arg(form, readable.error));
        return 1;
    }
    std::optional<host::Application> application;
    {
        DisplayCheck check;
        application.emplace(argc, argv);
    }
    controls::registerControlClasses();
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
