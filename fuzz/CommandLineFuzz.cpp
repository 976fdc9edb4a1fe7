// Any bytes as a form on the command line: `list` and `list --json` agree
// with the scan of its bytes, print no raw control character and give valid
// JSON; `tune --all` writes what its diff, applied to the form, gives; its
// JSON report parses. Whatever the form, the messages stay plain text.
#include "cli/CommandLine.h"
#include "formtext/FormText.h"
#include "host/files/CodePage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

std::unique_ptr<QTemporaryDir> folder;

struct Run {
    int status = 0;
    QByteArray out;
    QByteArray err;
};

Run run(const QStringList& arguments)
{
    Run r;
    QBuffer out(&r.out);
    QBuffer err(&r.err);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    {
        QTextStream outText(&out);
        QTextStream errText(&err);
        r.status = cli::CommandLine(outText, errText).runCore(arguments);
    }
    // A message names the form and what is wrong, never a raw control byte.
    for (const char c : r.err) {
        if ((uchar(c) < 0x20 && c != '\n') || c == 0x7F)
            std::abort();
    }
    return r;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void checkJsonList(const QString& form, const formtext::FormEntries& entries, const host::CodePage& page)
{
    const Run json = run({QStringLiteral("list"), QStringLiteral("--json"), form});
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.out, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        std::abort();
    const QJsonObject listed = document.array().at(0).toObject();
    if (json.status != 0) {
        if (!listed.contains(u"error"))
            std::abort();
        return;
    }
    const QJsonArray shown = listed.value(u"entries").toArray();
    if (shown.size() != entries.size())
        std::abort();
    for (qsizetype n = 0; n < entries.size(); ++n) {
        if (shown.at(n).toString() != page.decode(entries.text(n)))
            std::abort();
    }
}

void checkPlainList(const QString& form, qsizetype count)
{
    const Run plain = run({QStringLiteral("list"), form});
    if (plain.status != 0)
        return;
    if (plain.out.count('\n') != count)
        std::abort();
    for (const char c : plain.out) {
        if ((uchar(c) < 0x20 && c != '\n') || c == 0x7F || c == 0x1B)
            std::abort();
    }
}

QList<QByteArray> linesOf(const QByteArray& text)
{
    QList<QByteArray> lines;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = text.indexOf('\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        lines.append(text.sliced(start, next - start));
        start = next;
    }
    return lines;
}

// The diff's lines after its two name lines as (mark, line) pairs and hunk
// starts (mark '@', the old line number); "\ No newline" takes the line end
// off the line before it.
QList<std::pair<char, QByteArray>> diffLines(const QByteArray& diff)
{
    QList<std::pair<char, QByteArray>> marked;
    const QList<QByteArray> lines = linesOf(diff);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.startsWith("@@ -"))
            marked.append({'@', QByteArray::number(line.mid(4).split(',').first().split(' ').first().toLongLong())});
        else if (line.startsWith("\\ No newline") && !marked.isEmpty() && marked.last().second.endsWith('\n'))
            marked.last().second.chop(1);
        else if (line.startsWith(' ') || line.startsWith('-') || line.startsWith('+'))
            marked.append({line[0], line.mid(1)});
        else
            std::abort();
    }
    return marked;
}

// The form after the diff, as patch makes it: each kept and removed line
// must be the form's own at that place.
QByteArray patched(const QByteArray& before, const QByteArray& diff)
{
    const QList<QByteArray> old = linesOf(before);
    QByteArray result;
    qsizetype at = 0;
    for (const auto& [mark, line] : diffLines(diff)) {
        if (mark == '@') {
            // An empty old range is named by the line before it.
            for (const qsizetype start = std::max<qsizetype>(line.toLongLong() - 1, 0); at < start; ++at)
                result += old.value(at);
        } else if (mark == '+') {
            result += line;
        } else {
            if (old.value(at) != line)
                std::abort();
            if (mark == ' ')
                result += line;
            ++at;
        }
    }
    for (; at < old.size(); ++at)
        result += old[at];
    return result;
}

void checkTune(const QString& form, const QByteArray& bytes)
{
    const QString tuned = folder->filePath(QStringLiteral("tuned.frm"));
    QFile::remove(tuned);
    const QString project = QStringLiteral("NewKit");
    const Run diff = run({QStringLiteral("tune"), form, QStringLiteral("--project"), project, QStringLiteral("--all"),
                          QStringLiteral("-o"), tuned, QStringLiteral("--dry-run"), QStringLiteral("--diff")});
    const Run json = run({QStringLiteral("tune"), form, QStringLiteral("--project"), project, QStringLiteral("--all"),
                          QStringLiteral("-o"), tuned, QStringLiteral("--dry-run"), QStringLiteral("--json")});
    const Run written = run({QStringLiteral("tune"), form, QStringLiteral("--project"), project,
                             QStringLiteral("--all"), QStringLiteral("-o"), tuned, QStringLiteral("--quiet")});
    // A dry run says what the run would do.
    if (written.status != diff.status || written.status != json.status) {
        for (const Run* r : {&written, &diff, &json})
            std::fprintf(stderr, "status %d: %s\n", r->status, r->err.constData());
        std::abort();
    }
    if (written.status != 0) {
        if (QFile::exists(tuned))
            std::abort(); // a refused tune writes nothing
        return;
    }
    const QByteArray result = readAll(tuned);
    if (patched(bytes, diff.out) != result || readAll(form) != bytes)
        std::abort();
    QJsonParseError error;
    QJsonDocument::fromJson(json.out, &error);
    if (error.error != QJsonParseError::NoError)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    folder = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString form = folder->filePath(QStringLiteral("form.frm"));
    QFile file(form);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    const formtext::FormEntries entries = formtext::ListEntries(bytes);
    checkJsonList(form, entries, host::CodePage::chosen(host::CodePage::Auto, bytes));
    checkPlainList(form, entries.size());
    checkTune(form, bytes);
    return 0;
}
