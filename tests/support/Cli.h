#pragma once
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs the quorvel program in a fresh temporary folder, as a user would from
// a shell, and keeps what it printed. Output is kept as bytes too, for diffs.
namespace testcli {

struct CliRun {
    int status = -1;
    QString out;
    QString err;
    QByteArray outBytes;
};

class CliTest : public testing::Test {
protected:
    // input, when given, is standard input; otherwise it is closed at once.
    CliRun run(const QStringList& arguments, const QByteArray& input = {}) const
    {
        QProcess process;
        process.setWorkingDirectory(mDir.path());
        process.start(QUORVEL_CLI_PATH, arguments);
        if (process.waitForStarted() && !input.isEmpty())
            process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(120000));
        CliRun result;
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.outBytes = process.readAllStandardOutput();
        result.out = QString::fromUtf8(result.outBytes);
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    QString path(const QString& name) const { return mDir.filePath(name); }
    QStringList files(const QString& folder = {}) const
    {
        return QDir(path(folder)).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir mDir;
};

} // namespace testcli
