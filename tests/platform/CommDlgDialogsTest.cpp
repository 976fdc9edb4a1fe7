#include "platform/CommDlg.h"
#include "platform/CommDlgColorDialog.h"
#include "platform/CommDlgFontDialog.h"
#include "platform/CommDlgPageSetupDialog.h"
#include "platform/CommDlgPrintDialog.h"
#include "platform/DeviceContext.h"
#include "platform/GlobalMemory.h"
#include "platform/PrinterSettings.h"
#include "support/DialogDriver.h"
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace platform;

namespace {

CommDlg& dlg()
{
    return CommDlg::standard();
}

std::int32_t rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

TEST(DeviceModeRecord, LiesInTheBlockAsTheSystemLaysItOut)
{
    DEVMODE d;
    std::memcpy(d.dmDeviceName.data(), "Laser", 5);
    d.dmOrientation = 2;
    d.dmPaperSize = 9;
    d.dmCopies = 3;
    d.dmPrintQuality = -4;
    d.dmCollate = 1;
    d.dmDisplayFrequency = 0x10000 + 60;
    const QByteArray bytes = d.toBytes();
    ASSERT_EQ(bytes.size(), kDevModeSize);
    EXPECT_EQ(bytes.left(6), QByteArray("Laser\0", 6));
    const auto at = [&](int offset) { return std::int16_t((bytes[offset] & 0xFF) | (bytes[offset + 1] << 8)); };
    EXPECT_EQ(at(44), 2);
    EXPECT_EQ(at(46), 9);
    EXPECT_EQ(at(54), 3);
    EXPECT_EQ(at(58), -4);
    EXPECT_EQ(at(68), 1);
    EXPECT_EQ(at(120), 60);
    EXPECT_EQ(at(122), 1);
    // The 122 bytes the control copies hold every field it reads.
    const DEVMODE back = DEVMODE::fromBytes(QByteArrayView(bytes).first(122));
    EXPECT_EQ(back.dmCopies, 3);
    EXPECT_EQ(back.dmCollate, 1);
    EXPECT_EQ(back.dmPrintQuality, -4);
    EXPECT_EQ(back.dmDisplayFrequency, 60); // its upper half lies beyond them
    EXPECT_EQ(fixedText(back.dmDeviceName.data(), CCHDEVICENAME), "Laser");
}

TEST(GlobalMemoryBlocks, LockCopyAndFree)
{
    const std::int32_t h = globalBlockOf("abc");
    ASSERT_NE(h, 0);
    EXPECT_EQ(GlobalSize(h), 3u);
    char copy[3];
    RtlMoveMemory(copy, GlobalLock(h), 3);
    EXPECT_EQ(QByteArray(copy, 3), "abc");
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GlobalFree(h), 0);
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalFree(h), h);
}

TEST(RequestChecks, RefusedRequestsNeverOpenADialog)
{
    std::array<std::int32_t, 16> custom{};
    CHOOSECOLOR cc{.lStructSize = 36, .lpCustColors = custom.data(), .Flags = CC_ENABLEHOOK};
    EXPECT_EQ(dlg().ChooseColorA(cc), 0);
    EXPECT_EQ(dlg().CommDlgExtendedError(), CDERR_NOHOOK);
    cc = {.lStructSize = 36};
    EXPECT_EQ(dlg().ChooseColorA(cc), 0);
    EXPECT_EQ(dlg().CommDlgExtendedError(), CDERR_INITIALIZATION);

    LOGFONT lf;
    CHOOSEFONT cf{.lStructSize = 60, .lpLogFont = &lf, .Flags = CF_LIMITSIZE, .nSizeMin = 20, .nSizeMax = 10};
    EXPECT_EQ(dlg().ChooseFontA(cf), 0);
    EXPECT_EQ(dlg().CommDlgExtendedError(), CFERR_MAXLESSTHANMIN);
    cf = {.lStructSize = 56, .lpLogFont = &lf};
    EXPECT_EQ(dlg().ChooseFontA(cf), 0);
    EXPECT_EQ(dlg().CommDlgExtendedError(), CDERR_STRUCTSIZE);

    PRINTDLG pd{.lStructSize = 66, .Flags = PD_ENABLEPRINTTEMPLATE};
    EXPECT_EQ(dlg().PrintDlgA(pd), 0);
    EXPECT_EQ(dlg().CommDlgExtendedError(), CDERR_NOTEMPLATE);
    PAGESETUPDLG psd{.lStructSize = 84, .Flags = PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS};
    EXPECT_EQ(dlg().PageSetupDlgA(psd), 0);
    EXPECT_EQ(dlg().CommDlgExtendedError(), CDERR_INITIALIZATION);
    psd = {.lStructSize = 84, .hwndOwner = 999999};
    EXPECT_EQ(dlg().PageSetupDlgA(psd), 0);
    EXPECT_EQ(dlg().CommDlgExtendedError(), CDERR_DIALOGFAILURE);
}

