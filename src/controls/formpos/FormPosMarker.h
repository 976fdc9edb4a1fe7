#pragma once

class QWidget;

namespace controls {

// What a position keeper looks like on a form being designed: a raised tile
// with a small window on it, whose top-left corner is marked.
struct FormPosMarker {
    static void paint(QWidget& surface);
};

} // namespace controls
