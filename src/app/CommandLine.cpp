#include "app/CommandLine.h"

#include "host/CodePage.h"
#include "host/TextFile.h"

#include "BuildInfo.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace app {

namespace {

// The file name of the companion, made as the Save command makes it: the
// form's name less its last three characters, followed by "frx".
std::optional<QString> companionOf(const QString& formPath)
{
    if (formPath.size() < 3)
        return std::nullopt;
    return formPath.chopped(3) + QStringLiteral("frx");
}

bool sameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

CommandLine::CommandLine(QTextStream& out, QTextStream& err) : mOut(out), mErr(err) {}

QString CommandLine::version()
{
    return QStringLiteral("%1.%2.%3").arg(host::build::Major).arg(host::build::Minor).arg(host::build::Revision);
}

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage:\n"
        "  quorvel [FORM.frm]           start the window, opening FORM.frm if given\n"
        "  quorvel list [--json] FORM.frm\n"
        "  quorvel tune FORM.frm (--project NAME | --project-file PATH.vbp)\n"
        "               (--tick N[,N...] | --all | --qualifier OLD)\n"
        "               (-o OUT.frm | --in-place) [--copy-frx]\n"
        "  quorvel --help | --version\n"
        "\n"
        "list   prints the control declarations that are not built in, one per line\n"
        "       as \"N: entry\" numbered from 1, or with --json one JSON array of the\n"
        "       entries exactly as they stand in the file.\n"
        "tune   gives the chosen entries the project's name as their qualifier, as\n"
        "       the window's Tune command does: each chosen entry rewrites the first\n"
        "       place its text occurs, in list order.\n"
        "\n"
        "  --project NAME          the new qualifier\n"
        "  --project-file PATH     take it from a project file's name (less its\n"
        "                          last four characters)\n"
        "  --tick N[,N...]         entries by their number in the list (repeatable)\n"
        "  --all                   every entry\n"
        "  --qualifier OLD         every entry whose text before its first dot is OLD\n"
        "  -o, --output OUT.frm    write the result there\n"
        "  --in-place              write the result over FORM.frm\n"
        "  --copy-frx              copy FORM's .frx companion beside the result\n"
        "\n"
        "The result is written byte for byte through a temporary file, so a failure\n"
        "leaves an existing file as it was. Each rewrite is reported on stderr.\n"
        "\n"
        "Exit status: 0 done, 1 failed (nothing written unless said), 2 no project\n"
        "name, 64 wrong usage.\n");
}

int CommandLine::run(const QStringList& arguments)
{
    const CommandOptions options = CommandOptions::parse(arguments);
    if (options.command == u"help") {
        mOut << usage();
        return Ok;
    }
    if (options.command == u"version") {
        mOut << "quorvel " << version() << '\n';
        return Ok;
    }
    if (!options.error.isEmpty())
        return usageError(options.error);
    return options.command == u"list" ? list(options) : tune(options);
}

int CommandLine::fail(const QString& message)
{
    mErr << "quorvel: " << message << '\n';
    mErr.flush();
    return Failed;
}

int CommandLine::usageError(const QString& message)
{
    mErr << "quorvel: " << message << "\nTry 'quorvel --help' for more information.\n";
    mErr.flush();
    return Usage;
}

bool CommandLine::readForm(const QString& path, QString& text)
{
    host::TextFile::Read read = host::TextFile::read(path);
    if (!read.ok()) {
        fail(QStringLiteral("cannot read %1: %2").arg(path, read.error));
        return false;
    }
    text = std::move(read.text);
    return true;
}

int CommandLine::list(const CommandOptions& options)
{
    QString text;
    if (!readForm(options.files.first(), text))
        return Failed;
    const ControlList controls = ListControls(text);
    if (options.json) {
        QJsonArray array;
        for (const ControlEntry& entry : controls)
            array.append(entry.text);
        mOut << QJsonDocument(array).toJson(QJsonDocument::Compact) << '\n';
    } else {
        for (std::size_t i = 0; i < controls.size(); ++i)
            mOut << i + 1 << ": " << controls[i].text << '\n';
    }
    mOut.flush();
    return Ok;
}

