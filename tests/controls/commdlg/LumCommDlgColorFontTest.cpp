/*
 * Checks the colour and font dialogs of LumCommDlg against a scripted CommDlg. Each test fills a
 * request, calls VBChooseColor or VBChooseFont, then reads what reached the script and what came
 * back. On the way out that means the records, custom colour tables and LOGFONTs; on the way back
 * it means the request, the control's own state and the font object. The script's answer callbacks
 * play the user, returning 1 to confirm or 0 to cancel, and its extendedError sets what
 * ExtendedError reports after a failure.
 */
#include "controls/commdlg/LumCommDlg.h"
#include "host/services/Printer.h"
#include "host/values/StdFont.h"
#include "host/values/VbError.h"
#include "platform/Seam.h"
#include "platform/SysColors.h"
#include "support/ScriptedCommDlg.h"
#include <gtest/gtest.h>

using namespace controls;
using namespace platform;

namespace {

class LumCommDlgColorFont : public testing::Test {
protected:
    ScriptedCommDlg script;
    // Declared after script, so it is torn down before the script. Declared before dlg, so the
    // control is built while the scripted CommDlg is in place.
    platform::ScopedSeam<CommDlg> seam{script};
    LumCommDlg dlg;
};

TEST_F(LumCommDlgColorFont, CustomColorsStartAsTheSystemColoursAndIgnoreOtherIndexes)
{
    // The sixteen slots start from GetSysColor of their own index. Indexes outside 0..15 read -1,
    // and writes to them are dropped, as index 16 shows below.
    for (std::int16_t i = 0; i < 16; ++i)
        EXPECT_EQ(dlg.CustomColor(i), std::int32_t(GetSysColor(i))) << i;
    EXPECT_EQ(dlg.CustomColor(16), -1);
    EXPECT_EQ(dlg.CustomColor(-1), -1);
    dlg.setCustomColor(3, 0x123456);
    dlg.setCustomColor(16, 7);
    EXPECT_EQ(dlg.CustomColor(3), 0x123456);
    EXPECT_EQ(dlg.CustomColor(16), -1);
}

TEST_F(LumCommDlgColorFont, ColorFlagsComeFromTheParameters)
{
    struct Case {
        ChooseColorRequest request;
        std::int32_t sent;
    };
    // Compared with the default 0x101, AnyColor false swaps 0x100 for 0x80, and FullOpen with
    // DisableFullOpen adds 6. Hook or template bits passed in flags are cleared.
    const Case cases[] = {
        {{.Color = 0}, 0x101},
        {{.Color = 0, .AnyColor = false}, 0x81},
        {{.Color = 0, .FullOpen = true, .DisableFullOpen = true}, 0x107},
        {{.Color = 0, .flags = CC_ENABLEHOOK | CC_ENABLETEMPLATE}, 0x101},
    };
    for (Case c : cases) {
        dlg.VBChooseColor(c.request);
        EXPECT_EQ(script.colors.last().Flags, c.sent);
        // 36 is the record size written on every call; with no Owner given, the owner handle is 0.
        EXPECT_EQ(script.colors.last().lStructSize, 36);
        EXPECT_EQ(script.colors.last().hwndOwner, 0);
    }
}

TEST_F(LumCommDlgColorFont, ChosenColourAndCustomColoursComeBack)
{
    dlg.setCustomColor(0, 0x0000FF);
    script.colors.answer = [](CHOOSECOLOR& cc) {
        cc.rgbResult = 0x00FF00;
        cc.lpCustColors[15] = 0xABCDEF;
        return 1;
    };
    // Color goes out as the starting rgbResult and is replaced by the dialog's choice.
    ChooseColorRequest r{.Color = 0x112233, .Owner = 4242};
    EXPECT_TRUE(dlg.VBChooseColor(r));
    EXPECT_EQ(script.colors.last().rgbResult, 0x112233);
    EXPECT_EQ(script.colors.last().hwndOwner, 4242);
    // The table sent holds the control's sixteen custom colours: slot 0 as just set, the rest
    // still system colours.
    EXPECT_EQ(script.customColorsSent.back()[0], 0x0000FF);
    EXPECT_EQ(script.customColorsSent.back()[1], std::int32_t(GetSysColor(1)));
    EXPECT_EQ(r.Color, 0x00FF00);
    EXPECT_EQ(dlg.CustomColor(15), 0xABCDEF);
    EXPECT_EQ(dlg.APIReturn(), 1);
}

TEST_F(LumCommDlgColorFont, CancelOrFailureGivesMinusOne)
{
    script.colors.answer = [](CHOOSECOLOR& cc) {
        cc.lpCustColors[2] = 0x010203; // the table keeps what the dialog wrote
        return 0;
    };
    ChooseColorRequest r{.Color = 0x445566};
    EXPECT_FALSE(dlg.VBChooseColor(r));
    // Both a cancel (extended error 0) and a failure turn Color into -1; only ExtendedError tells
    // them apart.
    EXPECT_EQ(r.Color, -1);
    EXPECT_EQ(dlg.CustomColor(2), 0x010203);
    EXPECT_EQ(dlg.ExtendedError(), 0);

    script.colors.answer = [](CHOOSECOLOR&) { return 0; };
    script.extendedError = CDERR_NOHOOK;
    r.Color = 5;
    EXPECT_FALSE(dlg.VBChooseColor(r));
    EXPECT_EQ(r.Color, -1);
    EXPECT_EQ(dlg.ExtendedError(), std::int32_t(CDERR_NOHOOK));
}

host::FontRef font(const QString& name, double size)
{
    return host::StdFont::create(name, size);
}

TEST_F(LumCommDlgColorFont, FontRecordsAsSent)
{
    struct Case {
        ChooseFontRequest request;
        std::int32_t sent;
        std::int32_t hDC;
        std::int32_t printerDCBack;
    };
    // Read once, so the -1 case can expect the host printer's own device context both in the
    // record and back in the request.
    const std::int32_t printerDC = host::Printer::instance()->hDC();
    // Against the bare 0x41, Color adds 0x100 and MinSize adds 0x2000. Any PrinterDC given, even
    // 0, replaces bit 1 with 2, and a -1 is swapped for the printer's hDC. Hook, template and
    // apply bits are cleared.
    const Case cases[] = {
        {{}, 0x41, 0, 0},
        {{.Color = 255}, 0x141, 0, 0},
        {{.MinSize = 8}, 0x2041, 0, 0},
        {{.flags = CF_ENABLEHOOK | CF_ENABLETEMPLATE | CF_APPLY}, 0x41, 0, 0},
        {{.PrinterDC = -1, .flags = CF_PRINTERFONTS}, 0x42, printerDC, printerDC},
        {{.PrinterDC = 1234}, 0x42, 1234, 1234},
        {{.PrinterDC = 0}, 0x42, 0, 0},
    };
    for (Case c : cases) {
        c.request.CurFont = font("Arial", 10);
        // With the script's default answer, each call is expected to return false.
        EXPECT_FALSE(dlg.VBChooseFont(c.request));
        const CHOOSEFONT& cf = script.fonts.last();
        EXPECT_EQ(cf.Flags, c.sent);
        EXPECT_EQ(cf.hDC, c.hDC);
        EXPECT_EQ(cf.lStructSize, 60);
        EXPECT_EQ(cf.nSizeMin, c.request.MinSize);
        EXPECT_EQ(cf.nSizeMax, c.request.MaxSize);
        EXPECT_EQ(c.request.flags, c.sent); // written before the dialog, kept on cancel
        EXPECT_EQ(c.request.PrinterDC, c.printerDCBack);
    }
}

TEST_F(LumCommDlgColorFont, TheFontFillsTheLogFont)
{
    auto f = font("MS Sans Serif", 8.25);
    f->Italic = true;
    f->Strikethrough = true;
    ChooseFontRequest r{.CurFont = f};
    dlg.VBChooseFont(r);
    // iPointSize is in tenths of a point.
    EXPECT_EQ(script.fonts.last().iPointSize, 82); // 82.5: the half goes to the even neighbour
    const LOGFONT& lf = script.logFontsSent.back();
    // -11 for 8.25 points and -13 for 10 points both match the size times 4/3, rounded and
    // negated.
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfStrikeOut, 1);
    EXPECT_EQ(lf.lfCharSet, 0);
    // The face name fills a 32-byte field, padded with NULs.
    EXPECT_EQ(QByteArray(lf.lfFaceName.data(), 32), "MS Sans Serif" + QByteArray(19, '\0'));

