#pragma once
#include "host/forms/Form.h"
#include "host/forms/PropertyPage.h"
#include "host/values/VbError.h"
#include <QCoreApplication>

namespace pages {

// A part of a page's own definition; a definition without it is broken.
template <class T>
T* part(const host::Form& page, const char* name)
{
    auto* found = page.controlAs<T>(QString::fromLatin1(name));
    if (!found)
        throw host::VbError(host::vberr::InvalidCall,
                            QCoreApplication::translate("PageParts", "The page lacks its part %1").arg(name));
    return found;
}

// Every edit of a part only tells the host that there is something to apply.
template <class T, class Signal>
void marksChanged(host::PropertyPage& page, T* control, Signal signal)
{
    QObject::connect(control, signal, &page, [&page] { page.setChanged(true); });
}

// The first selected control, which a page reads and writes.
inline host::Dispatch& firstSelected(const host::PropertyPage& page)
{
    if (page.SelectedControls().empty() || !page.SelectedControls().front())
        throw host::VbError(host::vberr::InvalidCall,
                            QCoreApplication::translate("PageParts", "No control is selected"));
    return *page.SelectedControls().front();
}

// A check box's value from a property's bit 0 (true ticks, false clears).
inline int tickFrom(const host::Variant& value)
{
    return value.toInt32() & 1;
}

} // namespace pages
