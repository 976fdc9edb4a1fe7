#include "pages/PageCatalog.h"
#include "pages/Button.h"
#include "pages/Panel.h"
#include "pages/StandardColor.h"
#include "pages/StandardFont.h"
#include "pages/StandardPicture.h"
#include <map>

namespace pages {

namespace {

template <class T>
PageCatalog::Factory make()
{
    return [](QWidget* parent) -> host::PropertyPage* { return new T(parent); };
}

// Every page an own control names (its row in controls::controlClasses())
// must stand here, or the control's sheet silently lacks a tab; the pages'
// tests hold the two lists together.
const std::map<QString, PageCatalog::Factory>& factories()
{
    static const std::map<QString, PageCatalog::Factory> all{
        {QStringLiteral("button"), make<Button>()},
        {QStringLiteral("panel"), make<Panel>()},
        {QStringLiteral("standardcolor"), make<StandardColor>()},
        {QStringLiteral("standardfont"), make<StandardFont>()},
        {QStringLiteral("standardpicture"), make<StandardPicture>()},
    };
    return all;
}

} // namespace

host::PropertyPage* PageCatalog::create(const QString& name, QWidget* parent)
{
    const auto it = factories().find(name.toLower());
    return it == factories().end() ? nullptr : it->second(parent);
}

bool PageCatalog::knows(const QString& name)
{
    return factories().contains(name.toLower());
}

} // namespace pages