    f->Size = 10;
    f->Name = QString(40, u'x');
    dlg.VBChooseFont(r);
    EXPECT_EQ(script.logFontsSent.back().lfHeight, -13);
    // A 40-character name is cut to 31 characters so the last byte stays NUL.
    EXPECT_EQ(QByteArray(script.logFontsSent.back().lfFaceName.data(), 32), QByteArray(31, 'x') + '\0');
}

TEST_F(LumCommDlgColorFont, AChosenFontChangesTheObjectInPlace)
{
    script.fonts.answer = [](CHOOSEFONT& cf) {
        LOGFONT& lf = *cf.lpLogFont;
        lf.lfWeight = 700;
        lf.lfItalic = 0;
        lf.lfUnderline = 1;
        std::memset(lf.lfFaceName.data(), 0, 32);
        std::memcpy(lf.lfFaceName.data(), "Times New Roman", 15);
        cf.iPointSize = 120;
        cf.nFontType = BOLD_FONTTYPE;
        cf.rgbColors = 0xFF;
        cf.Flags |= 0x10000;
        return 1;
    };
    auto f = font("Arial", 8);
    f->Italic = true;
    ChooseFontRequest r{.CurFont = f, .Color = 1};
    EXPECT_TRUE(dlg.VBChooseFont(r));
    // Size is iPointSize 120 divided by ten. Bold follows BOLD_FONTTYPE, while Weight copies
    // lfWeight 700.
    EXPECT_EQ(f->Size, 12);
    EXPECT_TRUE(f->Bold);
    EXPECT_EQ(f->Weight, 700);
    EXPECT_FALSE(f->Italic);
    EXPECT_TRUE(f->Underline);
    EXPECT_EQ(f->Name, "Times New Roman");
    EXPECT_EQ(r.Color, 0xFF);
    // The 0x141 that Color=1 sent, plus the 0x10000 the dialog set, is written back.
    EXPECT_EQ(r.flags, 0x10141);
}

TEST_F(LumCommDlgColorFont, AMissingFontIsAnObjectErrorBeforeAnyDialog)
{
    ChooseFontRequest none{};
    try {
        dlg.VBChooseFont(none);
        FAIL();
    } catch (const host::VbError& e) {
        EXPECT_EQ(e.number(), host::vberr::ObjectNotSet);
    }
    // A Printer is an object but not a font, so it fails with NoSuchMember rather than
    // ObjectNotSet.
    ChooseFontRequest notAFont{.CurFont = host::Printer::instance()};
    try {
        dlg.VBChooseFont(notAFont);
        FAIL();
    } catch (const host::VbError& e) {
        EXPECT_EQ(e.number(), host::vberr::NoSuchMember);
    }
    // Both checks fail before the dialog, so the script saw no font call.
    EXPECT_TRUE(script.fonts.received.empty());
}

} // namespace