TEST(ColorDialog, TheCustomPartFollowsTheFlags)
{
    struct Case {
        std::int32_t flags;
        bool partShown;
        bool defineEnabled;
    };
    for (const Case c :
         {Case{CC_RGBINIT, false, true}, Case{CC_FULLOPEN, true, false}, Case{CC_PREVENTFULLOPEN, false, false},
          Case{CC_FULLOPEN | CC_PREVENTFULLOPEN, false, false}}) {
        std::array<std::int32_t, 16> custom{};
        CHOOSECOLOR cc{.lStructSize = 36, .lpCustColors = custom.data(), .Flags = c.flags};
        DialogDriver<QColorDialog> driver([&](QColorDialog& d) {
            const QList<QWidget*> part = CommDlgColorDialog::customPart(d);
            ASSERT_EQ(part.size(), 4);
            for (QWidget* w : part)
                EXPECT_EQ(w->isVisible(), c.partShown) << c.flags;
            auto* define = d.findChild<QPushButton*>(CommDlgColorDialog::kDefineButtonName);
            ASSERT_NE(define, nullptr);
            EXPECT_EQ(define->isEnabled() && define->isVisible(), c.defineEnabled) << c.flags;
            if (c.defineEnabled) {
                define->click();
                for (QWidget* w : part)
                    EXPECT_TRUE(w->isVisible());
            }
        });
        EXPECT_EQ(dlg().ChooseColorA(cc), 0);
        EXPECT_EQ(driver.shown(), 1);
    }
}

TEST(ColorDialog, ChoosesAColourAndWritesTheCustomColoursBack)
{
    std::array<std::int32_t, 16> custom{};
    for (int i = 0; i < 16; ++i)
        custom[std::size_t(i)] = rgb(i, 2 * i, 3 * i);
    CHOOSECOLOR cc{.lStructSize = 36,
                   .rgbResult = rgb(10, 20, 30),
                   .lpCustColors = custom.data(),
                   .Flags = CC_RGBINIT | CC_ANYCOLOR};
    DialogDriver<QColorDialog> driver([](QColorDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Color");
        EXPECT_EQ(d.currentColor(), QColor(10, 20, 30));
        EXPECT_EQ(QColorDialog::customColor(5), QColor(5, 10, 15));
        QColorDialog::setCustomColor(15, QColor(200, 100, 50));
        d.setCurrentColor(QColor(1, 2, 3));
        d.accept();
    });
    EXPECT_EQ(dlg().ChooseColorA(cc), 1);
    EXPECT_EQ(cc.rgbResult, rgb(1, 2, 3));
    EXPECT_EQ(custom[15], rgb(200, 100, 50));
    EXPECT_EQ(custom[5], rgb(5, 10, 15));

    DialogDriver<QColorDialog> cancel([](QColorDialog& d) {
        QColorDialog::setCustomColor(0, QColor(9, 9, 9));
        d.setCurrentColor(QColor(4, 5, 6));
        d.reject();
    });
    EXPECT_EQ(dlg().ChooseColorA(cc), 0);
    EXPECT_EQ(dlg().CommDlgExtendedError(), 0u);
    EXPECT_EQ(cc.rgbResult, rgb(1, 2, 3));
    EXPECT_EQ(custom[0], rgb(9, 9, 9));
}

