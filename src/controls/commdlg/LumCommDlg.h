#pragma once
#include "controls/commdlg/DialogRequests.h"
#include "host/forms/UserControl.h"
#include "host/values/Variant.h"
#include "platform/CommDlg.h"
#include <cstdint>

namespace controls {

// The filter a file request offers when its caller names none.
inline const QString kDefaultFilter = QStringLiteral("All (*.*)| *.*");

// The parameters of VBGetOpenFileName, in their order and with their
// defaults. The call writes its results back into the same fields; a field
// it does not answer through keeps what the caller put there.
struct OpenFileRequest {
    QString Filename = {};  // the proposed name; comes back as the chosen path
    QString FileTitle = {}; // comes back as the chosen file's title
    bool FileMustExist = true;
    bool MultiSelect = false;
    bool ReadOnly = false; // comes back true when the returned flags hold OFN_READONLY
    bool HideReadOnly = false;
    QString Filter = kDefaultFilter; // "description|pattern|..."; comes back as the chosen entry
    std::int32_t FilterIndex = 1;    // from 1; comes back as the chosen entry's number
    QString InitDir = {};
    QString DlgTitle = {};
    QString DefaultExt = {};
    std::int32_t Owner = -1; // a window handle (host::windowHandle); -1 for none
    std::int32_t flags = 0;  // further OFN_ bits; comes back as the dialog's flags
};

// The parameters of VBGetSaveFileName, used the same way.
struct SaveFileRequest {
    QString Filename = {};
    QString FileTitle = {};
    bool OverWritePrompt = true;
    QString Filter = kDefaultFilter;
    std::int32_t FilterIndex = 1;
    QString InitDir = {};
    QString DlgTitle = {};
    QString DefaultExt = {};
    std::int32_t Owner = -1;
    std::int32_t flags = 0;
};

// Wraps the system's common dialogs. Each dialog method fills the dialog's
// request record from its parameters, shows the dialog modal to the owner,
// and hands the results back through the same parameters: true only when
// the user confirmed; after a cancel or a failure the results are fixed
// empty values. It shows no messages: errors reach the caller.
class LumCommDlg : public host::UserControl {
    Q_OBJECT
public:
    LumCommDlg();

    // The shape of an explorer-style dialog's hook procedure. No dialog of
    // this control is ever given a hook (the hook and template bits are
    // always cleared and nothing sets a hook object), so there is nothing to
    // forward to and the answer is Empty.
    host::Variant DialogHook(std::int32_t hDlg, std::int32_t msg, std::int32_t wParam, std::int32_t lParam);
    // The dialog function's raw return of the last dialog method.
    std::int32_t APIReturn() const { return mAPIReturn; }
    // CommDlgExtendedError after that call when it did not confirm.
    std::int32_t ExtendedError() const { return mExtendedError; }

    bool VBGetOpenFileName(OpenFileRequest& request);
    bool VBGetSaveFileName(SaveFileRequest& request);
    // The display title of a path; empty when the system cannot give one.
    QString VBGetFileTitle(const QString& sFIle);

    bool VBChooseColor(ChooseColorRequest& request);
    // The sixteen custom colours the colour dialog shows and changes,
    // filled from the system colours 0 to 15 on first use. -1 outside 0..15;
    // a store outside them is ignored.
    std::int32_t CustomColor(std::int16_t i);
    void setCustomColor(std::int16_t i, std::int32_t iValue);
    // Edits request.CurFont in place.
    bool VBChooseFont(ChooseFontRequest& request);
    bool VBPrintDlg(PrintRequest& request);
    bool VBPageSetupDlg(PageSetupRequest& request);

    void Initialize() override;
    void Resize() override;
    QString constituentDefinition() const override { return QStringLiteral(":/commdlg/LumCommDlg.ctl"); }
    QSizeF designSize() const override { return {kSide, kSide}; }
    const host::PropertyTableBase* propertyTable() const override;

private:
    static constexpr double kSide = 480; // twips: the icon at 15 twips per pixel

    template <class Request>
    bool runFileDialog(Request& request, std::int32_t flags, bool save);
    void InitCustomColors();
    void fillLogFont(const host::Dispatch& font);
    void readChosenFont(host::Dispatch& font, const platform::CHOOSEFONT& cf);
    void CopyFaceName(const QString& name);
    QString ReadFaceName() const;
    // Copies the first bytes of a dialog's device-mode block, then frees
    // the blocks the dialog allocated.
    static platform::DEVMODE takeDevMode(std::int32_t& hDevMode, std::int32_t& hDevNames);
    static void updatePrinter(const host::ObjectRef& printer, const platform::DEVMODE& mode);
    void startDialog();
    void finishDialog(std::int32_t apiReturn);

    std::int32_t mAPIReturn = 0;
    std::int32_t mExtendedError = 0;
    host::ObjectRef mHookObject;
    std::array<std::int32_t, 16> mCustomColors{};
    bool mCustomColorsSet = false;
    platform::LOGFONT mLogFont;
    platform::DEVMODE mDevMode;
};

} // namespace controls
