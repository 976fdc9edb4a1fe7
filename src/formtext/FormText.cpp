#include "formtext/FormText.h"

#include "formtext/EntryScan.h"
#include "formtext/Retargeter.h"
#include "host/files/CodePage.h"
#include "host/files/LargePages.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace formtext {
namespace {

// Step 2 of Tune: each ticked text, in list order, is rewritten where it first
// occurs in the text as the earlier rewrites left it, so ticking k members of
// a control array rewrites the first k of them. An empty entry is passed
// over: its text "occurs" at the very start and would put the project name in
// front of the whole form. texts[i] is the text of entry i in the form's own
// units; rewritten(i, hit) is called for each rewrite, and the result is
// left in the retargeter returned.
template <class Char, class Rewritten>
Retargeter<Char> retargetTicked(std::basic_string_view<Char> form, std::basic_string_view<Char> projectName,
                                const std::vector<std::basic_string_view<Char>>& texts, const std::vector<bool>& ticked,
                                std::vector<Skip>& skipped, Rewritten&& rewritten)
{
    std::vector<std::basic_string_view<Char>> patterns;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (ticked[i])
            patterns.push_back(texts[i]);
    }
    Retargeter<Char> retargeter(form, projectName, patterns);
    qsizetype pattern = 0;
    for (qsizetype i = 0; i < qsizetype(texts.size()); ++i) {
        if (!ticked[i])
            continue;
        if (texts[i].empty())
            skipped.push_back({i, Skip::Reason::EmptyEntry});
        else if (const std::optional<RetargetHit> hit = retargeter.retarget(pattern))
            rewritten(i, *hit);
        else
            skipped.push_back({i, Skip::Reason::NotFound});
        ++pattern;
    }
    return retargeter;
}

} // namespace

QString ReplacementFor(const QString& entry, const QString& projectName)
{
    const qsizetype dot = entry.indexOf(u'.');
    if (dot < 0)
        return projectName + u'.' + entry;
    return projectName + entry.sliced(dot);
}

QString MissingProjectMessage()
{
    return QStringLiteral("Please enter/select a project name!");
}
QString MissingProjectCaption()
{
    return QStringLiteral("Error!");
}
QString MissingProjectFootNote()
{
    return QStringLiteral("VB Project has not been selected.");
}

ListTooLarge::ListTooLarge(qsizetype characters)
    : std::runtime_error("a form's entries would take too much memory"), mCharacters(characters)
{ }

QString ListTooLarge::message() const
{
    return QCoreApplication::translate(
               "FormText",
               "The form's declarations cannot be listed: its lines hold so many \"Begin\" that "
               "they would take %1 MB")
        .arg(double(mCharacters) * sizeof(QChar) / (1 << 20), 0, 'f', 0);
}

bool ListFits(qsizetype characters, qsizetype formSize)
{
    return characters <= 4 * formSize + (qsizetype(1) << 20);
}

qsizetype ListedCharacters(const FormEntries& aEntries)
{
    qsizetype characters = 0;
    for (const EntrySpan& span : aEntries.spans)
        characters += span.length;
    return characters;
}

ControlList ListControls(QStringView asFormText)
{
    qsizetype characters = 0;
    qsizetype count = 0;
    ScanEntries(unitsOf(asFormText), [&](qsizetype, qsizetype length) {
        characters += length;
        ++count;
    });
    if (!ListFits(characters, asFormText.size()))
        throw ListTooLarge(characters);
    ControlList list;
    list.reserve(size_t(count));
    ScanEntries(unitsOf(asFormText), [&](qsizetype from, qsizetype length) {
        list.push_back({asFormText.sliced(from, length).toString(), false});
    });
    return list;
}

