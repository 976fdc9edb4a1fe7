#pragma once
#include "controls/ControlClasses.h"
#include "controls/button/LumButton.h"
#include "controls/panel/LumPanel.h"
#include "host/forms/ControlRegistry.h"
#include "host/forms/Form.h"
#include "host/intrinsic/CheckBox.h"
#include "host/intrinsic/ComboBox.h"
#include "host/intrinsic/TextBox.h"
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace pagetest {

// A form open for design holding three buttons and three panels placed
// anew; a page sees a scripted selection of them.
class Designed : public testing::Test {
protected:
    void SetUp() override
    {
        controls::registerControlClasses();
        buttons.clear();
        panels.clear();
        form = std::make_unique<host::Form>();
        form->setUserMode(false);
        form->Load();
        for (int i = 0; i < 3; ++i) {
            buttons.push_back(dynamic_cast<controls::LumButton*>(
                form->addControl("Quorvel.LumButton", QStringLiteral("cmd%1").arg(i))));
            panels.push_back(dynamic_cast<controls::LumPanel*>(
                form->addControl("Quorvel.LumPanel", QStringLiteral("pan%1").arg(i))));
        }
    }

    template <class T>
    static std::vector<host::Dispatch*> selection(const std::vector<T*>& controls)
    {
        return {controls.begin(), controls.end()};
    }

    template <class T>
    static T* part(const host::Form& page, const char* name)
    {
        auto* found = page.controlAs<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    std::unique_ptr<host::Form> form;
    std::vector<controls::LumButton*> buttons;
    std::vector<controls::LumPanel*> panels;
};

} // namespace pagetest
