#include "forms/FormMaker.h"
#include "host/files/TextFile.h"

#include <QString>
#include <cstdio>
#include <cstring>

// MakeForm arrays|distinct BYTES OUT.frm: writes a generated form for the
// comparison script.
int main(int argc, char** argv)
{
    if (argc != 4 || (std::strcmp(argv[1], "arrays") != 0 && std::strcmp(argv[1], "distinct") != 0)) {
        std::fprintf(stderr, "usage: MakeForm arrays|distinct BYTES OUT.frm\n");
        return 64;
    }
    const auto shape
        = std::strcmp(argv[1], "arrays") == 0 ? benchforms::Shape::ControlArrays : benchforms::Shape::DistinctNames;
    const QString text = benchforms::MakeForm(shape, QString::fromLocal8Bit(argv[2]).toLongLong());
    const host::TextFile::Status written = host::TextFile::write(QString::fromLocal8Bit(argv[3]), text);
    if (!written.ok()) {
        std::fprintf(stderr, "MakeForm: %s\n", qPrintable(written.error));
        return 1;
    }
    return 0;
}
