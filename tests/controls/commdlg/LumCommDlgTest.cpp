/*
 * Exercises LumCommDlg's file dialogs against a ScriptedCommDlg that the ScopedSeam puts in place
 * of the platform dialog. Each call records the OPENFILENAME record it was sent and answers with a
 * scripted return value, extended error and choice. The tests follow a request from its fields
 * into that record (buffers, flags, filter list and owner) and then back again: a choice is
 * written into the request, while a cancel, a failure or an odd return clears the results. They
 * also cover the length checks that raise VB errors before any dialog opens, the text encoding,
 * VBGetFileTitle, and the filter helpers ConvertFilter, GetFilterEntry and TrimNulls.
 */
#include "controls/commdlg/LumCommDlg.h"
#include "controls/commdlg/FileFilter.h"
#include "host/values/VbError.h"
#include "platform/CommDlgAnsi.h"
#include "platform/Seam.h"
#include "support/ScriptedCommDlg.h"
#include <functional>
#include <gtest/gtest.h>

using namespace controls;
using namespace platform;

namespace {

// A literal with its embedded NULs, without the compiler's closing one.
template <std::size_t N>
QString raw(const char16_t (&text)[N])
{
    // N counts the compiler's closing NUL, so N - 1 drops only that one. Because fromUtf16 gets an
    // explicit length, embedded NULs are kept: u"A\0a" has N = 4 and yields three characters.
    return QString::fromUtf16(text, qsizetype(N - 1));
}

// Members are built in declaration order, so the script exists before the seam that refers to it,
// and the seam is in place before dlg is built. Teardown runs in reverse, so the seam is removed
// before the script goes.
class LumCommDlgFiles : public testing::Test {
protected:
    ScriptedCommDlg script;
    platform::ScopedSeam<CommDlg> seam{script};
    LumCommDlg dlg;
};

TEST_F(LumCommDlgFiles, TheOpenFormRequestFillsTheRecord)
{
    OpenFileRequest r{.Filename = "",
                      .FileMustExist = true,
                      .MultiSelect = false,
                      .ReadOnly = false,
                      .HideReadOnly = false,
                      .Filter = "VB forms (*.frm)|*.frm",
                      .FilterIndex = 1,
                      .DlgTitle = "Select VB Form",
                      .Owner = 4242};
    // With no answer scripted, the dialog picks nothing and the call returns false, yet one record
    // is still sent.
    EXPECT_FALSE(dlg.VBGetOpenFileName(r));
    ASSERT_EQ(script.received.size(), 1u);
    EXPECT_FALSE(script.wasSave[0]);
    const OPENFILENAME& o = script.last();
    EXPECT_EQ(o.lStructSize, 76);
    EXPECT_EQ(o.hwndOwner, 4242);
    // Each bar becomes a NUL and two NULs close the list: the 16-character description, a NUL, the
    // 5-character pattern and two closing NULs make 24 bytes.
    EXPECT_EQ(o.lpstrFilter, QByteArray("VB forms (*.frm)\0*.frm\0\0", 24));
    EXPECT_EQ(o.nFilterIndex, 1);
    // An empty name still gets the full 260-byte buffer, all NULs, for the dialog to write into.
    EXPECT_EQ(o.lpstrFile, QByteArray(260, '\0'));
    EXPECT_EQ(o.nMaxFile, 260);
    EXPECT_EQ(o.lpstrFileTitle, QByteArray(260, '\0'));
    EXPECT_EQ(o.nMaxFileTitle, 260);
    EXPECT_EQ(o.lpstrTitle, "Select VB Form");
    // FileMustExist is the only option set here, so its bit is the only one sent.
    EXPECT_EQ(o.Flags, OFN_FILEMUSTEXIST);
    // Empty texts reach the dialog as no value; the rest of the record stays clear.
    EXPECT_TRUE(o.lpstrInitialDir.isNull());
    EXPECT_TRUE(o.lpstrDefExt.isNull());
    EXPECT_TRUE(o.lpstrCustomFilter.isNull());
    EXPECT_TRUE(o.lpTemplateName.isNull());
    // OR-ing the remaining fields together checks that every one of them is zero in a single
    // comparison.
    EXPECT_EQ(o.hInstance | o.nMaxCustFilter | o.nFileOffset | o.nFileExtension | o.lCustData | o.lpfnHook, 0);
}

TEST_F(LumCommDlgFiles, DefaultsAndProposedNamesReachTheRecord)
{
    // Filter, DlgTitle and Owner are left at their defaults in this request.
    OpenFileRequest r{
        .Filename = "C:\\VB\\frmMain.frm", .FileTitle = "frmMain.frm", .InitDir = "C:\\VB", .DefaultExt = "frm"};
    dlg.VBGetOpenFileName(r);
    const OPENFILENAME& o = script.last();
    // The default filter text is "All (*.*)| *.*", which gives 9 + 1 + 4 + 2 = 16 bytes.
    EXPECT_EQ(o.lpstrFilter, QByteArray("All (*.*)\0 *.*\0\0", 16)); // the blank is kept
    EXPECT_EQ(o.hwndOwner, 0);
    // The 17-character proposed name is copied in and the rest of the 260 bytes stays NUL. The
    // title buffer is padded the same way after its 11 characters.
    EXPECT_EQ(o.lpstrFile, "C:\\VB\\frmMain.frm" + QByteArray(260 - 17, '\0'));
    EXPECT_EQ(o.lpstrFileTitle, "frmMain.frm" + QByteArray(260 - 11, '\0'));
    EXPECT_EQ(o.lpstrInitialDir, "C:\\VB");
    EXPECT_EQ(o.lpstrDefExt, "frm");
    EXPECT_TRUE(o.lpstrTitle.isNull());
}

TEST_F(LumCommDlgFiles, FlagsComeFromTheParameters)
{
    // Each case builds a request, makes the call, and states whether a save dialog is expected and
    // which Flags it should carry.
    struct Case {
        const char* what;
        std::function<void(LumCommDlg&)> call;
        bool save;
        std::int32_t sent;
    };
    // The request is captured by value. The inner lambda is mutable because the dialog calls take
    // the request by non-const reference and write their results into it.
    const auto open = [](OpenFileRequest r) { return [r](LumCommDlg& d) mutable { d.VBGetOpenFileName(r); }; };
    const auto save = [](SaveFileRequest r) { return [r](LumCommDlg& d) mutable { d.VBGetSaveFileName(r); }; };
    // From the rows: MultiSelect adds 0x200, ReadOnly 0x1, HideReadOnly 0x4 and FileMustExist
    // 0x1000. Passed flags 0x20 and 0x40 are dropped, while 0x8 and other bits pass. A save always
    // sends 0x4 and adds 0x2 with the default overwrite prompt, so its defaults give 0x6.
    const Case cases[] = {
        {"open defaults", open({}), false, 0x1000},
        {"every box", open({.FileMustExist = false, .MultiSelect = true, .ReadOnly = true, .HideReadOnly = true}),
         false, 0x200 | 0x1 | 0x4},
        {"hook and template cleared", open({.flags = 0x20 | 0x40 | 0x8}), false, 0x1000 | 0x8},
        {"other bits pass", open({.FileMustExist = false, .flags = OFN_EXPLORER | 0x10000}), false,
         OFN_EXPLORER | 0x10000},
        {"save defaults", save({}), true, 0x6},
        {"save without prompt", save({.OverWritePrompt = false}), true, 0x4},
        {"save hides read-only always", save({.OverWritePrompt = false, .flags = 0x1 | 0x20 | 0x40}), true, 0x4 | 0x1},
    };
    // The same dlg and script serve every case; only the newest record is checked, so earlier
    // cases do not leak in.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.call(dlg);
        EXPECT_EQ(script.wasSave.back(), c.save);
        EXPECT_EQ(script.last().Flags, c.sent);
    }
}

