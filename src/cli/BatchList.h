#pragma once
#include "host/files/CodePage.h"
#include <QStringList>
#include <QTextStream>

namespace cli {

// The command-line listing of one or more form files, read on all cores.
// One file gives "N: entry" lines, several "FILE:N: entry" lines, as grep
// names its hits; JSON is always an array of {"file": ..., "entries": [...]},
// however many files, so that a script reads one shape. A file that cannot
// be read is reported (in JSON as {"file": ..., "error": ...}) and the others
// are still listed. "-" is standard input.
class BatchList {
public:
    BatchList(QTextStream& out, QTextStream& err) : mOut(out), mErr(err) { }

    // The entries are printed in the code page chosen (host::CodePage::Auto:
    // each file's own).
    bool run(const QStringList& files, bool json, int codePage = host::CodePage::Auto);

private:
    QTextStream& mOut;
    QTextStream& mErr;
};

} // namespace cli
