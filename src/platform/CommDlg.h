#pragma once
#include "platform/CommDlgRecords.h"
#include <QByteArray>
#include <cstdint>

class QWidget;

namespace platform {

// Flag bits of the file dialog record.
inline constexpr std::int32_t OFN_READONLY = 0x1;
inline constexpr std::int32_t OFN_OVERWRITEPROMPT = 0x2;
inline constexpr std::int32_t OFN_HIDEREADONLY = 0x4;
inline constexpr std::int32_t OFN_NOCHANGEDIR = 0x8;
inline constexpr std::int32_t OFN_ENABLEHOOK = 0x20;
inline constexpr std::int32_t OFN_ENABLETEMPLATE = 0x40;
inline constexpr std::int32_t OFN_ALLOWMULTISELECT = 0x200;
inline constexpr std::int32_t OFN_EXTENSIONDIFFERENT = 0x400;
inline constexpr std::int32_t OFN_PATHMUSTEXIST = 0x800;
inline constexpr std::int32_t OFN_FILEMUSTEXIST = 0x1000;
inline constexpr std::int32_t OFN_EXPLORER = 0x80000;

// Extended error codes, as CommDlgExtendedError reports them.
inline constexpr std::uint32_t CDERR_STRUCTSIZE = 0x0001;
inline constexpr std::uint32_t CDERR_NOTEMPLATE = 0x0008;
inline constexpr std::uint32_t CDERR_NOHOOK = 0x000B;
inline constexpr std::uint32_t CDERR_DIALOGFAILURE = 0xFFFF;
inline constexpr std::uint32_t FNERR_INVALIDFILENAME = 0x3002;
inline constexpr std::uint32_t FNERR_BUFFERTOOSMALL = 0x3003;

// The 76-byte record of the open and save dialogs (the layout that ends with
// lpTemplateName). Text fields hold Windows-1252 bytes; a null or empty
// field stands for "no value". lpstrFile and lpstrFileTitle are buffers that
// the dialog writes: it uses at most nMaxFile / nMaxFileTitle bytes of them,
// terminating NUL included.
struct OPENFILENAME {
    std::int32_t lStructSize = 0;
    std::int32_t hwndOwner = 0;
    std::int32_t hInstance = 0;
    QByteArray lpstrFilter; // description NUL pattern NUL ... NUL NUL
    QByteArray lpstrCustomFilter;
    std::int32_t nMaxCustFilter = 0;
    std::int32_t nFilterIndex = 0; // from 1
    QByteArray lpstrFile;
    std::int32_t nMaxFile = 0;
    QByteArray lpstrFileTitle;
    std::int32_t nMaxFileTitle = 0;
    QByteArray lpstrInitialDir;
    QByteArray lpstrTitle;
    std::int32_t Flags = 0;
    std::int16_t nFileOffset = 0;
    std::int16_t nFileExtension = 0;
    QByteArray lpstrDefExt;
    std::int32_t lCustData = 0;
    std::int32_t lpfnHook = 0;
    QByteArray lpTemplateName;
};

inline constexpr std::int32_t kOpenFileNameSize = 76;

// The common dialog library. standard() carries the calls out with Qt's
// dialogs; tests put a scripted one in its place.
class CommDlg {
public:
    virtual ~CommDlg() = default;

    // 1 when the user chose a file; 0 after a cancel or a failure, whose
    // reason CommDlgExtendedError then gives (0 for a cancel).
    virtual std::int32_t GetOpenFileNameA(OPENFILENAME& ofn) = 0;
    virtual std::int32_t GetSaveFileNameA(OPENFILENAME& ofn) = 0;
    // 0 and the NUL-terminated title of lpszFile in lpszTitle; a negative
    // value for a path that names no file; the size needed when cchSize is
    // too small.
    virtual std::int16_t GetFileTitleA(const QByteArray& lpszFile, QByteArray& lpszTitle, std::int16_t cchSize) = 0;
    // 1 when the user confirmed; 0 after a cancel or a failure, as above.
    // The colour dialog writes the custom colours back either way.
    virtual std::int32_t ChooseColorA(CHOOSECOLOR& cc) = 0;
    virtual std::int32_t ChooseFontA(CHOOSEFONT& cf) = 0;
    // The device-mode and device-names blocks they return belong to the
    // caller, who frees them with GlobalFree (and the device context with
    // DeleteDC).
    virtual std::int32_t PrintDlgA(PRINTDLG& pd) = 0;
    virtual std::int32_t PageSetupDlgA(PAGESETUPDLG& psd) = 0;
    virtual std::uint32_t CommDlgExtendedError() = 0;

    static CommDlg& standard();
};

// The window a record's handle names: handles are the numbers the host
// hands out (host::windowHandle), which a widget keeps in its "host.hwnd"
// property. A handle of a control names the window it sits in. Null for 0
// and for a handle that names no widget.
QWidget* windowOf(std::int32_t hwnd);
inline constexpr const char* kWindowHandleProperty = "host.hwnd";

} // namespace platform
