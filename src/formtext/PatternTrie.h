#pragma once
#include <QtGlobal>
#include <string>
#include <string_view>
#include <vector>

namespace formtext {

// The distinct ticked texts as one trie, so that every text that starts at a
// place is found in one walk, whatever their number. A scan only stops where
// a text can start. The texts are not copied: they must outlive the trie.
template <class Char>
class PatternTrie {
public:
    using View = std::basic_string_view<Char>;

    // Where each pattern occurs, by pattern id: places[first[id] ..
    // first[id + 1]) in text order.
    struct Occurrences {
        std::vector<qsizetype> first;
        std::vector<qsizetype> places;
    };

    explicit PatternTrie(const std::vector<View>& patterns);

    qsizetype count() const { return qsizetype(mPatterns.size()); }
    qsizetype longest() const { return mLongest; }
    View pattern(int id) const { return mPatterns[id]; }
    // The id of the text given as patterns[given]; -1 for an empty one.
    int idOf(qsizetype given) const { return mIds[given]; }
    bool mayStartWith(Char c) const { return rootChild(c) >= 0; }

    // Calls found(id, length) for every pattern that text holds from pos on,
    // shortest first.
    template <class Found>
    void matchesAt(View text, qsizetype pos, Found&& found) const
    {
        int node = rootChild(text[pos]);
        for (qsizetype at = pos + 1; node >= 0; ++at) {
            if (mNodes[node].pattern >= 0)
                found(mNodes[node].pattern, at - pos);
            if (at == qsizetype(text.size()))
                return;
            const Node& n = mNodes[node];
            // Most nodes of texts that share a long prefix have one child.
            if (n.childCount == 1)
                node = mNodes[n.firstChild].ch == Unit(text[at]) ? n.firstChild : -1;
            else
                node = child(node, text[at]);
        }
    }

    // Every place where each pattern occurs in text. Gives up (false) once
    // there are more than limit in all.
    bool occurrences(View text, Occurrences& out, qsizetype limit) const;

private:
    using Unit = std::make_unsigned_t<Char>;
    struct Node {
        Unit ch = 0;
        int pattern = -1;
        int firstChild = 0;
        int childCount = 0;
    };

    int child(int node, Char ch) const;
    int rootChild(Char ch) const { return Unit(ch) < mRoot.size() ? mRoot[Unit(ch)] : child(0, ch); }
    void sortFrom(int* lo, int* hi, qsizetype depth, const std::vector<View>& given) const;
    void build();
    template <class Found>
    bool scan(View text, Found&& found) const;

    std::vector<View> mPatterns;
    std::vector<int> mIds; // by given index
    qsizetype mLongest = 0;
    std::vector<Node> mNodes;
    std::vector<int> mRoot; // node of each first character below 256, -1 for none
};

extern template class PatternTrie<char>;
extern template class PatternTrie<char16_t>;

} // namespace formtext
