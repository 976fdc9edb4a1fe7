/*
 * Tests LumFormPos, a control placed on a form that restores the form's size, place and window
 * state from a settings store at load, saves them at unload, and holds the form to a minimum size
 * while it is resized. The fixture registers the control type and writes frmKept.frm with the
 * keeper's entries spliced in. A ScopedSeam sends the control's settings through a SettingsStore
 * in a temporary folder, so stored values land in an INI file under "Quorvel", section "frmKept".
 * Tests seed or clear that file, open the form, and compare its place with the stored place or the
 * centred one. CountingForm counts Resize events.
 */
#include "controls/formpos/LumFormPos.h"
#include "host/files/SettingsStore.h"
#include "host/forms/ControlRegistry.h"
#include "host/forms/Form.h"
#include "host/values/Screen.h"
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using controls::LumFormPos;
using host::Form;
namespace vb = host::vb;

namespace {

class CountingForm : public Form {
public:
    using Form::Form;
    // Incremented by each Form_Resize, so tests can count how many events one Move raises.
    int resizes = 0;

protected:
    void Form_Resize() override { ++resizes; }
};

// Outer 4800 x 3600 with the sizable frame.
constexpr double kDesignedWidth = 4800;
// The definition's client area is 4680 x 3195, so the sizable frame adds 120 twips across and 405
// down.
constexpr double kDesignedHeight = 3600;

class FormPos : public testing::Test {
protected:
    // Registered before each test so that the definition's Begin Quorvel.LumFormPos block can be
    // built.
    void SetUp() override { host::registerUserControl<LumFormPos>("Quorvel.LumFormPos"); }

    // A window named frmKept whose keeper has the given definition entries.
    std::unique_ptr<CountingForm> open(const QString& keeperEntries, bool load = true)
    {
        const QString path = dir.filePath("frmKept.frm");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // %1 is replaced by the keeper's entries, which follow its own Left, Top, Width and
        // Height.
        f.write(QStringLiteral("VERSION 5.00\n"
                               "Begin VB.Form frmKept\n"
                               "   Caption         =   \"Kept\"\n"
                               "   ClientHeight    =   3195\n"
                               "   ClientLeft      =   60\n"
                               "   ClientTop       =   345\n"
                               "   ClientWidth     =   4680\n"
                               "   Begin Quorvel.LumFormPos LumFormPos1\n"
                               "      Left            =   120\n"
                               "      Top             =   120\n"
                               "      Width           =   1000\n"
                               "      Height          =   800\n"
                               "%1"
                               "   End\n"
                               "End\n")
                    .arg(keeperEntries)
                    .toUtf8());
        f.close();
        auto form = std::make_unique<CountingForm>(path);
        if (load)
            form->Load();
        return form;
    }

    // Finds the keeper by the name the definition gives it.
    static LumFormPos* keeper(const Form& form) { return form.controlAs<LumFormPos>("LumFormPos1"); }

    QString stored(const QString& key) const { return store.GetSetting("Quorvel", "frmKept", key, "<none>"); }
    void put(const QString& key, const QString& text) { store.SaveSetting("Quorvel", "frmKept", key, text); }
    QStringList storedKeys() const
    {
        // Reads the INI file directly, so it lists the keys the control wrote as well as those a
        // test put there.
        QSettings s(store.fileFor("Quorvel"), QSettings::IniFormat);
        s.beginGroup("frmKept");
        return s.childKeys();
    }
    void storePlace(double left, double top, double width, double height)
    {
        put("Left", QString::number(left));
        put("Top", QString::number(top));
        put("Width", QString::number(width));
        put("Height", QString::number(height));
    }

    // Centred means half the space left over: on a screen 19200 twips wide, a 4800-wide form sits
    // at 7200.
    static double centredLeft(const Form& f) { return (host::Screen::Width() - f.Width()) / 2; }
    static double centredTop(const Form& f) { return (host::Screen::Height() - f.Height()) / 2; }

    QTemporaryDir dir;
    // The store's file lives under the temporary folder, which is removed with the fixture after
    // each test.
    host::SettingsStore store{dir.filePath("config")};
    platform::ScopedSeam<host::SettingsStore> seam{store};
};

// Places come back through whole pixels.
constexpr double kPixel = 15;

// kMain turns centring off and leaves remembering missing. kCentredAndRemembered leaves both
// missing, and both then read as on. kAbout turns remembering off, and kNeither turns both off.
const char* kMain = "      MinHeight       =   0\n      MinWidth        =   0\n      CenterForm      =   0   'False\n";
const char* kCentredAndRemembered = "      MinHeight       =   0\n      MinWidth        =   0\n";
const char* kAbout = "      MinHeight       =   0\n      MinWidth        =   0\n"
                     "      RememberFormPosition=   0   'False\n";
const char* kNeither
    = "      MinHeight       =   0\n      MinWidth        =   0\n      CenterForm      =   0   'False\n"
      "      RememberFormPosition=   0   'False\n";

} // namespace

