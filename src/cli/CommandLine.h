#pragma once
#include "cli/CommandOptions.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace cli {

// The quorvel command line: the same listing and retargeting as the window,
// for scripts and for people who know which entries they want.
class CommandLine {
public:
    enum Status { Ok = 0, Failed = 1, NoProjectName = 2, Usage = 64 };

    CommandLine(QTextStream& out, QTextStream& err);
    ~CommandLine();

    // arguments without the program name
    int run(const QStringList& arguments);
    // All but set, get and render, which build controls: the program's own
    // start runs these without loading widgets (CommandLineControls.cpp
    // holds the rest, apart, so that the linker leaves it out there).
    int runCore(const QStringList& arguments);
    // The words after the program name with their own bytes, so that a file
    // name the locale cannot read still opens.
    static QStringList arguments(int argc, char** argv);

    // Help, the version or the usage error the options call for, printed;
    // nothing when the command is to run.
    std::optional<int> answer(const CommandOptions& options);

    static QString usage();
    static QString version();

private:
    int list(const CommandOptions& options);
    int tune(const CommandOptions& options);
    int recover(const QStringList& paths);
    int fail(const QString& message);
    int usageError(const CommandOptions& options);
    bool formFiles(const CommandOptions& options, QStringList& files);
    bool resolveProjectName(const CommandOptions& options, QString& name, int& status);

    QTextStream& mOut;
    QTextStream& mErr;
};

} // namespace cli
