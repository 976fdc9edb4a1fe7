#include "app/Retargeter.h"

#include "app/LineEnds.h"

#include <algorithm>

namespace app {
namespace {

constexpr qsizetype kBlock = 64;  // characters per entry of the shift tree

bool holdsLineEnd(QStringView text)
{
    return std::any_of(text.begin(), text.end(), IsLineEnd);
}

QString replacementFor(const QString& entry, const QString& projectName)
{
    const qsizetype dot = entry.indexOf(u'.');
    if (dot < 0)
        return projectName + u'.' + entry;
    return projectName + entry.sliced(dot);
}

} // namespace

// Line numbers taken from the original hold only while no line end is added
// or removed, which a line end in the name or in a ticked text could do.
// Texts that stand at almost every place of the form (one letter ticked at
// many lengths in a run of it) would take more room than the literal steps.
Retargeter::Retargeter(const QString& text, const QString& projectName, const QStringList& patterns)
    : mProjectName(projectName), mPatterns(patterns), mOriginal(text)
{
    bool lineEnds = holdsLineEnd(projectName);
    for (const QString& pattern : patterns)
        lineEnds = lineEnds || holdsLineEnd(pattern);
    if (lineEnds || !mPatterns.occurrences(mOriginal, mOccurrences, 4 * mOriginal.size() + (1 << 20))) {
        becomeLiteral();
        return;
    }
    mShiftTree.assign(mOriginal.size() / kBlock + 2, 0);
    mCursor.assign(mPatterns.count(), 0);
    mCreated.resize(mPatterns.count());
}

void Retargeter::becomeLiteral()
{
    mCurrent = text();
    mLiteral = true;
    mOccurrences = {};
    mCreated = {};
    mEdits.clear();
}

std::optional<Rewrite> Retargeter::retarget(const QString& entry)
{
    const int id = mLiteral ? -1 : mPatterns.idOf(entry);
    if (id < 0) {
        if (!mLiteral)
            becomeLiteral();
        return retargetLiterally(entry);
    }
    const std::optional<Pos> found = firstOccurrence(id);
    if (!found)
        return std::nullopt;
    Rewrite rewrite{entry, replacementFor(entry, mProjectName), positionOf(*found), lineOf(found->at)};
    const qsizetype dot = entry.indexOf(u'.');
    if (dot < 0)
        replace(*found, 0, mProjectName + u'.');
    else if (QStringView(entry).first(dot) != mProjectName)
        replace(*found, dot, mProjectName);
    return rewrite;
}

std::optional<Rewrite> Retargeter::retargetLiterally(const QString& entry)
{
    const qsizetype found = mCurrent.indexOf(entry);
    if (found < 0)
        return std::nullopt;
    Rewrite rewrite{entry, replacementFor(entry, mProjectName), found, 1 + CountLineEnds(mCurrent, 0, found)};
    mCurrent.replace(found, entry.size(), rewrite.newText);
    return rewrite;
}

QString Retargeter::text() const
{
    if (mLiteral)
        return mCurrent;
    QString out;
    qsizetype size = mOriginal.size();
    for (const auto& [from, e] : mEdits)
        size += e.with.size() - (e.to - from);
    out.reserve(size);
    qsizetype pos = 0;
    for (const auto& [from, e] : mEdits) {
        out.append(QStringView(mOriginal).sliced(pos, from - pos));
        out.append(e.with);
        pos = e.to;
    }
    out.append(QStringView(mOriginal).sliced(pos));
    return out;
}

// The smaller of the next original occurrence and the first new one, passing
// those that no longer spell the text; a candidate that still does stays, as
// an insertion in front of it leaves it standing.
std::optional<Retargeter::Pos> Retargeter::firstOccurrence(int id)
{
    const QString& pattern = mPatterns.pattern(id);
    const std::vector<qsizetype>& original = mOccurrences[id];
    qsizetype& cursor = mCursor[id];
    std::vector<Pos>& created = mCreated[id];
    const auto later = [](const Pos& a, const Pos& b) { return b < a; };
    for (;;) {
        const bool fromOriginal = cursor < qsizetype(original.size());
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

bool Retargeter::isAlive(Pos pos) const
{
    if (pos.offset >= 0) {
        const auto it = mEdits.find(pos.at);
        return it != mEdits.end() && pos.offset < it->second.with.size();
    }
    const auto after = mEdits.upper_bound(pos.at);
    return after == mEdits.begin() || std::prev(after)->second.to <= pos.at;
}

bool Retargeter::spells(Pos pos, QStringView pattern) const
{
    if (!isAlive(pos))
        return false;
    qsizetype matched = 0;
    walkFrom(pos, [&](QChar c, Pos) { return c == pattern[matched] && ++matched < pattern.size(); });
    return matched == pattern.size();
}

// Reads the current text from the original character `original` on, where
// `next` is the first edit that starts after it, until visit says stop.
template <class Visit>
void Retargeter::walk(qsizetype original, Edits::const_iterator next, Visit&& visit) const
{
    for (;; ++next) {
        const qsizetype end = next == mEdits.end() ? mOriginal.size() : next->first;
        for (; original < end; ++original) {
            if (!visit(mOriginal[original], Pos{original}))
                return;
        }
        if (next == mEdits.end())
            return;
        const QString& with = next->second.with;
        for (qsizetype j = 0; j < with.size(); ++j) {
            if (!visit(with[j], Pos{next->first, j}))
                return;
        }
        original = next->second.to;
    }
}

template <class Visit>
void Retargeter::walkFrom(Pos pos, Visit&& visit) const
{
    if (pos.offset < 0) {
        walk(pos.at, mEdits.upper_bound(pos.at), visit);
        return;
    }
    const auto edit = mEdits.find(pos.at);
    const QString& with = edit->second.with;
    for (qsizetype j = pos.offset; j < with.size(); ++j) {
        if (!visit(with[j], Pos{pos.at, j}))
            return;
    }
    walk(edit->second.to, std::next(edit), visit);
}

// Replaces length characters from start with `with`. The edits the stretch
// touches, and one that inserted right in front of it, become one edit with
// it; the text of that edit is then searched for new occurrences (only the
// part put in now when nothing in front of it moved).
void Retargeter::replace(Pos start, qsizetype length, const QString& with)
{
    const qsizetype from = start.at;
    qsizetype to = from;
    QString suffix;  // what an edit the stretch ends in put in after it
    qsizetype lastEdit = -1;
    if (length > 0 || start.offset >= 0) {
        Pos last = start;
        qsizetype taken = 0;
        if (length > 0)
            walkFrom(start, [&](QChar, Pos p) {
                last = p;
                return ++taken < length;
            });
        if (last.offset >= 0) {
            const Edit& edit = mEdits.at(last.at);
            suffix = QStringView(edit.with).sliced(last.offset + (length > 0)).toString();
            to = edit.to;
            lastEdit = last.at;
        } else {
            to = last.at + 1;
        }
    }
    QString merged;
    bool others = false;
    const qsizetype upper = std::max({to, from + 1, lastEdit + 1});
    for (auto it = mEdits.lower_bound(from); it != mEdits.end() && it->first < upper;) {
        addShift(it->first, (it->second.to - it->first) - it->second.with.size());
        if (it->first == from)
            merged = start.offset < 0 ? std::move(it->second.with) : it->second.with.first(start.offset);
        else
            others = true;
        it = mEdits.erase(it);
    }
    const qsizetype kept = merged.size();
    merged += with;
    merged += suffix;
    addShift(from, merged.size() - (to - from));
    const auto edit = mEdits.emplace(from, Edit{to, std::move(merged)}).first;
    if (start.offset < 0 && !others && suffix.isEmpty())
        findNewOccurrences(edit, kept, with.size());
    else
        findNewOccurrences(edit, 0, edit->second.with.size());
}

// Every occurrence of a ticked text that overlaps with[from, from + length)
// of the edit joins the candidates of its text. Such an occurrence starts at
// most the longest text's length in front of that stretch.
void Retargeter::findNewOccurrences(Edits::const_iterator edit, qsizetype from, qsizetype length)
{
    const qsizetype reach = mPatterns.longest() - 1;
    const QString& with = edit->second.with;
    QString window;
    std::vector<Pos> places;
    if (from < reach)
        readBefore(edit, reach - from, window, places);
    auto add = [&](QChar c, Pos p) {
        window += c;
        places.push_back(p);
    };
    for (qsizetype j = std::max<qsizetype>(0, from - reach); j < from; ++j)
        add(with[j], Pos{edit->first, j});
    const qsizetype begin = window.size();
    const qsizetype end = begin + length;
    const qsizetype stop = std::min(with.size(), from + length + reach);
    for (qsizetype j = from; j < stop; ++j)
        add(with[j], Pos{edit->first, j});
    if (qsizetype more = reach - (stop - from - length); more > 0) {
        walk(edit->second.to, std::next(edit), [&](QChar c, Pos p) {
            add(c, p);
            return --more > 0;
        });
    }
    const auto later = [](const Pos& a, const Pos& b) { return b < a; };
    for (qsizetype s = 0; s < end; ++s) {
        if (!mPatterns.mayStartWith(window[s]))
            continue;
        mPatterns.matchesAt(window, s, [&](int id, qsizetype matched) {
            if (s + matched > begin) {
                mCreated[id].push_back(places[s]);
                std::push_heap(mCreated[id].begin(), mCreated[id].end(), later);
            }
        });
    }
}

// Up to need characters of the current text in front of an edit, with their
// places: the original back to the edit before, what that one put in, and so
// on.
void Retargeter::readBefore(Edits::const_iterator edit, qsizetype need, QString& chars, std::vector<Pos>& places) const
{
    qsizetype original = edit->first;
    for (auto k = edit; chars.size() < need;) {
        const qsizetype stop = k == mEdits.begin() ? 0 : std::prev(k)->second.to;
        for (; original > stop && chars.size() < need; --original) {
            chars += mOriginal[original - 1];
            places.push_back(Pos{original - 1});
        }
        if (k == mEdits.begin())
            break;
        --k;
        const QString& with = k->second.with;
        for (qsizetype j = with.size(); j > 0 && chars.size() < need; --j) {
            chars += with[j - 1];
            places.push_back(Pos{k->first, j - 1});
        }
        original = k->first;
    }
    std::reverse(chars.begin(), chars.end());
    std::reverse(places.begin(), places.end());
}

// Where a character stands now: every edit that starts in front of it has
// moved it, and an original one also by the insertion right in front of it.
qsizetype Retargeter::positionOf(Pos pos) const
{
    const qsizetype block = pos.at / kBlock;
    qsizetype position = pos.at + std::max<qsizetype>(0, pos.offset);
    for (qsizetype i = block; i > 0; i -= i & -i)
        position += mShiftTree[i];
    for (auto it = mEdits.lower_bound(block * kBlock); it != mEdits.end() && it->first < pos.at + (pos.offset < 0); ++it)
        position += it->second.with.size() - (it->second.to - it->first);
    return position;
}

void Retargeter::addShift(qsizetype original, qsizetype shift)
{
    for (qsizetype i = original / kBlock + 1; i < qsizetype(mShiftTree.size()); i += i & -i)
        mShiftTree[i] += shift;
}

// Rewrites mostly come in text order, so the count moves on from the last one.
qsizetype Retargeter::lineOf(qsizetype original)
{
    if (original >= mLinePos)
        mLineCount += CountLineEnds(mOriginal, mLinePos, original);
    else
        mLineCount -= CountLineEnds(mOriginal, original, mLinePos);
    mLinePos = original;
    return mLineCount;
}

} // namespace app
