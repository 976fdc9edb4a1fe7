#include "app/FileRequestFailure.h"
#include "platform/CommDlg.h"
#include <QCoreApplication>

namespace app {

QString FileRequestFailure(std::int32_t code)
{
    switch (std::uint32_t(code)) {
    case platform::FNERR_BUFFERTOOSMALL:
        return QCoreApplication::translate("FileRequestFailure",
                                           "The chosen path is too long: a file request can return at most 259 bytes.");
    case platform::FNERR_INVALIDFILENAME:
        return QCoreApplication::translate(
            "FileRequestFailure", "The chosen file name cannot be used: the system's encoding cannot carry it.");
    case platform::CDERR_DIALOGFAILURE:
        return QCoreApplication::translate("FileRequestFailure", "The file dialog could not be shown.");
    default:
        return QCoreApplication::translate("FileRequestFailure", "The file request failed (dialog error &H%1).")
            .arg(QString::number(code, 16).toUpper());
    }
}

} // namespace app
