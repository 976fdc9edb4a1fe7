#pragma once
#include "formtext/TunedBytes.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <stdexcept>
#include <vector>

// The form-tuning logic: scanning a form's text for control declarations and
// giving the ticked ones a new project qualifier. Plain values only, so the
// window, the command line and the tests share it.
namespace formtext {

// The rest of a "Begin" line, e.g. "OldKit.Knob knbGain", with its tick.
struct ControlEntry {
    QString text;
    bool ticked = false;

    bool operator==(const ControlEntry&) const = default;
};
using ControlList = std::vector<ControlEntry>;

// One rewritten declaration. position (0-based) and line (1-based) refer to
// the text as it stood when this rewrite was made.
struct Rewrite {
    QString oldText;
    QString newText;
    qsizetype position = 0;
    qsizetype line = 0;

    bool operator==(const Rewrite&) const = default;
};

// A ticked entry that changed nothing, by its index in the list.
struct Skip {
    enum class Reason { EmptyEntry, NotFound };
    qsizetype index = 0;
    Reason reason = Reason::NotFound;

    bool operator==(const Skip&) const = default;
};

struct TuneOutcome {
    // The project name was empty: nothing was changed and the caller shows
    // MissingProjectMessage (the window in its message dialog).
    bool missingProjectName = false;
    QString formText;     // the text after all rewrites
    ControlList controls; // scanned afresh from formText, all unticked
    std::vector<Rewrite> rewrites;
    std::vector<Skip> skipped;
};

// The message dialog's texts for a Tune without a project name.
QString MissingProjectMessage();
QString MissingProjectCaption();
QString MissingProjectFootNote();

// Every "Begin" lists the rest of its line, so a crafted line of n of them
// would list about n * n / 2 characters, far beyond memory for a line of a
// few megabytes. Listing refuses a form whose entries would take more than
// four times its own length (a real form's take less than its length).
class ListTooLarge : public std::runtime_error {
public:
    explicit ListTooLarge(qsizetype characters);
    QString message() const;

private:
    qsizetype mCharacters;
};

// Whether a listing of `characters` stays within what a form of
// `formSize` characters may list; beyond it ListTooLarge is due.
bool ListFits(qsizetype characters, qsizetype formSize);

// Throws ListTooLarge, as does TuneControls when it lists the result.
ControlList ListControls(QStringView asFormText);
TuneOutcome TuneControls(const QString& asFormText, const ControlList& aControls, const QString& asProjectName);
QString GetProjectName(const QString& asPath);

// The same scan and rewrite on a form's own Windows-1252 bytes, for the
// command line, which then never decodes more than the entries: one byte is
// one character, so the results are those of the decoded text.
struct EntrySpan {
    qsizetype from = 0;
    qsizetype length = 0;
};
// A form's entries, their bytes copied one after another as the scan meets
// them: what reads them afterwards (the ticks, the trie, the report, the
// JSON) then stays in a small stretch of memory instead of all over a large
// form. Entries on one line share their bytes, so the copy is never longer
// than the form.
struct FormEntries {
    QByteArray texts;
    std::vector<EntrySpan> spans; // into texts, in list order

    qsizetype size() const { return qsizetype(spans.size()); }
    QByteArrayView text(qsizetype n) const { return QByteArrayView(texts).sliced(spans[n].from, spans[n].length); }
};
FormEntries ListEntries(QByteArrayView asForm);
// The characters the entries take when listed one after another.
qsizetype ListedCharacters(const FormEntries& aEntries);

// A rewrite on the bytes: entry `index` of the list was rewritten; position
// and line as in Rewrite.
struct ByteRewrite {
    qsizetype index = 0;
    qsizetype position = 0;
    qsizetype line = 0;

    bool operator==(const ByteRewrite&) const = default;
};
struct ByteTuneOutcome {
    TunedBytes form; // the bytes after all rewrites
    std::vector<ByteRewrite> rewrites;
    std::vector<Skip> skipped;
};
// aEntries: the form's; aTicked: whether each is ticked. The project name is
// not empty and every character of it has a byte.
ByteTuneOutcome TuneBytes(QByteArrayView asForm, const FormEntries& aEntries, const std::vector<bool>& aTicked,
                          const QString& asProjectName);
// The text a rewrite gives an entry.
QString ReplacementFor(const QString& entry, const QString& projectName);
QString ShowHelp();

} // namespace formtext
