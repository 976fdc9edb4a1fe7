#pragma once
#include "host/values/PropertyTable.h"
#include <QStringList>
#include <QTextStream>

namespace cli {

// `quorvel set` and `quorvel get`: a control of a form file read and set by
// property name, the way the designer's property list does it, and saved
// the way the designer saves: only that control's entry lines change.
class PropertyCommand {
public:
    PropertyCommand(QTextStream& out, QTextStream& err);

    // arguments after the command word
    int set(const QStringList& arguments);
    int get(const QStringList& arguments);

    // Inline, so that the command line's help reaches it without this
    // class's code and the widgets it needs.
    static QString usage()
    {
        return QStringLiteral("  quorvel set FORM.frm CONTROL[(INDEX)] PROP=VALUE... (-o OUT.frm | --in-place)\n"
                              "              [--codepage auto|NNNN]\n"
                              "  quorvel get FORM.frm CONTROL[(INDEX)] [PROP...] [--codepage auto|NNNN]\n");
    }
    // A value as `get` prints it: texts quoted as in a form file, with line
    // breaks joined by vbCr and vbLf; colours in hex; fonts and pictures
    // described.
    static QString shown(const host::Variant& value, host::PropertyKind kind = host::PropertyKind::Value);

private:
    struct Request {
        QString form;
        QString control;
        int index = -1;
        QStringList items; // PROP=VALUE for set, PROP for get
        QString output;
        bool inPlace = false;
        int codePage = 0; // auto
        QString error;
    };
    static Request parse(const QStringList& arguments, bool setting);
    int fail(const QString& message);
    int usageError(const QString& message);

    QTextStream& mOut;
    QTextStream& mErr;
};

} // namespace cli