LOGFONT logFont(const char* face, std::int32_t weight)
{
    LOGFONT lf;
    std::memcpy(lf.lfFaceName.data(), face, std::strlen(face));
    lf.lfWeight = weight;
    return lf;
}

TEST(FontDialog, StartsFromTheLogFontAndReturnsTheChoice)
{
    LOGFONT lf = logFont("Liberation Sans", 400);
    lf.lfItalic = 1;
    CHOOSEFONT cf{.lStructSize = 60,
                  .lpLogFont = &lf,
                  .iPointSize = 100,
                  .Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS,
                  .rgbColors = rgb(255, 0, 0)};
    DialogDriver<QFontDialog> driver([](QFontDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Font");
        EXPECT_EQ(d.currentFont().family(), "Liberation Sans");
        EXPECT_EQ(d.currentFont().pointSize(), 10);
        EXPECT_TRUE(d.currentFont().italic());
        QGroupBox* effects = CommDlgFontDialog::effectsBox(d);
        ASSERT_NE(effects, nullptr);
        EXPECT_TRUE(effects->isVisible());
        auto* colors = d.findChild<QComboBox*>(CommDlgFontDialog::kColorComboName);
        ASSERT_NE(colors, nullptr);
        EXPECT_EQ(colors->currentText(), "Red");
        colors->setCurrentIndex(colors->findText("Navy"));
        QFont bold("Liberation Sans");
        bold.setPointSize(12);
        bold.setBold(true);
        bold.setUnderline(true);
        d.setCurrentFont(bold);
        d.accept();
    });
    ASSERT_EQ(dlg().ChooseFontA(cf), 1);
    EXPECT_EQ(cf.iPointSize, 120);
    EXPECT_EQ(lf.lfHeight, -16); // 12 points at 96 dpi
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(fixedText(lf.lfFaceName.data(), LF_FACESIZE), "Liberation Sans");
    EXPECT_EQ(cf.nFontType & BOLD_FONTTYPE, BOLD_FONTTYPE);
    EXPECT_EQ(cf.rgbColors, rgb(0, 0, 128));
}

TEST(FontDialog, WithoutEffectsTheyAreHiddenAndAnUntouchedSizeKeepsItsFraction)
{
    LOGFONT lf = logFont("Liberation Sans", 400);
    CHOOSEFONT cf{
        .lStructSize = 60, .lpLogFont = &lf, .iPointSize = 82, .Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT};
    DialogDriver<QFontDialog> driver([](QFontDialog& d) {
        ASSERT_NE(CommDlgFontDialog::effectsBox(d), nullptr);
        EXPECT_FALSE(CommDlgFontDialog::effectsBox(d)->isVisible());
        EXPECT_EQ(d.findChild<QComboBox*>(CommDlgFontDialog::kColorComboName), nullptr);
        d.accept();
    });
    ASSERT_EQ(dlg().ChooseFontA(cf), 1);
    EXPECT_EQ(cf.iPointSize, 82);
    EXPECT_EQ(lf.lfHeight, -11);
}

// The dialog shows a face the system lacks in a stand-in it has; what the
// person leaves alone comes back as it was asked for, not as shown.
TEST(FontDialog, WhatIsLeftAloneComesBackAsAsked)
{
    struct Case {
        const char* face;
        std::int32_t weight;
        const char* chosenFace; // null: OK without a change
        const char* expectedFace;
        std::int32_t expectedWeight;
    };
    const Case cases[] = {
        {"MS Sans Serif", 700, nullptr, "MS Sans Serif", 700},
        {"MS Sans Serif", 400, nullptr, "MS Sans Serif", 400},
        {"MS Sans Serif", 700, "Liberation Serif", "Liberation Serif", 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosenFace ? c.chosenFace : c.face);
        LOGFONT lf = logFont(c.face, c.weight);
        CHOOSEFONT cf{
            .lStructSize = 60, .lpLogFont = &lf, .iPointSize = 82, .Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT};
        const char* chosen = c.chosenFace;
        DialogDriver<QFontDialog> driver([chosen](QFontDialog& d) {
            if (chosen) {
                QFont font = d.currentFont();
                font.setFamily(QString::fromLatin1(chosen));
                d.setCurrentFont(font);
            }
            d.accept();
        });
        ASSERT_EQ(dlg().ChooseFontA(cf), 1);
        EXPECT_EQ(fixedText(lf.lfFaceName.data(), LF_FACESIZE), c.expectedFace);
        EXPECT_EQ(lf.lfWeight, c.expectedWeight);
        EXPECT_EQ(bool(cf.nFontType & BOLD_FONTTYPE), c.expectedWeight >= 600);
        EXPECT_EQ(cf.iPointSize, 82);
    }
}

