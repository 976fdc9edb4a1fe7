#include "cli/PropertyCommand.h"
#include "cli/CommandLine.h"
#include "controls/ControlClasses.h"
#include "designer/FormDocument.h"
#include "designer/ValueText.h"
#include "host/forms/UserControl.h"
#include "host/values/PropertyTable.h"
#include "host/values/VbError.h"
#include <QRegularExpression>

namespace cli {

namespace {

QString errorText(const host::VbError& e)
{
    return QStringLiteral("error %1: %2").arg(e.number()).arg(e.description());
}

} // namespace

PropertyCommand::PropertyCommand(QTextStream& out, QTextStream& err) : mOut(out), mErr(err) { }

PropertyCommand::Request PropertyCommand::parse(const QStringList& arguments, bool setting)
{
    Request r;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (setting && (a == u"-o" || a == u"--output")) {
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
    r.index = m.captured(2).isEmpty() ? -1 : m.captured(2).toInt();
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
    mErr << "quorvel: " << message << '\n';
    mErr.flush();
    return CommandLine::Failed;
}

int PropertyCommand::usageError(const QString& message)
{
    mErr << "quorvel: " << message << "\nTry 'quorvel --help' for more information.\n";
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
        designer::FormDocument document(r.form);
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
        designer::FormDocument document(r.form);
        const host::Control* control = document.create(r.control, r.index);
        QStringList names = r.items;
        if (names.isEmpty())
            for (const auto& info : control->propertyTable()->properties())
                names << info.name;
        // Every value first: a name the control does not have prints nothing.
        QStringList lines;
        for (const QString& name : names) {
            try {
                lines << name + QStringLiteral(" = ")
                        + shown(control->lateGet(name), designer::kindOf(control->propertyTable(), name));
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
