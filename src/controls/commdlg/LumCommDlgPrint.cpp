#include "controls/commdlg/LumCommDlg.h"
#include "host/services/Printer.h"
#include "host/values/VbError.h"
#include "platform/GlobalMemory.h"
#include "platform/PrinterSettings.h"
#include "platform/Seam.h"

namespace controls {

namespace {

platform::CommDlg& dialogs()
{
    return platform::Seam<platform::CommDlg>::current();
}

// The part of the device mode the control reads: everything up to the
// display fields, which a printer's block does not fill.
constexpr std::size_t kDevModeBytes = 122;

// Margins and unit factors: CLng of the product, CSng of the quotient.
std::int32_t toUnits(float value, double factor)
{
    return host::Variant(double(value) * factor).toInt32();
}
float fromUnits(std::int32_t value, double factor)
{
    return float(value / factor);
}

} // namespace

platform::DEVMODE LumCommDlg::takeDevMode(std::int32_t& hDevMode, std::int32_t& hDevNames)
{
    QByteArray bytes(platform::kDevModeSize, '\0');
    if (const void* block = platform::GlobalLock(hDevMode)) {
        platform::RtlMoveMemory(bytes.data(), block, std::min(kDevModeBytes, platform::GlobalSize(hDevMode)));
        platform::GlobalUnlock(hDevMode);
    }
    hDevMode = platform::GlobalFree(hDevMode);
    hDevNames = platform::GlobalFree(hDevNames);
    return platform::DEVMODE::fromBytes(bytes);
}

void LumCommDlg::updatePrinter(const host::ObjectRef& printer, const platform::DEVMODE& mode)
{
    if (!printer)
        return;
    const std::pair<const char*, std::int16_t> settings[] = {{"Copies", mode.dmCopies},
                                                             {"Orientation", mode.dmOrientation},
                                                             {"PaperSize", mode.dmPaperSize},
                                                             {"PrintQuality", mode.dmPrintQuality}};
    for (const auto& [name, value] : settings) {
        try {
            printer->lateSet(QString::fromLatin1(name), value);
        } catch (const host::VbError&) {
            // a setting this printer refuses is left as it is
        }
    }
}

bool LumCommDlg::VBPrintDlg(PrintRequest& request)
{
    using namespace platform;
    startDialog();
    std::int32_t flags = PD_RETURNDC | PD_USEDEVMODECOPIES | (request.DisablePageNumbers ? PD_NOPAGENUMS : 0)
        | (request.DisablePrintToFile ? PD_DISABLEPRINTTOFILE : 0) | (request.DisableSelection ? PD_NOSELECTION : 0)
        | (request.PrintToFile ? PD_PRINTTOFILE : 0) | (request.ShowPrintToFile ? 0 : PD_HIDEPRINTTOFILE)
        | (request.PreventWarning ? PD_NOWARNING : 0) | (request.Collate ? PD_COLLATE : 0);
    if (request.PrintRange == 1)
        flags |= PD_PAGENUMS;
    else if (request.PrintRange == 2)
        flags |= PD_SELECTION;
    flags |= request.flags;
    flags &= ~(PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK | PD_ENABLEPRINTTEMPLATE | PD_ENABLESETUPTEMPLATE);

    PRINTDLG pd{};
    pd.lStructSize = kPrintDlgSize;
    pd.hwndOwner = request.Owner;
    pd.Flags = flags;
    pd.nFromPage = std::uint16_t(host::Variant(request.FromPage).toInt16());
    pd.nToPage = std::uint16_t(host::Variant(request.ToPage).toInt16());
    pd.nMinPage = 1;
    pd.nMaxPage = 0xFFFF;
    // The dialog opens on the printer object's settings (those a page setup
    // settled), not on the system's defaults.
    if (const auto* printer = dynamic_cast<const host::Printer*>(request.Printer.get()))
        storeDevBlocks(printer->device(), 1, false, pd.hDevMode, pd.hDevNames);
    finishDialog(std::int16_t(dialogs().PrintDlgA(pd)));
    if (mAPIReturn != 1) {
        takeDevMode(pd.hDevMode, pd.hDevNames); // whatever a failed dialog left behind
        return false;
    }
    request.hdc = pd.hDC;
    request.PrintRange = (pd.Flags & PD_PAGENUMS) ? 1 : (pd.Flags & PD_SELECTION) ? 2 : 0;
    request.FromPage = std::int16_t(pd.nFromPage);
    request.ToPage = std::int16_t(pd.nToPage);
    request.PrintToFile = pd.Flags & PD_PRINTTOFILE;
    mDevMode = takeDevMode(pd.hDevMode, pd.hDevNames);
    request.Copies = mDevMode.dmCopies;
    request.Collate = mDevMode.dmCollate == 1;
    updatePrinter(request.Printer, mDevMode);
    return true;
}

bool LumCommDlg::VBPageSetupDlg(PageSetupRequest& request)
{
    using namespace platform;
    startDialog();
    const bool inches = request.Units == 0;
    const double factor = inches ? 1000 : 100;
    PAGESETUPDLG psd{};
    psd.lStructSize = kPageSetupDlgSize;
    psd.hwndOwner = request.Owner;
    psd.Flags = (PSD_MINMARGINS | PSD_MARGINS | (request.DisableMargins ? PSD_DISABLEMARGINS : 0)
                 | (request.DisableOrientation ? PSD_DISABLEORIENTATION : 0)
                 | (request.DisablePaper ? PSD_DISABLEPAPER : 0) | (request.DisablePrinter ? PSD_DISABLEPRINTER : 0)
                 | (inches ? PSD_INTHOUSANDTHSOFINCHES : PSD_INHUNDREDTHSOFMILLIMETERS)
                 | (request.flags & ~(PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS)))
        & ~(PSD_ENABLEPAGESETUPHOOK | PSD_ENABLEPAGEPAINTHOOK | PSD_ENABLEPAGESETUPTEMPLATE);
    psd.rtMargin = {toUnits(request.LeftMargin, factor), toUnits(request.TopMargin, factor),
                    toUnits(request.RightMargin, factor), toUnits(request.BottomMargin, factor)};
    psd.rtMinMargin = {toUnits(request.MinLeftMargin, factor), toUnits(request.MinTopMargin, factor),
                       toUnits(request.MinRightMargin, factor), toUnits(request.MinBottomMargin, factor)};
    finishDialog(std::int16_t(dialogs().PageSetupDlgA(psd)));
    if (mAPIReturn == 0) {
        takeDevMode(psd.hDevMode, psd.hDevNames);
        return false;
    }
    request.TopMargin = fromUnits(psd.rtMargin.top, factor);
    request.LeftMargin = fromUnits(psd.rtMargin.left, factor);
    request.BottomMargin = fromUnits(psd.rtMargin.bottom, factor);
    request.RightMargin = fromUnits(psd.rtMargin.right, factor);
    request.MinTopMargin = fromUnits(psd.rtMinMargin.top, factor);
    request.MinLeftMargin = fromUnits(psd.rtMinMargin.left, factor);
    request.MinBottomMargin = fromUnits(psd.rtMinMargin.bottom, factor);
    request.MinRightMargin = fromUnits(psd.rtMinMargin.right, factor);
    const DEVMODE mode = takeDevMode(psd.hDevMode, psd.hDevNames);
    request.PaperSize = mode.dmPaperSize;
    request.Orientation = mode.dmOrientation;
    request.PrintQuality = mode.dmPrintQuality;
    updatePrinter(request.Printer, mode);
    return true;
}

} // namespace controls
