#pragma once
#include <QString>
#include <optional>
#include <span>

namespace cli {

struct CommandOptions;

// The command line's one table: each command and each option is a row, and
// the parser, the usage texts and the checks of the manual page and the
// completion all read these rows. A new command is one CommandRow (and its
// runner); a new option is one OptionRow (and the field it fills).
enum CommandBit : unsigned {
    TopLevel = 1u << 0, // no command word: quorvel --help, quorvel --version
    List = 1u << 1,
    Tune = 1u << 2,
    Set = 1u << 3,
    Get = 1u << 4,
    Design = 1u << 5,
    Render = 1u << 6,
    Recover = 1u << 7,
    EveryCommand = ~TopLevel,
};

struct CommandRow {
    const char* name;
    unsigned bit;
    const char* synopsis; // after "quorvel NAME "; lines after the first are indented
    const char* summary;  // what it does, a few lines
    const char* files;    // the completion's file extensions, as "frm|ctl"
    // checks what only this command asks of its words and options; empty when fine
    QString (*check)(const CommandOptions& options);
};

// Exactly one of flag, value and values is set: what the option fills.
struct OptionRow {
    const char* longName;
    const char* shortName; // nullptr when it has none
    const char* valueName; // nullptr for a flag
    unsigned commands;     // CommandBits it applies to
    const char* help;
    bool CommandOptions::*flag = nullptr;
    std::optional<QString> CommandOptions::*value = nullptr;
    QStringList CommandOptions::*values = nullptr;

    bool takesValue() const { return flag == nullptr; }
};

std::span<const CommandRow> Commands();
std::span<const OptionRow> Options();

const CommandRow* FindCommand(const QString& name);
const OptionRow* FindOption(const QString& name); // "--output" or "-o"

// The usage of one command, or of all of them (command nullptr).
QString UsageText(const CommandRow* command);

} // namespace cli
