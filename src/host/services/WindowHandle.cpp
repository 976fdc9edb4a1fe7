#include "host/services/WindowHandle.h"
#include "platform/Handles.h"
#include <QVariant>
#include <QWidget>

namespace host {

namespace {
const char* kHandleProperty = "host.hwnd";
} // namespace

std::int32_t windowHandle(const QWidget* widget)
{
    if (!widget)
        return 0;
    const QVariant known = widget->property(kHandleProperty);
    if (known.isValid())
        return known.toInt();
    const std::int32_t handle = platform::newHandle();
    const_cast<QWidget*>(widget)->setProperty(kHandleProperty, handle);
    return handle;
}

} // namespace host
