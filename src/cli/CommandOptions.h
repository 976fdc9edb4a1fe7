#pragma once
#include "host/files/CodePage.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace cli {

// The command line split into its command, files and options. Options may
// stand anywhere; "--" ends them. Values follow as "--name value" or
// "--name=value".
struct CommandOptions {
    QString command; // "list", "tune", "help" or "version"
    QStringList files;
    bool json = false;
    bool all = false;
    bool inPlace = false;
    bool copyFrx = false;
    bool dryRun = false;
    bool diff = false;
    int codePage = host::CodePage::Auto; // that of the text printed
    std::optional<QString> project;
    std::optional<QString> projectFile;
    std::optional<QString> qualifier;
    std::optional<QString> output;
    std::optional<QString> outputDir;
    std::optional<QString> vbp;
    QStringList ticks; // each "N[,N...]" as given
    QString error;     // what makes the line unusable; empty when fine

    static CommandOptions parse(const QStringList& arguments);
    // For the commands that read their own options: whether arguments[i]
    // is --codepage (with its value, which i then moves past); error says
    // what is wrong with the value.
    static bool takeCodePage(const QStringList& arguments, qsizetype& i, int& codePage, QString& error);
};

} // namespace cli
