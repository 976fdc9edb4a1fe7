#pragma once
#include "cli/CommandOptions.h"
#include <QStringList>
#include <QTextStream>

namespace cli {

// quorvel render FORM.frm -o OUT.png|OUT.pdf: a picture of a form as the
// designer lays it out, without the designer's window; needs no display.
class RenderCommand {
public:
    enum Status { Ok = 0, Failed = 1, Usage = 64 };

    RenderCommand(QTextStream& out, QTextStream& err) : mOut(out), mErr(err) { }

    // options as CommandOptions::parse found them fit for render
    int run(const CommandOptions& options);

private:
    int fail(const QString& message);
    int usageError(const QString& message);

    QTextStream& mOut;
    QTextStream& mErr;
};

} // namespace cli
