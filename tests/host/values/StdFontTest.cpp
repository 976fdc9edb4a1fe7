#include "host/values/StdFont.h"
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

// A family that is not installed is named by its first installed
// substitute at once: the font drawn is the one Qt finds for the name.
TEST(StdFont, NamesTheInstalledFamilyQtWouldChoose)
{
    host::installFontSubstitutes();
    for (const char* name : {"MS Sans Serif", "Courier New", "Liberation Sans", "No Such Family"}) {
        const QFont chosen = host::StdFont::create(name, 9)->toQFont();
        EXPECT_EQ(QFontInfo(chosen).family(), QFontInfo(QFont(name, 9)).family()) << name;
        if (!QFont::substitutes(name).isEmpty())
            EXPECT_TRUE(QFontDatabase::hasFamily(chosen.family())) << name;
    }
    EXPECT_EQ(host::StdFont::create("No Such Family", 9)->toQFont().family(), "No Such Family");
}
