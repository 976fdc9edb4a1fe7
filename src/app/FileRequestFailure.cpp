#include "app/FileRequestFailure.h"
#include "platform/CommDlg.h"

namespace app {

QString FileRequestFailure(std::int32_t code)
{
    switch (std::uint32_t(code)) {
    case platform::FNERR_BUFFERTOOSMALL:
        return QStringLiteral("The chosen path is too long: a file request can return at most 259 bytes.");
    case platform::FNERR_INVALIDFILENAME:
        return QStringLiteral("The chosen file name cannot be used: the system's encoding cannot carry it.");
    case platform::CDERR_DIALOGFAILURE: return QStringLiteral("The file dialog could not be shown.");
    default:
        return QStringLiteral("The file request failed (dialog error &H%1).").arg(QString::number(code, 16).toUpper());
    }
}

} // namespace app
