#include "PageFixture.h"
#include "host/values/VbError.h"
#include "pages/Button.h"

using namespace pagetest;
using host::CheckBox;
using host::ComboBox;
using host::TextBox;

namespace {

class ButtonPage : public Designed {
protected:
    void SetUp() override
    {
        Designed::SetUp();
        page = std::make_unique<pages::Button>();
        page->Load();
    }
    QString shownPointer() const
    {
        auto* combo = part<ComboBox>(*page, "cboMouse");
        return combo->List(combo->ListIndex());
    }
    std::unique_ptr<pages::Button> page;
};

} // namespace

TEST_F(ButtonPage, HasItsPartsAtTheirPlacesAndSeventeenPointers)
{
    EXPECT_EQ(page->tabCaption(), "Button");
    EXPECT_DOUBLE_EQ(page->ScaleWidth(), 5925);
    EXPECT_DOUBLE_EQ(page->ScaleHeight(), 3495);
    auto* combo = part<ComboBox>(*page, "cboMouse");
    ASSERT_EQ(combo->ListCount(), 17);
    EXPECT_EQ(combo->List(9), "9 - Size W W");
    EXPECT_EQ(combo->List(16), "99 - Custom");
    EXPECT_EQ(combo->ItemData(16), 99);
    EXPECT_EQ(combo->Style(), 2);
    auto* tip = part<TextBox>(*page, "txtToolTopText");
    EXPECT_DOUBLE_EQ(tip->Top(), 2970);
    EXPECT_EQ(page->control("lblMousePointer", 1)->lateGet("Caption").toString(), "Tool tip text:");
}

TEST_F(ButtonPage, LoadsTheFirstSelectedButtonOnly)
{
    struct Case {
        std::int16_t pointer;
        const char* shown;
    };
    for (const Case& c :
         {Case{99, "99 - Custom"}, Case{0, "0 - Default"}, Case{15, "15 - Size All"}, Case{7, "7 - Size N S"}}) {
        SCOPED_TRACE(c.pointer);
        buttons[0]->setMousePointer(c.pointer);
        buttons[0]->setCaption("two\rlines");
        buttons[0]->setValue(true);
        buttons[0]->setDELTA(-30);
        buttons[1]->setToolTipText("second");
        page->selectControls(selection(buttons));
        EXPECT_EQ(shownPointer(), c.shown);
        EXPECT_EQ(part<TextBox>(*page, "txtCaption")->Text(), "two\rlines"); // not turned back into "^"
        EXPECT_EQ(part<TextBox>(*page, "txtDelta")->Text(), "-30");
        EXPECT_EQ(part<TextBox>(*page, "txtAlignment")->Text(), "0");
        EXPECT_EQ(part<TextBox>(*page, "txtToolTopText")->Text(), "");
        EXPECT_EQ(part<CheckBox>(*page, "chkValue")->Value(), 1);
        EXPECT_EQ(part<CheckBox>(*page, "chkSwitch")->Value(), 0);
    }
}

// Loading is an edit like any other where it changes what a part shows.
TEST_F(ButtonPage, MarksItselfChangedByEditsAndByLoadingDifferentValues)
{
    page->selectControls(selection(buttons));
    EXPECT_TRUE(page->Changed()); // the blank parts took the button's values
    page->setChanged(false);
    page->selectControls(selection(buttons));
    EXPECT_FALSE(page->Changed()); // the same values again
    const std::function<void()> edits[] = {
        [&] { part<CheckBox>(*page, "chkValue")->setValue(1); },
        [&] { part<CheckBox>(*page, "chkSwitch")->setValue(1); },
        [&] { part<TextBox>(*page, "txtToolTopText")->setText("tip"); },
        [&] { part<TextBox>(*page, "txtDelta")->setText("1"); },
        [&] { part<ComboBox>(*page, "cboMouse")->setListIndex(3); },
    };
    for (const auto& edit : edits) {
        page->setChanged(false);
        edit();
        EXPECT_TRUE(page->Changed());
    }
}

TEST_F(ButtonPage, AppliesAllSevenToTheFirstSelectedButtonOnly)
{
    buttons[0]->setToolTipText("old tip");
    page->selectControls(selection(buttons));
    part<CheckBox>(*page, "chkValue")->setValue(1);
    part<TextBox>(*page, "txtCaption")->setText("one^two^three");
    part<TextBox>(*page, "txtDelta")->setText("45");
    part<TextBox>(*page, "txtAlignment")->setText("1");
    part<TextBox>(*page, "txtToolTopText")->setText("");
    part<ComboBox>(*page, "cboMouse")->setListIndex(16);
    buttons[0]->clearChanged();
    page->applyChanges();

    EXPECT_TRUE(buttons[0]->Value());
    EXPECT_FALSE(buttons[0]->Switch());
    EXPECT_EQ(buttons[0]->Caption(), "one\rtwo\rthree");
    EXPECT_EQ(buttons[0]->DELTA(), 45);
    EXPECT_EQ(buttons[0]->Alignment(), 1);
    EXPECT_EQ(buttons[0]->MousePointer(), 99);
    EXPECT_EQ(buttons[0]->ToolTipText(), "");
    EXPECT_EQ(buttons[0]->changedProperties(),
              (QStringList{"Value", "Switch", "Alignment", "Delta", "Caption", "MousePointer", "ToolTipText"}));
    for (int i : {1, 2}) {
        EXPECT_EQ(buttons[i]->Caption(), "LumButton");
        EXPECT_TRUE(buttons[i]->changedProperties().isEmpty());
    }

    page->selectControls(selection(buttons));
    EXPECT_EQ(part<TextBox>(*page, "txtCaption")->Text(), "one\rtwo\rthree");
    EXPECT_EQ(shownPointer(), "99 - Custom");
}

// A bad number stops applying where it stands; what came before is written.
TEST_F(ButtonPage, ABadNumberFailsWithTheControlsErrorAfterTheEarlierWrites)
{
    struct Case {
        const char* alignment;
        const char* delta;
        int error;
        bool alignmentWritten;
    };
    for (const Case& c :
         {Case{"1", "abc", host::vberr::TypeMismatch, true}, Case{"1", "99999", host::vberr::Overflow, true},
          Case{"x", "10", host::vberr::TypeMismatch, false}}) {
        SCOPED_TRACE(c.delta);
        SetUp();
        page->selectControls(selection(buttons));
        part<CheckBox>(*page, "chkValue")->setValue(1);
        part<CheckBox>(*page, "chkSwitch")->setValue(1);
        part<TextBox>(*page, "txtAlignment")->setText(c.alignment);
        part<TextBox>(*page, "txtDelta")->setText(c.delta);
        part<TextBox>(*page, "txtCaption")->setText("new");
        try {
            page->applyChanges();
            ADD_FAILURE() << "no error";
        } catch (const host::VbError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
        EXPECT_TRUE(buttons[0]->Value());
        EXPECT_TRUE(buttons[0]->Switch());
        EXPECT_EQ(buttons[0]->Alignment(), c.alignmentWritten ? 1 : 0);
        EXPECT_EQ(buttons[0]->DELTA(), 45);
        EXPECT_EQ(buttons[0]->Caption(), "LumButton");
    }
}

TEST(ButtonPageConvertCaption, TurnsEachCaretIntoACarriageReturnAndNothingElse)
{
    EXPECT_EQ(pages::Button::ConvertCaption("a^b^^c"), "a\rb\r\rc");
    EXPECT_EQ(pages::Button::ConvertCaption("&Load\n"), "&Load\n");
    EXPECT_EQ(pages::Button::ConvertCaption(""), "");
}
