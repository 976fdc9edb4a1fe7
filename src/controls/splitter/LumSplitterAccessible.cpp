#include "controls/splitter/LumSplitterAccessible.h"
#include "controls/splitter/LumSplitter.h"

namespace controls {

QAccessibleInterface* LumSplitterAccessible::create(const QString&, QObject* object)
{
    if (auto* splitter = dynamic_cast<LumSplitter*>(host::userControlOf(object)))
        return new LumSplitterAccessible(static_cast<QWidget*>(object), *splitter, QAccessible::Separator);
    return nullptr;
}

} // namespace controls
