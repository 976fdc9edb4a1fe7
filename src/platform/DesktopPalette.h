#pragma once
#include <QPalette>
#include <cstdint>
#include <optional>

namespace platform {

// The palette the desktop hands the program: on Linux through Qt's platform
// theme (QT_QPA_PLATFORMTHEME: the GTK, KDE or qt6ct one ...) or a palette
// set on the application. Nothing where the desktop says nothing and Qt
// falls back on its own light palette, or where there is no application.
std::optional<QPalette> DesktopPalette();

// The colour (0x00BBGGRR) a palette gives the system colour `index`, for the
// indexes a palette role stands for; nothing for the others.
std::optional<std::uint32_t> PaletteSysColor(const QPalette& palette, int index);

} // namespace platform
