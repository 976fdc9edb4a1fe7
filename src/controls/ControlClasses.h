#pragma once
#include "controls/border/LumBorder.h"
#include "controls/button/LumButton.h"
#include "controls/button/LumButtonAccessible.h"
#include "controls/commdlg/LumCommDlg.h"
#include "controls/formpos/LumFormPos.h"
#include "controls/panel/LumPanel.h"
#include "controls/panel/LumPanelAccessible.h"
#include "controls/splitter/LumSplitter.h"
#include "controls/splitter/LumSplitterAccessible.h"
#include "host/forms/ControlRegistry.h"
#include <QStringList>
#include <vector>

namespace controls {

// One of the program's own user controls, as every layer above the controls
// needs to know it: the loader to make it, the designer to recognise it on a
// form of any project, the page catalogue to offer the pages it names.
struct ControlClass {
    QString name;                        // as a form declares it after the project: "LumButton"
    host::ControlRegistry::Factory make; // a new, unloaded instance
    QStringList pages;                   // the property pages it names, in the order its sheet shows them

    // The name the loader registers it under: "Quorvel.LumButton".
    QString hostName() const { return QStringLiteral("Quorvel.") + name; }
};

template <class T>
ControlClass controlClass(const char* name)
{
    QStringList pages;
    if constexpr (requires { T::PropertyPages(); })
        pages = T::PropertyPages();
    return {QString::fromLatin1(name), [] { return new T(); }, pages};
}

// The one list of the program's own controls; a new control is one row here.
inline const std::vector<ControlClass>& controlClasses()
{
    // clang-format off
    static const std::vector<ControlClass> all{
        controlClass<LumBorder>("LumBorder"),
        controlClass<LumButton>("LumButton"),
        controlClass<LumCommDlg>("LumCommDlg"),
        controlClass<LumFormPos>("LumFormPos"),
        controlClass<LumPanel>("LumPanel"),
        controlClass<LumSplitter>("LumSplitter"),
    };
    // clang-format on
    return all;
}

// The row of `name` ("LumButton", in any case); null for a class of no one's.
inline const ControlClass* findControlClass(const QString& name)
{
    for (const ControlClass& c : controlClasses())
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Makes the program's own user controls known to the definition loader
// under "Quorvel.<Class>", and to assistive technology as what they are:
// the program at start-up, and every layer above the controls (dialogs,
// pages, designer) in its tests.
inline void registerControlClasses()
{
    QAccessible::installFactory(&LumButtonAccessible::create);
    QAccessible::installFactory(&LumPanelAccessible::create);
    QAccessible::installFactory(&LumSplitterAccessible::create);
    for (const ControlClass& c : controlClasses())
        host::ControlRegistry::instance().add(c.hostName(), c.make);
}

} // namespace controls
