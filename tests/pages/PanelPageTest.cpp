#include "PageFixture.h"
#include "host/values/VbError.h"
#include "pages/Panel.h"

using namespace pagetest;
using host::CheckBox;
using host::ComboBox;
using host::TextBox;

namespace {

class PanelPage : public Designed {
protected:
    void SetUp() override
    {
        Designed::SetUp();
        page = std::make_unique<pages::Panel>();
        page->Load();
    }
    QString shown(const char* combo) const
    {
        auto* c = part<ComboBox>(*page, combo);
        return c->ListIndex() < 0 ? QString("<none>") : c->List(c->ListIndex());
    }
    std::unique_ptr<pages::Panel> page;
};

} // namespace

TEST_F(PanelPage, ANewPanelLoadsAsPlaced)
{
    EXPECT_EQ(page->tabCaption(), "Panel");
    EXPECT_EQ(part<ComboBox>(*page, "cboAlignment")->ListCount(), 9);
    EXPECT_EQ(part<ComboBox>(*page, "cboDocking")->ListCount(), 10);
    EXPECT_EQ(part<CheckBox>(*page, "chkBorder")->Value(), 1); // ticked when created
    page->selectControls(selection(panels));
    EXPECT_EQ(part<CheckBox>(*page, "chkBorder")->Value(), 1);
    EXPECT_EQ(part<CheckBox>(*page, "chkPanel")->Value(), 0);
    EXPECT_EQ(shown("cboAlignment"), "0 - Left-Top");
    EXPECT_EQ(shown("cboDocking"), "0 - None ");
    EXPECT_EQ(part<TextBox>(*page, "txtCaption")->Text(), "LumPanel");
}

TEST_F(PanelPage, AppliesAllFiveToTheFirstSelectedPanelOnly)
{
    struct Case {
        std::function<void(pages::Panel&)> edit;
        const char* property;
        host::Variant expected;
    };
    const Case cases[] = {
        {[](pages::Panel& p) { part<ComboBox>(p, "cboDocking")->setListIndex(5); }, "Docking", 5},
        {[](pages::Panel& p) { part<ComboBox>(p, "cboAlignment")->setListIndex(4); }, "Alignment", 4},
        {[](pages::Panel& p) { part<CheckBox>(p, "chkBorder")->setValue(0); }, "BorderStyle", 0},
        {[](pages::Panel& p) { part<CheckBox>(p, "chkBorder")->setValue(2); }, "BorderStyle", 2},
        {[](pages::Panel& p) { part<CheckBox>(p, "chkPanel")->setValue(1); }, "Panel", true},
        {[](pages::Panel& p) { part<TextBox>(p, "txtCaption")->setText("Tools"); }, "Caption", "Tools"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        SetUp();
        page->selectControls(selection(panels));
        page->setChanged(false);
        c.edit(*page);
        EXPECT_TRUE(page->Changed());
        panels[0]->clearChanged();
        page->applyChanges();
        EXPECT_TRUE(panels[0]->lateGet(c.property).equals(c.expected));
        EXPECT_EQ(panels[0]->changedProperties(),
                  (QStringList{"Alignment", "Caption", "Panel", "Docking", "BorderStyle"}));
        EXPECT_TRUE(panels[1]->changedProperties().isEmpty());
        EXPECT_TRUE(panels[1]->lateGet(c.property).equals(panels[2]->lateGet(c.property)));
    }
}

TEST_F(PanelPage, AnUnselectedPositionLoadsAsNoneAndAppliesAsMinusOne)
{
    panels[0]->setAlignment(-1);
    panels[0]->setDocking(-1);
    page->selectControls(selection(panels));
    EXPECT_EQ(shown("cboAlignment"), "<none>");
    EXPECT_EQ(shown("cboDocking"), "<none>");
    panels[0]->setAlignment(3);
    panels[0]->setDocking(3);
    page->applyChanges();
    EXPECT_EQ(panels[0]->Alignment(), -1);
    EXPECT_EQ(panels[0]->Docking(), -1);
}

// A value the page cannot show stops loading there; later parts keep what
// they showed.
TEST_F(PanelPage, AValueOutsideTheListsStopsLoadingWhereItStands)
{
    struct Case {
        std::function<void(controls::LumPanel&)> set;
        bool captionLoaded;
    };
    const Case cases[] = {
        {[](controls::LumPanel& p) { p.setAlignment(9); }, false},
        {[](controls::LumPanel& p) { p.setDocking(10); }, true},
        {[](controls::LumPanel& p) { p.setBorderStyle(3); }, true},
    };
    for (const Case& c : cases) {
        SetUp();
        panels[0]->setCaption("Tools");
        c.set(*panels[0]);
        try {
            page->selectControls(selection(panels));
            ADD_FAILURE() << "no error";
        } catch (const host::VbError& e) {
            EXPECT_EQ(e.number(), host::vberr::InvalidPropertyValue);
        }
        EXPECT_EQ(part<TextBox>(*page, "txtCaption")->Text(), c.captionLoaded ? "Tools" : "");
    }
}
