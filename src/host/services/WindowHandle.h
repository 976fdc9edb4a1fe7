#pragma once
#include <cstdint>

class QWidget;

namespace host {

// The handle by which code tells windows apart: nonzero, stable for the
// widget's life and never shared by two widgets. It is the host's own
// number, so asking for it does not turn the widget into a native window.
std::int32_t windowHandle(const QWidget* widget);

} // namespace host
