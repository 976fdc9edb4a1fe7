#pragma once
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

namespace cli {

// set, get and render open a form as the designer does: a file, with its
// companion beside it. A form from standard input ("-") is put in a private
// folder first, with the companion --frx names under the name the form
// refers to; a result bound for standard output ("-o -") is written there
// and then copied out. Messages name standard input, never the folder.
class StreamedForm {
public:
    // Empty when the form can be opened; the reason otherwise.
    QString open(const QString& form, const QString& frx);
    // The file to open.
    const QString& path() const { return mPath; }
    // Where to write a result given as output, with the given suffix.
    QString target(const QString& output, const QString& suffix);
    // Copies a result written to target("-") to out; empty when done.
    QString deliver(const QString& output, QTextStream& out);
    // Whether anything but the result was written beside it (a companion
    // that standard output has no place for).
    bool wroteBesideResult() const;
    // A message with the private folder's names put back as the user gave them.
    QString named(QString message) const;

private:
    QString folder();

    std::unique_ptr<QTemporaryDir> mDir;
    QString mPath;
    QString mResult;
};

} // namespace cli
