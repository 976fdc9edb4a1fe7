#pragma once
#include "platform/CommDlgRecords.h"
#include <memory>

class QCheckBox;
class QPrintDialog;
class QPrinter;

namespace platform {

// One print request on Qt's print dialog. The PDF writer is always among
// the printers, so printing has a target with no printer installed (the
// dialog then says so, unless PD_NOWARNING). Print-to-file is the dialog's
// own box, as the record's flags show, hide, disable and tick it.
class CommDlgPrintDialog {
public:
    explicit CommDlgPrintDialog(PRINTDLG& pd) : mPd(pd) { }

    std::int32_t run(std::uint32_t& error);

    static constexpr const char* kPrintToFileName = "chkPrintToFile";

private:
    std::uint32_t check() const;
    void configure(QPrintDialog& dialog, QPrinter& printer) const;
    QCheckBox* addPrintToFile(QPrintDialog& dialog) const;
    void store(QPrintDialog& dialog, const std::shared_ptr<QPrinter>& printer, bool toFile);

    PRINTDLG& mPd;
};

} // namespace platform
