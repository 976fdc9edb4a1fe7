#include "app/Retargeter.h"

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

// Offsets s at which pattern may stand relative to the start of inserted, with
// s + pattern length > 0 and s < inserted length, and agree with it where
// the two overlap.
std::vector<qsizetype> overlapOffsets(QStringView pattern, QStringView inserted)
{
    std::vector<qsizetype> offsets;
    for (qsizetype s = 1 - pattern.size(); s < inserted.size(); ++s) {
        const qsizetype from = std::max<qsizetype>(0, s);
        const qsizetype to = std::min(inserted.size(), s + pattern.size());
        if (inserted.sliced(from, to - from) == pattern.sliced(from - s, to - from))
            offsets.push_back(s);
    }
    return offsets;
}

} // namespace

Retargeter::Retargeter(const QString& text, const QString& projectName, const QStringList& patterns)
    : mOriginal(text), mProjectName(projectName), mPatterns(patterns)
{
    // Line numbers in the original hold only while no line end is added or
    // removed, which a line end in the name or in a ticked text would do.
    bool lineEnds = projectName.contains(u'\r');
    for (const QString& pattern : patterns) {
        mLongest = std::max(mLongest, pattern.size());
        lineEnds = lineEnds || pattern.contains(u'\r');
    }
    if (lineEnds) {
        mLiteral = true;
        mCurrent = mOriginal;
    }
}

std::optional<Rewrite> Retargeter::retarget(const QString& entry)
{
    if (mLiteral)
        return retargetLiterally(entry);
    const qsizetype found = firstSurviving(entry);
    if (found < 0)
        return std::nullopt;
    const qsizetype dot = entry.indexOf(u'.');
    qsizetype position = 0;
    const std::size_t index = addEdit(dot < 0 ? Edit{found, found, mProjectName + u'.'}
                                              : Edit{found, found + dot, mProjectName},
                                      position);
    Rewrite rewrite{entry, replacementFor(entry, mProjectName), position, lineOf(found)};
    if (createsOccurrence(index)) {
        mCurrent = text();
        mLiteral = true;
    }
    return rewrite;
}

// Files the edit in text order and gives where it stands in the current text.
std::size_t Retargeter::addEdit(Edit edit, qsizetype& position)
{
    const auto place = std::upper_bound(mEdits.begin(), mEdits.end(), edit.from,
                                        [](qsizetype pos, const Edit& e) { return pos < e.from; });
    // Rewrites mostly come in text order, so the edits after this one are few.
    position = edit.from + mTotalShift;
    for (auto it = place; it != mEdits.end(); ++it)
        position -= it->with.size() - (it->to - it->from);
    mTotalShift += edit.with.size() - (edit.to - edit.from);
    const auto added = mEdits.insert(place, std::move(edit));  // may move the vector
    return std::size_t(added - mEdits.begin());
}

std::optional<Rewrite> Retargeter::retargetLiterally(const QString& entry)
{
    const qsizetype found = mCurrent.indexOf(entry);
    if (found < 0)
        return std::nullopt;
    Rewrite rewrite{entry, replacementFor(entry, mProjectName), found,
                    1 + QStringView(mCurrent).first(found).count(u'\r')};
    mCurrent.replace(found, entry.size(), rewrite.newText);
    return rewrite;
}

QString Retargeter::text() const
{
    if (mLiteral)
        return mCurrent;
    QString out;
    qsizetype size = mOriginal.size();
    for (const Edit& e : mEdits)
        size += e.with.size() - (e.to - e.from);
    out.reserve(size);
    qsizetype pos = 0;
    for (const Edit& e : mEdits) {
        out.append(QStringView(mOriginal).sliced(pos, e.from - pos));
        out.append(e.with);
        pos = e.to;
    }
    out.append(QStringView(mOriginal).sliced(pos));
    return out;
}