TEST_F(LumCommDlgFiles, OwnerMinusOneAndZeroMeanNone)
{
    // Only -1 and 0 become 0; every other value, other negatives included, is sent unchanged.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{-1, 0}, {0, 0}, {77, 77}, {-5, -5}};
    for (const auto& [owner, sent] : cases) {
        SaveFileRequest r{.Owner = owner};
        dlg.VBGetSaveFileName(r);
        EXPECT_EQ(script.last().hwndOwner, sent) << owner;
    }
}

TEST_F(LumCommDlgFiles, AChoiceComesBackThroughTheRequest)
{
    // The scripted choice picks the second filter entry and adds 0x4000 to the flags it returns.
    script.answer = chooses("/home/me/b.vbp", "b.vbp", 2, 0, 0x4000);
    OpenFileRequest r{.Filename = "old",
                      .Filter = "VB forms (*.frm)|*.frm|VB projects (*.vbp)|*.vbp",
                      .DlgTitle = "Select VB Project",
                      .flags = 0x8};
    EXPECT_TRUE(dlg.VBGetOpenFileName(r));
    EXPECT_EQ(r.Filename, "/home/me/b.vbp");
    EXPECT_EQ(r.FileTitle, "b.vbp");
    EXPECT_EQ(r.FilterIndex, 2);
    // Filter comes back as the chosen entry alone, with its description and pattern joined by one
    // NUL and no closing NULs.
    EXPECT_EQ(r.Filter, raw(u"VB projects (*.vbp)\0*.vbp"));
    // The sent 0x1000 | 0x8 comes back together with the dialog's 0x4000.
    EXPECT_EQ(r.flags, 0x1000 | 0x8 | 0x4000);
    EXPECT_FALSE(r.ReadOnly);
    // DlgTitle is input only and stays as it was; the return of 1 is published through APIReturn.
    EXPECT_EQ(r.DlgTitle, "Select VB Project");
    EXPECT_EQ(dlg.APIReturn(), 1);
    EXPECT_EQ(dlg.ExtendedError(), 0);
}

