#pragma once
#include "cli/CommandOptions.h"
#include "host/values/PropertyTable.h"
#include <QStringList>
#include <QTextStream>

namespace cli {

class StreamedForm;

// `quorvel set` and `quorvel get`: a control of a form file read and set by
// property name, the way the designer's property list does it, and saved
// the way the designer saves: only that control's entry lines change.
class PropertyCommand {
public:
    PropertyCommand(QTextStream& out, QTextStream& err);

    // options as CommandOptions::parse found them fit for the command
    int set(const CommandOptions& options);
    int get(const CommandOptions& options);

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
        QString error;
    };
    static Request parse(const CommandOptions& options);
    QString openForm(StreamedForm& streamed, const CommandOptions& options);
    int fail(const QString& message);
    int usageError(const QString& message);

    QTextStream& mOut;
    QTextStream& mErr;
    QString mCommand;
};

} // namespace cli
