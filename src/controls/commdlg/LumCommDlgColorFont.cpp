#include "controls/commdlg/LumCommDlg.h"
#include "host/services/Printer.h"
#include "host/values/Screen.h"
#include "host/values/VbError.h"
#include "platform/CommDlgAnsi.h"
#include "platform/Seam.h"
#include "platform/SysColors.h"

namespace controls {

namespace {

platform::CommDlg& dialogs()
{
    return platform::Seam<platform::CommDlg>::current();
}

std::int32_t ownerOf(std::int32_t owner)
{
    return owner == -1 ? 0 : owner;
}

// CLng of a computed value: rounded half to even, overflow beyond 32 bits.
std::int32_t toLong(double value)
{
    return host::Variant(value).toInt32();
}

} // namespace

void LumCommDlg::InitCustomColors()
{
    for (int i = 0; i < 16; ++i)
        mCustomColors[std::size_t(i)] = std::int32_t(platform::GetSysColor(i));
    mCustomColorsSet = true;
}

std::int32_t LumCommDlg::CustomColor(std::int16_t i)
{
    if (!mCustomColorsSet)
        InitCustomColors();
    return i >= 0 && i < 16 ? mCustomColors[std::size_t(i)] : -1;
}

void LumCommDlg::setCustomColor(std::int16_t i, std::int32_t iValue)
{
    if (!mCustomColorsSet)
        InitCustomColors();
    if (i >= 0 && i < 16)
        mCustomColors[std::size_t(i)] = iValue;
}

bool LumCommDlg::VBChooseColor(ChooseColorRequest& request)
{
    using namespace platform;
    startDialog();
    CHOOSECOLOR cc{};
    cc.lStructSize = kChooseColorSize;
    cc.hwndOwner = ownerOf(request.Owner);
    cc.rgbResult = request.Color;
    cc.Flags = (CC_RGBINIT | (request.AnyColor ? CC_ANYCOLOR : CC_SOLIDCOLOR) | (request.FullOpen ? CC_FULLOPEN : 0)
                | (request.DisableFullOpen ? CC_PREVENTFULLOPEN : 0) | request.flags)
        & ~(CC_ENABLEHOOK | CC_ENABLETEMPLATE);
    if (!mCustomColorsSet)
        InitCustomColors();
    cc.lpCustColors = mCustomColors.data();
    finishDialog(dialogs().ChooseColorA(cc));
    request.Color = mAPIReturn == 1 ? cc.rgbResult : -1;
    return mAPIReturn == 1;
}

void LumCommDlg::CopyFaceName(const QString& name)
{
    // The buffer keeps its last byte for the NUL, so a longer name is cut
    // to 31 characters rather than sent without an end.
    platform::setFixedText(mLogFont.lfFaceName.data(), platform::LF_FACESIZE, platform::toAnsi(name));
}

QString LumCommDlg::ReadFaceName() const
{
    return platform::fromAnsi(platform::fixedText(mLogFont.lfFaceName.data(), platform::LF_FACESIZE));
}

void LumCommDlg::fillLogFont(const host::Dispatch& font)
{
    mLogFont = {};
    mLogFont.lfHeight = -toLong(font.lateGet("Size").toDouble() * 20 / host::Screen::TwipsPerPixelY());
    mLogFont.lfWeight = font.lateGet("Weight").toInt32();
    mLogFont.lfItalic = font.lateGet("Italic").toBool() ? 1 : 0;
    mLogFont.lfUnderline = font.lateGet("Underline").toBool() ? 1 : 0;
    mLogFont.lfStrikeOut = font.lateGet("Strikethrough").toBool() ? 1 : 0;
    CopyFaceName(font.lateGet("Name").toString());
}

void LumCommDlg::readChosenFont(host::Dispatch& font, const platform::CHOOSEFONT& cf)
{
    font.lateSet("Bold", bool(cf.nFontType & platform::BOLD_FONTTYPE));
    font.lateSet("Italic", mLogFont.lfItalic != 0);
    font.lateSet("Strikethrough", mLogFont.lfStrikeOut != 0);
    font.lateSet("Underline", mLogFont.lfUnderline != 0);
    font.lateSet("Weight", int(mLogFont.lfWeight));
    font.lateSet("Size", cf.iPointSize / 10.0);
    font.lateSet("Name", ReadFaceName());
}

bool LumCommDlg::VBChooseFont(ChooseFontRequest& request)
{
    using namespace platform;
    startDialog();
    if (request.PrinterDC == -1) {
        request.PrinterDC = 0;
        if (request.flags & CF_PRINTERFONTS)
            request.PrinterDC = host::Printer::instance()->hDC();
    } else {
        request.flags |= CF_PRINTERFONTS;
    }
    if (!(request.flags & CF_PRINTERFONTS))
        request.flags |= CF_SCREENFONTS;
    if (request.Color != 0)
        request.flags |= CF_EFFECTS;
    if (request.MinSize != 0 || request.MaxSize != 0)
        request.flags |= CF_LIMITSIZE;
    request.flags = (request.flags & ~(CF_ENABLEHOOK | CF_ENABLETEMPLATE | CF_APPLY)) | CF_INITTOLOGFONTSTRUCT;

    if (!request.CurFont)
        throw host::VbError::objectNotSet();
    host::Dispatch& font = *request.CurFont;
    fillLogFont(font);
    CHOOSEFONT cf{};
    cf.lStructSize = kChooseFontSize;
    cf.hwndOwner = ownerOf(request.Owner);
    cf.hDC = request.PrinterDC;
    cf.lpLogFont = &mLogFont;
    cf.iPointSize = toLong(font.lateGet("Size").toDouble() * 10);
    cf.Flags = request.flags;
    cf.rgbColors = request.Color;
    cf.nSizeMin = request.MinSize;
    cf.nSizeMax = request.MaxSize;
    finishDialog(dialogs().ChooseFontA(cf));
    if (mAPIReturn != 1)
        return false;
    request.flags = cf.Flags;
    request.Color = cf.rgbColors;
    readChosenFont(font, cf);
    return true;
}

} // namespace controls
