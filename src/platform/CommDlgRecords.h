#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>

namespace platform {

// The colour, font, print and page-setup requests of the common dialog
// library, field for field. Handles (windows, device contexts, memory
// blocks) are the numbers this layer hands out; 0 means none.

inline constexpr std::int32_t CC_RGBINIT = 0x1;
inline constexpr std::int32_t CC_FULLOPEN = 0x2;
inline constexpr std::int32_t CC_PREVENTFULLOPEN = 0x4;
inline constexpr std::int32_t CC_ENABLEHOOK = 0x10;
inline constexpr std::int32_t CC_ENABLETEMPLATE = 0x20;
inline constexpr std::int32_t CC_SOLIDCOLOR = 0x80;
inline constexpr std::int32_t CC_ANYCOLOR = 0x100;

// 36 bytes. lpCustColors addresses sixteen 0x00BBGGRR entries that the
// dialog shows and writes back.
struct CHOOSECOLOR {
    std::int32_t lStructSize = 0;
    std::int32_t hwndOwner = 0;
    std::int32_t hInstance = 0;
    std::int32_t rgbResult = 0;
    std::int32_t* lpCustColors = nullptr;
    std::int32_t Flags = 0;
    std::int32_t lCustData = 0;
    std::int32_t lpfnHook = 0;
    std::int32_t lpTemplateName = 0;
};
inline constexpr std::int32_t kChooseColorSize = 36;

inline constexpr std::int32_t CF_SCREENFONTS = 0x1;
inline constexpr std::int32_t CF_PRINTERFONTS = 0x2;
inline constexpr std::int32_t CF_ENABLEHOOK = 0x8;
inline constexpr std::int32_t CF_ENABLETEMPLATE = 0x10;
inline constexpr std::int32_t CF_INITTOLOGFONTSTRUCT = 0x40;
inline constexpr std::int32_t CF_EFFECTS = 0x100;
inline constexpr std::int32_t CF_APPLY = 0x200;
inline constexpr std::int32_t CF_LIMITSIZE = 0x2000;
inline constexpr std::int32_t CF_FIXEDPITCHONLY = 0x4000;
inline constexpr std::int32_t CF_SCALABLEONLY = 0x20000;
inline constexpr std::int32_t CF_NOFACESEL = 0x80000;
inline constexpr std::int32_t CF_NOSTYLESEL = 0x100000;
inline constexpr std::int32_t CF_NOSIZESEL = 0x200000;
inline constexpr std::int16_t BOLD_FONTTYPE = 0x100;
inline constexpr std::int16_t ITALIC_FONTTYPE = 0x200;
inline constexpr std::int16_t REGULAR_FONTTYPE = 0x400;
inline constexpr std::int16_t SCREEN_FONTTYPE = 0x2000;
inline constexpr std::int16_t PRINTER_FONTTYPE = 0x4000;

inline constexpr int LF_FACESIZE = 32;

// 60 bytes in its ANSI form; lfFaceName holds Windows-1252 bytes up to a NUL.
struct LOGFONT {
    std::int32_t lfHeight = 0; // negative: the character height in pixels
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    std::array<char, LF_FACESIZE> lfFaceName{};
};

// 60 bytes. iPointSize is in tenths of a point; nSizeMin and nSizeMax limit
// the sizes offered when Flags has CF_LIMITSIZE.
struct CHOOSEFONT {
    std::int32_t lStructSize = 0;
    std::int32_t hwndOwner = 0;
    std::int32_t hDC = 0;
    LOGFONT* lpLogFont = nullptr;
    std::int32_t iPointSize = 0;
    std::int32_t Flags = 0;
    std::int32_t rgbColors = 0;
    std::int32_t lCustData = 0;
    std::int32_t lpfnHook = 0;
    std::int32_t lpTemplateName = 0;
    std::int32_t hInstance = 0;
    std::int32_t lpszStyle = 0;
    std::int16_t nFontType = 0;
    std::int16_t MISSING_ALIGNMENT = 0;
    std::int32_t nSizeMin = 0;
    std::int32_t nSizeMax = 0;
};
inline constexpr std::int32_t kChooseFontSize = 60;

inline constexpr std::int32_t PD_SELECTION = 0x1;
inline constexpr std::int32_t PD_PAGENUMS = 0x2;
inline constexpr std::int32_t PD_NOSELECTION = 0x4;
inline constexpr std::int32_t PD_NOPAGENUMS = 0x8;
inline constexpr std::int32_t PD_COLLATE = 0x10;
inline constexpr std::int32_t PD_PRINTTOFILE = 0x20;
inline constexpr std::int32_t PD_PRINTSETUP = 0x40;
inline constexpr std::int32_t PD_NOWARNING = 0x80;
inline constexpr std::int32_t PD_RETURNDC = 0x100;
inline constexpr std::int32_t PD_RETURNIC = 0x200;
inline constexpr std::int32_t PD_RETURNDEFAULT = 0x400;
inline constexpr std::int32_t PD_ENABLEPRINTHOOK = 0x1000;
inline constexpr std::int32_t PD_ENABLESETUPHOOK = 0x2000;
inline constexpr std::int32_t PD_ENABLEPRINTTEMPLATE = 0x4000;
inline constexpr std::int32_t PD_ENABLESETUPTEMPLATE = 0x8000;
inline constexpr std::int32_t PD_USEDEVMODECOPIES = 0x40000;
inline constexpr std::int32_t PD_DISABLEPRINTTOFILE = 0x80000;
inline constexpr std::int32_t PD_HIDEPRINTTOFILE = 0x100000;

// 66 bytes, packed. Page numbers are unsigned 16-bit.
struct PRINTDLG {
    std::int32_t lStructSize = 0;
    std::int32_t hwndOwner = 0;
    std::int32_t hDevMode = 0;
    std::int32_t hDevNames = 0;
    std::int32_t hDC = 0;
    std::int32_t Flags = 0;
    std::uint16_t nFromPage = 0;
    std::uint16_t nToPage = 0;
    std::uint16_t nMinPage = 0;
    std::uint16_t nMaxPage = 0;
    std::uint16_t nCopies = 0;
    std::int32_t hInstance = 0;
    std::int32_t lCustData = 0;
    std::int32_t lpfnPrintHook = 0;
    std::int32_t lpfnSetupHook = 0;
    std::int32_t lpPrintTemplateName = 0;
    std::int32_t lpSetupTemplateName = 0;
    std::int32_t hPrintTemplate = 0;
    std::int32_t hSetupTemplate = 0;
};
inline constexpr std::int32_t kPrintDlgSize = 66;

inline constexpr std::int32_t PSD_MINMARGINS = 0x1;
inline constexpr std::int32_t PSD_MARGINS = 0x2;
inline constexpr std::int32_t PSD_INTHOUSANDTHSOFINCHES = 0x4;
inline constexpr std::int32_t PSD_INHUNDREDTHSOFMILLIMETERS = 0x8;
inline constexpr std::int32_t PSD_DISABLEMARGINS = 0x10;
inline constexpr std::int32_t PSD_DISABLEPRINTER = 0x20;
inline constexpr std::int32_t PSD_NOWARNING = 0x80;
inline constexpr std::int32_t PSD_DISABLEORIENTATION = 0x100;
inline constexpr std::int32_t PSD_DISABLEPAPER = 0x200;
inline constexpr std::int32_t PSD_RETURNDEFAULT = 0x400;
inline constexpr std::int32_t PSD_ENABLEPAGESETUPHOOK = 0x2000;
inline constexpr std::int32_t PSD_ENABLEPAGESETUPTEMPLATE = 0x8000;
inline constexpr std::int32_t PSD_ENABLEPAGEPAINTHOOK = 0x40000;

struct POINT {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
struct RECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// 84 bytes. Sizes and margins are in thousandths of an inch or hundredths
// of a millimetre, as the unit flag says.
struct PAGESETUPDLG {
    std::int32_t lStructSize = 0;
    std::int32_t hwndOwner = 0;
    std::int32_t hDevMode = 0;
    std::int32_t hDevNames = 0;
    std::int32_t Flags = 0;
    POINT ptPaperSize;
    RECT rtMinMargin;
    RECT rtMargin;
    std::int32_t hInstance = 0;
    std::int32_t lCustData = 0;
    std::int32_t lpfnPageSetupHook = 0;
    std::int32_t lpfnPagePaintHook = 0;
    std::int32_t lpPageSetupTemplateName = 0;
    std::int32_t hPageSetupTemplate = 0;
};
inline constexpr std::int32_t kPageSetupDlgSize = 84;

inline constexpr int CCHDEVICENAME = 32;
inline constexpr int CCHFORMNAME = 32;
inline constexpr std::int32_t DM_ORIENTATION = 0x1;
inline constexpr std::int32_t DM_PAPERSIZE = 0x2;
inline constexpr std::int32_t DM_PAPERLENGTH = 0x4;
inline constexpr std::int32_t DM_PAPERWIDTH = 0x8;
inline constexpr std::int32_t DM_COPIES = 0x100;
inline constexpr std::int32_t DM_PRINTQUALITY = 0x400;
inline constexpr std::int32_t DM_COLOR = 0x800;
inline constexpr std::int32_t DM_DUPLEX = 0x1000;
inline constexpr std::int32_t DM_YRESOLUTION = 0x2000;
inline constexpr std::int32_t DM_COLLATE = 0x8000;
inline constexpr std::int32_t DM_FORMNAME = 0x10000;
inline constexpr std::int16_t DMORIENT_PORTRAIT = 1;
inline constexpr std::int16_t DMORIENT_LANDSCAPE = 2;
inline constexpr std::int16_t DMRES_DRAFT = -1;
inline constexpr std::int16_t DMRES_LOW = -2;
inline constexpr std::int16_t DMRES_MEDIUM = -3;
inline constexpr std::int16_t DMRES_HIGH = -4;

// The device mode in its 124-byte ANSI form, as it lies in its memory block.
struct DEVMODE {
    std::array<char, CCHDEVICENAME> dmDeviceName{};
    std::uint16_t dmSpecVersion = 0;
    std::uint16_t dmDriverVersion = 0;
    std::uint16_t dmSize = 0;
    std::uint16_t dmDriverExtra = 0;
    std::int32_t dmFields = 0;
    std::int16_t dmOrientation = 0;
    std::int16_t dmPaperSize = 0;
    std::int16_t dmPaperLength = 0; // tenths of a millimetre
    std::int16_t dmPaperWidth = 0;
    std::int16_t dmScale = 0;
    std::int16_t dmCopies = 0;
    std::int16_t dmDefaultSource = 0;
    std::int16_t dmPrintQuality = 0;
    std::int16_t dmColor = 0;
    std::int16_t dmDuplex = 0;
    std::int16_t dmYResolution = 0;
    std::int16_t dmTTOption = 0;
    std::int16_t dmCollate = 0;
    std::array<char, CCHFORMNAME> dmFormName{};
    std::uint16_t dmLogPixels = 0;
    std::int32_t dmBitsPerPel = 0;
    std::int32_t dmPelsWidth = 0;
    std::int32_t dmPelsHeight = 0;
    std::int32_t dmDisplayFlags = 0;
    std::int32_t dmDisplayFrequency = 0;

    // The block's bytes, little-endian as the system lays them out.
    QByteArray toBytes() const;
    // Reads as many fields as `bytes` holds; the rest stay 0.
    static DEVMODE fromBytes(QByteArrayView bytes);
};
inline constexpr std::int32_t kDevModeSize = 124;

// The device-names block: four offsets (in characters from its start) to
// the driver, device and port names, and whether it names the default printer.
struct DEVNAMES {
    QByteArray driver;
    QByteArray device;
    QByteArray output;
    bool isDefault = false;

    QByteArray toBytes() const;
    static DEVNAMES fromBytes(QByteArrayView bytes);
};

// Extended errors of these dialogs.
inline constexpr std::uint32_t CDERR_INITIALIZATION = 0x0002;
inline constexpr std::uint32_t CDERR_MEMALLOCFAILURE = 0x0009;
inline constexpr std::uint32_t CFERR_MAXLESSTHANMIN = 0x2002;
inline constexpr std::uint32_t PDERR_NODEFAULTPRN = 0x1008;

// Texts in the fixed fields of the records: up to the first NUL.
QByteArray fixedText(const char* field, int size);
void setFixedText(char* field, int size, QByteArrayView text);

} // namespace platform
