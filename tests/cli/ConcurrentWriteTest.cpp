#include "support/Cli.h"
#include "support/Files.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace testcli;
using namespace testfiles;

namespace {

constexpr int kWriters = 8;

QByteArray formWithButtons()
{
    QByteArray form = "VERSION 5.00\r\nObject = \"*\\AOldKit.vbp\"\r\nBegin VB.Form frmMany\r\n"
                      "   ClientHeight    =   3000\r\n   ClientWidth     =   6000\r\n";
    for (int i = 0; i < kWriters; ++i)
        form += "   Begin OldKit.LumButton btn\r\n      Index           =   " + QByteArray::number(i)
            + "\r\n      Caption         =   \"start\"\r\n   End\r\n";
    return form + "End\r\n";
}

// Eight runs change one form at once, each its own control: every change
// is kept, round after round, because each run holds the file's lock from
// its read to its rename.
TEST_F(CliTest, ConcurrentSetsOfOneFormKeepEveryChange)
{
    put(path("many.frm"), formWithButtons());
    for (int round = 0; round < 10; ++round) {
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int i = 0; i < kWriters; ++i) {
            auto& writer = writers.emplace_back(std::make_unique<QProcess>());
            writer->setWorkingDirectory(mDir.path());
            writer->start(QUORVEL_CLI_PATH,
                          {"set", "many.frm", QStringLiteral("btn(%1)").arg(i),
                           QStringLiteral("Caption=r%1w%2").arg(round).arg(i), "--in-place"});
        }
        for (auto& writer : writers) {
            ASSERT_TRUE(writer->waitForFinished(120000));
            ASSERT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
        }
        const QByteArray form = contentOf(path("many.frm"));
        for (int i = 0; i < kWriters; ++i)
            EXPECT_TRUE(form.contains(QStringLiteral("\"r%1w%2\"").arg(round).arg(i).toLatin1()))
                << "round " << round << " lost writer " << i << "'s change:\n"
                << form.toStdString();
        if (HasFailure())
            return;
    }
}

} // namespace
