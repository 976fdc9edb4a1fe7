#include "../support/ScriptedCommDlg.h"
#include "../support/ScriptedMessageBoxes.h"
#include "PageFixture.h"
#include "host/intrinsic/ComboBox.h"
#include "host/intrinsic/CommandButton.h"
#include "host/intrinsic/ListBox.h"
#include "host/values/StdFont.h"
#include "host/values/StdPicture.h"
#include "pages/PageDialogs.h"
#include "pages/StandardColor.h"
#include "pages/StandardFont.h"
#include "pages/StandardPicture.h"
#include "platform/Seam.h"
#include "platform/SysColors.h"
#include <QAbstractButton>
#include <QTemporaryDir>
#include <cstring>

using namespace pagetest;

namespace {

class ScriptedDialogs : public pages::PageDialogs {
public:
    QString picture;
    QString choosePicture(QWidget*) override { return picture; }
};

class StandardPages : public Designed {
protected:
    static void click(const host::Form& page, const char* name)
    {
        auto* button = qobject_cast<QAbstractButton*>(part<host::CommandButton>(page, name)->widget());
        ASSERT_TRUE(button);
        button->click();
    }
    ScriptedDialogs dialogs;
    platform::ScopedSeam<pages::PageDialogs> dialogSeam{dialogs};
    ScriptedCommDlg commDlg;
    platform::ScopedSeam<platform::CommDlg> commDlgSeam{commDlg};
    ScriptedMessageBoxes boxes;
    platform::ScopedSeam<host::MessageBoxes> boxSeam{boxes};
};

} // namespace

TEST_F(StandardPages, TheFontPageEditsTheChosenFontOnlyAndOnlyOnApply)
{
    pages::StandardFont page;
    page.Load();
    page.selectControls(selection(buttons));
    EXPECT_EQ(page.listedProperties(), (QStringList{"Font", "FontSelected", "FontPressed"}));
    const host::FontRef before = buttons[0]->FontSelected();
    page.choose("FontSelected");
    part<host::CheckBox>(page, "chkBold")->setValue(1);
    EXPECT_TRUE(page.Changed());
    EXPECT_FALSE(buttons[0]->FontSelected()->Bold); // nothing is written before applying
    page.applyChanges();
    EXPECT_TRUE(buttons[0]->FontSelected()->Bold);
    EXPECT_FALSE(before->Bold);
    EXPECT_FALSE(buttons[0]->Font()->Bold);
    EXPECT_FALSE(buttons[0]->FontPressed()->Bold);
    EXPECT_FALSE(buttons[1]->FontSelected()->Bold);
}

TEST_F(StandardPages, TheFontDialogEditsACopyThatTheControlGetsOnApply)
{
    pages::StandardFont page;
    page.Load();
    page.selectControls(selection(buttons));
    page.choose("Font");
    const host::FontRef before = buttons[0]->Font();
    const QString name = before->Name;
    commDlg.fonts.answer = [](platform::CHOOSEFONT& cf) {
        platform::LOGFONT& lf = *cf.lpLogFont;
        lf.lfWeight = 700;
        std::memset(lf.lfFaceName.data(), 0, lf.lfFaceName.size());
        std::memcpy(lf.lfFaceName.data(), "Courier New", 11);
        cf.iPointSize = 140;
        cf.nFontType = platform::BOLD_FONTTYPE;
        return 1;
    };
    click(page, "cmdFont");
    EXPECT_EQ(part<host::ComboBox>(page, "cboFont")->Text(), "Courier New");
    EXPECT_EQ(part<host::ComboBox>(page, "cboSize")->Text(), "14");
    EXPECT_EQ(part<host::CheckBox>(page, "chkBold")->Value(), 1);
    EXPECT_EQ(before->Name, name); // the control's own font is not the one edited
    commDlg.fonts.answer = [](platform::CHOOSEFONT& cf) {
        cf.iPointSize = 80;
        return 0;
    };
    click(page, "cmdFont");
    EXPECT_EQ(commDlg.logFontsSent.back().lfWeight, 700); // the dialog opened on the chosen font
    page.applyChanges();
    const host::FontRef after = buttons[0]->Font();
    EXPECT_EQ(after->Name, "Courier New");
    EXPECT_DOUBLE_EQ(after->Size, 14);
    EXPECT_TRUE(after->Bold);
    EXPECT_EQ(before->Name, name);
}

TEST_F(StandardPages, TheColorPageTakesASystemColourOrOneFromTheDialog)
{
    pages::StandardColor page;
    page.Load();
    page.selectControls(selection(panels));
    EXPECT_EQ(page.listedProperties(), (QStringList{"ShadowColor", "HighlightColor", "BackColor", "ForeColor"}));
    page.choose("BackColor");
    auto* colours = part<host::ListBox>(page, "lstColors");
    EXPECT_EQ(colours->List(colours->ListIndex()), "Button Face");
    colours->setListIndex(16);
    page.choose("ForeColor");
    commDlg.colors.answer = [](platform::CHOOSECOLOR& cc) {
        cc.rgbResult = 0x336699;
        return 1;
    };
    click(page, "cmdCustom");
    commDlg.colors.answer = [](platform::CHOOSECOLOR& cc) {
        cc.rgbResult = 0x111111;
        return 0;
    };
    click(page, "cmdCustom"); // a cancel keeps the colour chosen before it
    ASSERT_EQ(commDlg.colors.received.size(), 2u);
    EXPECT_EQ(commDlg.colors.received[1].rgbResult, 0x336699);
    page.choose("BackColor");
    click(page, "cmdCustom"); // a system colour goes in as what it shows now
    EXPECT_EQ(commDlg.colors.last().rgbResult, std::int32_t(platform::GetSysColor(16)));
    page.applyChanges();
    EXPECT_EQ(panels[0]->BackColor(), std::int32_t(0x80000010));
    EXPECT_EQ(panels[0]->ForeColor(), 0x336699);
    EXPECT_EQ(panels[0]->ShadowColor(), std::int32_t(0x80000010)); // untouched: its default
}

TEST_F(StandardPages, ThePicturePageLoadsAnImageFileOrClears)
{
    QTemporaryDir dir;
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath("red.png")));
    pages::StandardPicture page;
    page.Load();
    page.selectControls(selection(buttons));
    EXPECT_EQ(page.listedProperties(), (QStringList{"MouseIcon", "Picture", "SelectedPicture", "PressedPicture"}));
    page.choose("Picture");
    dialogs.picture = dir.filePath("red.png");
    click(page, "cmdBrowse");
    page.choose("MouseIcon");
    dialogs.picture = dir.filePath("missing.png");
    click(page, "cmdBrowse");
    EXPECT_EQ(boxes.shown.size(), 1u);
    page.applyChanges();
    ASSERT_TRUE(buttons[0]->Picture());
    EXPECT_EQ(buttons[0]->Picture()->image().pixelColor(3, 2), QColor(Qt::red));
    EXPECT_FALSE(buttons[0]->MouseIcon() && buttons[0]->MouseIcon()->Handle());

    page.choose("Picture");
    click(page, "cmdClear");
    page.applyChanges();
    EXPECT_FALSE(buttons[0]->Picture() && buttons[0]->Picture()->Handle());
}
