#include "app/WindowProgram.h"

#include "host/FileName.h"
#include "host/TextFile.h"

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace app {
namespace {

// The folder of the running program, from the system rather than argv[0],
// which a shell may give without a path.
QByteArray programFolder()
{
    QByteArray path(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
    if (n <= 0 || n >= path.size())
        return {};
    path.truncate(n);
    return path.left(path.lastIndexOf('/') + 1);
}

} // namespace

// "quorvel" alone or with one form file starts the window; anything else is
// the command line, so a mistyped command is reported rather than opened.
bool WindowProgram::wanted(int argc, char** argv)
{
    if (argc <= 1)
        return true;
    const QByteArray command = argv[1];
    if (command == "design" || command == "set" || command == "get" || command == "render")
        return true;
    if (argc > 2)
        return false;
    const QString argument = host::FileName::decode(command);
    if (argument.startsWith(u'-') || argument == u"list" || argument == u"tune")
        return false;
    return argument.endsWith(u".frm", Qt::CaseInsensitive) || host::TextFile::exists(argument);
}

int WindowProgram::run(char** argv)
{
    const QByteArray folder = programFolder();
    QByteArray tried;
    for (const char* place : {QUORVEL_WINDOW_BUILT, QUORVEL_WINDOW_INSTALLED}) {
        const QByteArray path = folder + place;
        if (::access(path.constData(), X_OK) != 0)
            continue;
        ::execv(path.constData(), argv);
        tried = path + ": " + std::strerror(errno);
    }
    if (tried.isEmpty())
        tried = folder + QUORVEL_WINDOW_INSTALLED + ": " + std::strerror(ENOENT);
    std::fprintf(stderr, "quorvel: cannot start the window: %s\n", tried.constData());
    return 1;
}

} // namespace app
