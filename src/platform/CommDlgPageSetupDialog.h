#pragma once
#include "platform/CommDlgRecords.h"
#include <QPageLayout>
#include <memory>

class QPageSetupDialog;
class QPrinter;

namespace platform {

// One page-setup request on Qt's page-setup dialog, in the record's unit
// (the dialog's own unit choice is fixed to it), with the minimum margins
// as the margin fields' lower bounds, the disabled parts greyed, and a
// "Printer..." button (Qt's dialog has none) that picks another printer.
class CommDlgPageSetupDialog {
public:
    explicit CommDlgPageSetupDialog(PAGESETUPDLG& psd) : mPsd(psd) { }

    std::int32_t run(std::uint32_t& error);

    static constexpr const char* kPrinterButtonName = "cmdPrinter";
    // The dialog's result when the user picked another printer: it opens
    // again on that one with the settings so far.
    static constexpr int kPrinterChanged = 2;

private:
    std::uint32_t check() const;
    QPageLayout::Unit unit() const;
    double factor() const;
    void startFrom(QPrinter& printer) const;
    void configure(QPageSetupDialog& dialog, std::shared_ptr<QPrinter>& printer) const;
    void store(const QPrinter& printer);

    PAGESETUPDLG& mPsd;
};

} // namespace platform
