#pragma once
#include "platform/CommDlg.h"
#include <QByteArray>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// The common dialog library as a script: it keeps the records it was given
// (as they were sent) and answers as the test says; by default every dialog
// is cancelled.
class ScriptedCommDlg : public platform::CommDlg {
public:
    template <class Record>
    struct Calls {
        std::vector<Record> received;
        std::function<std::int32_t(Record&)> answer = [](Record&) { return 0; };
        const Record& last() const { return received.back(); }
        std::int32_t take(Record& r)
        {
            received.push_back(r);
            return answer(r);
        }
    };

    Calls<platform::CHOOSECOLOR> colors;
    std::vector<std::vector<std::int32_t>> customColorsSent;
    Calls<platform::CHOOSEFONT> fonts;
    std::vector<platform::LOGFONT> logFontsSent;
    Calls<platform::PRINTDLG> prints;
    Calls<platform::PAGESETUPDLG> pageSetups;

    std::vector<platform::OPENFILENAME> received;
    std::vector<bool> wasSave;
    std::function<std::int32_t(platform::OPENFILENAME&)> answer = [](platform::OPENFILENAME&) { return 0; };
    std::uint32_t extendedError = 0;

    QByteArray titlePath;
    std::int16_t titleSize = 0;
    std::int16_t titleResult = 0;
    QByteArray titleText;

    std::int32_t GetOpenFileNameA(platform::OPENFILENAME& ofn) override { return take(ofn, false); }
    std::int32_t GetSaveFileNameA(platform::OPENFILENAME& ofn) override { return take(ofn, true); }
    std::int16_t GetFileTitleA(const QByteArray& file, QByteArray& title, std::int16_t size) override
    {
        titlePath = file;
        titleSize = size;
        EXPECT_EQ(title, QByteArray(260, '\0'));
        title.replace(0, titleText.size(), titleText);
        return titleResult;
    }
    std::int32_t ChooseColorA(platform::CHOOSECOLOR& cc) override
    {
        customColorsSent.emplace_back(cc.lpCustColors, cc.lpCustColors + (cc.lpCustColors ? 16 : 0));
        return colors.take(cc);
    }
    std::int32_t ChooseFontA(platform::CHOOSEFONT& cf) override
    {
        logFontsSent.push_back(cf.lpLogFont ? *cf.lpLogFont : platform::LOGFONT{});
        return fonts.take(cf);
    }
    std::int32_t PrintDlgA(platform::PRINTDLG& pd) override { return prints.take(pd); }
    std::int32_t PageSetupDlgA(platform::PAGESETUPDLG& psd) override { return pageSetups.take(psd); }
    std::uint32_t CommDlgExtendedError() override { return extendedError; }

    const platform::OPENFILENAME& last() const { return received.back(); }

private:
    std::int32_t take(platform::OPENFILENAME& ofn, bool save)
    {
        received.push_back(ofn);
        wasSave.push_back(save);
        return answer(ofn);
    }
};

// What a dialog writes when the user chooses: the buffers, flags and index.
inline std::function<std::int32_t(platform::OPENFILENAME&)>
chooses(QByteArray path, QByteArray title, std::int32_t index, std::int32_t clearFlags = 0, std::int32_t setFlags = 0)
{
    return [=](platform::OPENFILENAME& ofn) {
        ofn.lpstrFile.replace(0, path.size() + 1, path + '\0');
        ofn.lpstrFileTitle.replace(0, title.size() + 1, title + '\0');
        ofn.nFilterIndex = index;
        ofn.Flags = (ofn.Flags & ~clearFlags) | setFlags;
        return 1;
    };
}
