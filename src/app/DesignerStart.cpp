#include "app/DesignerStart.h"
#include "app/ProgramIcon.h"
#include "controls/ControlClasses.h"
#include "designer/DesignerWindow.h"
#include "host/services/Application.h"
#include "host/values/VbError.h"
#include <QFileDialog>
#include <QTextStream>

namespace app {

namespace {

// The desktop's "Open in the Designer" starts us without a file when the
// user picks the action from the menu rather than on a file: ask for one,
// as the platform's designer asks what to open.
QString askForForm()
{
    return QFileDialog::getOpenFileName(nullptr, QStringLiteral("Open a Form for Design"), QString(),
                                        QStringLiteral("VB Forms (*.frm *.FRM);;All Files (*)"));
}

} // namespace

int runDesigner(int argc, char** argv)
{
    host::Application application(argc, argv);
    application.setWindowIcon(programIcon());
    controls::registerControlClasses();
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() > 3) {
        err << "Usage: quorvel design [FORM.frm]\n";
        return 64;
    }
    const QString path = args.size() == 3 ? args.at(2) : askForForm();
    if (path.isEmpty())
        return 0;
    try {
        designer::DesignerWindow window(path);
        window.show();
        return application.exec();
    } catch (const host::VbError& e) {
        err << "quorvel: " << e.description() << '\n';
        return 1;
    }
}

} // namespace app
