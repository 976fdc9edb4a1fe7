#include "app/CommandLine.h"
#include "app/Window.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc <= 1)
        return app::runWindow(argc, argv);
    // The command line needs no display.
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return app::CommandLine(out, err).run(QCoreApplication::arguments().mid(1));
}
