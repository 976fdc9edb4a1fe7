#include "cli/CommandOptions.h"

#include <QSet>

namespace cli {
namespace {

const QStringList kListOptions = {QStringLiteral("--json"), QStringLiteral("--vbp"), QStringLiteral("--codepage")};
const QStringList kTuneOptions = {
    QStringLiteral("--project"),  QStringLiteral("--project-file"), QStringLiteral("--tick"),
    QStringLiteral("--all"),      QStringLiteral("--qualifier"),    QStringLiteral("--output"),
    QStringLiteral("--in-place"), QStringLiteral("--copy-frx"),     QStringLiteral("--output-dir"),
    QStringLiteral("--vbp"),      QStringLiteral("--dry-run"),      QStringLiteral("--diff"),
    QStringLiteral("--codepage"),
};

bool takesValue(const QString& name)
{
    return name == u"--project" || name == u"--project-file" || name == u"--tick" || name == u"--qualifier"
        || name == u"--output" || name == u"--output-dir" || name == u"--vbp" || name == u"--codepage";
}

class Parser {
public:
    explicit Parser(CommandOptions& options) : mOptions(options) { }

    void parse(const QStringList& arguments);

private:
    void option(const QString& name, const std::optional<QString>& value);
    void setOnce(std::optional<QString>& slot, const QString& name, const QString& value);
    void setFlag(bool& flag, const QString& name, const std::optional<QString>& value);
    void positional(const QString& argument);
    void checkApplicable();
    void error(const QString& message)
    {
        if (mOptions.error.isEmpty())
            mOptions.error = message;
    }

    CommandOptions& mOptions;
    QStringList mSeen;
};

void Parser::parse(const QStringList& arguments)
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || argument == u"-" || !argument.startsWith(u'-')) {
            positional(argument);
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
            continue;
        }
        QString name = argument == u"-o" ? QStringLiteral("--output")
            : argument == u"-d"          ? QStringLiteral("--output-dir")
                                         : argument;
        std::optional<QString> value;
        if (const qsizetype equals = name.indexOf(u'='); name.startsWith(u"--") && equals > 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        if (takesValue(name) && !value) {
            if (i + 1 == arguments.size()) {
                error(QStringLiteral("option %1 needs a value").arg(argument));
                continue;
            }
            value = arguments[++i];
        }
        option(name, value);
    }
    if (mOptions.command != u"help" && mOptions.command != u"version")
        checkApplicable();
}

void Parser::option(const QString& name, const std::optional<QString>& value)
{
    if (name == u"--help" || name == u"-h") {
        mOptions.command = QStringLiteral("help");
    } else if (name == u"--version") {
        if (mOptions.command != u"help")
            mOptions.command = QStringLiteral("version");
    } else if (name == u"--json") {
        setFlag(mOptions.json, name, value);
    } else if (name == u"--all") {
        setFlag(mOptions.all, name, value);
    } else if (name == u"--in-place") {
        setFlag(mOptions.inPlace, name, value);
    } else if (name == u"--copy-frx") {
        setFlag(mOptions.copyFrx, name, value);
    } else if (name == u"--dry-run") {
        setFlag(mOptions.dryRun, name, value);
    } else if (name == u"--diff") {
        setFlag(mOptions.diff, name, value);
    } else if (name == u"--tick") {
        mOptions.ticks.append(*value);
    } else if (name == u"--project") {
        setOnce(mOptions.project, name, *value);
    } else if (name == u"--project-file") {
        setOnce(mOptions.projectFile, name, *value);
    } else if (name == u"--qualifier") {
        setOnce(mOptions.qualifier, name, *value);
    } else if (name == u"--output") {
        setOnce(mOptions.output, QStringLiteral("-o/--output"), *value);
    } else if (name == u"--output-dir") {
        setOnce(mOptions.outputDir, QStringLiteral("-d/--output-dir"), *value);
    } else if (name == u"--vbp") {
        setOnce(mOptions.vbp, name, *value);
    } else if (name == u"--codepage") {
        if (const std::optional<int> choice = host::CodePage::parseChoice(*value))
            mOptions.codePage = *choice;
        else
            error(host::CodePage::refusedChoice(*value));
    } else {
        error(QStringLiteral("unknown option %1").arg(name));
        return;
    }
    mSeen.append(name);
}

void Parser::setOnce(std::optional<QString>& slot, const QString& name, const QString& value)
{
    if (slot)
        error(QStringLiteral("%1 is given twice").arg(name));
    slot = value;
}

void Parser::setFlag(bool& flag, const QString& name, const std::optional<QString>& value)
{
    if (value)
        error(QStringLiteral("option %1 takes no value").arg(name));
    flag = true;
}

void Parser::positional(const QString& argument)
{
    if (!mOptions.command.isEmpty() || argument.startsWith(u'-')) {
        mOptions.files.append(argument);
        return;
    }
    if (argument != u"list" && argument != u"tune")
        error(QStringLiteral("unknown command '%1'").arg(argument));
    mOptions.command = argument;
}

void Parser::checkApplicable()
{
    if (mOptions.command.isEmpty()) {
        error(QStringLiteral("no command given"));
        return;
    }
    const QStringList& allowed = mOptions.command == u"list" ? kListOptions : kTuneOptions;
    for (const QString& name : std::as_const(mSeen)) {
        if (!allowed.contains(name))
            error(QStringLiteral("option %1 does not apply to %2").arg(name, mOptions.command));
    }
    if (mOptions.vbp && !mOptions.files.isEmpty())
        error(QStringLiteral("give form files or --vbp PROJECT.vbp, not both"));
    if (!mOptions.vbp && mOptions.files.isEmpty())
        error(QStringLiteral("no form file given"));
    if (mOptions.command != u"tune")
        return;
    const bool oneFile = !mOptions.vbp && mOptions.files.size() == 1;
    if (mOptions.project.has_value() == mOptions.projectFile.has_value())
        error(QStringLiteral("give either --project NAME or --project-file PATH"));
    if (int(!mOptions.ticks.isEmpty()) + int(mOptions.all) + int(mOptions.qualifier.has_value()) != 1)
        error(QStringLiteral("give one of --tick N[,N...], --all or --qualifier OLD"));
    if (int(mOptions.output.has_value()) + int(mOptions.outputDir.has_value()) + int(mOptions.inPlace) != 1)
        error(QStringLiteral("give one of -o OUT.frm, -d OUTDIR or --in-place"));
    if (mOptions.output && !oneFile)
        error(QStringLiteral("-o names the result of one file; give -d OUTDIR or --in-place for several"));
    if (!mOptions.ticks.isEmpty() && !oneFile)
        error(QStringLiteral("--tick numbers the entries of one file; give --all or --qualifier OLD for several"));
}

} // namespace

bool CommandOptions::takeCodePage(const QStringList& arguments, qsizetype& i, int& codePage, QString& error)
{
    const QString& argument = arguments[i];
    QString value;
    if (argument == u"--codepage") {
        if (i + 1 == arguments.size()) {
            error = QStringLiteral("option --codepage needs a value");
            return true;
        }
        value = arguments[++i];
    } else if (argument.startsWith(u"--codepage=")) {
        value = argument.mid(11);
    } else {
        return false;
    }
    if (const std::optional<int> choice = host::CodePage::parseChoice(value))
        codePage = *choice;
    else
        error = host::CodePage::refusedChoice(value);
    return true;
}

CommandOptions CommandOptions::parse(const QStringList& arguments)
{
    CommandOptions options;
    Parser(options).parse(arguments);
    return options;
}

} // namespace cli
