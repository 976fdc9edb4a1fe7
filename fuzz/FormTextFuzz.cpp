// Listing and retargeting any text: the real TuneControls must give what the
// literal steps give, and listing must neither crash nor run away.
#include "formtext/FormText.h"
#include "host/files/CodePage.h"
#include "support/LiteralSteps.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(const QString& text, const QString& name, std::uint8_t ticks)
{
    formtext::ControlList list = formtext::ListControls(text);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!text.contains(list[i].text))
            std::abort();
        list[i].ticked = (ticks >> (i % 8)) & 1;
    }
    const formtext::TuneOutcome real = formtext::TuneControls(text, list, name);
    if (name.isEmpty())
        return;
    const formtext::TuneOutcome literal = literalsteps::tuneLiterally(text, list, name);
    if (real.formText != literal.formText || real.rewrites != literal.rewrites)
        std::abort();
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
        = host::CodePage::decode(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(nameLength)));
    const std::uint8_t ticks = size > nameLength + 1 ? data[nameLength + 1] : 0;
    const std::size_t skip = std::min(size, nameLength + 2);
    const QString text
        = host::CodePage::decode(QByteArray(reinterpret_cast<const char*>(data + skip), qsizetype(size - skip)));
    try {
        check(text, name, ticks);
    } catch (const formtext::ListTooLarge&) {
        // A line of countless Begins, which the window refuses with a message.
    }
    return 0;
}
