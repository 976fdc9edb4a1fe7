#include "cli/RenderCommand.h"
#include "cli/CommandOptions.h"
#include "cli/PlainText.h"
#include "controls/ControlClasses.h"
#include "designer/FormDocument.h"
#include "designer/FormPicture.h"
#include "host/files/TextFile.h"
#include "host/forms/Form.h"
#include "host/services/Printer.h"
#include "host/values/StdFont.h"
#include "host/values/VbError.h"

#include <QFileInfo>
#include <QPrinter>

namespace cli {

namespace {

bool sameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

int RenderCommand::fail(const QString& message)
{
    WriteError(mErr, message);
    mErr.flush();
    return Failed;
}

int RenderCommand::usageError(const QString& message)
{
    WriteError(mErr, message);
    mErr << "Usage:\n" << usage();
    mErr.flush();
    return Usage;
}

int RenderCommand::run(const QStringList& arguments)
{
    QString form;
    QString output;
    int codePage = host::CodePage::Auto;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString refused;
        if (CommandOptions::takeCodePage(arguments, i, codePage, refused)) {
            if (!refused.isEmpty())
                return usageError(refused);
        } else if (a == u"-o" || a == u"--output") {
            if (i + 1 == arguments.size())
                return usageError(QStringLiteral("option %1 needs a value").arg(a));
            output = arguments[++i];
        } else if (a.startsWith(u"--output=")) {
            output = a.mid(9);
        } else if (a.startsWith(u'-') && a != u"-") {
            return usageError(QStringLiteral("render has no option %1").arg(a));
        } else if (form.isEmpty()) {
            form = a;
        } else {
            return usageError(QStringLiteral("render draws one form; %1 is one too many").arg(a));
        }
    }
    if (form.isEmpty() || output.isEmpty())
        return usageError(QStringLiteral("render needs a form and -o OUT.png or OUT.pdf"));
    const QString kind = QFileInfo(output).suffix().toLower();
    if (kind != u"png" && kind != u"pdf")
        return usageError(QStringLiteral("%1: the picture is a .png or a .pdf").arg(output));
    if (sameFile(form, output))
        return fail(QStringLiteral("%1 is the form itself; choose another output").arg(output));

    // Said here, so that the document's own "Cannot read" does not follow ours.
    if (const host::TextFile::Status readable = host::TextFile::checkReadable(form); !readable.ok())
        return fail(QStringLiteral("cannot read %1: %2").arg(form, readable.error));

    host::installFontSubstitutes();
    controls::registerControlClasses();
    std::unique_ptr<designer::FormDocument> document;
    try {
        document = std::make_unique<designer::FormDocument>(form, codePage);
        document->createAll();
    } catch (const host::VbError& e) {
        // A file that cannot be read is named by its error already.
        return fail(e.number() == host::vberr::FileNotFound
                        ? e.description()
                        : QStringLiteral("cannot read %1: %2").arg(form, e.description()));
    }
    host::Form& surface = document->form();
    const QString error = kind == u"png"
        ? designer::FormPicture::writePng(surface, output)
        : designer::FormPicture::writePdf(surface, output, host::Printer::instance()->device().pageLayout());
    if (!error.isEmpty())
        return fail(QStringLiteral("cannot write %1: %2 (nothing written)").arg(output, error));
    mOut << PlainText(output) << ": " << surface.width() << " x " << surface.height() << " pixels of client area\n";
    mOut.flush();
    return Ok;
}

} // namespace cli
