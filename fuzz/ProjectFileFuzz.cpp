// Any bytes as a project file beside a few members: either its members,
// each an existing file named once, or a message of bounded length (a line
// of megabytes is not echoed whole) and no member at all.
#include "cli/ProjectFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

std::unique_ptr<QTemporaryDir> folder;

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

// Members a project names: in other case than written, in a sub-folder,
// twice alike but for case, and a folder where a file is looked for.
void makeMembers(const QDir& dir)
{
    dir.mkpath(QStringLiteral("Controls/Shared"));
    dir.mkpath(QStringLiteral("Forms.frm"));
    for (const char* name : {"Form1.frm", "frmMain.FRM", "Controls/Knob.ctl", "Controls/Shared/Page.pag", "Twin.frm",
                             "TWIN.frm", "Designer.Dsr"})
        write(dir.filePath(QString::fromLatin1(name)), "VERSION 5.00\r\n");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    folder = std::make_unique<QTemporaryDir>();
    makeMembers(QDir(folder->path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString project = folder->filePath(QStringLiteral("Project1.vbp"));
    write(project, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const cli::ProjectFile::Members members = cli::ProjectFile::read(project);
    if (!members.ok()) {
        if (!members.files.isEmpty() || members.error.size() > project.size() * 2 + 800)
            std::abort();
        return 0;
    }
    if (members.files.isEmpty())
        std::abort();
    QSet<QString> seen;
    for (const QString& file : members.files) {
        const QFileInfo info(file);
        if (!info.isFile() || seen.contains(info.canonicalFilePath()))
            std::abort();
        seen.insert(info.canonicalFilePath());
    }
    return 0;
}
