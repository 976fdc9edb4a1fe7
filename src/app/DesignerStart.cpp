#include "app/DesignerStart.h"
#include "cli/CommandOptions.h"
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
    QStringList forms;
    int codePage = host::CodePage::Auto;
    QString refused;
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (!cli::CommandOptions::takeCodePage(args, i, codePage, refused))
            forms << args[i];
    }
    if (!refused.isEmpty())
        err << "quorvel: " << refused << '\n';
    if (forms.size() != 1 || !refused.isEmpty()) {
        err << "Usage: quorvel design [--codepage auto|NNNN] FORM.frm\n";
        return 64;
    }
    try {
        designer::DesignerWindow window(forms.front(), codePage);
        window.show();
        return application.exec();
    } catch (const host::VbError& e) {
        err << "quorvel: " << e.description() << '\n';
        return 1;
    }
}

} // namespace app