TEST_F(LumCommDlgFiles, ReadOnlyOnlyEverTurnsOn)
{
    // Passed true and cleared by the user: only the returned flags tell.
    script.answer = chooses("a.frm", "a.frm", 1, OFN_READONLY);
    OpenFileRequest on{.Filename = "", .ReadOnly = true};
    EXPECT_TRUE(dlg.VBGetOpenFileName(on));
    EXPECT_EQ(script.last().Flags & OFN_READONLY, OFN_READONLY);
    // ReadOnly stays true even though the returned flags lack the bit, so only flags shows that
    // the user cleared it.
    EXPECT_TRUE(on.ReadOnly);
    EXPECT_EQ(on.flags & OFN_READONLY, 0);

    // Here the dialog sets the bit itself, which turns ReadOnly on for a request that passed it
    // off.
    script.answer = chooses("a.frm", "a.frm", 1, 0, OFN_READONLY);
    OpenFileRequest off{.Filename = ""};
    EXPECT_TRUE(dlg.VBGetOpenFileName(off));
    EXPECT_TRUE(off.ReadOnly);
}

TEST_F(LumCommDlgFiles, CancelFailureAndOddReturnsClearTheResults)
{
    struct Case {
        const char* what;
        std::int32_t ret;
        std::uint32_t extended;
    };
    // A cancel and a failure both return 0; only the extended error tells them apart.
    const Case cases[] = {{"cancel", 0, 0}, {"failure", 0, FNERR_BUFFERTOOSMALL}, {"odd", 2, 0x1234}, {"minus", -1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answer overwrites the start of the file buffer with junk before returning, so the
        // empty results show that the junk is not copied back. c is captured by reference and
        // stays valid for the whole iteration, including the save call.
        script.answer = [&](OPENFILENAME& o) {
            o.lpstrFile.replace(0, 5, "junk\0");
            return c.ret;
        };
        script.extendedError = c.extended;
        OpenFileRequest open{.Filename = "x",
                             .FileTitle = "y",
                             .ReadOnly = true,
                             .Filter = "A|a",
                             .FilterIndex = 1,
                             .InitDir = "d",
                             .flags = 0x8};
        EXPECT_FALSE(dlg.VBGetOpenFileName(open));
        // Returns of 2 and -1 are treated like 0: the call returns false, while APIReturn still
        // reports the raw value.
        EXPECT_EQ(dlg.APIReturn(), c.ret);
        EXPECT_EQ(dlg.ExtendedError(), std::int32_t(c.extended));
        EXPECT_EQ(open.Filename, "");
        EXPECT_EQ(open.FileTitle, "");
        EXPECT_EQ(open.Filter, "");
        EXPECT_EQ(open.flags, 0);
        // The cleared results differ by form: an open request's FilterIndex becomes -1, but a save
        // request's becomes 0.
        EXPECT_EQ(open.FilterIndex, -1);
        // ReadOnly and InitDir are inputs, and a failure leaves them untouched.
        EXPECT_TRUE(open.ReadOnly);
        EXPECT_EQ(open.InitDir, "d");

        SaveFileRequest save{.Filename = "x", .Filter = "A|a", .FilterIndex = 1, .flags = 0x8};
        EXPECT_FALSE(dlg.VBGetSaveFileName(save));
        EXPECT_EQ(dlg.APIReturn(), c.ret);
        EXPECT_EQ(save.Filename, "");
        EXPECT_EQ(save.Filter, "");
        EXPECT_EQ(save.flags, 0);
        EXPECT_EQ(save.FilterIndex, 0);
    }
}

TEST_F(LumCommDlgFiles, OversizedTextFailsBeforeAnyDialog)
{
    struct Case {
        const char* what;
        OpenFileRequest request;
        int error; // 0: accepted
    };
    // Names and titles of 260 characters pass, while 261 raises InvalidCall. A filter of 32767
    // characters passes and 32768 raises Overflow. When both are too long, the filter is checked
    // first.
    const Case cases[] = {
        {"name of 260, not padded", {.Filename = QString(260, u'a')}, 0},
        {"name of 261", {.Filename = QString(261, u'a')}, host::vberr::InvalidCall},
        {"title of 261", {.FileTitle = QString(261, u't')}, host::vberr::InvalidCall},
        {"filter of 32767", {.Filter = QString(32767, u'f')}, 0},
        {"filter of 32768", {.Filter = QString(32768, u'f')}, host::vberr::Overflow},
        {"filter before name", {.Filename = QString(261, u'a'), .Filter = QString(32768, u'f')}, host::vberr::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A previous call left its status behind.
        script.answer = [](OPENFILENAME&) { return 3; };
        script.extendedError = 9;
        OpenFileRequest first{};
        dlg.VBGetOpenFileName(first);
        // calls counts the records sent so far; a rejected request must not add one.
        const std::size_t calls = script.received.size();
        script.answer = [](OPENFILENAME&) { return 0; };

        OpenFileRequest r = c.request;
        if (!c.error) {
            EXPECT_NO_THROW(dlg.VBGetOpenFileName(r));
            ASSERT_EQ(script.received.size(), calls + 1);
            // A 260-character name fills the buffer exactly, and the buffer is not enlarged to
            // make room for a closing NUL.
            EXPECT_EQ(script.last().lpstrFile.size(), 260);
            EXPECT_TRUE(script.last().lpstrFile.startsWith(toAnsi(c.request.Filename)));
            // A filter with no bars or colons only gains the two closing NULs, so 32767 characters
            // become 32769 bytes.
            EXPECT_EQ(script.last().lpstrFilter.size(), c.request.Filter.size() + 2);
            continue;
        }
        try {
            dlg.VBGetOpenFileName(r);
            ADD_FAILURE() << "no error";
        } catch (const host::VbError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
        // A rejected request sends nothing and keeps its own fields, and it resets APIReturn and
        // ExtendedError from the earlier 3 and 9 to 0.
        EXPECT_EQ(script.received.size(), calls);
        EXPECT_EQ(r.Filename, c.request.Filename);
        EXPECT_EQ(r.FilterIndex, 1);
        EXPECT_EQ(dlg.APIReturn(), 0);
        EXPECT_EQ(dlg.ExtendedError(), 0);
    }
}

TEST_F(LumCommDlgFiles, TextCrossesInTheSystemEncoding)
{
    // File names cross in the system's encoding, so that any path it can
    // hold can be picked.
    script.answer = chooses(QStringLiteral("/home/me/Café/€.frm").toUtf8(), QStringLiteral("€.frm").toUtf8(), 1);
    OpenFileRequest r{.Filename = QStringLiteral("Büro"), .DlgTitle = QStringLiteral("Форма")};
    EXPECT_TRUE(dlg.VBGetOpenFileName(r));
    // The expectations assume a UTF-8 system encoding: ü goes out as two bytes, followed by the
    // buffer's NUL padding.
    EXPECT_EQ(script.last().lpstrFile.left(6), QByteArray("B\xc3\xbcro\0", 6));
    EXPECT_EQ(script.last().lpstrTitle, QStringLiteral("Форма").toUtf8());
    // Bytes returned by the dialog are decoded with the same encoding.
    EXPECT_EQ(r.Filename, QStringLiteral("/home/me/Café/€.frm"));
    EXPECT_EQ(r.FileTitle, QStringLiteral("€.frm"));
}

TEST_F(LumCommDlgFiles, FileTitleAsksThePlatformAndLeavesTheStatusAlone)
{
    // A dialog call leaves status 5 and 6 behind, so the final checks can show that VBGetFileTitle
    // does not touch it.
    script.answer = [](OPENFILENAME&) { return 5; };
    script.extendedError = 6;
    OpenFileRequest r{};
    dlg.VBGetOpenFileName(r);

    // Only the text before the first NUL becomes the title; the bytes after it are ignored.
    script.titleText = QByteArray("frm\xc3\xa9.frm\0junk", 14);
    EXPECT_EQ(dlg.VBGetFileTitle(QStringLiteral("/a/frm\u00e9.frm")), QStringLiteral("frmé.frm"));
    // The path goes out in the system encoding, together with a 260-byte buffer size.
    EXPECT_EQ(script.titlePath, "/a/frm\xc3\xa9.frm");
    EXPECT_EQ(script.titleSize, 260);
    // A result of -1, and also 12, gives an empty title.
    script.titleResult = -1;
    EXPECT_EQ(dlg.VBGetFileTitle("/a/"), "");
    script.titleResult = 12;
    EXPECT_EQ(dlg.VBGetFileTitle("/a/b"), "");
    EXPECT_EQ(dlg.APIReturn(), 5);
    EXPECT_EQ(dlg.ExtendedError(), 6);
}

TEST(LumCommDlgTitle, ThePlatformGivesTheTitle)
{
    // No seam is installed here, so the real platform computes the title; a path ending in a slash
    // has none.
    LumCommDlg dlg;
    EXPECT_EQ(dlg.VBGetFileTitle("/home/me/forms/frmMain.frm"), "frmMain.frm");
    EXPECT_EQ(dlg.VBGetFileTitle("/home/me/forms/"), "");
}

TEST(LumCommDlgFilter, ConversionTurnsBarsAndColonsIntoNuls)
{
    // Bars and colons both become NULs, a blank after either is kept, and two NULs end the list;
    // an empty filter gives just those two.
    const std::pair<QString, QString> cases[] = {
        {"VB projects (*.vbp)|*.vbp", raw(u"VB projects (*.vbp)\0*.vbp\0\0")},
        {"All (*.*)| *.*", raw(u"All (*.*)\0 *.*\0\0")},
        {"Forms: *.frm", raw(u"Forms\0 *.frm\0\0")},
        {"", raw(u"\0\0")},
        {"A|a|B|b", raw(u"A\0a\0B\0b\0\0")},
    };
    for (const auto& [filter, list] : cases)
        EXPECT_EQ(ConvertFilter(filter), list) << filter.toStdString();
}

TEST(LumCommDlgFilter, EntriesByNumber)
{
    // GetFilterEntry counts entries from 1, and each entry is a description and a pattern.
    const QString two = ConvertFilter("VB forms (*.frm)|*.frm|VB projects (*.vbp)|*.vbp");
    const QString odd = ConvertFilter("a|b|c");
    const struct {
        QString list;
        int n;
        QString entry;
    } cases[] = {
        {two, 1, raw(u"VB forms (*.frm)\0*.frm")},
        {two, 2, raw(u"VB projects (*.vbp)\0*.vbp")},
        {two, 3, ""},
        {two, 0, ""},
        {two, -1, ""},
        {odd, 2, raw(u"c\0")},
        {odd, 3, ""},
        {ConvertFilter(""), 1, ""},
        {"", 1, ""},
        {raw(u"A\0a"), 1, raw(u"A\0a")}, // no closing NULs: to the end
    };
    // Numbers outside the list give an empty entry. The odd list's second entry is "c" with an
    // empty pattern, so only the NUL between them remains.
    for (const auto& c : cases)
        EXPECT_EQ(GetFilterEntry(c.list, c.n), c.entry) << c.n;
    // TrimNulls keeps the text before the first NUL, or all of it when there is none.
    EXPECT_EQ(TrimNulls(raw(u"abc\0def")), "abc");
    EXPECT_EQ(TrimNulls("abc"), "abc");
}

TEST(LumCommDlgFrame, StatusIsPublishedAndTheHookAnswersEmpty)
{
    LumCommDlg dlg;
    // The status is reachable by its late-bound name and starts at 0; Left is published as well.
    EXPECT_EQ(dlg.lateGet("APIReturn").toInt32(), 0);
    EXPECT_EQ(dlg.lateGet("ExtendedError").toInt32(), 0);
    EXPECT_TRUE(dlg.lateHas("Left"));
    // DialogHook answers empty for both messages tried.
    EXPECT_TRUE(dlg.DialogHook(1, 0x110, 0, 0).isEmpty());
    EXPECT_TRUE(dlg.DialogHook(1, 0x4E, 0, 1234).isEmpty());
}

} // namespace
