#pragma once
#include <QString>
#include <cstdint>

namespace app {

// What to tell the person when a file request failed with the dialog
// library's extended error `code` (never 0: that is a cancel).
QString FileRequestFailure(std::int32_t code);

} // namespace app
