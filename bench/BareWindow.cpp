#include "app/StartupProbe.h"

#include <QApplication>
#include <QListWidget>

// The yardstick of the comparison script: a bare Qt Widgets window with one
// list, timed from launch to its first paint like the program's own. The list
// shows one line, as any window with text must load the font system for it;
// with --empty it shows none and never loads a font.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QListWidget list;
    list.resize(400, 300);
    if (!application.arguments().contains(QStringLiteral("--empty")))
        list.addItem(QStringLiteral("OldKit.Knob knbGain"));
    app::StartupProbe::watch(&list);
    list.show();
    return application.exec();
}
