#pragma once
#include <QString>
#include <QStringList>

namespace cli {

// The files of a VB project that declare controls: its forms, user controls,
// property pages and designers, as its project file (.vbp) names them.
class ProjectFile {
public:
    struct Members {
        QStringList files; // in the project's order, each once
        QString error;     // empty on success
        bool ok() const { return error.isEmpty(); }
    };

    // Paths in the file are relative to its folder and use "\"; the results
    // are that folder as given joined with the names as they stand on disk.
    // Every listed file must be found, or nothing is returned.
    static Members read(const QString& path);

    // A Windows path below folder, found here: each part by its exact name,
    // else by the one entry whose name differs only in case. An empty result
    // comes with the reason in error.
    static QString findOnDisk(const QString& folder, const QString& windowsPath, QString& error);

private:
    class Lookup;
    static QString findOnDisk(const QString& folder, const QString& windowsPath, QString& error, Lookup* lookup);
};

} // namespace cli
