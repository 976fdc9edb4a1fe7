#include "app/FormText.h"

#include "app/LineEnds.h"
#include "app/Retargeter.h"

#include <QStringList>
#include <algorithm>

namespace app {
namespace {

constexpr QStringView kBegin = u"Begin";

// What follows "Begin" on lines that are no user control: the form and the
// built-in controls, property groups, and classes named Form... without a
// qualifier (which also hides projects whose name starts with Form).
bool isExcluded(QStringView afterBegin)
{
    return afterBegin.startsWith(u" VB.") || afterBegin.startsWith(u"Property")
        || afterBegin.startsWith(u" Form");
}

// Looks for the rare "B" with the vectorised character search and compares
// the rest in place: several times faster than a general string search.
qsizetype findBegin(QStringView text, qsizetype from)
{
    const qsizetype last = text.size() - kBegin.size();
    while (from <= last) {
        const qsizetype p = text.indexOf(u'B', from);
        if (p < 0 || p > last)
            return -1;
        if (text.sliced(p + 1, 4) == kBegin.sliced(1))
            return p;
        from = p + 1;
    }
    return -1;
}

// The first CR or LF at or after from, or the end of the text.
qsizetype endOfLine(QStringView text, qsizetype from)
{
    while (from < text.size() && !IsLineEnd(text[from]))
        ++from;
    return from;
}

} // namespace

QString MissingProjectMessage() { return QStringLiteral("Please enter/select a project name!"); }
QString MissingProjectCaption() { return QStringLiteral("Error!"); }
QString MissingProjectFootNote() { return QStringLiteral("VB Project has not been selected."); }

// Every "Begin" counts, wherever it stands. The entry runs from the second
// character after it to the next CR or LF, so that a form checked out with
// LF alone lists as its CR LF twin does; the end of the text ends a last line
// that has no line end. A "Begin" directly at a line end has no entry at all,
// while "Begin" and one character before the line end gives an empty one.
ControlList ListControls(QStringView asFormText)
{
    ControlList list;
    qsizetype lineEnd = -1;  // the end of the line of the last Begin
    for (qsizetype p = findBegin(asFormText, 0); p >= 0; p = findBegin(asFormText, p + 1)) {
        const qsizetype after = p + kBegin.size();
        if (isExcluded(asFormText.sliced(after)))
            continue;
        if (lineEnd < after)
            lineEnd = endOfLine(asFormText, after);
        if (lineEnd > after)
            list.push_back({asFormText.sliced(after + 1, lineEnd - after - 1).toString(), false});
    }
    return list;
}

// Each ticked text is rewritten where it first occurs in the text as the
// earlier rewrites left it, so ticking k members of a control array rewrites
// the first k of them. An empty entry is passed over: its text "occurs" at the
// very start and would put the project name in front of the whole form.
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
    QStringList patterns;
    for (const ControlEntry& entry : aControls) {
        if (entry.ticked && !entry.text.isEmpty())
            patterns.append(entry.text);
    }
    patterns.removeDuplicates();
    Retargeter retargeter(asFormText, asProjectName, patterns);
    for (qsizetype i = 0; i < qsizetype(aControls.size()); ++i) {
        const ControlEntry& entry = aControls[i];
        if (!entry.ticked)
            continue;
        if (entry.text.isEmpty()) {
            outcome.skipped.push_back({i, Skip::Reason::EmptyEntry});
            continue;
        }
        if (std::optional<Rewrite> done = retargeter.retarget(entry.text))
            outcome.rewrites.push_back(*std::move(done));
        else
            outcome.skipped.push_back({i, Skip::Reason::NotFound});
    }
    outcome.formText = retargeter.text();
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