TuneOutcome TuneControls(const QString& asFormText, const ControlList& aControls, const QString& asProjectName)
{
    TuneOutcome outcome;
    if (asProjectName.isEmpty()) {
        outcome.missingProjectName = true;
        outcome.formText = asFormText;
        outcome.controls = aControls;
        return outcome;
    }
    std::vector<std::u16string_view> texts;
    std::vector<bool> ticked;
    texts.reserve(aControls.size());
    ticked.reserve(aControls.size());
    for (const ControlEntry& entry : aControls) {
        texts.push_back(unitsOf(entry.text));
        ticked.push_back(entry.ticked);
    }
    const Retargeter<char16_t> retargeter = retargetTicked(
        unitsOf(asFormText), unitsOf(asProjectName), texts, ticked, outcome.skipped,
        [&](qsizetype i, const RetargetHit& hit) {
            const QString& text = aControls[i].text;
            outcome.rewrites.push_back({text, ReplacementFor(text, asProjectName), hit.position, hit.line});
        });
    outcome.formText.resize(retargeter.size());
    host::PreferLargePages(outcome.formText.data(), outcome.formText.size() * qsizetype(sizeof(char16_t)));
    retargeter.copyTo(reinterpret_cast<char16_t*>(outcome.formText.data()));
    outcome.controls = ListControls(outcome.formText);
    return outcome;
}

// Either separator counts: paths from this system's dialogs use "/". The last
// four characters are taken for the extension without looking at them; a
// name part shorter than that leaves no name, so Tune asks for one.
QString GetProjectName(const QString& asPath)
{
    const qsizetype separator = std::max(asPath.lastIndexOf(u'\\'), asPath.lastIndexOf(u'/'));
    if (separator < 0)
        return asPath;
    const qsizetype length = asPath.size() - separator - 1 - 4;
    if (length <= 0)
        return {};
    return asPath.mid(separator + 1, length);
}

FormEntries ListEntries(QByteArrayView asForm)
{
    FormEntries entries;
    // Room for more entries than any form has: pages never written to cost
    // nothing, while growing would copy them all again and again.
    entries.spans.reserve(size_t(asForm.size() / 16 + 16));
    qsizetype lineEnd = -1; // of the last entry copied
    qsizetype copied = 0;   // its length
    ScanEntries(unitsOf(asForm), [&](qsizetype from, qsizetype length) {
        // A later Begin on the same line: its entry ends the one copied.
        if (from + length == lineEnd && length <= copied) {
            entries.spans.push_back({entries.texts.size() - length, length});
            return;
        }
        entries.spans.push_back({entries.texts.size(), length});
        entries.texts.append(asForm.sliced(from, length));
        lineEnd = from + length;
        copied = length;
    });
    return entries;
}

ByteTuneOutcome TuneBytes(QByteArrayView asForm, const FormEntries& aEntries, const std::vector<bool>& aTicked,
                          const QString& asProjectName)
{
    const std::string_view form = unitsOf(asForm);
    std::vector<std::string_view> texts;
    texts.reserve(aEntries.spans.size());
    for (qsizetype n = 0; n < aEntries.size(); ++n)
        texts.push_back(unitsOf(aEntries.text(n)));
    const QByteArray name = host::CodePage().encode(asProjectName).bytes;
    ByteTuneOutcome outcome;
    outcome.form = TunedBytes(std::make_shared<const Retargeter<char>>(
        retargetTicked(form, unitsOf(name), texts, aTicked, outcome.skipped, [&](qsizetype i, const RetargetHit& hit) {
            outcome.rewrites.push_back({i, hit.position, hit.line});
        })));
    return outcome;
}

QString ShowHelp()
{
    return QStringList{
        QStringLiteral("To correct a project name in user controls on VB form:"),
        QString(),
        QStringLiteral("1. Select VB form containing User Controls."),
        QStringLiteral("2. Select VB project to which this form will belong."),
        QStringLiteral("3. Select User Controls to tune"),
        QStringLiteral("4. Click Tune button"),
        QStringLiteral("5. Save the form"),
    }
        .join(QStringLiteral("\r\n"));
}

} // namespace formtext
