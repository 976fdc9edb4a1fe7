#include "platform/DesktopPalette.h"
#include "platform/SysColors.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t bgr(int r, int g, int b)
{
    return std::uint32_t(r | (g << 8) | (b << 16));
}

// A dark scheme as a desktop theme hands it over, every role its own colour.
QPalette darkScheme()
{
    QPalette p(QColor(0x2a, 0x2a, 0x2a), QColor(0x30, 0x30, 0x30)); // button, window
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xdd, 0xdd, 0xdd));
    p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    p.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xfe));
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x10));
    p.setColor(QPalette::ToolTipBase, QColor(0x40, 0x40, 0x20));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x70, 0x60));
    return p;
}

class DesktopColours : public testing::Test {
protected:
    void TearDown() override { QApplication::setPalette(original); }
    const QPalette original = QApplication::palette();
};

// The test runs without a platform theme, as a bare X server or the
// offscreen platform does: Qt's own light palette, which says nothing.
TEST_F(DesktopColours, WithoutADesktopPaletteTheWindowsSchemeStays)
{
    EXPECT_FALSE(platform::DesktopPalette());
    EXPECT_EQ(platform::GetSysColor(15), bgr(212, 208, 200));
    EXPECT_EQ(platform::GetSysColor(5), bgr(255, 255, 255));
    EXPECT_EQ(platform::GetSysColor(13), bgr(10, 36, 106));
}

TEST_F(DesktopColours, ADarkDesktopPaletteGivesTheColoursItHasRolesFor)
{
    QApplication::setPalette(darkScheme());
    ASSERT_TRUE(platform::DesktopPalette());
    struct Case {
        int index;
        std::uint32_t colour;
    };
    for (const Case& c : {
             Case{15, bgr(0x30, 0x30, 0x30)}, // button face: the window
             Case{18, bgr(0xee, 0xee, 0xee)}, // button text
             Case{5, bgr(0x1e, 0x1e, 0x1e)},  // window: the base of text boxes
             Case{8, bgr(0xdd, 0xdd, 0xdd)},  // window text
             Case{13, bgr(0x35, 0x84, 0xe4)}, // highlight
             Case{14, bgr(0xff, 0xff, 0xfe)}, // highlight text
             Case{20, bgr(0x50, 0x50, 0x50)}, // 3-D highlight
             Case{16, bgr(0x10, 0x10, 0x10)}, // button shadow
             Case{17, bgr(0x80, 0x70, 0x60)}, // grey text: disabled text
             Case{24, bgr(0x40, 0x40, 0x20)}, // info background
             Case{1, bgr(58, 110, 165)},      // the desktop: no role, Windows' own
             Case{25, bgr(181, 181, 181)},
         })
        EXPECT_EQ(platform::GetSysColor(c.index), c.colour) << c.index;
    EXPECT_EQ(platform::GetSysColor(99), 0u);
}

// A theme's light palette is the desktop's word too, as long as it is not
// Qt's own fallback.
TEST_F(DesktopColours, ALightThemePaletteIsFollowedAndQtsOwnIsNot)
{
    QPalette light = original;
    light.setColor(QPalette::Window, QColor(0xf6, 0xf5, 0xf4));
    QApplication::setPalette(light);
    EXPECT_EQ(platform::GetSysColor(15), bgr(0xf6, 0xf5, 0xf4));
    QApplication::setPalette(original);
    EXPECT_EQ(platform::GetSysColor(15), bgr(212, 208, 200));
}

} // namespace
