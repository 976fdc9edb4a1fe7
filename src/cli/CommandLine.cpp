#include "cli/CommandLine.h"
#include "cli/PropertyCommand.h"
#include "cli/RenderCommand.h"

#include "cli/BatchList.h"
#include "cli/BatchTune.h"
#include "cli/PlainText.h"
#include "cli/ProjectFile.h"

#include "host/files/CodePage.h"
#include "host/files/FileName.h"
#include "host/files/TextFile.h"

#include "BuildInfo.h"

#include <QFileInfo>

namespace cli {

CommandLine::CommandLine(QTextStream& out, QTextStream& err) : mOut(out), mErr(err) { }

QString CommandLine::version()
{
    return QStringLiteral("%1.%2.%3").arg(host::build::Major).arg(host::build::Minor).arg(host::build::Revision);
}

QString CommandLine::usage()
{
    return QStringLiteral("Usage:\n"
                          "  quorvel [FORM.frm]           start the window, opening FORM.frm if given\n"
                          "  quorvel list [--json] [--codepage auto|NNNN] (FORM... | --vbp PROJECT.vbp)\n"
                          "  quorvel tune (FORM... | --vbp PROJECT.vbp)\n"
                          "               (--project NAME | --project-file PATH.vbp)\n"
                          "               (--tick N[,N...] | --all | --qualifier OLD)\n"
                          "               (-o OUT.frm | -d OUTDIR | --in-place)\n"
                          "               [--copy-frx] [--dry-run] [--diff] [--codepage auto|NNNN]\n")
        + PropertyCommand::usage() + RenderCommand::usage()
        + QStringLiteral("  quorvel design [--codepage auto|NNNN] FORM.frm\n"
                         "                               open the designer on a form file\n"
                         "  quorvel --help | --version\n"
                         "\n"
                         "list   prints the control declarations that are not built in, one per line\n"
                         "       as \"N: entry\" numbered from 1 (\"FORM:N: entry\" for several files),\n"
                         "       or with --json one JSON array of the entries exactly as they stand in\n"
                         "       the file (of {\"file\": ..., \"entries\": [...]} for several files).\n"
                         "tune   gives the chosen entries the project's name as their qualifier, as\n"
                         "       the window's Tune command does: each chosen entry rewrites the first\n"
                         "       place its text occurs, in list order.\n"
                         "set    sets properties of one of the program's own controls by name, as the\n"
                         "       designer does, and saves only that control's entry lines; a value\n"
                         "       the control refuses fails with its error and nothing is written.\n"
                         "get    prints properties of a control (all of them when none is named).\n"
                         "render draws the form as designed, without a display: a PNG of its client\n"
                         "       area at one pixel per 15 twips, or a one-page PDF on the paper of the\n"
                         "       default page setup.\n"
                         "\n"
                         "  --vbp PROJECT.vbp       every form, user control, property page and designer\n"
                         "                          the project file names\n"
                         "  --project NAME          the new qualifier\n"
                         "  --project-file PATH     take it from a project file's name (less its\n"
                         "                          last four characters)\n"
                         "  --tick N[,N...]         entries by their number in the list (one file only)\n"
                         "  --all                   every entry\n"
                         "  --qualifier OLD         every entry whose text before its first dot is OLD\n"
                         "  -o, --output OUT.frm    write the result there (one file only)\n"
                         "  -d, --output-dir OUTDIR write the results into that folder\n"
                         "  --in-place              write each result over its file\n"
                         "  --copy-frx              copy each file's binary companion beside its result\n"
                         "  --dry-run               report what would change, write nothing\n"
                         "  --diff                  print a unified diff of each change (for patch)\n"
                         "  --codepage auto|NNNN    the ANSI code page the forms' text is written in:\n"
                         "                          auto (the default) takes the one the Charset of\n"
                         "                          most of a form's fonts names, else 1252; list and\n"
                         "                          tune match and rewrite bytes whatever it is, and\n"
                         "                          only print in it\n"
                         "\n"
                         "The results are written byte for byte through temporary files and moved\n"
                         "into place only when every file has succeeded, so a failure leaves every\n"
                         "file as it was. Each rewrite is reported on stderr.\n"
                         "\n"
                         "Exit status: 0 done, 1 failed (nothing written unless said), 2 no project\n"
                         "name, 64 wrong usage.\n");
}

QStringList CommandLine::arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << host::FileName::decode(argv[i]);
    return arguments;
}

int CommandLine::runCore(const QStringList& arguments)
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
    WriteError(mErr, message);
    mErr.flush();
    return Failed;
}

int CommandLine::usageError(const QString& message)
{
    WriteError(mErr, message);
    mErr << "Try 'quorvel --help' for more information.\n";
    mErr.flush();
    return Usage;
}

// The files of the project file, or those given.
bool CommandLine::formFiles(const CommandOptions& options, QStringList& files)
{
    if (!options.vbp) {
        files = options.files;
        return true;
    }
    const ProjectFile::Members members = ProjectFile::read(*options.vbp);
    if (!members.ok()) {
        fail(members.error);
        return false;
    }
    files = members.files;
    return true;
}

int CommandLine::list(const CommandOptions& options)
{
    QStringList files;
    if (!formFiles(options, files))
        return Failed;
    return BatchList(mOut, mErr).run(files, options.json, options.codePage) ? Ok : Failed;
}

// --project-file must name an existing file, as the project selection only
// offers existing ones; a mistyped path would otherwise yield a wrong name.
// The name is taken from the absolute path, as the selection gives it: a
// bare "NewKit.vbp" has no separator and would keep its extension.
bool CommandLine::resolveProjectName(const CommandOptions& options, QString& name, int& status)
{
    if (options.projectFile) {
        if (!host::TextFile::exists(*options.projectFile)) {
            status = fail(QStringLiteral("no project file %1").arg(*options.projectFile));
            return false;
        }
        name = formtext::GetProjectName(QFileInfo(*options.projectFile).absoluteFilePath());
    } else {
        name = *options.project;
    }
    if (name.isEmpty()) {
        mErr << formtext::MissingProjectMessage() << '\n';
        mErr.flush();
        status = NoProjectName;
        return false;
    }
    // The name is written into entry lines: a line end in it would add lines
    // of its own making to the form.
    if (name.contains(u'\r') || name.contains(u'\n')) {
        status = fail(QStringLiteral("the project name %1 holds a line end, which a qualifier cannot hold").arg(name));
        return false;
    }
    if (const qsizetype bad = host::CodePage().firstUnencodable(name); bad >= 0) {
        status = fail(QStringLiteral("the project name %1 holds %2, which a form file (Windows-1252) cannot store")
                          .arg(name, host::CodePage::describe(name, bad)));
        return false;
    }
    return true;
}

int CommandLine::tune(const CommandOptions& options)
{
    TuneRequest request;
    int status = Ok;
    if (!resolveProjectName(options, request.projectName, status))
        return status;
    if (!formFiles(options, request.files))
        return Failed;
    request.ticks = {options.ticks, options.all, options.qualifier};
    if (options.output) {
        request.output = TuneRequest::Output::File;
        request.outputPath = *options.output;
    } else if (options.outputDir) {
        request.output = TuneRequest::Output::Folder;
        request.outputPath = *options.outputDir;
    }
    if (options.vbp)
        request.projectFolder = QFileInfo(*options.vbp).path();
    request.copyFrx = options.copyFrx;
    request.dryRun = options.dryRun;
    request.diff = options.diff;
    request.codePage = options.codePage;
    return BatchTune(mOut, mErr).run(request) ? Ok : Failed;
}

} // namespace cli
