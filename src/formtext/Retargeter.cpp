#include "formtext/Retargeter.h"

#include "formtext/LineEnds.h"

#include <algorithm>

namespace formtext {
namespace {

constexpr qsizetype kBlock = 64; // characters per entry of the shift tree

template <class Char>
bool holdsLineEnd(std::basic_string_view<Char> text)
{
    return std::any_of(text.begin(), text.end(), [](Char c) { return IsLineEnd(c); });
}

} // namespace

// Line numbers taken from the original hold only while no line end is added
// or removed, which a line end in the name or in a ticked text could do.
// Texts that stand at almost every place of the form (one letter ticked at
// many lengths in a run of it) would take more room than the literal steps.
template <class Char>
Retargeter<Char>::Retargeter(View text, View projectName, const std::vector<View>& patterns)
    : mProjectName(projectName), mGiven(patterns), mPatterns(patterns), mOriginal(text), mSize(qsizetype(text.size()))
{
    bool lineEnds = holdsLineEnd(projectName);
    for (const View pattern : patterns)
        lineEnds = lineEnds || holdsLineEnd(pattern);
    if (lineEnds || !mPatterns.occurrences(mOriginal, mOccurrences, 4 * qsizetype(mOriginal.size()) + (1 << 20))) {
        becomeLiteral();
        return;
    }
    mShiftTree.assign(mOriginal.size() / kBlock + 2, 0);
    mCursor.assign(mOccurrences.first.begin(), mOccurrences.first.end() - 1);
    mCreated.resize(mPatterns.count());
}

template <class Char>
void Retargeter<Char>::becomeLiteral()
{
    mCurrent.resize(size_t(size()));
    copyTo(mCurrent.data());
    mLiteral = true;
    mOccurrences = {};
    mCreated = {};
    mEdits.clear();
}

template <class Char>
std::optional<RetargetHit> Retargeter<Char>::retarget(qsizetype pattern)
{
    const View entry = mGiven[pattern];
    const int id = mLiteral ? -1 : mPatterns.idOf(pattern);
    if (id < 0) {
        if (!mLiteral)
            becomeLiteral();
        return retargetLiterally(entry);
    }
    const std::optional<Pos> found = firstOccurrence(id);
    if (!found)
        return std::nullopt;
    const RetargetHit hit{positionOf(*found), lineOf(found->at)};
    const size_t dot = entry.find(Char('.'));
    if (dot == View::npos)
        replace(*found, 0, mProjectName + Char('.'));
    else if (entry.substr(0, dot) != mProjectName)
        replace(*found, qsizetype(dot), mProjectName);
    return hit;
}

template <class Char>
std::optional<RetargetHit> Retargeter<Char>::retargetLiterally(View entry)
{
    const size_t found = mCurrent.find(entry);
    if (found == String::npos)
        return std::nullopt;
    const RetargetHit hit{qsizetype(found), 1 + CountLineEnds(View(mCurrent), 0, qsizetype(found))};
    const size_t dot = entry.find(Char('.'));
    if (dot == View::npos)
        mCurrent.insert(found, mProjectName + Char('.'));
    else
        mCurrent.replace(found, dot, mProjectName);
    return hit;
}

template <class Char>
qsizetype Retargeter<Char>::size() const
{
    return mLiteral ? qsizetype(mCurrent.size()) : mSize;
}

template <class Char>
void Retargeter<Char>::copyTo(Char* out) const
{
    forEachPiece([&](View piece) { out = std::copy(piece.begin(), piece.end(), out); });
}

// The smaller of the next original occurrence and the first new one, passing
// those that no longer spell the text; a candidate that still does stays, as
// an insertion in front of it leaves it standing.
template <class Char>
std::optional<typename Retargeter<Char>::Pos> Retargeter<Char>::firstOccurrence(int id)
{
    const View pattern = mPatterns.pattern(id);
    const std::vector<qsizetype>& original = mOccurrences.places;
    const qsizetype end = mOccurrences.first[id + 1];
    qsizetype& cursor = mCursor[id];
    std::vector<Pos>& created = mCreated[id];
    const auto later = [](const Pos& a, const Pos& b) { return b < a; };
    for (;;) {
        const bool fromOriginal = cursor < end;
        if (!fromOriginal && created.empty())
            return std::nullopt;
        const bool takeOriginal = fromOriginal && (created.empty() || Pos{original[cursor]} < created.front());
        const Pos candidate = takeOriginal ? Pos{original[cursor]} : created.front();
        if (spells(candidate, pattern))
            return candidate;
        if (takeOriginal) {
            ++cursor;
        } else {
            std::pop_heap(created.begin(), created.end(), later);
            created.pop_back();
        }
    }
}

template <class Char>
bool Retargeter<Char>::isAlive(Pos pos) const
{
    if (pos.offset >= 0) {
        const auto it = mEdits.find(pos.at);
        return it != mEdits.end() && pos.offset < qsizetype(it->second.with.size());
    }
    const auto after = mEdits.upper_bound(pos.at);
    return after == mEdits.begin() || std::prev(after)->second.to <= pos.at;
}

// A place of the original with no edit inside the text's length still holds
// what the original holds there.
template <class Char>
bool Retargeter<Char>::spells(Pos pos, View pattern) const
{
    if (!isAlive(pos))
        return false;
    const qsizetype end = pos.at + qsizetype(pattern.size());
    if (pos.offset < 0 && end <= qsizetype(mOriginal.size()) && untouched(pos.at, end))
        return mOriginal.substr(size_t(pos.at), pattern.size()) == pattern;
    qsizetype matched = 0;
    walkFrom(pos, [&](Char c, Pos) { return c == pattern[matched] && ++matched < qsizetype(pattern.size()); });
    return matched == qsizetype(pattern.size());
}

// Whether no edit starts inside the original (from, to).
template <class Char>
bool Retargeter<Char>::untouched(qsizetype from, qsizetype to) const
{
    const auto next = mEdits.upper_bound(from);
    return next == mEdits.end() || next->first >= to;
}

// Reads the current text from the original character `original` on, where
// `next` is the first edit that starts after it, until visit says stop.
template <class Char>
template <class Visit>
void Retargeter<Char>::walk(qsizetype original, typename Edits::const_iterator next, Visit&& visit) const
{
    for (;; ++next) {
        const qsizetype end = next == mEdits.end() ? qsizetype(mOriginal.size()) : next->first;
        for (; original < end; ++original) {
            if (!visit(mOriginal[original], Pos{original}))
                return;
        }
        if (next == mEdits.end())
            return;
        const String& with = next->second.with;
        for (qsizetype j = 0; j < qsizetype(with.size()); ++j) {
            if (!visit(with[j], Pos{next->first, j}))
                return;
        }
        original = next->second.to;
    }
}

template <class Char>
template <class Visit>
void Retargeter<Char>::walkFrom(Pos pos, Visit&& visit) const
{
    if (pos.offset < 0) {
        walk(pos.at, mEdits.upper_bound(pos.at), visit);
        return;
    }
    const auto edit = mEdits.find(pos.at);
    const String& with = edit->second.with;
    for (qsizetype j = pos.offset; j < qsizetype(with.size()); ++j) {
        if (!visit(with[j], Pos{pos.at, j}))
            return;
    }
    walk(edit->second.to, std::next(edit), visit);
}

// Replaces length characters from start with `with`. The edits the stretch
// touches, and one that inserted right in front of it, become one edit with
// it; the text of that edit is then searched for new occurrences (only the
// part put in now when nothing in front of it moved).
template <class Char>
void Retargeter<Char>::replace(Pos start, qsizetype length, const String& with)
{
    const qsizetype from = start.at;
    qsizetype to = from;
    String suffix; // what an edit the stretch ends in put in after it
    qsizetype lastEdit = -1;
    if (start.offset < 0 && length > 0 && untouched(from, from + length)) {
        to = from + length;
    } else if (length > 0 || start.offset >= 0) {
        Pos last = start;
        qsizetype taken = 0;
        if (length > 0)
            walkFrom(start, [&](Char, Pos p) {
                last = p;
                return ++taken < length;
            });
        if (last.offset >= 0) {
            const Edit& edit = mEdits.at(last.at);
            suffix = edit.with.substr(size_t(last.offset + (length > 0)));
            to = edit.to;
            lastEdit = last.at;
        } else {
            to = last.at + 1;
        }
    }
    // The edit at from, if any, is kept and grows; the others merge into it.
    auto edit = mEdits.end();
    bool others = false;
    const qsizetype upper = std::max({to, from + 1, lastEdit + 1});
    auto it = mEdits.lower_bound(from);
    while (it != mEdits.end() && it->first < upper) {
        addShift(it->first, (it->second.to - it->first) - qsizetype(it->second.with.size()));
        if (it->first == from) {
            edit = it++;
            if (start.offset >= 0)
                edit->second.with.resize(size_t(start.offset));
        } else {
            others = true;
            it = mEdits.erase(it);
        }
    }
    if (edit == mEdits.end())
        edit = mEdits.emplace_hint(it, from, Edit{to, {}});
    String& merged = edit->second.with;
    const qsizetype kept = qsizetype(merged.size());
    merged += with;
    merged += suffix;
    edit->second.to = to;
    addShift(from, qsizetype(merged.size()) - (to - from));
    if (start.offset < 0 && !others && suffix.empty())
        findNewOccurrences(edit, kept, qsizetype(with.size()));
    else
        findNewOccurrences(edit, 0, qsizetype(merged.size()));
}

// Every occurrence of a ticked text that overlaps with[from, from + length)
// of the edit joins the candidates of its text. Such an occurrence starts at
// most the longest text's length in front of that stretch.
template <class Char>
void Retargeter<Char>::findNewOccurrences(typename Edits::const_iterator edit, qsizetype from, qsizetype length)
{
    const qsizetype reach = mPatterns.longest() - 1;
    const View with = edit->second.with;
    // Kept between calls: a Tune makes an edit per rewrite.
    mWindow.clear();
    mPieces.clear();
    if (from < reach)
        readBefore(edit, reach - from);
    const qsizetype lead = std::max<qsizetype>(0, from - reach);
    const qsizetype stop = std::min(qsizetype(with.size()), from + length + reach);
    const qsizetype begin = qsizetype(mWindow.size()) + from - lead;
    const qsizetype end = begin + length;
    addToWindow(Pos{edit->first, lead}, with.substr(size_t(lead), size_t(stop - lead)));
    if (const qsizetype more = reach - (stop - from - length); more > 0)
        readAfter(edit->second.to, std::next(edit), more);
    const View window = mWindow;
    const auto later = [](const Pos& a, const Pos& b) { return b < a; };
    for (qsizetype s = 0; s < end; ++s) {
        if (!mPatterns.mayStartWith(window[s]))
            continue;
        mPatterns.matchesAt(window, s, [&](int id, qsizetype matched) {
            if (s + matched > begin) {
                mCreated[id].push_back(placeInWindow(s));
                std::push_heap(mCreated[id].begin(), mCreated[id].end(), later);
            }
        });
    }
}

template <class Char>
void Retargeter<Char>::addToWindow(Pos at, View chars)
{
    if (chars.empty())
        return;
    mPieces.push_back({qsizetype(mWindow.size()), at});
    mWindow += chars;
}

template <class Char>
typename Retargeter<Char>::Pos Retargeter<Char>::placeInWindow(qsizetype index) const
{
    const auto after = std::upper_bound(mPieces.begin(), mPieces.end(), index,
                                        [](qsizetype i, const Piece& piece) { return i < piece.start; });
    const Piece& piece = *std::prev(after);
    const qsizetype step = index - piece.start;
    return piece.at.offset < 0 ? Pos{piece.at.at + step} : Pos{piece.at.at, piece.at.offset + step};
}

// Up to need characters of the current text in front of an edit: the
// original back to the edit before, what that one put in, and so on.
template <class Char>
void Retargeter<Char>::readBefore(typename Edits::const_iterator edit, qsizetype need)
{
    mBackwards.clear();
    qsizetype original = edit->first;
    for (auto k = edit; need > 0;) {
        const qsizetype stop = k == mEdits.begin() ? 0 : std::prev(k)->second.to;
        const qsizetype take = std::min(need, original - stop);
        mBackwards.push_back({Pos{original - take}, mOriginal.substr(size_t(original - take), size_t(take))});
        need -= take;
        if (k == mEdits.begin() || need == 0)
            break;
        --k;
        const View with = k->second.with;
        const qsizetype put = std::min(need, qsizetype(with.size()));
        mBackwards.push_back({Pos{k->first, qsizetype(with.size()) - put}, with.substr(with.size() - size_t(put))});
        need -= put;
        original = k->first;
    }
    for (auto piece = mBackwards.rbegin(); piece != mBackwards.rend(); ++piece)
        addToWindow(piece->first, piece->second);
}

// Up to need characters of the current text from the original character
// `original` on, where next is the first edit that starts at or after it.
template <class Char>
void Retargeter<Char>::readAfter(qsizetype original, typename Edits::const_iterator next, qsizetype need)
{
    for (; need > 0; ++next) {
        const qsizetype end = next == mEdits.end() ? qsizetype(mOriginal.size()) : next->first;
        const qsizetype take = std::min(need, end - original);
        addToWindow(Pos{original}, mOriginal.substr(size_t(original), size_t(take)));
        need -= take;
        if (next == mEdits.end() || need == 0)
            return;
        const View with = next->second.with;
        const qsizetype put = std::min(need, qsizetype(with.size()));
        addToWindow(Pos{next->first, 0}, with.substr(0, size_t(put)));
        need -= put;
        original = next->second.to;
    }
}

// Where a character stands now: every edit that starts in front of it has
// moved it, and an original one also by the insertion right in front of it.
template <class Char>
qsizetype Retargeter<Char>::positionOf(Pos pos) const
{
    const qsizetype block = pos.at / kBlock;
    qsizetype position = pos.at + std::max<qsizetype>(0, pos.offset);
    for (qsizetype i = block; i > 0; i -= i & -i)
        position += mShiftTree[i];
    for (auto it = mEdits.lower_bound(block * kBlock); it != mEdits.end() && it->first < pos.at + (pos.offset < 0);
         ++it)
        position += qsizetype(it->second.with.size()) - (it->second.to - it->first);
    return position;
}

template <class Char>
void Retargeter<Char>::addShift(qsizetype original, qsizetype shift)
{
    mSize += shift;
    for (qsizetype i = original / kBlock + 1; i < qsizetype(mShiftTree.size()); i += i & -i)
        mShiftTree[i] += shift;
}

// Rewrites mostly come in text order, so the count moves on from the last one.
template <class Char>
qsizetype Retargeter<Char>::lineOf(qsizetype original)
{
    if (original >= mLinePos)
        mLineCount += CountLineEnds(mOriginal, mLinePos, original);
    else
        mLineCount -= CountLineEnds(mOriginal, original, mLinePos);
    mLinePos = original;
    return mLineCount;
}

template class Retargeter<char>;
template class Retargeter<char16_t>;

} // namespace formtext
