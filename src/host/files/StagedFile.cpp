#include "host/files/StagedFile.h"

#include "host/files/CommitJournal.h"
#include "host/files/FileCalls.h"
#include "host/files/FileName.h"
#include "host/files/Interruption.h"
#include "host/files/SourceFile.h"
#include "platform/Seam.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace host {
namespace {

FileCalls& calls()
{
    return platform::Seam<FileCalls>::current();
}

QByteArray bytesOf(const QString& path)
{
    return FileName::encode(path);
}

// The system's own words for a failure; empty for none.
QString describe(int code)
{
    return code ? QString::fromLocal8Bit(std::strerror(code)) : QString();
}

// A hidden name beside target that nothing else uses. It carries this
// process's number, so that a later run can remove what a dead one left.
QString besideTarget(const QString& target, QStringView purpose)
{
    const qsizetype slash = target.lastIndexOf(u'/');
    return target.left(slash + 1)
        + QStringLiteral(".%1.%2.%3").arg(target.mid(slash + 1), CommitJournal::temporaryTag(), purpose.toString());
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QStringLiteral(".") : path.left(slash + 1);
}

QString interrupted()
{
    return QStringLiteral("interrupted (%1)").arg(QString::fromLocal8Bit(::strsignal(Interruption::pending())));
}

// The file a chain of links ends at; a link to nothing names the file that
// writing would create. A loop is left for stat to name.
QByteArray followLinks(QByteArray path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info { };
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray destination(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = ::readlink(path.constData(), destination.data(), destination.size());
        if (size < 0)
            return path;
        destination.truncate(size);
        path = destination.startsWith('/') ? destination : path.left(path.lastIndexOf('/') + 1) + destination;
    }
    return path;
}

// Writing through a link replaces the file it names, not the link. An
// existing target must be a file the user may change: folders and devices
// are no forms, and a read-only file (a source-control tool's way of saying
// "not checked out") stays untouched even for the superuser.
QString resolveTarget(const QString& given, QString& resolved, std::optional<mode_t>& mode)
{
    const QByteArray path = followLinks(bytesOf(given));
    resolved = FileName::decode(path);
    struct stat info { };
    if (::stat(path.constData(), &info) != 0)
        return errno == ENOENT ? QString() : describe(errno);
    if (S_ISDIR(info.st_mode))
        return describe(EISDIR);
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("StagedFile", "Not a regular file");
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return QCoreApplication::translate("StagedFile", "The file is read-only");
    if (::access(path.constData(), W_OK) != 0)
        return describe(errno);
    mode = info.st_mode & 07777;
    return {};
}

} // namespace

StagedFile StagedFile::stage(const QString& target, const Producer& produce)
{
    QString resolved;
    std::optional<mode_t> mode;
    if (QString refusal = resolveTarget(target, resolved, mode); !refusal.isEmpty())
        return refused(target, refusal);
    if (Interruption::pending())
        return refused(target, interrupted());
    // What a dead run left where this one writes is put right first.
    CommitJournal::prepareFolder(folderOf(resolved));
    StagedFile staged;
    staged.mTarget = resolved;
    staged.mCreated = !mode.has_value();
    int fd = -1;
    const int unnamed = calls().createUnnamed(bytesOf(folderOf(resolved)), fd);
    // Only a file system that cannot make one falls back to a named file.
    int created = unnamed == 0 ? 0 : unnamed == EOPNOTSUPP || unnamed == EISDIR || unnamed == EINVAL ? EEXIST : unnamed;
    for (int attempt = 0; attempt < 100 && created == EEXIST; ++attempt) {
        staged.mTemporary = besideTarget(resolved, u"new");
        created = calls().create(bytesOf(staged.mTemporary), fd);
    }
    if (created != 0) {
        staged.mTemporary.clear();
        staged.mError = describe(created);
        return staged;
    }
    const Sink put = [fd](const char* data, qsizetype size) {
        return Interruption::pending() ? interrupted() : describe(calls().write(fd, data, std::size_t(size)));
    };
    QString error = produce(put);
    if (error.isEmpty() && mode)
        error = describe(calls().setMode(fd, *mode));
    if (error.isEmpty())
        error = describe(calls().sync(fd));
    // Named only once complete; until then a kill leaves nothing.
    int named = unnamed == 0 ? EEXIST : 0;
    for (int attempt = 0; error.isEmpty() && attempt < 100 && named == EEXIST; ++attempt) {
        staged.mTemporary = besideTarget(resolved, u"new");
        named = calls().name(fd, bytesOf(staged.mTemporary));
    }
    if (named != 0) {
        staged.mTemporary.clear();
        if (error.isEmpty())
            error = describe(named);
    }
    const int closed = calls().close(fd);
    if (error.isEmpty())
        error = describe(closed);
    staged.mError = error;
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
    return stage(target, [&bytes](const Sink& put) { return put(bytes.constData(), bytes.size()); });
}

