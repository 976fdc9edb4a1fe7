#include "pages/PropertySheet.h"
#include "../support/ScriptedMessageBoxes.h"
#include "PageFixture.h"
#include "host/forms/PropertyPage.h"
#include "platform/Seam.h"
#include <QPushButton>
#include <QTabWidget>

using namespace pagetest;

TEST_F(Designed, TheSheetShowsATabPerKnownPageInTheControlsOrder)
{
    pages::PropertySheet sheet(selection(panels), panels[0]->propertyPages() + QStringList{"NoSuchPage"});
    ASSERT_EQ(sheet.pages().size(), 3u);
    auto* tabs = sheet.findChild<QTabWidget*>();
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Color", "Font", "Panel"}));
}

TEST_F(Designed, ApplyIsEnabledWhileAPageIsChanged)
{
    pages::PropertySheet sheet(selection(buttons), QStringList{"Button"});
    host::PropertyPage* page = sheet.pages().at(0);
    EXPECT_TRUE(sheet.applyButton()->isEnabled()); // loading filled the blank parts
    sheet.applyButton()->click();
    EXPECT_FALSE(page->Changed());
    EXPECT_FALSE(sheet.applyButton()->isEnabled());
    page->control("txtToolTopText")->lateSet("Text", "tip");
    EXPECT_TRUE(sheet.applyButton()->isEnabled());
    sheet.applyButton()->click();
    EXPECT_EQ(buttons[0]->ToolTipText(), "tip");
    EXPECT_FALSE(sheet.applyButton()->isEnabled());
}

TEST_F(Designed, AFailedApplyIsShownAndLeavesTheEarlierWritesAndThePageChanged)
{
    ScriptedMessageBoxes boxes;
    platform::ScopedSeam<host::MessageBoxes> seam(boxes);
    pages::PropertySheet sheet(selection(buttons), QStringList{"Button"});
    host::PropertyPage* page = sheet.pages().at(0);
    page->control("chkSwitch")->lateSet("Value", 1);
    page->control("txtDelta")->lateSet("Text", "abc");
    sheet.applyButton()->click();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains("'13'")) << boxes.shown[0].prompt.toStdString();
    EXPECT_TRUE(boxes.shown[0].prompt.contains("Type mismatch"));
    EXPECT_TRUE(buttons[0]->Switch());
    EXPECT_TRUE(page->Changed());
    EXPECT_TRUE(sheet.applyButton()->isEnabled());

    page->control("txtDelta")->lateSet("Text", "60");
    sheet.applyButton()->click();
    EXPECT_EQ(buttons[0]->DELTA(), 60);
    EXPECT_FALSE(page->Changed());
    EXPECT_EQ(boxes.shown.size(), 1u);
}
