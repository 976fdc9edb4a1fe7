#pragma once
#include <QImage>

namespace controls {

// The splitter's 16 x 15 pixel emblem: a framed box split into an upper and
// a lower pane, each raised in 3-D. It shows in the splitter's top-left
// corner wherever the attached objects leave the splitter uncovered.
const QImage& splitterGlyph();

} // namespace controls
