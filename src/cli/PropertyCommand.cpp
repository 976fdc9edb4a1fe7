#include "cli/PropertyCommand.h"
#include "cli/CommandLine.h"
#include "cli/CommandOptions.h"
#include "cli/Companion.h"
#include "cli/PlainText.h"
#include "controls/ControlClasses.h"
#include "designer/FormDocument.h"
#include "designer/ValueText.h"
#include "host/forms/UserControl.h"
#include "host/values/PropertyTable.h"
#include "host/values/VbError.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace cli {

namespace {

QString errorText(const host::VbError& e)
{
    return QStringLiteral("error %1: %2").arg(e.number()).arg(e.description());
}

constexpr int kBadIndex = -2;

// A control array's index is an Integer of 0 or more; anything beyond would
// otherwise wrap round to another control's index.
int controlIndex(const QString& digits)
{
    bool ok = false;
    const qlonglong index = digits.toLongLong(&ok);
    return ok && index <= 32767 ? int(index) : kBadIndex;
}

// The result must not land on a companion the form or the result refers
// to, whichever way it is named: after the form, after the result, or as
// the form's references name it.
QString companionClash(const designer::FormDocument& document, const QString& target)
{
    const QString referenced = designer::FrxFile::nameIn(document.text());
    const QDir targetFolder = QFileInfo(target).dir();
    QStringList companions;
    if (const auto own = CompanionOf(document.path()))
        companions << targetFolder.filePath(QFileInfo(*own).fileName());
    if (!referenced.isEmpty())
        companions << QFileInfo(document.path()).dir().filePath(referenced) << targetFolder.filePath(referenced);
    return CompanionClash(document.path(), target, companions);
}

} // namespace

PropertyCommand::PropertyCommand(QTextStream& out, QTextStream& err) : mOut(out), mErr(err) { }

PropertyCommand::Request PropertyCommand::parse(const QStringList& arguments, bool setting)
{
    Request r;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (CommandOptions::takeCodePage(arguments, i, r.codePage, r.error)) {
            if (!r.error.isEmpty())
                return r;
        } else if (setting && (a == u"-o" || a == u"--output")) {
            if (++i >= arguments.size())
                r.error = QStringLiteral("%1 needs a file name").arg(a);
            else
                r.output = arguments[i];
        } else if (setting && a.startsWith(QLatin1String("--output="))) {
            r.output = a.mid(9);
        } else if (setting && a == u"--in-place") {
            r.inPlace = true;
        } else if (a.startsWith(u'-') && a.size() > 1) {
            r.error = QStringLiteral("unknown option %1").arg(a);
        } else {
            positional << a;
        }
    }
    if (!r.error.isEmpty())
        return r;
    if (positional.size() < 2)
        return r.error = QStringLiteral("a form file and a control name are needed"), r;
    r.form = positional[0];
    // A name as the form's own language takes it: letters of any alphabet.
    static const QRegularExpression named(QStringLiteral("^([\\p{L}_][\\p{L}\\p{N}_]*)(?:\\((\\d+)\\))?$"));
    const QRegularExpressionMatch m = named.match(positional[1]);
    if (!m.hasMatch())
        return r.error = QStringLiteral("%1 is no control name").arg(positional[1]), r;
    r.control = m.captured(1);
    r.index = m.captured(2).isEmpty() ? -1 : controlIndex(m.captured(2));
    if (r.index == kBadIndex)
        return r.error = QStringLiteral("%1: an index runs from 0 to 32767").arg(positional[1]), r;
    r.items = positional.mid(2);
    if (setting) {
        if (r.items.isEmpty())
            r.error = QStringLiteral("nothing to set: give PROP=VALUE");
        for (const QString& item : r.items)
            if (item.indexOf(u'=') <= 0)
                r.error = QStringLiteral("%1 is no PROP=VALUE").arg(item);
        if (r.output.isEmpty() == !r.inPlace)
            r.error = QStringLiteral("give either -o OUT.frm or --in-place");
    }
    return r;
}

int PropertyCommand::fail(const QString& message)
{
    WriteError(mErr, message);
    mErr.flush();
    return CommandLine::Failed;
}

int PropertyCommand::usageError(const QString& message)
{
    WriteError(mErr, message);
    mErr << "Try 'quorvel --help' for more information.\n";
    mErr.flush();
    return CommandLine::Usage;
}

int PropertyCommand::set(const QStringList& arguments)
{
    const Request r = parse(arguments, true);
    if (!r.error.isEmpty())
        return usageError(r.error);
    controls::registerControlClasses();
    try {
        designer::FormDocument document(r.form, r.codePage);
        // Refused before anything is set: a value of its own would be lost.
        if (!document.readOnly().isEmpty())
            return fail(QStringLiteral("cannot write %1: %2").arg(r.inPlace ? r.form : r.output, document.readOnly()));
        if (const QString clash = companionClash(document, r.inPlace ? r.form : r.output); !clash.isEmpty())
            return fail(clash);
        auto* control = dynamic_cast<host::UserControl*>(document.create(r.control, r.index));
        if (!control)
            return fail(QStringLiteral("%1 is a built-in control; only the program's own controls are set here")
                            .arg(arguments.value(1)));
        for (const QString& item : r.items) {
            const QString property = item.section(u'=', 0, 0).trimmed();
            try {
                control->lateSet(property, host::Variant(item.section(u'=', 1)));
            } catch (const host::VbError& e) {
                return fail(QStringLiteral("cannot set %1: %2; nothing written").arg(property, errorText(e)));
            }
        }
        const QString error = document.save({control}, r.inPlace ? r.form : r.output);
        if (!error.isEmpty())
            return fail(QStringLiteral("cannot write %1: %2").arg(r.inPlace ? r.form : r.output, error));
    } catch (const host::VbError& e) {
        return fail(e.description());
    }
    return CommandLine::Ok;
}

int PropertyCommand::get(const QStringList& arguments)
{
    const Request r = parse(arguments, false);
    if (!r.error.isEmpty())
        return usageError(r.error);
    controls::registerControlClasses();
    try {
        designer::FormDocument document(r.form, r.codePage);
        const host::Control* control = document.create(r.control, r.index);
        QStringList names = r.items;
        if (names.isEmpty())
            for (const auto& info : control->propertyTable()->properties())
                names << info.name;
        // Every value first: a name the control does not have prints nothing.
        QStringList lines;
        for (const QString& name : names) {
            try {
                // A form's text may hold escape sequences meant for no terminal.
                lines << PlainText(name) + QStringLiteral(" = ")
                        + PlainText(shown(control->lateGet(name), designer::kindOf(control->propertyTable(), name)));
            } catch (const host::VbError& e) {
                return fail(QStringLiteral("cannot get %1: %2").arg(name, errorText(e)));
            }
        }
        for (const QString& line : lines)
            mOut << line << '\n';
    } catch (const host::VbError& e) {
        return fail(e.description());
    }
    mOut.flush();
    return CommandLine::Ok;
}

QString PropertyCommand::shown(const host::Variant& value, host::PropertyKind kind)
{
    return designer::valueText(value, kind);
}

} // namespace cli
