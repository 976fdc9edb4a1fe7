#pragma once
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace pages {

// The dialogs the standard pages open: a colour to pick and a picture file
// to load. standard() shows Qt's dialogs; tests put a scripted one in place
// (host::ScopedSeam<PageDialogs>).
class PageDialogs {
public:
    virtual ~PageDialogs() = default;
    // nullopt after a cancel
    virtual std::optional<std::int32_t> chooseColor(std::int32_t initial, QWidget* parent) = 0;
    // empty after a cancel
    virtual QString choosePicture(QWidget* parent) = 0;

    static PageDialogs& standard();
    static PageDialogs& current();
};

} // namespace pages
