#include "app/PatternTrie.h"

#include <algorithm>
#include <deque>

namespace app {

PatternTrie::PatternTrie(const QStringList& patterns)
    : mRoot(256, -1)
{
    for (const QString& p : patterns) {
        if (p.isEmpty() || mIds.contains(p))
            continue;
        mIds.insert(p, int(mPatterns.size()));
        mPatterns.append(p);
        mLongest = std::max(mLongest, p.size());
    }
    std::vector<int> sorted(mPatterns.size());
    for (int i = 0; i < int(sorted.size()); ++i)
        sorted[i] = i;
    std::sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        return QStringView(mPatterns[a]).compare(mPatterns[b]) < 0; // by code unit
    });
    build(sorted);
}

// Breadth first over ranges of the sorted patterns that share a prefix, so
// that the children of each node lie side by side, ordered by character.
void PatternTrie::build(const std::vector<int>& sorted)
{
    struct Range {
        int node;
        qsizetype lo, hi, depth;
    };
    mNodes.emplace_back(); // the root, reached only through mRoot
    std::deque<Range> queue{{0, 0, qsizetype(sorted.size()), 0}};
    while (!queue.empty()) {
        Range r = queue.front();
        queue.pop_front();
        if (r.lo < r.hi && mPatterns[sorted[r.lo]].size() == r.depth)
            mNodes[r.node].pattern = sorted[r.lo++];
        const int first = int(mNodes.size());
        for (qsizetype lo = r.lo; lo < r.hi;) {
            const char16_t ch = mPatterns[sorted[lo]][r.depth].unicode();
            qsizetype hi = lo + 1;
            while (hi < r.hi && mPatterns[sorted[hi]][r.depth].unicode() == ch)
                ++hi;
            Node node;
            node.ch = ch;
            mNodes.push_back(node);
            queue.push_back({int(mNodes.size()) - 1, lo, hi, r.depth + 1});
            lo = hi;
        }
        mNodes[r.node].firstChild = first;
        mNodes[r.node].childCount = int(mNodes.size()) - first;
    }
    for (int c = 0; c < mNodes[0].childCount; ++c) {
        const int node = mNodes[0].firstChild + c;
        if (mNodes[node].ch < mRoot.size())
            mRoot[mNodes[node].ch] = node;
    }
}

int PatternTrie::child(int node, char16_t ch) const
{
    const Node& n = mNodes[node];
    const auto begin = mNodes.begin() + n.firstChild;
    const auto end = begin + n.childCount;
    const auto it = std::lower_bound(begin, end, ch, [](const Node& a, char16_t c) { return a.ch < c; });
    return it != end && it->ch == ch ? int(it - mNodes.begin()) : -1;
}

bool PatternTrie::occurrences(QStringView text, std::vector<std::vector<qsizetype>>& out, qsizetype limit) const
{
    out.assign(mPatterns.size(), {});
    qsizetype total = 0;
    const char16_t* data = reinterpret_cast<const char16_t*>(text.data());
    for (qsizetype pos = 0; pos < text.size(); ++pos) {
        if (data[pos] < 256 ? mRoot[data[pos]] < 0 : child(0, data[pos]) < 0)
            continue;
        matchesAt(text, pos, [&](int id, qsizetype) {
            out[id].push_back(pos);
            ++total;
        });
        if (total > limit)
            return false;
    }
    return true;
}

} // namespace app
