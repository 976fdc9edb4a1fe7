#pragma once
#include "host/files/CodePage.h"
#include <QStringList>
#include <QTextStream>

namespace cli {

// The command-line listing of one or more form files, read on all cores.
// One file gives "N: entry" lines or a JSON array of its entries; several
// give "FILE:N: entry" lines, as grep names its hits, or a JSON array of
// {"file": ..., "entries": [...]}. A file that cannot be read is reported
// and the others are still listed.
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
