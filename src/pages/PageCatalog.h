#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace host {
class PropertyPage;
} // namespace host

namespace pages {

// The pages a control's page list may name: its own ("Button", "Panel") and
// the host's standard ones ("StandardFont", "StandardColor",
// "StandardPicture").
class PageCatalog {
public:
    using Factory = std::function<host::PropertyPage*(QWidget* parent)>;

    // Null for a name no page answers to.
    static host::PropertyPage* create(const QString& name, QWidget* parent = nullptr);
    static bool knows(const QString& name);
};

} // namespace pages
