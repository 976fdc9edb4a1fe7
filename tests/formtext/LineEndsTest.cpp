#include "formtext/LineEnds.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <string>

using namespace formtext;

// The byte count goes sixteen at a time: it must agree with the character
// by character one on every stretch, whatever block edges a CR LF pair, the
// start or the end falls on, and past the 255 blocks its lanes can hold.
TEST(CountLineEnds, BytesAgreeWithCharactersOnEveryStretch)
{
    QRandomGenerator random(1313);
    for (const int size : {0, 1, 15, 16, 17, 33, 300, 255 * 16 + 40}) {
        std::string bytes(size_t(size), 'x');
        for (char& c : bytes) {
            const int pick = random.bounded(6);
            c = pick == 0 ? '\r' : pick == 1 ? '\n' : 'a';
        }
        const std::u16string units(bytes.begin(), bytes.end());
        for (int round = 0; round < 40; ++round) {
            qsizetype from = size ? random.bounded(size + 1) : 0;
            qsizetype to = size ? random.bounded(size + 1) : 0;
            if (round == 0)
                from = 0, to = size;
            if (from > to)
                std::swap(from, to);
            ASSERT_EQ(CountLineEnds(std::string_view(bytes), from, to),
                      CountLineEnds(std::u16string_view(units), from, to))
                << "size " << size << " from " << from << " to " << to;
        }
    }
}

TEST(CountLineEnds, PairsCountOnceAndLoneEndsEachOnce)
{
    struct Case {
        std::string text;
        qsizetype from;
        qsizetype expected;
    };
    const std::string longPairs(40, ' ');
    const Case cases[] = {
        {"a\r\nb\rc\nd", 0, 3},
        {"\n\r\n\r\r\n\n", 0, 5},
        {"a\r\nb\rc\nd", 2, 2}, // the LF of a pair counted from its middle completes that pair
        {longPairs + "\r\n" + longPairs + "\r\n" + longPairs + "\n\r", 0, 4},
        {std::string(15, ' ') + "\r\n" + std::string(15, ' '), 0, 1}, // a pair across a block edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountLineEnds(std::string_view(c.text), c.from, qsizetype(c.text.size())), c.expected) << c.text;
}
