#pragma once
#include "support/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QStringList>
#include <string>

// Every file below a folder, hidden ones too, with its bytes: what a failed
// write must leave exactly as it found it.
namespace testfiles {

using Snapshot = QMap<QString, QByteArray>;

inline Snapshot snapshotOf(const QString& folder)
{
    Snapshot all;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        all.insert(QDir(folder).relativeFilePath(file), it.fileInfo().isFile() ? contentOf(file) : "<folder>");
    }
    return all;
}

// The paths that differ between two snapshots, for a readable failure.
inline std::string changes(const Snapshot& before, const Snapshot& after)
{
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            changed << "removed " + it.key();
        else if (after[it.key()] != it.value())
            changed << "changed " + it.key();
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            changed << "added " + it.key();
    }
    return changed.join(", ").toStdString();
}

} // namespace testfiles
