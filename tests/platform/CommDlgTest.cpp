/*
 * Drives the ANSI common-dialog layer end to end. Each dialog test fills an OPENFILENAME record
 * and arms a DialogDriver that inspects and answers the Qt file dialog the call opens. It then
 * checks the return value, CommDlgExtendedError and what was written back into the record's
 * buffers. Each driver is created before the call it answers, since the call returns only once
 * that dialog has closed. The fixture gives every test a fresh temporary folder holding one.frm,
 * two.frm and notes.txt. The later suites call the filter, file-title and text-conversion helpers
 * directly, with no dialog.
 */
#include "platform/CommDlg.h"
#include "platform/CommDlgAnsi.h"
#include "platform/CommDlgFileDialog.h"
#include "support/FileDialogInput.h"
#include "support/ModalDriver.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Acts on the first file dialog that appears, from inside the dialog's own
// event loop, the way a person would: look, then choose or cancel.
class DialogDriver {
public:
    explicit DialogDriver(std::function<void(QFileDialog&)> action)
        : mDriver([this](QFileDialog& d) { return listed(d); },
                  [action = std::move(action)](QFileDialog& d) {
                      action(d);
                      if (d.isVisible()) // an action that found a fault still closes it
                          d.reject();
                  })
    { }
    // True once the action has run, which lets a test tell a dialog that appeared from a call that
    // failed before showing one.
    bool shown() const { return mDriver.acted(); }

private:
    // The dialog lists its folder from another thread; a person acts once
    // the files are there. A folder that stays empty is acted on after a
    // while all the same.
    bool listed(QFileDialog& d)
    {
        // Without a file-system model there is nothing to wait for, so the dialog is acted on at
        // once. Only polls made while a model exists count towards the limit of 400.
        auto* model = d.findChild<QFileSystemModel*>();
        if (!model || ++mPolls > 400)
            return true;
        // Ready once the model has an index for its root folder and at least one row under it; the
        // fixture's three files make this true for its folder.
        const QModelIndex root = model->index(model->rootPath());
        return root.isValid() && model->rowCount(root) > 0;
    }

    // Declared before mDriver, so it is initialised before the driver whose readiness lambda reads
    // it through this.
    int mPolls = 0;
    ModalDriver<QFileDialog> mDriver;
};

void choose(QFileDialog& d, const QString& path)
{
    typeAndAccept(d, path);
}

// Gives every test the same starting record: filter index 1 (the first filter, as indexes count
// from 1), a zero-filled file buffer whose size is repeated in nMaxFile, and a 260-byte title
// buffer. Tests then overwrite only the fields they are about.
OPENFILENAME record(std::int32_t flags, const QByteArray& filter = {}, std::int32_t maxFile = 260)
{
    OPENFILENAME ofn;
    ofn.lStructSize = kOpenFileNameSize;
    ofn.Flags = flags;
    ofn.lpstrFilter = filter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = QByteArray(maxFile, '\0');
    ofn.nMaxFile = maxFile;
    ofn.lpstrFileTitle = QByteArray(260, '\0');
    ofn.nMaxFileTitle = 260;
    return ofn;
}

// A buffer with no NUL comes back whole, since QByteArray::left takes a negative count as the full
// length.
QByteArray untilNul(const QByteArray& buffer)
{
    return buffer.left(buffer.indexOf('\0'));
}

// A literal with its embedded NULs, without the compiler's closing one.
template <std::size_t N>
QByteArray raw(const char (&text)[N])
{
    // For raw("a\0\0"), N is 4, so the result holds three bytes: a, NUL, NUL.
    return QByteArray(text, N - 1);
}

// Description and pattern alternate, each ending in a NUL, and an extra NUL ends the list; the
// Open test expects the spaced " *.*" to become (*).
const QByteArray kTwoFilters = raw("VB forms (*.frm)\0*.frm\0All (*.*)\0 *.*\0\0");

