#pragma once
#include <QStringList>
#include <QTextStream>

namespace cli {

// quorvel render FORM.frm -o OUT.png|OUT.pdf: a picture of a form as the
// designer lays it out, without the designer's window; needs no display.
class RenderCommand {
public:
    enum Status { Ok = 0, Failed = 1, Usage = 64 };

    RenderCommand(QTextStream& out, QTextStream& err) : mOut(out), mErr(err) { }

    // arguments after "render"
    int run(const QStringList& arguments);

    // Inline, so that the command line's help reaches it without this
    // class's code and the widgets it needs.
    static QString usage()
    {
        return QStringLiteral("  quorvel render FORM.frm -o OUT.png|OUT.pdf [--codepage auto|NNNN]\n");
    }

private:
    int fail(const QString& message);
    int usageError(const QString& message);

    QTextStream& mOut;
    QTextStream& mErr;
};

} // namespace cli