StagedFile StagedFile::write(const QString& target, const Producer& produce)
{
    return stage(target, produce);
}

StagedFile StagedFile::copy(const QString& from, const QString& target)
{
    SourceFile source(from);
    if (!source.error().isEmpty())
        return refused(target, source.error());
    return stage(target, [&source](const Sink& put) { return source.readBlocks(put); });
}

StagedFile::StagedFile(StagedFile&& other) noexcept
{
    *this = std::move(other);
}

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

StagedFile::~StagedFile()
{
    removeTemporary();
}

void StagedFile::removeTemporary()
{
    if (!mTemporary.isEmpty())
        calls().remove(bytesOf(std::exchange(mTemporary, {})));
}

// A hard link keeps the old content under a second name at no cost; where
// the file system has none, a copy does.
QString StagedFile::keepOld()
{
    if (mCreated)
        return {};
    if (mBackup.isEmpty())
        mBackup = besideTarget(mTarget, u"old");
    if (calls().link(bytesOf(mTarget), bytesOf(mBackup)) == 0)
        return {};
    std::error_code code;
    std::filesystem::copy_file(bytesOf(mTarget).toStdString(), bytesOf(mBackup).toStdString(), code);
    if (code) {
        calls().remove(bytesOf(std::exchange(mBackup, {})));
        return QString::fromLocal8Bit(code.message());
    }
    return {};
}

void StagedFile::putBack()
{
    if (!mBackup.isEmpty())
        calls().rename(bytesOf(mBackup), bytesOf(mTarget));
    else if (mCreated)
        calls().remove(bytesOf(mTarget));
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
    if (const int moved = calls().rename(bytesOf(mTemporary), bytesOf(mTarget)); moved != 0) {
        if (!mBackup.isEmpty())
            calls().remove(bytesOf(std::exchange(mBackup, {})));
        return mError = describe(moved);
    }
    mTemporary.clear();
    return {};
}

QString StagedFile::commit()
{
    if (Interruption::pending() && ok()) {
        removeTemporary();
        return mError = interrupted();
    }
    return moveIntoPlace(false);
}

// The journal is written before the first move and says where each old
// content is kept, so that a run that dies half-way is undone by the next.
QString StagedFile::commitAll(std::span<StagedFile> files)
{
    const auto giveUp = [&files](std::size_t moved, const QString& failure) {
        for (std::size_t done = 0; done < moved; ++done)
            files[done].putBack();
        for (StagedFile& file : files) {
            file.removeTemporary();
            file.mBackup.clear();
        }
        return failure;
    };
    if (files.size() == 1) {
        const QString failure = files.front().commit();
        return failure.isEmpty() ? failure : QStringLiteral("%1: %2").arg(files.front().mTarget, failure);
    }
    std::vector<CommitJournal::Entry> entries;
    for (StagedFile& file : files) {
        if (!file.ok())
            return giveUp(0, QStringLiteral("%1: %2").arg(file.mTarget, file.mError));
        if (!file.mCreated)
            file.mBackup = besideTarget(file.mTarget, u"old");
        entries.push_back({file.mTarget, file.mTemporary, file.mBackup});
    }
    QString failure;
    CommitJournal journal = CommitJournal::begin(entries, failure);
    if (!failure.isEmpty())
        return giveUp(0, failure);
    for (std::size_t i = 0; i < files.size(); ++i) {
        failure = Interruption::pending() ? interrupted() : files[i].moveIntoPlace(true);
        if (!failure.isEmpty()) {
            giveUp(i, {});
            journal.remove();
            return QStringLiteral("%1: %2").arg(files[i].mTarget, failure);
        }
    }
    failure = Interruption::pending() ? interrupted() : journal.markDone();
    if (!failure.isEmpty()) {
        giveUp(files.size(), {});
        journal.remove();
        return failure == interrupted() ? QStringLiteral("%1: %2").arg(files.back().mTarget, failure) : failure;
    }
    for (StagedFile& file : files) {
        if (!file.mBackup.isEmpty())
            calls().remove(bytesOf(std::exchange(file.mBackup, {})));
    }
    journal.remove();
    return {};
}

} // namespace host