class CommDlgFiles : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // canonicalPath resolves links in the temporary path so it compares equal to the directory
        // the dialog reports.
        mFolder = QDir(mDir.path()).canonicalPath();
        for (const char* name : {"one.frm", "two.frm", "notes.txt"})
            touch(name);
    }
    // Creates an empty file and returns its full path; the file closes when f goes out of scope.
    QString touch(const QString& name)
    {
        QFile f(mFolder + u'/' + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    }
    QString path(const QString& name) const { return mFolder + u'/' + name; }

    CommDlg& dlg = CommDlg::standard();
    QTemporaryDir mDir;
    QString mFolder;
};

TEST_F(CommDlgFiles, OpenShowsTheRequestAndReturnsTheChoice)
{
    // OFN_READONLY should show the box already checked, and filter index 2 preselects the second
    // filter.
    OPENFILENAME ofn = record(OFN_FILEMUSTEXIST | OFN_READONLY, kTwoFilters);
    ofn.nFilterIndex = 2;
    ofn.lpstrInitialDir = toAnsi(mFolder);
    DialogDriver driver([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Open");
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(d.nameFilters(), QStringList({"VB forms (*.frm) (*.frm)", "All (*.*) (*)"}));
        EXPECT_EQ(d.selectedNameFilter().left(9), "All (*.*)"); // the name shown, details hidden
        EXPECT_EQ(QDir(d.directory()).canonicalPath(), mFolder);
        auto* box = d.findChild<QCheckBox*>(CommDlgFileDialog::kReadOnlyBoxName);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isChecked());
        // Clearing the box and switching filters let the checks below see both written back into
        // Flags and nFilterIndex.
        box->setChecked(false);
        d.selectNameFilter("VB forms (*.frm) (*.frm)");
        choose(d, path("one.frm"));
    });
    ASSERT_EQ(dlg.GetOpenFileNameA(ofn), 1);
    EXPECT_TRUE(driver.shown());
    EXPECT_EQ(dlg.CommDlgExtendedError(), 0u);
    const QByteArray chosen = toAnsi(path("one.frm"));
    EXPECT_EQ(untilNul(ofn.lpstrFile), chosen);
    EXPECT_EQ(ofn.lpstrFile.size(), 260);
    EXPECT_EQ(untilNul(ofn.lpstrFileTitle), "one.frm");
    EXPECT_EQ(ofn.nFilterIndex, 1);
    EXPECT_EQ(ofn.Flags, OFN_FILEMUSTEXIST); // the box was cleared
    // For a chosen path of, say, 14 bytes ending in one.frm, nFileOffset is 7, where the name
    // starts, and nFileExtension is 11, just past the dot.
    EXPECT_EQ(ofn.nFileOffset, chosen.size() - 7);
    EXPECT_EQ(ofn.nFileExtension, chosen.size() - 3);
}

