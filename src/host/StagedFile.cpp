#include "host/StagedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace host {
namespace {

namespace fs = std::filesystem;

fs::path fsPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString describe(const std::error_code& code)
{
    return QString::fromLocal8Bit(code.message());
}

// A failed flush leaves QFile without a description; the system's own text
// ("No space left on device") is still in errno, taken where the call fails.
QString describeFailure(const QFileDevice& file, int code = errno)
{
    const QString message = file.errorString();
    if (!message.isEmpty() && message != u"Unknown error")
        return message;
    return code ? QString::fromLocal8Bit(std::strerror(code)) : QStringLiteral("Unknown error");
}

// A hidden name beside target that nothing else uses.
QString besideTarget(const QString& target, QStringView purpose)
{
    const QFileInfo info(target);
    return info.dir().filePath(QStringLiteral(".%1.%2.%3")
                                   .arg(info.fileName())
                                   .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'))
                                   .arg(purpose));
}

// Writing through a link replaces the file it names, not the link. An
// existing target must be a file the user may change: folders and devices
// are no forms, and a read-only file (a source-control tool's way of saying
// "not checked out") stays untouched even for the superuser.
QString resolveTarget(const QString& given, QString& resolved, std::optional<fs::perms>& permissions)
{
    const QFileInfo info(given);
    resolved = given;
    if (info.isSymLink()) {
        resolved = info.canonicalFilePath();
        if (resolved.isEmpty())
            resolved = info.symLinkTarget();
    }
    std::error_code code;
    const fs::file_status status = fs::status(fsPath(resolved), code);
    if (status.type() == fs::file_type::not_found)
        return {};
    if (code)
        return describe(code);
    if (status.type() == fs::file_type::directory)
        return describe(std::make_error_code(std::errc::is_a_directory));
    if (status.type() != fs::file_type::regular)
        return QStringLiteral("Not a regular file");
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & anyWrite) == fs::perms::none)
        return QStringLiteral("The file is read-only");
    if (!QFileInfo(resolved).isWritable())
        return describe(std::make_error_code(std::errc::permission_denied));
    permissions = status.permissions();
    return {};
}

} // namespace

StagedFile StagedFile::stage(const QString& target, const Producer& produce)
{
    QString resolved;
    std::optional<fs::perms> permissions;
    if (QString refusal = resolveTarget(target, resolved, permissions); !refusal.isEmpty())
        return refused(target, refusal);
    StagedFile staged;
    staged.mTarget = resolved;
    staged.mCreated = !permissions.has_value();
    QFile temporary;
    do {
        temporary.setFileName(besideTarget(staged.mTarget, u"new"));
    } while (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly) && temporary.exists());
    if (!temporary.isOpen()) {
        staged.mError = describeFailure(temporary);
        return staged;
    }
    staged.mTemporary = temporary.fileName();
    staged.mError = produce(temporary);
    if (staged.ok() && !temporary.flush())
        staged.mError = describeFailure(temporary);
    temporary.close();
    std::error_code code;
    if (staged.ok() && permissions)
        fs::permissions(fsPath(staged.mTemporary), *permissions, code);
    if (staged.ok() && code)
        staged.mError = describe(code);
    if (!staged.ok())
        staged.removeTemporary();
    return staged;
}

StagedFile StagedFile::refused(const QString& target, const QString& error)
{
    StagedFile staged;
    staged.mTarget = target;
    staged.mError = error;
    return staged;
}

StagedFile StagedFile::write(const QString& target, const QByteArray& bytes)
{
    return stage(target, [&bytes](QFile& temporary) {
        return temporary.write(bytes) == bytes.size() ? QString() : describeFailure(temporary);
    });
}

StagedFile StagedFile::copy(const QString& from, const QString& target)
{
    if (!QFileInfo(from).isFile())
        return refused(target, QFileInfo::exists(from) ? QStringLiteral("Not a regular file")
                                                       : describe(std::make_error_code(std::errc::no_such_file_or_directory)));
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return refused(target, describeFailure(source));
    return stage(target, [&source](QFile& temporary) {
        constexpr qint64 Chunk = 1 << 20;
        while (!source.atEnd()) {
            const QByteArray block = source.read(Chunk);
            if (source.error() != QFileDevice::NoError)
                return describeFailure(source);
            if (temporary.write(block) != block.size())
                return describeFailure(temporary);
        }
        return QString();
    });
}

StagedFile::StagedFile(StagedFile&& other) noexcept { *this = std::move(other); }

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept
{
    if (this != &other) {
        removeTemporary();
        mTarget = std::move(other.mTarget);
        mTemporary = std::exchange(other.mTemporary, {});
        mBackup = std::exchange(other.mBackup, {});
        mCreated = other.mCreated;
        mError = std::move(other.mError);
    }
    return *this;
}

StagedFile::~StagedFile() { removeTemporary(); }

void StagedFile::removeTemporary()
{
    if (!mTemporary.isEmpty())
        QFile::remove(mTemporary);
    mTemporary.clear();
}

// A hard link keeps the old content under a second name at no cost; where
// the file system has none, a copy does.
QString StagedFile::keepOld()
{
    if (mCreated)
        return {};
    mBackup = besideTarget(mTarget, u"old");
    std::error_code code;
    fs::create_hard_link(fsPath(mTarget), fsPath(mBackup), code);
    if (code) {
        code.clear();
        fs::copy_file(fsPath(mTarget), fsPath(mBackup), code);
    }
    if (code) {
        QFile::remove(mBackup);
        mBackup.clear();
        return describe(code);
    }
    return {};
}

void StagedFile::putBack()
{
    std::error_code code;
    if (!mBackup.isEmpty())
        fs::rename(fsPath(mBackup), fsPath(mTarget), code);
    else if (mCreated)
        fs::remove(fsPath(mTarget), code);
    mBackup.clear();
}

QString StagedFile::moveIntoPlace(bool undoable)
{
    if (!ok())
        return mError;
    if (undoable) {
        if (QString failure = keepOld(); !failure.isEmpty())
            return failure;
    }
    std::error_code code;
    fs::rename(fsPath(mTemporary), fsPath(mTarget), code);
    if (code) {
        if (!mBackup.isEmpty())
            QFile::remove(std::exchange(mBackup, {}));
        return mError = describe(code);
    }
    mTemporary.clear();
    return {};
}

QString StagedFile::commitAll(std::span<StagedFile> files)
{
    const bool undoable = files.size() > 1;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const QString failure = files[i].moveIntoPlace(undoable); !failure.isEmpty()) {
            for (std::size_t done = 0; done < i; ++done)
                files[done].putBack();
            for (StagedFile& file : files)
                file.removeTemporary();
            return QStringLiteral("%1: %2").arg(files[i].mTarget, failure);
        }
    }
    for (StagedFile& file : files) {
        if (!file.mBackup.isEmpty())
            QFile::remove(std::exchange(file.mBackup, {}));
    }
    return {};
}

} // namespace host
