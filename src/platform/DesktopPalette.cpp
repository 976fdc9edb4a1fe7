#include "platform/DesktopPalette.h"
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace platform {

namespace {

struct RoleOf {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Windows' 3-D face is the background of every window and panel here, so it
// follows the palette's window colour; the window colour of Windows is the
// background of text boxes and lists, the palette's base.
constexpr RoleOf kRoles[] = {
    {2, QPalette::Active, QPalette::Highlight},        // active caption
    {4, QPalette::Active, QPalette::Window},           // menu
    {5, QPalette::Active, QPalette::Base},             // window
    {6, QPalette::Active, QPalette::Shadow},           // window frame
    {7, QPalette::Active, QPalette::WindowText},       // menu text
    {8, QPalette::Active, QPalette::Text},             // window text
    {9, QPalette::Active, QPalette::HighlightedText},  // caption text
    {12, QPalette::Active, QPalette::Dark},            // app workspace
    {13, QPalette::Active, QPalette::Highlight},       // highlight
    {14, QPalette::Active, QPalette::HighlightedText}, // highlight text
    {15, QPalette::Active, QPalette::Window},          // button face
    {16, QPalette::Active, QPalette::Dark},            // button shadow
    {17, QPalette::Disabled, QPalette::WindowText},    // grey text
    {18, QPalette::Active, QPalette::WindowText},      // button text
    {20, QPalette::Active, QPalette::Light},           // 3-D highlight
    {21, QPalette::Active, QPalette::Shadow},          // 3-D dark shadow
    {22, QPalette::Active, QPalette::Midlight},        // 3-D light
    {23, QPalette::Active, QPalette::ToolTipText},     // info text
    {24, QPalette::Active, QPalette::ToolTipBase},     // info background
    {26, QPalette::Active, QPalette::Link},            // hot light
    {29, QPalette::Active, QPalette::Highlight},       // menu highlight
    {30, QPalette::Active, QPalette::Window},          // menu bar
};

std::uint32_t bgr(const QColor& c)
{
    return std::uint32_t(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// What Qt shows when no theme gives a palette: Fusion's own light one.
const QPalette& qtFallback()
{
    static const QPalette fallback = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion ? fusion->standardPalette() : QPalette();
    }();
    return fallback;
}

bool isDark(const QPalette& p)
{
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

} // namespace

std::optional<QPalette> DesktopPalette()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    const QPalette palette = QApplication::palette();
    // A newer Qt's fallback turns dark with the desktop's colour scheme:
    // a dark palette is always the desktop's word.
    if (palette == qtFallback() && !isDark(palette))
        return std::nullopt;
    return palette;
}

std::optional<std::uint32_t> PaletteSysColor(const QPalette& palette, int index)
{
    for (const RoleOf& r : kRoles)
        if (r.index == index)
            return bgr(palette.color(r.group, r.role));
    return std::nullopt;
}

} // namespace platform