TEST(FontDialog, LimitedSizesHideTheOthersAndRefuseATypedOne)
{
    LOGFONT lf = logFont("Liberation Sans", 400);
    CHOOSEFONT cf{.lStructSize = 60,
                  .lpLogFont = &lf,
                  .iPointSize = 100,
                  .Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE,
                  .nSizeMin = 9,
                  .nSizeMax = 14};
    DialogDriver<QMessageBox> message([](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Size must be between 9 and 14 points.");
        box.accept();
    });
    DialogDriver<QFontDialog> driver(std::deque<DialogDriver<QFontDialog>::Action>{
        [](QFontDialog& d) {
            QListView* sizes = CommDlgFontDialog::sizeList(d);
            ASSERT_NE(sizes, nullptr);
            int shown = 0;
            for (int row = 0; row < sizes->model()->rowCount(); ++row) {
                const int size = sizes->model()->index(row, 0).data().toInt();
                EXPECT_EQ(sizes->isRowHidden(row), size < 9 || size > 14) << size;
                shown += !sizes->isRowHidden(row);
            }
            EXPECT_GT(shown, 0);
            QLineEdit* edit = CommDlgFontDialog::sizeEdit(d);
            ASSERT_NE(edit, nullptr);
            edit->setText("20");
            d.accept();
        },
        [](QFontDialog& d) {
            CommDlgFontDialog::sizeEdit(d)->setText("11");
            d.accept();
        }});
    ASSERT_EQ(dlg().ChooseFontA(cf), 1);
    EXPECT_EQ(message.shown(), 1);
    EXPECT_EQ(driver.shown(), 2);
    EXPECT_EQ(cf.iPointSize, 110);
}

TEST(FontDialog, CancelLeavesTheRecord)
{
    LOGFONT lf = logFont("Liberation Serif", 700);
    CHOOSEFONT cf{.lStructSize = 60, .lpLogFont = &lf, .iPointSize = 100, .Flags = CF_SCREENFONTS};
    DialogDriver<QFontDialog> driver([](QFontDialog& d) { d.reject(); });
    EXPECT_EQ(dlg().ChooseFontA(cf), 0);
    EXPECT_EQ(dlg().CommDlgExtendedError(), 0u);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(cf.iPointSize, 100);
}

PRINTDLG printRecord(std::int32_t flags)
{
    return {.lStructSize = 66, .Flags = flags, .nFromPage = 1, .nToPage = 0xFFFF, .nMinPage = 1, .nMaxPage = 0xFFFF};
}

TEST(PrintDialog, ThePrintToFileBoxFollowsTheFlags)
{
    struct Case {
        std::int32_t flags;
        bool exists;
        bool enabled;
        bool ticked;
    };
    for (const Case c :
         {Case{0, true, true, false}, Case{PD_PRINTTOFILE, true, true, true},
          Case{PD_DISABLEPRINTTOFILE, true, false, false}, Case{PD_HIDEPRINTTOFILE, false, false, false}}) {
        PRINTDLG pd = printRecord(c.flags);
        DialogDriver<QPrintDialog> driver([&](QPrintDialog& d) {
            auto* box = d.findChild<QCheckBox*>(CommDlgPrintDialog::kPrintToFileName);
            ASSERT_EQ(box != nullptr, c.exists) << c.flags;
            if (box) {
                EXPECT_EQ(box->isEnabled(), c.enabled);
                EXPECT_EQ(box->isChecked(), c.ticked);
            }
        });
        EXPECT_EQ(dlg().PrintDlgA(pd), 0);
        EXPECT_EQ(driver.shown(), 1);
    }
}

