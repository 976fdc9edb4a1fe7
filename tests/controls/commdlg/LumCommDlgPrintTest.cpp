/*
 * Checks the print and page-setup dialogs of LumCommDlg against a scripted CommDlg. It covers the
 * records and flags sent for each request, what a confirmed dialog writes back into the request,
 * and how the returned device mode is pushed onto a printer object. RecordingPrinter exposes four
 * named settings through a property table, logging the order of writes and refusing chosen names.
 * This lets tests see each setting tried in turn, and a refused one skipped without stopping the
 * rest. The host Printer is also changed, so its orientation is set back before that test ends.
 */
#include "controls/commdlg/LumCommDlg.h"
#include "host/services/Printer.h"
#include "host/values/PropertyTable.h"
#include "host/values/VbError.h"
#include "platform/GlobalMemory.h"
#include "platform/Seam.h"
#include "support/ScriptedCommDlg.h"
#include <QPrinter>
#include <gtest/gtest.h>

using namespace controls;
using namespace platform;

namespace {

// A dialog's device mode as its block: 124 bytes, the display fields after
// the 122 the control copies set to a marker it must not read.
std::int32_t devModeBlock(std::int16_t copies, std::int16_t collate, std::int16_t orientation, std::int16_t paper,
                          std::int16_t quality)
{
    // Only the fields passed in and the marker are set; the block is built from toBytes and handed
    // out as a global memory handle for the script to return.
    DEVMODE d;
    d.dmCopies = copies;
    d.dmCollate = collate;
    d.dmOrientation = orientation;
    d.dmPaperSize = paper;
    d.dmPrintQuality = quality;
    d.dmDisplayFrequency = 0x7FFF0000;
    return globalBlockOf(d.toBytes());
}

// Remembers every setting it is given by name and refuses those it is told to.
class RecordingPrinter : public host::Dispatch {
public:
    QStringList refused;
    QStringList order;
    std::map<QString, int> values;