TEST_F(FormPos, ANewKeeperStartsEmptyAndPersistsAllFour)
{
    Form form;
    // The keeper is added to a loaded design-mode form rather than read from a definition, so it
    // keeps its initial values.
    form.setUserMode(false);
    form.Load();
    auto* k = dynamic_cast<LumFormPos*>(form.addControl("Quorvel.LumFormPos", "LumFormPos1"));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->MinHeight(), 0);
    EXPECT_EQ(k->MinWidth(), 0);
    EXPECT_FALSE(k->CenterForm());
    // Both flags start off, and the keeper's size is 240 x 230 twips.
    EXPECT_FALSE(k->RememberFormPosition());
    EXPECT_EQ(k->Width(), 240);
    EXPECT_EQ(k->Height(), 230);
    // While designing, the keeper is bound to no form.
    EXPECT_EQ(k->ParentForm(), nullptr);

    host::PropertyBag bag;
    k->WriteProperties(bag);
    QStringList written;
    for (const auto& [entry, value] : bag.entries())
        written << entry + '=' + value.toString();
    // All four entries are written, with the booleans as True or False.
    EXPECT_EQ(written, (QStringList{"MinHeight=0", "MinWidth=0", "CenterForm=False", "RememberFormPosition=False"}));
}

TEST_F(FormPos, ReadsTheBagWithDefaultsAndWritesOnlyWhatDiffers)
{
    auto form = open("      MinHeight       =   4400\n      MinWidth        =   6225\n"
                     "      CenterForm      =   0   'False\n");
    LumFormPos* k = keeper(*form);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->MinHeight(), 4400);
    EXPECT_EQ(k->MinWidth(), 6225);
    EXPECT_FALSE(k->CenterForm());
    EXPECT_TRUE(k->RememberFormPosition()); // missing: the default
    // Reading the bag does not count as a change.
    EXPECT_TRUE(k->changedProperties().isEmpty());
    EXPECT_EQ(k->ParentForm(), form.get());

    host::PropertyBag bag;
    k->WriteProperties(bag);
    QStringList written;
    for (const auto& [entry, value] : bag.entries())
        written << entry;
    // RememberFormPosition equals its default and is left out; the other three are written.
    EXPECT_EQ(written, (QStringList{"MinHeight", "MinWidth", "CenterForm"}));

    // Setters store unchecked and say so under the entry's name; nothing moves.
    const double width = form->Width();
    // lateSet goes by the entry's name, and -5 and 99999 are stored as given.
    k->lateSet("MinWidth", -5);
    k->setCenterForm(true);
    k->setRememberFormPosition(false);
    k->setMinHeight(99999);
    EXPECT_EQ(k->lateGet("MinWidth").toInt32(), -5);
    EXPECT_EQ(k->changedProperties(), (QStringList{"MinWidth", "CenterForm", "RememberFormPosition", "MinHeight"}));
    // Changing the minimums does not resize the form at once.
    EXPECT_EQ(form->Width(), width);
}