TEST_F(CommDlgFiles, CancelReturnsZeroWithoutAnError)
{
    OPENFILENAME ofn = record(0, kTwoFilters);
    // Seeds the buffer so the test can see that a cancel leaves it and the filter index untouched.
    ofn.lpstrFile.replace(0, 5, "x.frm");
    DialogDriver driver([](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(dlg.GetOpenFileNameA(ofn), 0);
    EXPECT_TRUE(driver.shown());
    EXPECT_EQ(dlg.CommDlgExtendedError(), 0u);
    EXPECT_EQ(untilNul(ofn.lpstrFile), "x.frm");
    EXPECT_EQ(ofn.nFilterIndex, 1);
}

TEST_F(CommDlgFiles, FlagsChooseTheDialogsMode)
{
    struct Case {
        bool save;
        std::int32_t flags;
        QFileDialog::FileMode mode;
        bool confirmOverwrite;
        bool readOnlyBox;
    };
    // OFN_HIDEREADONLY alone removes the read-only box. Of these rows, only a save without
    // OFN_OVERWRITEPROMPT turns overwrite confirmation off.
    const Case cases[] = {
        {false, OFN_FILEMUSTEXIST, QFileDialog::ExistingFile, true, true},
        {false, 0, QFileDialog::AnyFile, true, true},
        {false, OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY, QFileDialog::ExistingFiles, true, false},
        {true, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, QFileDialog::AnyFile, true, false},
        {true, OFN_HIDEREADONLY, QFileDialog::AnyFile, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "save " << c.save << " flags " << c.flags);
        OPENFILENAME ofn = record(c.flags);
        DialogDriver driver([&](QFileDialog& d) {
            EXPECT_EQ(d.acceptMode(), c.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            EXPECT_EQ(d.fileMode(), c.mode);
            EXPECT_EQ(!d.testOption(QFileDialog::DontConfirmOverwrite), c.confirmOverwrite);
            EXPECT_EQ(d.findChild<QCheckBox*>(CommDlgFileDialog::kReadOnlyBoxName) != nullptr, c.readOnlyBox);
            EXPECT_EQ(d.windowTitle(), c.save ? "Save As" : "Open");
            d.reject();
        });
        EXPECT_EQ(c.save ? dlg.GetSaveFileNameA(ofn) : dlg.GetOpenFileNameA(ofn), 0);
        EXPECT_TRUE(driver.shown());
    }
}

TEST_F(CommDlgFiles, SaveAppendsTheDefaultExtensionAndProposesTheName)
{
    OPENFILENAME ofn = record(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kTwoFilters);
    // lpstrDefExt is added to a name typed without an extension, so fresh comes back as fresh.frm.
    // The non-ASCII title must survive the ANSI round trip, and the path placed in lpstrFile must
    // be preselected.
    ofn.lpstrDefExt = "frm";
    ofn.lpstrTitle = toAnsi(QStringLiteral("Sauvegarder « forme »"));
    const QByteArray proposed = toAnsi(path("proposed.frm"));
    ofn.lpstrFile.replace(0, proposed.size(), proposed);
    DialogDriver driver([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Sauvegarder « forme »"));
        EXPECT_EQ(d.selectedFiles(), QStringList{path("proposed.frm")});
        choose(d, path("fresh"));
    });
    ASSERT_EQ(dlg.GetSaveFileNameA(ofn), 1);
    EXPECT_EQ(untilNul(ofn.lpstrFile), toAnsi(path("fresh.frm")));
    EXPECT_EQ(untilNul(ofn.lpstrFileTitle), "fresh.frm");
    // With OFN_HIDEREADONLY there is no box to change, so the flags come back exactly as given.
    EXPECT_EQ(ofn.Flags, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY);
}

TEST_F(CommDlgFiles, AChoiceMustFitTheBuffer)
{
    // 259 characters and the NUL fill the 260-byte buffer; one more does not fit.
    for (const int length : {259, 260}) {
        SCOPED_TRACE(length);
        // Sizes the name so the whole path reaches the target length, the 1 being the slash: with
        // a 20-character folder and length 259, the name is 238 characters.
        const QString name = QString(length - int(mFolder.size()) - 1, u'n');
        const QString file = touch(name);
        ASSERT_EQ(file.size(), length);
        OPENFILENAME ofn = record(OFN_FILEMUSTEXIST);
        DialogDriver driver([&](QFileDialog& d) { choose(d, file); });
        const std::int32_t result = dlg.GetOpenFileNameA(ofn);
        if (length == 259) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(untilNul(ofn.lpstrFile), toAnsi(file));
            EXPECT_EQ(dlg.CommDlgExtendedError(), 0u);
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(dlg.CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
            // On overflow the first two bytes of the buffer hold the size needed, low byte first:
            // 260 characters plus the NUL is 261, stored as 0x05 then 0x01.
            EXPECT_EQ(std::uint8_t(ofn.lpstrFile[0]) | std::uint8_t(ofn.lpstrFile[1]) << 8, 261);
        }
    }
}

TEST_F(CommDlgFiles, SeveralFilesShareOneBuffer)
{
    for (const bool explorer : {false, true}) {
        SCOPED_TRACE(explorer);
        OPENFILENAME ofn = record(OFN_ALLOWMULTISELECT | (explorer ? OFN_EXPLORER : 0));
        ofn.lpstrInitialDir = toAnsi(mFolder);
        DialogDriver driver([&](QFileDialog& d) { typeAndAccept(d, QStringLiteral("\"one.frm\" \"two.frm\"")); });
        ASSERT_EQ(dlg.GetOpenFileNameA(ofn), 1);
        // Without OFN_EXPLORER the folder and the names are separated by spaces; with it, by NULs.
        const QByteArray sep = explorer ? QByteArray(1, '\0') : QByteArray(" ");
        const QByteArray expected = toAnsi(mFolder) + sep + "one.frm" + sep + "two.frm" + '\0' + (explorer ? "\0" : "");
        EXPECT_EQ(ofn.lpstrFile.left(expected.size()), expected);
        // nFileOffset points past the folder and its single separator to the first name.
        EXPECT_EQ(ofn.nFileOffset, mFolder.size() + 1);
    }
}

TEST_F(CommDlgFiles, AnyNameTheSystemCanHoldIsPickedAndCountedInBytes)
{
    // Lengths and offsets are counted in bytes of the UTF-8 text, so the five-letter stem takes
    // ten bytes and both offsets exceed the character positions.
    const QString file = touch(QStringLiteral("Форма.frm"));
    OPENFILENAME ofn = record(OFN_FILEMUSTEXIST);
    DialogDriver driver([&](QFileDialog& d) { choose(d, file); });
    EXPECT_EQ(dlg.GetOpenFileNameA(ofn), 1);
    EXPECT_EQ(untilNul(ofn.lpstrFile), file.toUtf8());
    EXPECT_EQ(untilNul(ofn.lpstrFileTitle), QStringLiteral("Форма.frm").toUtf8());
    EXPECT_EQ(ofn.nFileOffset, mFolder.toUtf8().size() + 1);
    EXPECT_EQ(ofn.nFileExtension, file.toUtf8().size() - 3);
}

TEST_F(CommDlgFiles, TheOwnerIsBlockedWhileTheDialogIsOpen)
{
    // The host numbers its windows; a handle may also name a control inside one.
    QWidget owner;
    // Handles are dynamic properties on widgets. The record names the inner control, and the
    // dialog must still parent itself to the top-level window that holds it.
    auto* inner = new QWidget(&owner);
    owner.setProperty(kWindowHandleProperty, 0x10010);
    inner->setProperty(kWindowHandleProperty, 0x10014);
    owner.show();
    EXPECT_EQ(windowOf(0x10010), &owner);
    // No widget carries 0x10018 or 0, so neither resolves to a window.
    EXPECT_EQ(windowOf(0x10018), nullptr);
    EXPECT_EQ(windowOf(0), nullptr);
    OPENFILENAME ofn = record(0);
    ofn.hwndOwner = 0x10014;
    DialogDriver driver([&](QFileDialog& d) {
        EXPECT_EQ(d.parentWidget(), &owner);
        EXPECT_EQ(d.windowModality(), Qt::WindowModal);
        EXPECT_TRUE(QApplication::activeModalWidget() == &d);
        d.reject();
    });
    EXPECT_EQ(dlg.GetOpenFileNameA(ofn), 0);
    EXPECT_TRUE(driver.shown());
}

TEST_F(CommDlgFiles, ABadRecordFailsBeforeAnyDialog)
{
    struct Case {
        const char* what;
        std::function<void(OPENFILENAME&)> spoil;
        std::uint32_t error;
    };
    // Each case spoils one field of an otherwise valid record, and the call must fail with that
    // case's error before any dialog appears. The driver is armed only so that a dialog shown by
    // mistake is closed and reported through shown().
    const Case cases[] = {
        {"size", [](OPENFILENAME& o) { o.lStructSize = 60; }, CDERR_STRUCTSIZE},
        {"hook", [](OPENFILENAME& o) { o.Flags |= OFN_ENABLEHOOK; }, CDERR_NOHOOK},
        {"template", [](OPENFILENAME& o) { o.Flags |= OFN_ENABLETEMPLATE; }, CDERR_NOTEMPLATE},
        {"owner", [](OPENFILENAME& o) { o.hwndOwner = 0x7ffffff0; }, CDERR_DIALOGFAILURE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OPENFILENAME ofn = record(0);
        c.spoil(ofn);
        DialogDriver driver([](QFileDialog& d) { d.reject(); });
        EXPECT_EQ(dlg.GetSaveFileNameA(ofn), 0);
        EXPECT_EQ(dlg.CommDlgExtendedError(), c.error);
        EXPECT_FALSE(driver.shown());
    }
}

TEST(CommDlgFilters, ListBecomesQtNameFilters)
{
    // Each description gets its patterns in parentheses, with semicolons turned into spaces and
    // *.* into *. A description followed directly by the closing double NUL gets (*) and ends the
    // list, so Lost is never read. Description bytes are read as UTF-8.
    EXPECT_EQ(nameFiltersOf(raw("VB forms (*.frm)\0*.frm\0\0")), QStringList{"VB forms (*.frm) (*.frm)"});
    EXPECT_EQ(nameFiltersOf(raw("Forms\0*.frm;*.ctl\0All\0*.*\0\0")), QStringList({"Forms (*.frm *.ctl)", "All (*)"}));
    EXPECT_EQ(nameFiltersOf(raw("Odd\0\0Lost\0*.x\0\0")), QStringList{"Odd (*)"});
    EXPECT_EQ(nameFiltersOf(raw("\0\0")), QStringList{});
    EXPECT_EQ(nameFiltersOf(raw("Caf\xc3\xa9\0*.c\0\0")), QStringList{QStringLiteral("Café (*.c)")});
}

TEST(CommDlgFileTitle, GivesTheLastPartOfAPath)
{
    struct Case {
        QByteArray path;
        std::int16_t size;
        std::int16_t result;
        QByteArray title;
    };
    const Case cases[] = {
        {"/home/me/forms/frmMain.frm", 260, 0, "frmMain.frm"},
        {"C:\\VB\\frmMain.frm", 260, 0, "frmMain.frm"},
        {"plain.frm", 260, 0, "plain.frm"},
        {"/home/me/forms/", 260, -1, ""},
        {"/home/me/*.frm", 260, -1, ""},
        {"", 260, -1, ""},
        {"/home/me/frmMain.frm", 5, 12, ""}, // the size it needs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QByteArray buffer(c.size, '\0');
        EXPECT_EQ(CommDlg::standard().GetFileTitleA(c.path, buffer, c.size), c.result);
        EXPECT_EQ(untilNul(buffer), c.title);
    }
}

TEST(CommDlgAnsi, TextCrossesInTheSystemEncoding)
{
    const QString text = QStringLiteral("€ Ü é ÿ Ж 日本");
    const QByteArray bytes = text.toUtf8();
    // The system encoding here is UTF-8, so toAnsi matches toUtf8 for text from several scripts. A
    // lone high surrogate has no encoding, which fitsAnsi reports as false.
    EXPECT_EQ(toAnsi(text), bytes);
    EXPECT_EQ(fromAnsi(bytes), text);
    EXPECT_TRUE(fitsAnsi(text));
    const QChar loneSurrogate(char16_t(0xD800));
    EXPECT_FALSE(fitsAnsi(QStringLiteral("a") + loneSurrogate + QStringLiteral("b")));
}

} // namespace