TEST(PrintDialog, RangesCopiesAndTheDeviceModeComeBack)
{
    QTemporaryDir dir;
    PRINTDLG pd = printRecord(PD_RETURNDC | PD_USEDEVMODECOPIES | PD_PAGENUMS | PD_NOWARNING);
    pd.nFromPage = 2;
    pd.nToPage = 5;
    DialogDriver<QPrintDialog> driver([&](QPrintDialog& d) {
        for (const char* range : {"printRange", "printSelection"})
            EXPECT_TRUE(d.findChild<QWidget*>(range)->isEnabled()) << range;
        EXPECT_EQ(d.findChild<QLabel*>("lblNoPrinter"), nullptr);
        auto* range = d.findChild<QRadioButton*>("printRange");
        ASSERT_NE(range, nullptr);
        EXPECT_TRUE(range->isChecked());
        d.findChild<QSpinBox*>("from")->setValue(3);
        d.findChild<QSpinBox*>("copies")->setValue(3);
        d.findChild<QCheckBox*>("collate")->setChecked(true);
        d.findChild<QLineEdit*>("filename")->setText(dir.filePath("out.pdf"));
        d.accept();
    });
    ASSERT_EQ(dlg().PrintDlgA(pd), 1);
    EXPECT_EQ(pd.Flags & (PD_PAGENUMS | PD_SELECTION | PD_PRINTTOFILE), PD_PAGENUMS);
    EXPECT_EQ(pd.nFromPage, 3);
    EXPECT_EQ(pd.nToPage, 5);
    ASSERT_NE(pd.hDC, 0);
    EXPECT_NE(printerOfDC(pd.hDC), nullptr);
    const DEVMODE mode = DEVMODE::fromBytes(globalBytes(pd.hDevMode));
    EXPECT_EQ(mode.dmCopies, 3);
    EXPECT_EQ(mode.dmCollate, 1);
    EXPECT_EQ(mode.dmPaperSize, paperCodeOf(*printerOfDC(pd.hDC)));
    EXPECT_GT(mode.dmPrintQuality, 0);
    EXPECT_EQ(DEVNAMES::fromBytes(globalBytes(pd.hDevNames)).device, printerNameOf(*printerOfDC(pd.hDC)).toLatin1());
    DeleteDC(pd.hDC);
    GlobalFree(pd.hDevMode);
    GlobalFree(pd.hDevNames);
}

TEST(PrintDialog, WithoutPrintersItSaysSoUnlessToldNot)
{
    if (printersInstalled())
        GTEST_SKIP() << "this machine has a printer";
    for (const std::int32_t flags : {0, PD_NOWARNING}) {
        PRINTDLG pd = printRecord(flags | PD_NOSELECTION | PD_NOPAGENUMS);
        DialogDriver<QPrintDialog> driver([&](QPrintDialog& d) {
            EXPECT_EQ(d.findChild<QLabel*>("lblNoPrinter") != nullptr, flags == 0);
            for (const char* range : {"printRange", "pagesRadioButton", "printSelection"})
                EXPECT_FALSE(d.findChild<QWidget*>(range)->isEnabled()) << range;
            EXPECT_TRUE(d.findChild<QWidget*>("printAll")->isEnabled());
            d.reject();
        });
        EXPECT_EQ(dlg().PrintDlgA(pd), 0);
        EXPECT_EQ(pd.hDevMode, 0);
    }
}

PAGESETUPDLG pageRecord(std::int32_t flags)
{
    PAGESETUPDLG psd{.lStructSize = 84, .Flags = flags | PSD_NOWARNING};
    psd.rtMargin = {750, 1000, 500, 250};
    psd.rtMinMargin = {250, 250, 250, 250};
    return psd;
}