TEST_F(FormPos, LoadPlacesTheFormByItsSettings)
{
    // Each row gives the keeper's entries, whether the place 1500, 900, 6000 x 4500 is stored, and
    // the expected size and place. With nothing stored, even kMain centres the form at its
    // designed size.
    const struct {
        const char* name;
        const char* keeper;
        bool stored;
        bool centred;
        double width, height; // expected
        double left, top;     // expected when not centred
    } cases[] = {
        {"first run: centred, designed size", kMain, false, true, kDesignedWidth, kDesignedHeight, 0, 0},
        {"reopens where it was closed", kMain, true, false, 6000, 4500, 1500, 900},
        {"centred with the remembered size", kCentredAndRemembered, true, true, 6000, 4500, 0, 0},
        {"centred, size not remembered", kAbout, true, true, kDesignedWidth, kDesignedHeight, 0, 0},
        // The designed ClientLeft/ClientTop is for a manual start-up position only.
        {"neither: designed size, the system's place", kNeither, true, false, kDesignedWidth, kDesignedHeight, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty store.
        QFile::remove(store.fileFor("Quorvel"));
        if (c.stored)
            storePlace(1500, 900, 6000, 4500);
        auto form = open(c.keeper);
        // The state is normal in every row, since no row stores one.
        EXPECT_EQ(form->WindowState(), vb::Normal);
        EXPECT_EQ(form->Width(), c.width);
        EXPECT_EQ(form->Height(), c.height);
        // Centred rows are compared with the centre for the form's actual size, within one pixel.
        EXPECT_NEAR(form->Left(), c.centred ? centredLeft(*form) : c.left, kPixel);
        EXPECT_NEAR(form->Top(), c.centred ? centredTop(*form) : c.top, kPixel);
    }
}

TEST_F(FormPos, AStoredPlaceOffEveryScreenOpensCentredAndNeverLargerThanTheScreen)
{
    // A left of -90000, or a top below the screen, opens centred at the stored size. A size three
    // times the screen is cut down to the screen before centring.
    const double screenW = host::Screen::Width(), screenH = host::Screen::Height();
    const struct {
        const char* name;
        QRectF stored;
        double width, height;
    } cases[] = {
        {"on a monitor that is gone", {-90000, 120, 6000, 4500}, 6000, 4500},
        {"below the screen", {600, screenH + 300, 6000, 4500}, 6000, 4500},
        {"edited to a huge size", {0, 0, screenW * 3, screenH * 3}, screenW, screenH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(store.fileFor("Quorvel"));
        storePlace(c.stored.left(), c.stored.top(), c.stored.width(), c.stored.height());
        auto form = open(kMain);
        EXPECT_NEAR(form->Width(), c.width, kPixel);
        EXPECT_NEAR(form->Height(), c.height, kPixel);
        EXPECT_NEAR(form->Left(), centredLeft(*form), kPixel);
        EXPECT_NEAR(form->Top(), centredTop(*form), kPixel);
    }
}

TEST_F(FormPos, UnloadStoresTheStateAlwaysAndThePlaceOnlyWhenNormalAndRemembered)
{
    // Each row names the keeper, the state at unload, and the keys expected in the store
    // afterwards.
    const struct {
        const char* name;
        const char* keeper;
        int state;
        QStringList keys;
    } cases[] = {
        {"normal", kMain, vb::Normal, {"Height", "Left", "Top", "Width", "WindowState"}},
        {"minimised", kMain, vb::Minimized, {"WindowState"}},
        {"maximised", kMain, vb::Maximized, {"WindowState"}},
        {"not remembered", kAbout, vb::Normal, {"WindowState"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(store.fileFor("Quorvel"));
        auto form = open(c.keeper);
        // Move sets left, top, width and height in twips; these are the values saved when the
        // place is kept.
        form->Move(1500, 900, 6000, 4500);
        form->setWindowState(c.state);
        ASSERT_TRUE(form->Unload());
        EXPECT_EQ(storedKeys(), c.keys);
        // WindowState is stored as its number in every case.
        EXPECT_EQ(stored("WindowState"), QString::number(c.state));
        if (c.keys.size() > 1) {
            EXPECT_EQ(stored("Left"), "1500");
            EXPECT_EQ(stored("Top"), "900");
            EXPECT_EQ(stored("Width"), "6000");
            EXPECT_EQ(stored("Height"), "4500");
        }
    }
}

TEST_F(FormPos, ClosedMinimisedOrMaximisedReopensSoAndKeepsTheLastNormalPlace)
{
    for (int state : {vb::Minimized, vb::Maximized}) {
        SCOPED_TRACE(state);
        QFile::remove(store.fileFor("Quorvel"));
        // The first run closes normal and stores the place 1500, 900.
        auto first = open(kMain);
        first->Move(1500, 900, 6000, 4500);
        ASSERT_TRUE(first->Unload());

        auto second = open(kMain);
        EXPECT_EQ(second->Left(), 1500);
        second->setWindowState(state);
        // Closing in another state stores that state but keeps the place written before.
        ASSERT_TRUE(second->Unload());
        EXPECT_EQ(stored("WindowState"), QString::number(state));
        EXPECT_EQ(stored("Left"), "1500");

        auto third = open(kMain);
        // The third opening takes the stored state, but neither the stored size nor the stored
        // place.
        EXPECT_EQ(third->WindowState(), state);
        EXPECT_EQ(third->Width(), kDesignedWidth); // the normal place waits for a normal load
        EXPECT_NE(third->Left(), 1500);
    }
}

TEST_F(FormPos, StoredTextThatIsNoNumberReadsAsTheDefault)
{
    // Each row stores one value that does not read as a number: non-numbers, partial numbers, an
    // empty text, a number too large for a double, and window states 7 and 99999.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"WindowState", "abc"},   {"WindowState", "7"}, {"WindowState", "99999"},
        {"Left", "left"},         {"Left", "1e999"},    {"Top", ""},
        {"Width", "12abc"},       {"Height", "--5"},    {"Width", "1,5"},
        {"Height", "@Invalid()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1=%2").arg(c.key, c.text).toStdString());
        QFile::remove(store.fileFor("Quorvel"));
        put(c.key, c.text);
        auto form = open(kMain);
        // With any one of these, the form opens as on a first run: normal, at its designed size,
        // and centred.
        EXPECT_EQ(form->WindowState(), vb::Normal);
        EXPECT_EQ(form->Width(), kDesignedWidth);
        EXPECT_EQ(form->Height(), kDesignedHeight);
        EXPECT_NEAR(form->Left(), centredLeft(*form), kPixel);
        EXPECT_NEAR(form->Top(), centredTop(*form), kPixel);
    }
}

TEST_F(FormPos, ResizeRaisesTheSizeToTheMinimumAndRaisesResizeForEachChange)
{
    // Sizes move in whole pixels of 15 twips; a minimum between two of them
    // is met by the larger.
    const struct {
        // Each row gives the minimums, the size asked for, the size expected and the number of
        // Resize events.
        const char* name;
        int minWidth, minHeight;
        double width, height;
        double wantWidth, wantHeight;
        int resizes;
    } cases[] = {
        {"exactly the minimum is kept", 6225, 4410, 6225, 4410, 6225, 4410, 1},
        {"one twip narrower", 6226, 4410, 6225, 4410, 6240, 4410, 2},
        {"one pixel lower", 6225, 4410, 6225, 4395, 6225, 4410, 2},
        {"both below", 6225, 4400, 3000, 2010, 6225, 4410, 3},
        {"minimum 0 changes nothing", 0, 0, 300, 600, 300, 600, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = open(QStringLiteral("      MinHeight       =   %1\n      MinWidth        =   %2\n"
                                        "      CenterForm      =   0   'False\n")
                             .arg(c.minHeight)
                             .arg(c.minWidth));
        form->Move(0, 0, 9000, 6000); // from a size above any minimum
        // Counting starts after the first move.
        form->resizes = 0;
        // A minimum of 6226 falls between 415 pixels (6225) and 416 pixels (6240), so 6240 is
        // used; 4400 becomes 4410 the same way. Each correction raises one more Resize after the
        // one the Move raised, so raising both sides gives 3.
        form->Move(0, 0, c.width, c.height);
        EXPECT_EQ(form->Width(), c.wantWidth);
        EXPECT_EQ(form->Height(), c.wantHeight);
        EXPECT_EQ(form->resizes, c.resizes);
    }
}

TEST_F(FormPos, NeverResizesAMinimisedForm)
{
    auto form = open("      MinHeight       =   4400\n      MinWidth        =   6225\n");
    // The minimised form keeps 3000 x 2010, below both minimums.
    form->setWindowState(vb::Minimized);
    form->Move(0, 0, 3000, 2010);
    EXPECT_EQ(form->Width(), 3000);
    EXPECT_EQ(form->Height(), 2010);
}

TEST_F(FormPos, ATerminatedKeeperLetsGoOfItsForm)
{
    auto form = open("      MinHeight       =   4400\n      MinWidth        =   6225\n");
    LumFormPos* k = keeper(*form);
    // terminate unbinds the keeper: the minimums no longer apply and unload stores nothing.
    k->terminate();
    EXPECT_EQ(k->ParentForm(), nullptr);
    form->Move(0, 0, 3000, 2000);
    EXPECT_EQ(form->Width(), 3000);
    ASSERT_TRUE(form->Unload());
    EXPECT_TRUE(storedKeys().isEmpty());
}

TEST_F(FormPos, WhileDesignedItIsBoundToNothingAndKeepsItsOwnSize)
{
    storePlace(1500, 900, 6000, 4500);
    // The form is opened unloaded so that it can be switched to design mode before Load.
    auto form = open(kMain, false);
    form->setUserMode(false);
    form->Load();
    // Shown so that grab renders the marker; it is hidden again at the end.
    form->show();
    LumFormPos* k = keeper(*form);
    EXPECT_EQ(k->ParentForm(), nullptr);
    // The stored place is ignored in design mode.
    EXPECT_EQ(form->Width(), kDesignedWidth);

    EXPECT_EQ(k->Width(), 240); // the definition said 1000 x 800
    EXPECT_EQ(k->Height(), 230);
    // Move cannot change the keeper's size.
    k->Move(0, 0, 900, 900);
    EXPECT_EQ(k->Width(), 240);
    EXPECT_EQ(k->Height(), 230);
    // At 15 twips per pixel, 240 twips give 16 whole pixels and 230 give 15.
    EXPECT_EQ(k->widget()->size(), QSize(16, 15));

    // Its marker: a small window with a white client area.
    const QImage marker = k->widget()->grab().toImage();
    EXPECT_EQ(marker.pixelColor(7, 10), QColor(Qt::white));
    form->hide();
}