// The first occurrence in the original that no edit has touched. Since no
// edit has made a ticked text appear anew, it is also the first occurrence in
// the current text, and occurrences before the cursor were all broken before.
qsizetype Retargeter::firstSurviving(const QString& entry)
{
    qsizetype& cursor = mCursor[entry];
    for (;;) {
        const qsizetype found = mOriginal.indexOf(entry, cursor);
        if (found < 0) {
            cursor = mOriginal.size();
            return -1;
        }
        cursor = found;
        if (!isBroken(found, entry.size()))
            return found;
        cursor = found + 1;
    }
}

// Whether an edit replaced part of [position, position + length) or inserted
// text inside it. Edits never overlap, so the last one that starts before the
// end is the only one to look at.
bool Retargeter::isBroken(qsizetype position, qsizetype length) const
{
    const auto after = std::lower_bound(mEdits.begin(), mEdits.end(), position + length,
                                        [](const Edit& e, qsizetype pos) { return e.from < pos; });
    return after != mEdits.begin() && std::prev(after)->to > position;
}

qsizetype Retargeter::lineOf(qsizetype position)
{
    if (position < mLinePos) {
        mLinePos = 0;
        mLineCount = 1;
    }
    mLineCount += QStringView(mOriginal).sliced(mLinePos, position - mLinePos).count(u'\r');
    mLinePos = position;
    return mLineCount;
}

// Whether some pattern now occurs overlapping the text the edit put in.
bool Retargeter::createsOccurrence(std::size_t editIndex)
{
    const QString& inserted = mEdits[editIndex].with;
    const auto& offsets = alignmentsWith(inserted);
    QString left;
    QString right;
    bool contextRead = false;
    for (qsizetype k = 0; k < mPatterns.size(); ++k) {
        const QStringView pattern = mPatterns[k];
        for (const qsizetype s : offsets[k]) {
            if (!contextRead) {
                left = leftOf(editIndex, mLongest);
                right = rightOf(editIndex, mLongest);
                contextRead = true;
            }
            const qsizetype before = std::max<qsizetype>(0, -s);
            const qsizetype beyond = std::max<qsizetype>(0, s + pattern.size() - inserted.size());
            if (before <= left.size() && beyond <= right.size()
                && QStringView(left).last(before) == pattern.first(before)
                && QStringView(right).first(beyond) == pattern.last(beyond))
                return true;
        }
    }
    return false;
}

const std::vector<std::vector<qsizetype>>& Retargeter::alignmentsWith(const QString& inserted)
{
    auto it = mAlignments.find(inserted);
    if (it == mAlignments.end()) {
        std::vector<std::vector<qsizetype>> all;
        for (const QString& pattern : mPatterns)
            all.push_back(overlapOffsets(pattern, inserted));
        it = mAlignments.insert(inserted, std::move(all));
    }
    return *it;
}

// Up to need characters of the current text directly in front of an edit.
QString Retargeter::leftOf(std::size_t editIndex, qsizetype need) const
{
    QString left;
    qsizetype end = mEdits[editIndex].from;
    for (std::size_t k = editIndex; left.size() < need;) {
        const qsizetype start = k > 0 ? mEdits[k - 1].to : 0;
        const qsizetype take = std::min(end - start, need - left.size());
        left.prepend(QStringView(mOriginal).sliced(end - take, take));
        if (k == 0 || left.size() >= need)
            break;
        --k;
        left.prepend(mEdits[k].with);
        end = mEdits[k].from;
    }
    return left.size() > need ? left.last(need) : left;
}

// Up to need characters of the current text directly after an edit.
QString Retargeter::rightOf(std::size_t editIndex, qsizetype need) const
{
    QString right;
    qsizetype start = mEdits[editIndex].to;
    for (std::size_t k = editIndex + 1; right.size() < need;) {
        const qsizetype end = k < mEdits.size() ? mEdits[k].from : mOriginal.size();
        right.append(QStringView(mOriginal).sliced(start, std::min(end - start, need - right.size())));
        if (k == mEdits.size() || right.size() >= need)
            break;
        right.append(mEdits[k].with);
        start = mEdits[k].to;
        ++k;
    }
    return right.size() > need ? right.first(need) : right;
}

} // namespace app
