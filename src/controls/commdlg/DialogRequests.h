#pragma once
#include "host/values/Variant.h"
#include <cstdint>

namespace controls {

// The parameters of VBChooseColor, in their order and with their defaults.
struct ChooseColorRequest {
    std::int32_t Color = 0; // the colour selected at start; comes back chosen, or -1
    bool AnyColor = true;
    bool FullOpen = false;
    bool DisableFullOpen = false;
    std::int32_t Owner = -1;
    std::int32_t flags = 0; // further CC_ bits, less hook and template
};

// The parameters of VBChooseFont. CurFont is any object with the standard
// font's properties, read and changed by name.
struct ChooseFontRequest {
    host::ObjectRef CurFont = {};
    std::int32_t PrinterDC = -1; // -1: none given
    std::int32_t Owner = -1;
    std::int32_t Color = 0; // non-zero also offers the effects
    std::int32_t MinSize = 0;
    std::int32_t MaxSize = 0;
    std::int32_t flags = 0; // further CF_ bits; comes back as sent, then as returned
};

// The parameters of VBPrintDlg.
struct PrintRequest {
    std::int32_t hdc = 0;        // comes back as the chosen printer's device context
    std::int32_t PrintRange = 0; // 1 pages, 2 selection, else all
    bool DisablePageNumbers = false;
    std::int32_t FromPage = 1;
    std::int32_t ToPage = -1;
    bool DisableSelection = false;
    std::int16_t Copies = 0;
    bool ShowPrintToFile = false;
    bool DisablePrintToFile = true;
    bool PrintToFile = false;
    bool Collate = false;
    bool PreventWarning = false;
    std::int32_t Owner = 0;
    host::ObjectRef Printer = {}; // its Copies, Orientation, PaperSize and PrintQuality follow the choice
    std::int32_t flags = 0;       // further PD_ bits, less hooks and templates
};

// The parameters of VBPageSetupDlg. Margins are in inches (Units 0) or
// millimetres (any other Units).
struct PageSetupRequest {
    std::int32_t Owner = 0;
    bool DisableMargins = false;
    bool DisableOrientation = false;
    bool DisablePaper = false;
    bool DisablePrinter = false;
    float LeftMargin = 0;
    float MinLeftMargin = 0;
    float RightMargin = 0;
    float MinRightMargin = 0;
    float TopMargin = 0;
    float MinTopMargin = 0;
    float BottomMargin = 0;
    float MinBottomMargin = 0;
    std::int32_t PaperSize = 1;
    std::int32_t Orientation = 1;
    std::int32_t PrintQuality = -1;
    std::int32_t Units = 0;
    host::ObjectRef Printer = {};
    std::int32_t flags = 0;
};

} // namespace controls