// --project-file must name an existing file, as the project selection only
// offers existing ones; a mistyped path would otherwise yield a wrong name.
bool CommandLine::resolveProjectName(const CommandOptions& options, QString& name, int& status)
{
    if (options.projectFile) {
        if (!host::TextFile::exists(*options.projectFile)) {
            status = fail(QStringLiteral("no project file %1").arg(*options.projectFile));
            return false;
        }
        name = GetProjectName(*options.projectFile);
    } else {
        name = *options.project;
    }
    if (name.isEmpty()) {
        mErr << MissingProjectMessage() << '\n';
        mErr.flush();
        status = NoProjectName;
        return false;
    }
    if (const qsizetype bad = host::CodePage::firstUnencodable(name); bad >= 0) {
        status = fail(QStringLiteral("the project name %1 holds %2, which a form file (Windows-1252) cannot store")
                          .arg(name, host::CodePage::describe(name, bad)));
        return false;
    }
    return true;
}

bool CommandLine::chooseTicks(const CommandOptions& options, ControlList& controls)
{
    const QString& form = options.files.first();
    const qsizetype count = qsizetype(controls.size());
    for (const QString& value : options.ticks) {
        for (const QString& part : value.split(u',')) {
            bool number = false;
            const qlonglong n = part.trimmed().toLongLong(&number);
            if (!number || n < 1) {
                fail(QStringLiteral("--tick %1: '%2' is no entry number (entries count from 1)").arg(value, part));
                return false;
            }
            if (n > count) {
                fail(QStringLiteral("--tick %1: %2 lists %3 entries, there is no entry %4")
                         .arg(value, form).arg(count).arg(n));
                return false;
            }
            controls[n - 1].ticked = true;
        }
    }
    bool any = false;
    for (ControlEntry& entry : controls) {
        if (options.all || (options.qualifier && entry.text.contains(u'.')
                            && QStringView(entry.text).first(entry.text.indexOf(u'.')) == *options.qualifier))
            entry.ticked = true;
        any = any || entry.ticked;
    }
    if (options.qualifier && !any) {
        fail(QStringLiteral("no entry of %1 has the qualifier %2").arg(form, *options.qualifier));
        return false;
    }
    return true;
}

int CommandLine::tune(const CommandOptions& options)
{
    const QString& form = options.files.first();
    const QString target = options.inPlace ? form : *options.output;
    QString projectName;
    int status = Ok;
    if (!resolveProjectName(options, projectName, status))
        return status;
    QString text;
    if (!readForm(form, text))
        return Failed;
    ControlList controls = ListControls(text);
    if (!chooseTicks(options, controls))
        return Failed;

    // Whether the companion can be copied is settled before anything is
    // written, so a missing one costs nothing.
    std::optional<QString> frxFrom;
    std::optional<QString> frxTo;
    if (options.copyFrx) {
        frxFrom = companionOf(form);
        frxTo = companionOf(target);
        if (!frxFrom || !frxTo)
            return fail(QStringLiteral("cannot name a companion file for %1").arg(frxFrom ? target : form));
        if (!host::TextFile::exists(*frxFrom))
            return fail(QStringLiteral("no companion file %1; leave out --copy-frx if the form has none").arg(*frxFrom));
    }

    const TuneOutcome outcome = TuneControls(text, controls, projectName);
    if (const host::TextFile::Status written = host::TextFile::write(target, outcome.formText); !written.ok())
        return fail(QStringLiteral("cannot write %1: %2 (nothing written)").arg(target, written.error));
    reportOutcome(outcome, controls);

    if (frxFrom && !sameFile(*frxFrom, *frxTo)) {
        if (const host::TextFile::Status copied = host::TextFile::copy(*frxFrom, *frxTo); !copied.ok())
            return fail(QStringLiteral("%1 is written, but copying %2 to %3 failed: %4")
                            .arg(target, *frxFrom, *frxTo, copied.error));
    }
    return Ok;
}

void CommandLine::reportOutcome(const TuneOutcome& outcome, const ControlList& ticked)
{
    for (const Rewrite& rewrite : outcome.rewrites)
        mErr << "line " << rewrite.line << ": " << rewrite.oldText << " -> " << rewrite.newText << '\n';
    for (const Skip& skip : outcome.skipped) {
        if (skip.reason == Skip::Reason::EmptyEntry)
            mErr << "entry " << skip.index + 1 << " is empty; left alone\n";
        else
            mErr << "entry " << skip.index + 1 << " (" << ticked[skip.index].text
                 << ") no longer occurs after the rewrites before it; left alone\n";
    }
    mErr.flush();
}

} // namespace app
