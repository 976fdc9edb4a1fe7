#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <gmock/gmock.h>

// Every test binary runs inside one QApplication, as the program does, and
// never touches the user's real settings.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
