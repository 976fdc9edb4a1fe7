#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace app {

// The distinct ticked texts as one trie, so that every text that starts at a
// place is found in one walk, whatever their number. A table over the first
// character lets a scan pass over the places where no text can start.
class PatternTrie {
public:
    explicit PatternTrie(const QStringList& patterns);

    qsizetype count() const { return mPatterns.size(); }
    qsizetype longest() const { return mLongest; }
    const QString& pattern(int id) const { return mPatterns[id]; }
    int idOf(const QString& pattern) const { return mIds.value(pattern, -1); }
    bool mayStartWith(QChar c) const { return rootChild(c.unicode()) >= 0; }

    // Calls found(id, length) for every pattern that text holds from pos on,
    // shortest first.
    template <class Found>
    void matchesAt(QStringView text, qsizetype pos, Found&& found) const
    {
        int node = rootChild(text[pos].unicode());
        for (qsizetype at = pos + 1; node >= 0; ++at) {
            if (mNodes[node].pattern >= 0)
                found(mNodes[node].pattern, at - pos);
            if (at == text.size())
                return;
            node = child(node, text[at].unicode());
        }
    }

    // Every place where each pattern occurs in text, by pattern id, in text
    // order. Gives up (false) once there are more than limit in all.
    bool occurrences(QStringView text, std::vector<std::vector<qsizetype>>& out, qsizetype limit) const;

private:
    struct Node {
        char16_t ch = 0;
        int pattern = -1;
        int firstChild = 0;
        int childCount = 0;
    };

    int child(int node, char16_t ch) const;
    int rootChild(char16_t ch) const { return ch < mRoot.size() ? mRoot[ch] : child(0, ch); }
    void build(const std::vector<int>& sorted);

    QStringList mPatterns;
    QHash<QString, int> mIds;
    qsizetype mLongest = 0;
    std::vector<Node> mNodes;
    std::vector<int> mRoot; // node of each first character below 256, -1 for none
};

} // namespace app
