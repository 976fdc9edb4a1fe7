#pragma once
#include "app/FormText.h"
#include "app/PatternTrie.h"

#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace app {

// Applies Tune's rewrites one after another: each replaces the first
// occurrence of its text in the text as the earlier ones left it.
//
// Done literally, every rewrite searches and copies the whole form. Instead
// every occurrence of every ticked text in the original is found in one pass,
// and the rewrites are kept as edits over the original. A ticked text moves
// on through its occurrences, passing those that no longer spell it. An edit
// can also make a ticked text appear where it did not stand; the stretch
// around what it put in is searched for such new occurrences, which join the
// candidates of their text. Every occurrence of the current text is then
// among the candidates, and the first candidate that still spells the text
// is its first occurrence.
class Retargeter {
public:
    // patterns: every text that will be asked for.
    Retargeter(const QString& text, const QString& projectName, const QStringList& patterns);

    std::optional<Rewrite> retarget(const QString& entry);
    QString text() const;

private:
    struct Edit {
        qsizetype to;  // the original [from, to) is replaced by with
        QString with;
    };
    using Edits = std::map<qsizetype, Edit>;  // by from; never overlapping
    // A character of the current text: the original one at `at` (offset < 0)
    // or character `offset` of what the edit at `at` put in, which stands in
    // front of the original character at `at`.
    struct Pos {
        qsizetype at = 0;
        qsizetype offset = -1;
        qsizetype order() const { return offset < 0 ? PTRDIFF_MAX : offset; }
        bool operator<(const Pos& o) const { return at != o.at ? at < o.at : order() < o.order(); }
    };

    void becomeLiteral();
    std::optional<Rewrite> retargetLiterally(const QString& entry);
    std::optional<Pos> firstOccurrence(int id);
    bool spells(Pos pos, QStringView pattern) const;
    bool isAlive(Pos pos) const;
    void replace(Pos start, qsizetype length, const QString& with);
    void findNewOccurrences(Edits::const_iterator edit, qsizetype from, qsizetype length);
    void readBefore(Edits::const_iterator edit, qsizetype need, QString& chars, std::vector<Pos>& places) const;
    template <class Visit>
    void walk(qsizetype original, Edits::const_iterator next, Visit&& visit) const;
    template <class Visit>
    void walkFrom(Pos pos, Visit&& visit) const;
    qsizetype positionOf(Pos pos) const;
    void addShift(qsizetype original, qsizetype shift);
    qsizetype lineOf(qsizetype original);

    QString mProjectName;
    PatternTrie mPatterns;
    QString mOriginal;
    std::vector<std::vector<qsizetype>> mOccurrences;  // by pattern id, in the original
    std::vector<qsizetype> mCursor;                    // next of them to try
    std::vector<std::vector<Pos>> mCreated;            // by pattern id, smallest first (a heap)
    Edits mEdits;
    std::vector<qsizetype> mShiftTree;  // length change per block, as a Fenwick tree
    qsizetype mLinePos = 0;
    qsizetype mLineCount = 1;

    bool mLiteral = false;
    QString mCurrent;  // the text, once working literally
};

} // namespace app
