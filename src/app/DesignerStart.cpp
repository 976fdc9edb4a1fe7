#include "app/DesignerStart.h"
#include "controls/ControlClasses.h"
#include "designer/DesignerWindow.h"
#include "host/services/Application.h"
#include "host/values/VbError.h"
#include <QTextStream>

namespace app {

int runDesigner(int argc, char** argv)
{
    host::Application application(argc, argv);
    controls::registerControlClasses();
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "Usage: quorvel design FORM.frm\n";
        return 64;
    }
    try {
        designer::DesignerWindow window(args.at(2));
        window.show();
        return application.exec();
    } catch (const host::VbError& e) {
        err << "quorvel: " << e.description() << '\n';
        return 1;
    }
}

} // namespace app
