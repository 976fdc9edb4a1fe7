#pragma once
#include "formtext/PatternTrie.h"

#include <QtGlobal>
#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace formtext {

// Where a rewrite was made: position (0-based) and line (1-based) in the
// text as it stood then.
struct RetargetHit {
    qsizetype position = 0;
    qsizetype line = 0;
};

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
//
// The text is not copied: it must outlive the retargeter.
template <class Char>
class Retargeter {
public:
    using View = std::basic_string_view<Char>;
    using String = std::basic_string<Char>;

    // patterns: every text that will be asked for, by the index it is asked
    // for with.
    Retargeter(View text, View projectName, const std::vector<View>& patterns);

    std::optional<RetargetHit> retarget(qsizetype pattern);
    // The text as the rewrites left it: size() characters, written by copyTo
    // or handed a stretch at a time to piece.
    qsizetype size() const;
    void copyTo(Char* out) const;
    template <class Piece>
    void forEachPiece(Piece&& piece) const
    {
        if (mLiteral) {
            piece(View(mCurrent));
            return;
        }
        qsizetype pos = 0;
        for (const auto& [from, edit] : mEdits) {
            piece(mOriginal.substr(size_t(pos), size_t(from - pos)));
            piece(View(edit.with));
            pos = edit.to;
        }
        piece(mOriginal.substr(size_t(pos)));
    }

private:
    struct Edit {
        qsizetype to; // the original [from, to) is replaced by with
        String with;
    };
    using Edits = std::pmr::map<qsizetype, Edit>; // by from; never overlapping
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
    std::optional<RetargetHit> retargetLiterally(View entry);
    std::optional<Pos> firstOccurrence(int id);
    bool spells(Pos pos, View pattern) const;
    bool isAlive(Pos pos) const;
    void replace(Pos start, qsizetype length, const String& with);
    bool untouched(qsizetype from, qsizetype to) const;
    void findNewOccurrences(typename Edits::const_iterator edit, qsizetype from, qsizetype length);
    void readBefore(typename Edits::const_iterator edit, qsizetype need);
    void readAfter(qsizetype original, typename Edits::const_iterator next, qsizetype need);
    void addToWindow(Pos at, View chars);
    Pos placeInWindow(qsizetype index) const;
    template <class Visit>
    void walk(qsizetype original, typename Edits::const_iterator next, Visit&& visit) const;
    template <class Visit>
    void walkFrom(Pos pos, Visit&& visit) const;
    qsizetype positionOf(Pos pos) const;
    void addShift(qsizetype original, qsizetype shift);
    qsizetype lineOf(qsizetype original);

    String mProjectName;
    std::vector<View> mGiven; // the patterns as given
    PatternTrie<Char> mPatterns;
    View mOriginal;
    typename PatternTrie<Char>::Occurrences mOccurrences; // in the original
    std::vector<qsizetype> mCursor;                       // next of each pattern's to try
    std::vector<std::vector<Pos>> mCreated;               // by pattern id, smallest first (a heap)
    // The edits' nodes side by side in the order made: rewrites mostly come
    // in text order, so going through the edits goes through memory in order.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> mArena
        = std::make_unique<std::pmr::monotonic_buffer_resource>();
    Edits mEdits{mArena.get()};
    // The stretch findNewOccurrences searches, and its pieces: the window
    // from start on holds the characters from at on, up to the next piece.
    struct Piece {
        qsizetype start;
        Pos at;
    };
    String mWindow;
    std::vector<Piece> mPieces;
    std::vector<std::pair<Pos, View>> mBackwards; // readBefore's pieces, last first
    std::vector<qsizetype> mShiftTree;            // length change per block, as a Fenwick tree
    qsizetype mSize = 0;                          // of the current text
    qsizetype mLinePos = 0;
    qsizetype mLineCount = 1;

    bool mLiteral = false;
    String mCurrent; // the text, once working literally
};

extern template class Retargeter<char>;
extern template class Retargeter<char16_t>;

} // namespace formtext