TEST(PageSetupDialog, MarginsInTheRecordsUnitWithTheirMinimums)
{
    PAGESETUPDLG psd = pageRecord(PSD_MARGINS | PSD_MINMARGINS | PSD_INTHOUSANDTHSOFINCHES);
    DialogDriver<QPageSetupDialog> driver([](QPageSetupDialog& d) {
        auto* units = d.findChild<QComboBox*>("unitCombo");
        ASSERT_NE(units, nullptr);
        EXPECT_FALSE(units->isEnabled());
        auto* left = d.findChild<QDoubleSpinBox*>("leftMargin");
        auto* top = d.findChild<QDoubleSpinBox*>("topMargin");
        ASSERT_TRUE(left && top);
        EXPECT_DOUBLE_EQ(left->value(), 0.75);
        EXPECT_DOUBLE_EQ(top->value(), 1.0);
        EXPECT_DOUBLE_EQ(left->minimum(), 0.25);
        left->setValue(0.1); // below the minimum: held at it
        top->setValue(1.5);
        d.accept();
    });
    ASSERT_EQ(dlg().PageSetupDlgA(psd), 1);
    EXPECT_EQ(psd.rtMargin.left, 250);
    EXPECT_EQ(psd.rtMargin.top, 1500);
    EXPECT_EQ(psd.rtMargin.right, 500);
    EXPECT_EQ(psd.rtMinMargin.left, 250);
    EXPECT_GT(psd.ptPaperSize.x, 0);
    const DEVMODE mode = DEVMODE::fromBytes(globalBytes(psd.hDevMode));
    EXPECT_NE(mode.dmPaperSize, 0);
    EXPECT_EQ(mode.dmOrientation, DMORIENT_PORTRAIT);
    GlobalFree(psd.hDevMode);
    GlobalFree(psd.hDevNames);
}

TEST(PageSetupDialog, DisabledPartsAndThePrinterButton)
{
    struct Case {
        std::int32_t flags;
        const char* field;
    };
    const Case cases[] = {
        {PSD_DISABLEMARGINS, "topMargin"}, {PSD_DISABLEORIENTATION, "landscape"}, {PSD_DISABLEPAPER, "pageSizeCombo"}};
    for (const Case c : cases) {
        PAGESETUPDLG psd = pageRecord(c.flags | PSD_DISABLEPRINTER);
        DialogDriver<QPageSetupDialog> driver([&](QPageSetupDialog& d) {
            auto* field = d.findChild<QWidget*>(c.field);
            ASSERT_NE(field, nullptr);
            EXPECT_FALSE(field->isEnabled()) << c.field;
            for (const char* other : {"topMargin", "landscape", "pageSizeCombo"})
                if (std::strcmp(other, c.field) != 0)
                    EXPECT_TRUE(d.findChild<QWidget*>(other)->isEnabled()) << other;
            auto* printer = d.findChild<QPushButton*>(CommDlgPageSetupDialog::kPrinterButtonName);
            ASSERT_NE(printer, nullptr);
            EXPECT_FALSE(printer->isEnabled());
        });
        EXPECT_EQ(dlg().PageSetupDlgA(psd), 0);
        EXPECT_EQ(driver.shown(), 1);
    }
}

TEST(PageSetupDialog, LandscapeInMillimetres)
{
    PAGESETUPDLG psd = pageRecord(PSD_INHUNDREDTHSOFMILLIMETERS);
    DialogDriver<QPageSetupDialog> driver([](QPageSetupDialog& d) {
        EXPECT_TRUE(d.findChild<QPushButton*>(CommDlgPageSetupDialog::kPrinterButtonName)->isEnabled());
        d.findChild<QRadioButton*>("landscape")->click();
        d.accept();
    });
    ASSERT_EQ(dlg().PageSetupDlgA(psd), 1);
    EXPECT_GT(psd.ptPaperSize.x, psd.ptPaperSize.y);
    EXPECT_EQ(DEVMODE::fromBytes(globalBytes(psd.hDevMode)).dmOrientation, DMORIENT_LANDSCAPE);
    GlobalFree(psd.hDevMode);
    GlobalFree(psd.hDevNames);
}

} // namespace
