#pragma once
#include <QString>

class QWidget;

namespace pages {

// The picture file the standard Picture page loads. standard() shows Qt's
// file dialog; tests put a scripted one in place
// (platform::ScopedSeam<PageDialogs>). The Color and Font pages ask through a
// common dialog control of their own instead.
class PageDialogs {
public:
    virtual ~PageDialogs() = default;
    // empty after a cancel
    virtual QString choosePicture(QWidget* parent) = 0;

    static PageDialogs& standard();
    static PageDialogs& current();
};

} // namespace pages
