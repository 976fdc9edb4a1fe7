/*
 * Loads a real form file holding a LumCommDlg and checks the control as a child of that form. The
 * first test covers its fixed, icon-sized footprint in design and run mode. The second runs a full
 * open-file round trip through a real QFileDialog, driven by a ModalDriver. SetUp registers the
 * control class under the name the form file uses. It then writes the form plus an empty file for
 * the dialog to pick, inside a temporary directory that lives as long as the fixture.
 */
#include "controls/commdlg/LumCommDlg.h"
#include "host/forms/ControlRegistry.h"
#include "host/forms/Form.h"
#include "host/intrinsic/Image.h"
#include "host/services/WindowHandle.h"
#include "support/FileDialogInput.h"
#include "support/ModalDriver.h"
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace controls;

namespace {

// The form asks for 1500 by 900 twips; the tests expect the control to ignore that size and keep
// its Left.
const char* kForm = R"(Begin VB.Form frmHost
   Caption         =   "Host"
   ClientHeight    =   3000
   ClientWidth     =   4500
   Begin Quorvel.LumCommDlg dlgFile
      Left            =   600
      Top             =   300
      Width           =   1500
      Height          =   900
   End
End
)";

class LumCommDlgOnAForm : public testing::Test {
protected:
    void SetUp() override
    {
        // Must come before any Form load, so the Quorvel.LumCommDlg entry in kForm resolves to
        // this class.
        host::registerUserControl<LumCommDlg>("Quorvel.LumCommDlg");
        ASSERT_TRUE(mDir.isValid());
        QFile f(mDir.filePath("frmHost.frm"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kForm);
        mPath = f.fileName();
        // Opened for writing only to create an empty file, which the open-file test needs to
        // exist.
        QFile form(mDir.filePath("frmOld.frm"));
        ASSERT_TRUE(form.open(QIODevice::WriteOnly));
        mExisting = form.fileName();
    }
    QTemporaryDir mDir;
    QString mPath;
    QString mExisting;
};

TEST_F(LumCommDlgOnAForm, KeepsToItsIconSquareAndHidesWhenRunning)
{
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running);
        host::Form form(mPath);
        // Both modes are tried: true is run mode, false is the designer.
        form.setUserMode(running);
        form.Load();
        form.Show();
        auto* dlg = form.controlAs<LumCommDlg>("dlgFile");
        ASSERT_NE(dlg, nullptr);
        // The 480-twip square matches the 32-pixel widget, so 15 twips per pixel at the default
        // scale; Move cannot change it.
        EXPECT_DOUBLE_EQ(dlg->Width(), 480);
        EXPECT_DOUBLE_EQ(dlg->Height(), 480);
        EXPECT_DOUBLE_EQ(dlg->Left(), 600);
        dlg->Move(0, 0, 2000, 100);
        EXPECT_DOUBLE_EQ(dlg->Width(), 480);
        EXPECT_DOUBLE_EQ(dlg->Height(), 480);
        EXPECT_EQ(dlg->widget()->size(), QSize(32, 32));
        auto* icon = dlg->constituentAs<host::Image>("imgIcon");
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(icon->Picture());
        EXPECT_NE(icon->Picture()->Handle(), 0);
        EXPECT_EQ(icon->Picture()->image().size(), QSize(32, 32));
        EXPECT_EQ(icon->widget()->isVisible(), !running); // the icon is for the designer
        // At run time, mouse events pass through the control to whatever lies beneath it.
        EXPECT_EQ(dlg->widget()->testAttribute(Qt::WA_TransparentForMouseEvents), running);

        // A form with a scale of its own still gets a 480-twip square.
        form.setScale(0, 0, 100, 100);
        dlg->setWidth(10);
        EXPECT_EQ(dlg->widget()->size(), QSize(32, 32));
        // In the 0..100 user scale, the 32-pixel width reads as 32 * 100 / client width.
        EXPECT_NEAR(dlg->Width(), 32.0 * 100 / form.clientWidget()->width(), 1e-9);
        form.Unload();
    }
}

// The whole way: a form asks for a file through a real dialog, owned by it.
TEST_F(LumCommDlgOnAForm, AsksARealDialogForAFile)
{
    host::Form form(mPath);
    form.Load();
    form.Show();
    auto* dlg = form.controlAs<LumCommDlg>("dlgFile");
    ASSERT_NE(dlg, nullptr);

    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        bool shown = false;
        // The first callback returns true for every dialog. The second runs once the dialog shows:
        // it checks that Owner made the form its parent and that the title and filter came
        // through. It then types the existing path and accepts, or rejects.
        ModalDriver<QFileDialog> person([](QFileDialog&) { return true; },
                                        [&](QFileDialog& dialog) {
                                            QFileDialog* d = &dialog;
                                            shown = true;
                                            EXPECT_EQ(d->parentWidget(), &form);
                                            EXPECT_EQ(d->windowTitle(), "Select VB Form");
                                            // The pipe-separated filter becomes a Qt name filter
                                            // whose description is followed by its pattern in
                                            // parentheses.
                                            EXPECT_EQ(d->nameFilters(), QStringList{"VB forms (*.frm) (*.frm)"});
                                            if (confirm) {
                                                typeAndAccept(*d, mExisting);
                                            } else {
                                                d->reject();
                                            }
                                        });
        OpenFileRequest r{.Filename = "",
                          .FileMustExist = true,
                          .MultiSelect = false,
                          .ReadOnly = false,
                          .HideReadOnly = false,
                          .Filter = "VB forms (*.frm)|*.frm",
                          .FilterIndex = 1,
                          .DlgTitle = "Select VB Form",
                          .Owner = host::windowHandle(&form)};
        EXPECT_EQ(dlg->VBGetOpenFileName(r), confirm);
        EXPECT_TRUE(shown);
        EXPECT_EQ(dlg->APIReturn(), confirm ? 1 : 0);
        EXPECT_EQ(dlg->ExtendedError(), 0);
        EXPECT_EQ(r.Filename, confirm ? mExisting : QString());
        EXPECT_EQ(r.FileTitle, confirm ? QStringLiteral("frmOld.frm") : QString());
        // After a confirm, the filter comes back with the pipe turned into a NUL; 22 is its UTF-16
        // length. A cancel empties it and sets FilterIndex to -1.
        EXPECT_EQ(r.Filter, confirm ? QString::fromUtf16(u"VB forms (*.frm)\0*.frm", 22) : QString());
        EXPECT_EQ(r.FilterIndex, confirm ? 1 : -1);
    }
    form.Unload();
}

} // namespace
