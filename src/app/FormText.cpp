#include "app/FormText.h"

#include "app/EntryScan.h"
#include "app/Retargeter.h"
#include "host/CodePage.h"
#include "host/LargePages.h"

#include <QStringList>
#include <algorithm>

namespace app {
namespace {

QString replacementFor(const QString& entry, const QString& projectName)
{
    const qsizetype dot = entry.indexOf(u'.');
    if (dot < 0)
        return projectName + u'.' + entry;
    return projectName + entry.sliced(dot);
}

// Step 2 of Tune: each ticked text, in list order, is rewritten where it first
// occurs in the text as the earlier rewrites left it, so ticking k members of
// a control array rewrites the first k of them. An empty entry is passed
// over: its text "occurs" at the very start and would put the project name in
// front of the whole form. texts[i] is the text of entry i in the form's own
// units; the result is written into a Text (QString or QByteArray).
template <class Char, class Text>
void retargetTicked(std::basic_string_view<Char> form, std::basic_string_view<Char> projectName,
                    const std::vector<std::basic_string_view<Char>>& texts, const ControlList& controls, const QString& name,
                    Text& result, std::vector<Rewrite>& rewrites, std::vector<Skip>& skipped)
{
    std::vector<std::basic_string_view<Char>> patterns;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].ticked)
            patterns.push_back(texts[i]);
    }
    Retargeter<Char> retargeter(form, projectName, patterns);
    qsizetype pattern = 0;
    for (qsizetype i = 0; i < qsizetype(controls.size()); ++i) {
        const ControlEntry& entry = controls[i];
        if (!entry.ticked)
            continue;
        if (entry.text.isEmpty())
            skipped.push_back({i, Skip::Reason::EmptyEntry});
        else if (const std::optional<RetargetHit> hit = retargeter.retarget(pattern))
            rewrites.push_back({entry.text, replacementFor(entry.text, name), hit->position, hit->line});
        else
            skipped.push_back({i, Skip::Reason::NotFound});
        ++pattern;
    }
    result.resize(retargeter.size());
    host::PreferLargePages(result.data(), result.size() * qsizetype(sizeof(Char)));
    retargeter.copyTo(reinterpret_cast<Char*>(result.data()));
}

} // namespace

QString MissingProjectMessage() { return QStringLiteral("Please enter/select a project name!"); }
QString MissingProjectCaption() { return QStringLiteral("Error!"); }
QString MissingProjectFootNote() { return QStringLiteral("VB Project has not been selected."); }

ControlList ListControls(QStringView asFormText)
{
    ControlList list;
    ScanEntries(unitsOf(asFormText), [&](qsizetype from, qsizetype length) {
        list.push_back({asFormText.sliced(from, length).toString(), false});
    });
    return list;
}

TuneOutcome TuneControls(const QString& asFormText, const ControlList& aControls,
                         const QString& asProjectName)
{
    TuneOutcome outcome;
    if (asProjectName.isEmpty()) {
        outcome.missingProjectName = true;
        outcome.formText = asFormText;
        outcome.controls = aControls;
        return outcome;
    }
    std::vector<std::u16string_view> texts;
    texts.reserve(aControls.size());
    for (const ControlEntry& entry : aControls)
        texts.push_back(unitsOf(entry.text));
    retargetTicked(unitsOf(asFormText), unitsOf(asProjectName), texts, aControls, asProjectName, outcome.formText,
                   outcome.rewrites, outcome.skipped);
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

std::vector<EntrySpan> ListEntrySpans(QByteArrayView asForm)
{
    std::vector<EntrySpan> spans;
    // Room for more entries than any form has: pages never written to cost
    // nothing, while growing would copy them all again and again.
    spans.reserve(size_t(asForm.size() / 16 + 16));
    ScanEntries(unitsOf(asForm), [&](qsizetype from, qsizetype length) { spans.push_back({from, length}); });
    return spans;
}

ByteTuneOutcome TuneBytes(QByteArrayView asForm, const std::vector<EntrySpan>& aSpans, const ControlList& aControls,
                          const QString& asProjectName)
{
    const std::string_view form = unitsOf(asForm);
    std::vector<std::string_view> texts;
    texts.reserve(aSpans.size());
    for (const EntrySpan& span : aSpans)
        texts.push_back(form.substr(size_t(span.from), size_t(span.length)));
    const QByteArray name = host::CodePage::encode(asProjectName).bytes;
    ByteTuneOutcome outcome;
    retargetTicked(form, unitsOf(name), texts, aControls, asProjectName, outcome.form, outcome.rewrites, outcome.skipped);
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
    }.join(QStringLiteral("\r\n"));
}

} // namespace app
