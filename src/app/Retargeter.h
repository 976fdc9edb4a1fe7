#pragma once
#include "app/FormText.h"

#include <QHash>
#include <QStringList>
#include <optional>
#include <vector>

namespace app {

// Applies Tune's rewrites one after another: each replaces the first
// occurrence of its text in the text as the earlier ones left it.
//
// Done literally, every rewrite searches and copies the whole form. Instead
// the rewrites are kept as edits over the original text and each search runs
// in the original, moving on per text from where it last stopped. That holds
// as long as no edit makes a ticked text appear where it did not stand
// before; after each edit that is checked around the new name, and if it ever
// happens the rest is done literally on the text built so far.
class Retargeter {
public:
    // patterns: every text that will be asked for.
    Retargeter(const QString& text, const QString& projectName, const QStringList& patterns);

    std::optional<Rewrite> retarget(const QString& entry);
    QString text() const;

private:
    struct Edit {
        qsizetype from;  // the original text [from, to) is replaced by with
        qsizetype to;
        QString with;
    };

    std::size_t addEdit(Edit edit, qsizetype& position);
    std::optional<Rewrite> retargetLiterally(const QString& entry);
    qsizetype firstSurviving(const QString& entry);
    bool isBroken(qsizetype position, qsizetype length) const;
    qsizetype lineOf(qsizetype position);
    bool createsOccurrence(std::size_t editIndex);
    const std::vector<std::vector<qsizetype>>& alignmentsWith(const QString& inserted);
    QString leftOf(std::size_t editIndex, qsizetype need) const;
    QString rightOf(std::size_t editIndex, qsizetype need) const;

    QString mOriginal;
    QString mProjectName;
    QStringList mPatterns;
    qsizetype mLongest = 0;
    std::vector<Edit> mEdits;  // by position; insertions at one place in the order made
    qsizetype mTotalShift = 0; // how much longer the text has become
    QHash<QString, qsizetype> mCursor;
    QHash<QString, std::vector<std::vector<qsizetype>>> mAlignments;
    qsizetype mLinePos = 0;
    qsizetype mLineCount = 1;

    bool mLiteral = false;
    QString mCurrent;  // the text, once working literally
};

} // namespace app
