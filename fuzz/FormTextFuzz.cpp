// Listing and retargeting any text: the real TuneControls, and the command
// line's TuneBytes on the text's own bytes, must give what the literal steps
// give, and listing must neither crash nor run away.
#include "formtext/FormText.h"
#include "host/files/CodePage.h"
#include "support/LiteralSteps.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The bytes' entries must be the text's; returns their ticks.
std::vector<bool> checkByteList(const formtext::FormEntries& entries, const formtext::ControlList& list)
{
    if (entries.spans.size() != list.size())
        std::abort();
    std::vector<bool> ticked;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (host::CodePage().decode(entries.text(qsizetype(i))) != list[i].text)
            std::abort();
        ticked.push_back(list[i].ticked);
    }
    return ticked;
}

void checkBytes(const QByteArray& bytes, const formtext::FormEntries& entries, const formtext::ControlList& list,
                const QString& name, const formtext::TuneOutcome& literal)
{
    const formtext::ByteTuneOutcome out = formtext::TuneBytes(bytes, entries, checkByteList(entries, list), name);
    if (out.form.toByteArray() != host::CodePage().encode(literal.formText).bytes
        || out.rewrites.size() != literal.rewrites.size())
        std::abort();
    for (std::size_t k = 0; k < out.rewrites.size(); ++k) {
        const formtext::ByteRewrite& r = out.rewrites[k];
        const QString& old = list[std::size_t(r.index)].text;
        const formtext::Rewrite told{old, formtext::ReplacementFor(old, name), r.position, r.line};
        if (told != literal.rewrites[k])
            std::abort();
    }
}

void check(const QString& text, const QString& name, std::uint8_t ticks)
{
    formtext::ControlList list = formtext::ListControls(text);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!text.contains(list[i].text))
            std::abort();
        list[i].ticked = (ticks >> (i % 8)) & 1;
    }
    const QByteArray bytes = host::CodePage().encode(text).bytes;
    const formtext::FormEntries entries = formtext::ListEntries(bytes);
    checkByteList(entries, list);
    const formtext::TuneOutcome real = formtext::TuneControls(text, list, name);
    if (name.isEmpty())
        return;
    const formtext::TuneOutcome literal = literalsteps::tuneLiterally(text, list, name);
    if (real.formText != literal.formText || real.rewrites != literal.rewrites)
        std::abort();
    checkBytes(bytes, entries, list, name, literal);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // First byte: the project name's length; then the name; then tick bits;
    // the rest is the form.
    if (size < 2)
        return 0;
    const std::size_t nameLength = std::min<std::size_t>(data[0] % 8, size - 1);
    const QString name
        = host::CodePage().decode(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(nameLength)));
    const std::uint8_t ticks = size > nameLength + 1 ? data[nameLength + 1] : 0;
    const std::size_t skip = std::min(size, nameLength + 2);
    const QString text
        = host::CodePage().decode(QByteArray(reinterpret_cast<const char*>(data + skip), qsizetype(size - skip)));
    try {
        check(text, name, ticks);
    } catch (const formtext::ListTooLarge&) {
        // A line of countless Begins, which the window refuses with a message.
    }
    return 0;
}
