#include "app/PatternTrie.h"
#include "app/TextUnits.h"

#include <algorithm>
#include <deque>

namespace app {

template <class Char>
PatternTrie<Char>::PatternTrie(const std::vector<View>& patterns)
    : mRoot(256, -1)
{
    std::vector<View> all;
    for (const View p : patterns) {
        if (!p.empty())
            all.push_back(p);
    }
    // The traits compare characters as unsigned units, the order of the
    // children in the trie.
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    mPatterns = std::move(all);
    for (const View p : mPatterns)
        mLongest = std::max(mLongest, qsizetype(p.size()));
    build();
}

// Breadth first over ranges of the sorted patterns that share a prefix, so
// that the children of each node lie side by side, ordered by character.
template <class Char>
void PatternTrie<Char>::build()
{
    struct Range {
        int node;
        qsizetype lo, hi, depth;
    };
    mNodes.emplace_back(); // the root, reached only through mRoot
    std::deque<Range> queue{{0, 0, qsizetype(mPatterns.size()), 0}};
    while (!queue.empty()) {
        Range r = queue.front();
        queue.pop_front();
        if (r.lo < r.hi && qsizetype(mPatterns[r.lo].size()) == r.depth)
            mNodes[r.node].pattern = int(r.lo++);
        const int first = int(mNodes.size());
        for (qsizetype lo = r.lo; lo < r.hi;) {
            const Unit ch = Unit(mPatterns[lo][r.depth]);
            qsizetype hi = lo + 1;
            while (hi < r.hi && Unit(mPatterns[hi][r.depth]) == ch)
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

template <class Char>
int PatternTrie<Char>::child(int node, Char ch) const
{
    const Node& n = mNodes[node];
    const auto begin = mNodes.begin() + n.firstChild;
    const auto end = begin + n.childCount;
    const auto it = std::lower_bound(begin, end, Unit(ch), [](const Node& a, Unit c) { return a.ch < c; });
    return it != end && it->ch == Unit(ch) ? int(it - mNodes.begin()) : -1;
}

template <class Char>
int PatternTrie<Char>::idOf(View pattern) const
{
    if (pattern.empty())
        return -1;
    int node = rootChild(pattern[0]);
    for (size_t at = 1; node >= 0 && at < pattern.size(); ++at)
        node = child(node, pattern[at]);
    return node >= 0 ? mNodes[node].pattern : -1;
}

// One pass collects every (pattern, place) in text order; a counting sort by
// pattern keeps each pattern's places in that order.
template <class Char>
bool PatternTrie<Char>::occurrences(View text, Occurrences& out, qsizetype limit) const
{
    std::vector<std::pair<int, qsizetype>> found;
    // Ticked texts mostly share their first character (the old qualifier's):
    // then the vectorised search jumps to each place one can start.
    const bool oneFirst = mNodes[0].childCount == 1;
    const Char first = oneFirst ? Char(mNodes[mNodes[0].firstChild].ch) : Char();
    for (qsizetype pos = 0; pos < qsizetype(text.size()); ++pos) {
        if (oneFirst) {
            pos = findUnit(text, first, pos);
            if (pos < 0)
                break;
        } else if (rootChild(text[pos]) < 0) {
            continue;
        }
        matchesAt(text, pos, [&](int id, qsizetype) { found.emplace_back(id, pos); });
        if (qsizetype(found.size()) > limit)
            return false;
    }
    out.first.assign(mPatterns.size() + 1, 0);
    for (const auto& [id, pos] : found)
        ++out.first[id + 1];
    for (size_t id = 1; id < out.first.size(); ++id)
        out.first[id] += out.first[id - 1];
    out.places.resize(found.size());
    std::vector<qsizetype> next(out.first.begin(), out.first.end() - 1);
    for (const auto& [id, pos] : found)
        out.places[next[id]++] = pos;
    return true;
}

template class PatternTrie<char>;
template class PatternTrie<char16_t>;

} // namespace app
