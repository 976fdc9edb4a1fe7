#include "formtext/PatternTrie.h"
#include "formtext/TextUnits.h"

#include <algorithm>
#include <deque>
#include <iterator>

namespace formtext {

template <class Char>
PatternTrie<Char>::PatternTrie(const std::vector<View>& patterns) : mIds(patterns.size(), -1), mRoot(256, -1)
{
    std::vector<int> order;
    order.reserve(patterns.size());
    for (size_t i = 0; i < patterns.size(); ++i) {
        if (!patterns[i].empty())
            order.push_back(int(i));
    }
    sortFrom(order.data(), order.data() + order.size(), 0, patterns);
    for (const int given : order) {
        const View p = patterns[given];
        // Equal texts now stand side by side and share an id.
        if (mPatterns.empty() || mPatterns.back() != p) {
            mPatterns.push_back(p);
            mLongest = std::max(mLongest, qsizetype(p.size()));
        }
        mIds[given] = int(mPatterns.size()) - 1;
    }
    build();
}

namespace {

// How many characters from depth on every text of given[lo..hi) shares with
// the first; one look at each text, however long the prefix.
template <class View>
qsizetype sharedPrefix(const int* lo, const int* hi, qsizetype depth, const std::vector<View>& given)
{
    const View first = given[*lo].substr(size_t(depth));
    qsizetype shared = qsizetype(first.size());
    for (const int* i = lo + 1; i < hi && shared > 0; ++i) {
        const View other = given[*i].substr(size_t(depth), size_t(shared));
        shared = std::mismatch(other.begin(), other.end(), first.begin()).first - other.begin();
    }
    return shared;
}

} // namespace

// Orders the texts given[lo..hi), which share their first depth characters,
// by the rest, comparing characters as unsigned units (the order of the
// children in the trie). A three-way radix quicksort: a prefix that many
// texts share (the old qualifier and type) is read once per text rather than
// once per comparison. The larger part is sorted in the loop, so that the
// recursion stays shallow. It pays: the trie of every entry of a generated
// 10 MB form of distinct names (BuildTrie in bench/FormTextBench, CPU time,
// medians of seven, three rounds) took 2.4-3.5 ms against 5.2-6.1 ms with
// std::sort of the whole texts, 27 against 39 million instructions
// (callgrind); of a form of control arrays 1.4-2.1 against 4.8 ms. That is
// about a twelfth of the whole Tune of every entry on the bytes (31 ms).
template <class Char>
void PatternTrie<Char>::sortFrom(int* lo, int* hi, qsizetype depth, const std::vector<View>& given) const
{
    constexpr qsizetype kSmall = 12;
    const auto unitAt = [&](int i) {
        const View p = given[i];
        return depth < qsizetype(p.size()) ? int(Unit(p[depth])) : -1;
    };
    while (hi - lo > 1) {
        if (hi - lo < kSmall) {
            std::sort(lo, hi, [&](int a, int b) { return given[a].substr(depth) < given[b].substr(depth); });
            return;
        }
        depth += sharedPrefix(lo, hi, depth, given);
        const int a = unitAt(*lo), b = unitAt(lo[(hi - lo) / 2]), c = unitAt(hi[-1]);
        const int pivot = std::max(std::min(a, b), std::min(std::max(a, b), c));
        int* less = lo;
        int* more = hi;
        for (int* i = lo; i < more;) {
            const int unit = unitAt(*i);
            if (unit < pivot)
                std::swap(*less++, *i++);
            else if (unit > pivot)
                std::swap(*i, *--more);
            else
                ++i;
        }
        struct Part {
            int* lo;
            int* hi;
            qsizetype depth; // -1: texts that all ended, equal
        };
        Part parts[] = {{lo, less, depth}, {less, more, pivot < 0 ? -1 : depth + 1}, {more, hi, depth}};
        std::sort(std::begin(parts), std::end(parts),
                  [](const Part& x, const Part& y) { return x.hi - x.lo < y.hi - y.lo; });
        for (const Part& part : {parts[0], parts[1]}) {
            if (part.depth >= 0)
                sortFrom(part.lo, part.hi, part.depth, given);
        }
        if (parts[2].depth < 0)
            return;
        lo = parts[2].lo;
        hi = parts[2].hi;
        depth = parts[2].depth;
    }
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

// One pass collects every (pattern, place); a counting sort by pattern keeps
// each pattern's places in the order found. A few first characters (ticked
// texts mostly start with an old qualifier) are jumped to with the vectorised
// search: each text's places still come in text order, as it has one first
// character.
template <class Char>
bool PatternTrie<Char>::occurrences(View text, Occurrences& out, qsizetype limit) const
{
    std::vector<std::pair<int, qsizetype>> found;
    const auto collect = [&](qsizetype pos) {
        matchesAt(text, pos, [&](int id, qsizetype) { found.emplace_back(id, pos); });
        return qsizetype(found.size()) <= limit;
    };
    const Node& root = mNodes[0];
    std::basic_string<Char> firsts;
    for (int c = 0; c < root.childCount; ++c)
        firsts += Char(mNodes[root.firstChild + c].ch);
    if (qsizetype(firsts.size()) <= kFewUnits) {
        if (!findEachUnit(text, firsts, collect))
            return false;
    } else {
        for (qsizetype pos = 0; pos < qsizetype(text.size()); ++pos) {
            if (rootChild(text[pos]) >= 0 && !collect(pos))
                return false;
        }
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

} // namespace formtext
