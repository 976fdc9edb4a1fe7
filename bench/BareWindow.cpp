#include "app/StartupProbe.h"

#include <QApplication>
#include <QListWidget>

// The yardstick of the comparison script: a bare Qt Widgets window with one
// list, timed from launch to its first paint like the program's own.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QListWidget list;
    list.resize(400, 300);
    app::StartupProbe::watch(&list);
    list.show();
    return application.exec();
}
