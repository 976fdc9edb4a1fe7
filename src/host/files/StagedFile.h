#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <span>

namespace host {

// A file's new content, written in full to a temporary file in its target's
// folder and moved over the target only on commit, so a failure never leaves
// a half-written file. What is never committed is removed when the object
// goes away. Failures are the system's own descriptions; nothing throws.
// Every call that changes the disk goes through Seam<FileCalls>.
class StagedFile {
public:
    // Puts bytes into the temporary; returns the failure, empty when done.
    using Sink = std::function<QString(const char* data, qsizetype size)>;
    // Hands the whole content to put, a block at a time; returns the failure.
    using Producer = std::function<QString(const Sink& put)>;

    // Writes bytes beside target. An existing target must be a regular file
    // that is not read-only; a link is followed, so the file it names is
    // replaced and the link stays. The result keeps the target's permission
    // bits (a new file gets the usual ones).
    static StagedFile write(const QString& target, const QByteArray& bytes);
    // The same with content made as it is written.
    static StagedFile write(const QString& target, const Producer& produce);
    // The same with the content of the file from.
    static StagedFile copy(const QString& from, const QString& target);

    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    bool ok() const { return mError.isEmpty(); }
    const QString& error() const { return mError; }
    const QString& target() const { return mTarget; }

    // Moves every file into place, or none: when one move fails, the targets
    // already replaced get their old content back and the new ones are
    // removed, and nothing staged is left behind. A process that dies
    // half-way leaves a journal for the next run (CommitJournal). Returns the
    // failure as "target: description", empty when done.
    static QString commitAll(std::span<StagedFile> files);
    // Moves this one file into place; returns the bare description.
    QString commit();

private:
    StagedFile() = default;
    static StagedFile refused(const QString& target, const QString& error);
    static StagedFile stage(const QString& target, const Producer& produce);
    QString moveIntoPlace(bool undoable);
    QString keepOld();
    void putBack();
    void removeTemporary();

    QString mTarget;    // the file replaced; a link's destination
    QString mTemporary; // empty once moved into place or removed
    QString mBackup;    // the old content while a commit is under way
    bool mCreated = false;
    QString mError;
};

} // namespace host
