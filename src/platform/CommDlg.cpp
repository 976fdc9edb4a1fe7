#include "platform/CommDlg.h"
#include "platform/CommDlgAnsi.h"
#include "platform/CommDlgColorDialog.h"
#include "platform/CommDlgFileDialog.h"
#include "platform/CommDlgFontDialog.h"
#include "platform/CommDlgPageSetupDialog.h"
#include "platform/CommDlgPrintDialog.h"
#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {

// The path's last part, the way the system shows a file's title; empty
// when the path ends in a folder separator or names no single file.
QString titleOf(const QString& path)
{
    const QString name = path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
    static const QString wildcards = QStringLiteral("*?\"<>|");
    for (QChar c : name)
        if (wildcards.contains(c) || c.unicode() < 0x20)
            return {};
    return name;
}

class QtCommDlg : public CommDlg {
public:
    std::int32_t GetOpenFileNameA(OPENFILENAME& ofn) override
    {
        return CommDlgFileDialog(ofn, CommDlgFileDialog::Kind::Open).run(mLastError);
    }

    std::int32_t GetSaveFileNameA(OPENFILENAME& ofn) override
    {
        return CommDlgFileDialog(ofn, CommDlgFileDialog::Kind::Save).run(mLastError);
    }

    std::int16_t GetFileTitleA(const QByteArray& lpszFile, QByteArray& lpszTitle, std::int16_t cchSize) override
    {
        const qsizetype nul = lpszFile.indexOf('\0');
        const QByteArray title = toAnsi(titleOf(fromAnsi(nul < 0 ? lpszFile : lpszFile.left(nul))));
        if (title.isEmpty())
            return -1;
        if (title.size() + 1 > cchSize)
            return std::int16_t(title.size() + 1);
        if (lpszTitle.size() < cchSize)
            lpszTitle.append(cchSize - lpszTitle.size(), '\0');
        lpszTitle.replace(0, title.size() + 1, title + '\0');
        return 0;
    }

    std::int32_t ChooseColorA(CHOOSECOLOR& cc) override { return CommDlgColorDialog(cc).run(mLastError); }
    std::int32_t ChooseFontA(CHOOSEFONT& cf) override { return CommDlgFontDialog(cf).run(mLastError); }
    std::int32_t PrintDlgA(PRINTDLG& pd) override { return CommDlgPrintDialog(pd).run(mLastError); }
    std::int32_t PageSetupDlgA(PAGESETUPDLG& psd) override { return CommDlgPageSetupDialog(psd).run(mLastError); }

    std::uint32_t CommDlgExtendedError() override { return mLastError; }

private:
    std::uint32_t mLastError = 0;
};

} // namespace

CommDlg& CommDlg::standard()
{
    static QtCommDlg dialogs;
    return dialogs;
}

QWidget* windowOf(std::int32_t hwnd)
{
    if (hwnd == 0)
        return nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        const QVariant handle = w->property(kWindowHandleProperty);
        if (handle.isValid() && handle.toInt() == hwnd)
            return w->window();
    }
    return nullptr;
}

} // namespace platform