    const host::PropertyTableBase* propertyTable() const override
    {
        using R = host::PropertyRow<RecordingPrinter>;
        // Each row reads and writes values under its own name. The write logs the name before the
        // refusal check, so refused names still show up in order.
        const auto row = [](const char* name) {
            return R{name,
                     {},
                     [name](const RecordingPrinter& p) { return host::Variant(p.values.at(name)); },
                     [name](RecordingPrinter& p, const host::Variant& v) {
                         p.order << name;
                         if (p.refused.contains(name))
                             throw host::VbError::invalidPropertyValue();
                         // Stored as a 16-bit value, so negative codes such as -4 survive.
                         p.values[name] = v.toInt16();
                     }};
        };
        // A function-local static, so every RecordingPrinter shares one table, built on first use.
        static const host::PropertyTable<RecordingPrinter> table{row("Copies"), row("Orientation"), row("PaperSize"),
                                                                 row("PrintQuality")};
        return &table;
    }
};

class LumCommDlgPrint : public testing::Test {
protected:
    ScriptedCommDlg script;
    // Installed after script and before dlg, so the control's dialog calls reach the script, and
    // the seam is removed before the script is destroyed.
    platform::ScopedSeam<CommDlg> seam{script};
    LumCommDlg dlg;
};

TEST_F(LumCommDlgPrint, PrintRecordsAsSent)
{
    struct Case {
        PrintRequest request;
        std::int32_t sent;
    };
    // Against the default 0x1C0100, PrintRange 1 adds 2, PrintRange 2 adds 1 and PrintRange 3 adds
    // nothing. Showing print-to-file clears 0x180000, and the five switches together add 0xBC.
    // Hook and template bits are cleared.
    const Case cases[] = {
        {{}, 0x1C0100},
        {{.PrintRange = 1}, 0x1C0102},
        {{.PrintRange = 2}, 0x1C0101},
        {{.PrintRange = 3}, 0x1C0100},
        {{.ShowPrintToFile = true, .DisablePrintToFile = false}, 0x40100},
        {{.DisablePageNumbers = true,
          .DisableSelection = true,
          .PrintToFile = true,
          .Collate = true,
          .PreventWarning = true},
         0x1C01BC},
        {{.flags = PD_ENABLEPRINTHOOK | PD_ENABLESETUPTEMPLATE}, 0x1C0100},
    };
    for (Case c : cases) {
        EXPECT_FALSE(dlg.VBPrintDlg(c.request));
        const PRINTDLG& pd = script.prints.last();
        EXPECT_EQ(pd.Flags, c.sent);
        EXPECT_EQ(pd.lStructSize, 66);
        // The page fields go out as 1..0xFFFF whatever the request holds, with no copies, device
        // handles or owner.
        EXPECT_EQ(pd.nFromPage, 1);
        EXPECT_EQ(pd.nToPage, 0xFFFF);
        EXPECT_EQ(pd.nMinPage, 1);
        EXPECT_EQ(pd.nMaxPage, 0xFFFF);
        EXPECT_EQ(pd.nCopies, 0);
        EXPECT_EQ(pd.hDevMode | pd.hDevNames | pd.hwndOwner, 0);
    }
}

TEST_F(LumCommDlgPrint, AConfirmedPrintDialogComesBackWithItsDeviceMode)
{
    script.prints.answer = [](PRINTDLG& pd) {
        pd.hDC = 777;
        pd.Flags |= PD_PAGENUMS | PD_PRINTTOFILE;
        pd.nFromPage = 40000; // above 32,767: comes back negative
        pd.hDevMode = devModeBlock(3, 1, 2, 9, -4);
        pd.hDevNames = globalBlockOf("names");
        return 1;
    };
    auto printer = std::make_shared<RecordingPrinter>();
    PrintRequest r{.Printer = printer};
    EXPECT_TRUE(dlg.VBPrintDlg(r));
    EXPECT_EQ(r.hdc, 777);
    // PD_PAGENUMS comes back as PrintRange 1.
    EXPECT_EQ(r.PrintRange, 1);
    // From and to pages are read as signed 16-bit: 40000 becomes 40000 - 65536, and the untouched
    // 0xFFFF becomes -1.
    EXPECT_EQ(r.FromPage, 40000 - 65536);
    EXPECT_EQ(r.ToPage, -1);
    EXPECT_TRUE(r.PrintToFile);
    // Copies and Collate come from the returned device mode, not from the record's nCopies.
    EXPECT_EQ(r.Copies, 3);
    EXPECT_TRUE(r.Collate);
    // The printer receives the device-mode settings in this fixed order.
    EXPECT_EQ(printer->order, QStringList({"Copies", "Orientation", "PaperSize", "PrintQuality"}));
    EXPECT_EQ(printer->values["Copies"], 3);
    EXPECT_EQ(printer->values["PaperSize"], 9);
    EXPECT_EQ(printer->values["PrintQuality"], -4);
}

TEST_F(LumCommDlgPrint, ARefusedPrinterSettingIsSkipped)
{
    script.pageSetups.answer = [](PAGESETUPDLG& psd) {
        psd.hDevMode = devModeBlock(1, 0, 2, 256, 600);
        return 1;
    };
    auto printer = std::make_shared<RecordingPrinter>();
    printer->refused = {"PaperSize"};
    PageSetupRequest r{.Printer = printer};
    EXPECT_TRUE(dlg.VBPageSetupDlg(r));
    // PaperSize is still tried in its place and refused, and PrintQuality after it is still set.
    EXPECT_EQ(printer->order, QStringList({"Copies", "Orientation", "PaperSize", "PrintQuality"}));
    EXPECT_EQ(printer->values.count("PaperSize"), 0u);
    EXPECT_EQ(printer->values["PrintQuality"], 600);
    // The request takes every device-mode value, refused or not.
    EXPECT_EQ(r.PaperSize, 256);
    EXPECT_EQ(r.Orientation, 2);
    EXPECT_EQ(r.PrintQuality, 600);

    // The host's own printer refuses a paper code it has no size for.
    auto real = host::Printer::instance();
    const std::int16_t paper = real->PaperSize();
    r.Printer = real;
    EXPECT_TRUE(dlg.VBPageSetupDlg(r));
    // Paper code 256 is refused by the host printer, leaving its old size, while orientation and
    // quality still apply.
    EXPECT_EQ(real->PaperSize(), paper);
    EXPECT_EQ(real->Orientation(), 2);
    EXPECT_EQ(real->PrintQuality(), 600);
    // The host printer outlives this test, so its orientation is put back to 1.
    real->setOrientation(1);
}

TEST_F(LumCommDlgPrint, CancelWritesNothing)
{
    script.extendedError = 0;
    PrintRequest p{.hdc = 5, .FromPage = 3, .ToPage = 4, .Copies = 2};
    // With the script's default answer, the call returns false and no field of the request
    // changes.
    EXPECT_FALSE(dlg.VBPrintDlg(p));
    EXPECT_EQ(p.hdc, 5);
    EXPECT_EQ(p.FromPage, 3);
    EXPECT_EQ(p.Copies, 2);
    EXPECT_EQ(dlg.ExtendedError(), 0);
    PageSetupRequest s{.LeftMargin = 1.5f, .PaperSize = 7};
    EXPECT_FALSE(dlg.VBPageSetupDlg(s));
    EXPECT_EQ(s.LeftMargin, 1.5f);
    EXPECT_EQ(s.PaperSize, 7);

    script.prints.answer = [](PRINTDLG&) { return 0; };
    script.extendedError = CDERR_STRUCTSIZE;
    EXPECT_FALSE(dlg.VBPrintDlg(p));
    EXPECT_EQ(dlg.ExtendedError(), std::int32_t(CDERR_STRUCTSIZE));
}

TEST_F(LumCommDlgPrint, PageNumbersBeyondSixteenBitsOverflowBeforeTheDialog)
{
    // Both values lie just outside the signed 16-bit range.
    for (std::int32_t page : {32768, -32769}) {
        PrintRequest r{.FromPage = page};
        try {
            dlg.VBPrintDlg(r);
            FAIL() << page;
        } catch (const host::VbError& e) {
            EXPECT_EQ(e.number(), host::vberr::Overflow);
        }
    }
    // The overflow is raised while the record is built, before any dialog call.
    EXPECT_TRUE(script.prints.received.empty());
}

TEST_F(LumCommDlgPrint, PageSetupMarginsInTheUnitsFactor)
{
    struct Case {
        PageSetupRequest request;
        std::int32_t sent;
        RECT margin;
    };
    // Default Units scale margins by 1000 and Units 1 by 100. So 0.75 gives 750, 20 gives 2000,
    // and the halves 62.5, 37.5 and 12.5 round to 62, 38 and 12. Units 1 also swaps flag 4 for 8,
    // and the four Disable switches add 0x330. The RECT order is left, top, right, bottom.
    const Case cases[] = {
        {{}, 0x7, {0, 0, 0, 0}},
        {{.Units = 1}, 0xB, {0, 0, 0, 0}},
        {{.DisableMargins = true, .DisableOrientation = true, .DisablePaper = true, .DisablePrinter = true},
         0x337,
         {0, 0, 0, 0}},
        {{.LeftMargin = 0.75f, .RightMargin = 0.0625f, .TopMargin = 1}, 0x7, {750, 1000, 62, 0}},
        // halves go to the even neighbour
        {{.LeftMargin = 20, .RightMargin = 0.375f, .BottomMargin = 0.125f, .Units = 1}, 0xB, {2000, 0, 38, 12}},
    };
    for (Case c : cases) {
        dlg.VBPageSetupDlg(c.request);
        const PAGESETUPDLG& psd = script.pageSetups.last();
        EXPECT_EQ(psd.lStructSize, 84);
        EXPECT_EQ(psd.Flags, c.sent);
        EXPECT_EQ(psd.rtMargin.left, c.margin.left);
        EXPECT_EQ(psd.rtMargin.top, c.margin.top);
        EXPECT_EQ(psd.rtMargin.right, c.margin.right);
        EXPECT_EQ(psd.rtMargin.bottom, c.margin.bottom);
    }
    script.pageSetups.answer = [](PAGESETUPDLG& psd) {
        psd.rtMargin = {1000, 500, 250, 2000};
        psd.rtMinMargin = {100, 0, 0, 0};
        return 1;
    };
    PageSetupRequest r{.MinLeftMargin = 0.1f};
    EXPECT_TRUE(dlg.VBPageSetupDlg(r));
    EXPECT_EQ(script.pageSetups.last().rtMinMargin.left, 100);
    // Returned margins are divided back by 1000, so 500 becomes 0.5.
    EXPECT_FLOAT_EQ(r.LeftMargin, 1.0f);
    EXPECT_FLOAT_EQ(r.TopMargin, 0.5f);
    EXPECT_FLOAT_EQ(r.RightMargin, 0.25f);
    EXPECT_FLOAT_EQ(r.BottomMargin, 2.0f);
    // The minimum margins go out (0.1 as 100) but are not read back into the request.
    EXPECT_FLOAT_EQ(r.MinLeftMargin, 0.1f);
    EXPECT_EQ(r.PaperSize, 0); // no device-mode block: its fields read 0
}

} // namespace
