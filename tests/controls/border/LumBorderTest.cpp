/*
 * Tests the LumBorder user control placed on a form built from definition text written to a
 * temporary file. They check its fixed 60-twip height, its two constituent lines (dark at 0 and
 * light at 15, spanning the full width), and AutoResize tracking the form's ScaleWidth in user
 * mode only. They also cover property bag round-trips, the defaults of a newly placed border, and
 * designer descriptions. SetUp registers the class under its form name before load() reads the
 * file, and userMode is set before Show, so design mode is in force from the first layout.
 */
#include "controls/border/LumBorder.h"
#include "host/forms/ControlRegistry.h"
#include "host/forms/Form.h"
#include "host/intrinsic/Line.h"
#include "host/values/Colors.h"
#include "host/values/PropertyTable.h"
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace host;
using controls::LumBorder;

namespace {

class BorderForm : public testing::Test {
protected:
    // Registered under the name the definition uses, so the form's Begin line resolves to
    // LumBorder.
    void SetUp() override { registerUserControl<LumBorder>("Quorvel.LumBorder"); }

    // A form holding one border with the given entries.
    std::unique_ptr<Form> load(const QString& entries, bool userMode = true)
    {
        const QString path = dir.filePath("frmBorder.frm");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Left is -45 and Width 6945 on a 6900-wide client, so the border overhangs the client on
        // the left.
        f.write(QStringLiteral("Begin VB.Form frmBorder\n"
                               "   ClientHeight    =   3000\n"
                               "   ClientWidth     =   6900\n"
                               "   Begin Quorvel.LumBorder LumBorder1\n"
                               "      Left            =   -45\n"
                               "      Top             =   2385\n"
                               "      Width           =   6945\n"
                               "      Height          =   300\n"
                               "%1"
                               "   End\n"
                               "End\n")
                    .arg(entries)
                    .toUtf8());
        f.close();
        auto form = std::make_unique<Form>(path);
        // Set before Show, because the tests below depend on the first layout already running in
        // that mode.
        form->setUserMode(userMode);
        form->Show();
        return form;
    }

    static LumBorder* border(const Form& form) { return form.controlAs<LumBorder>("LumBorder1"); }
    static Line* line(const LumBorder& b, const char* name) { return b.constituentAs<Line>(name); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(BorderForm, DrawsTwoLinesAcrossTheWholeWidthAndKeepsItsHeight)
{
    auto form = load({});
    LumBorder* b = border(*form);
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->Left(), -45);
    EXPECT_DOUBLE_EQ(b->Width(), 6945);
    // The control forces its own height to 60 whatever the definition says.
    EXPECT_DOUBLE_EQ(b->Height(), 60); // the 300 of the definition does not stick

    struct Case {
        const char* name;
        double y;
        std::int32_t color;
    };
    // Both lines run from 0 to the control's width in its own coordinates, regardless of its
    // negative Left.
    for (const Case& c :
         {Case{"linBorderDark", 0, colors::ButtonShadow}, Case{"linBorderLight", 15, colors::Highlight3D}}) {
        Line* l = line(*b, c.name);
        ASSERT_TRUE(l) << c.name;
        EXPECT_DOUBLE_EQ(l->X1(), 0) << c.name;
        EXPECT_DOUBLE_EQ(l->X2(), 6945) << c.name;
        EXPECT_DOUBLE_EQ(l->Y1(), c.y) << c.name;
        EXPECT_DOUBLE_EQ(l->Y2(), c.y) << c.name;
        EXPECT_EQ(l->BorderColor(), c.color) << c.name;
    }

    // Any height given by the container becomes 60 again.
    b->setHeight(500);
    EXPECT_DOUBLE_EQ(b->Height(), 60);

    // On the screen: the dark row, then the light row, from the first pixel to the last.
    const QImage shot = b->widget()->grab().toImage();
    // 60 twips make 4 pixel rows at 15 twips per pixel, and the light line at 15 twips falls on
    // row 1.
    ASSERT_EQ(shot.height(), 4);
    for (int x : {0, shot.width() / 2, shot.width() - 1}) {
        EXPECT_EQ(shot.pixelColor(x, 0), toQColor(colors::ButtonShadow)) << x;
        EXPECT_EQ(shot.pixelColor(x, 1), toQColor(colors::Highlight3D)) << x;
    }
}

TEST_F(BorderForm, AutoResizeFollowsTheFormsInnerWidth)
{
    // -1 is True in the definition's syntax.
    auto form = load("      AutoResize      =   -1  'True\n");
    LumBorder* b = border(*form);
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->Width(), form->ScaleWidth()); // shown: the first pass already fitted it

    form->setWidth(form->Width() + 1500);
    EXPECT_DOUBLE_EQ(b->Width(), form->ScaleWidth());
    // Only the width follows the form; Left keeps the definition's -45.
    EXPECT_DOUBLE_EQ(b->Left(), -45);
    // The constituent lines are stretched together with the control.
    EXPECT_DOUBLE_EQ(line(*b, "linBorderLight")->X2(), form->ScaleWidth());

    // Switched off, the form's resize leaves the width alone.
    b->setAutoResize(false);
    const double before = b->Width();
    form->setWidth(form->Width() - 3000);
    EXPECT_DOUBLE_EQ(b->Width(), before);
    EXPECT_DOUBLE_EQ(line(*b, "linBorderDark")->X2(), before);

    // Switched on again, nothing moves until the next resize.
    b->setAutoResize(true);
    // Turning AutoResize back on does not refit at once; the next form resize does.
    EXPECT_DOUBLE_EQ(b->Width(), before);
    // Even a 15-twip resize is enough to trigger the refit.
    form->setWidth(form->Width() + 15);
    EXPECT_DOUBLE_EQ(b->Width(), form->ScaleWidth());

    // A terminated border no longer hears its form.
    const double last = b->Width();
    // After terminate, form resizes no longer reach the border.
    b->terminate();
    form->setWidth(form->Width() + 600);
    EXPECT_DOUBLE_EQ(b->Width(), last);
}

TEST_F(BorderForm, WhileDesignedAutoResizeHasNoEffect)
{
    auto form = load("      AutoResize      =   -1  'True\n", false);
    LumBorder* b = border(*form);
    form->setWidth(form->Width() + 1500);
    // In design mode the definition's width stays, and the fixed height still applies.
    EXPECT_DOUBLE_EQ(b->Width(), 6945);
    EXPECT_DOUBLE_EQ(b->Height(), 60);
}

TEST_F(BorderForm, PropertiesRoundTripThroughTheBag)
{
    // The colours are given once in decimal and once in the &H form.
    auto form = load("      DarkColor       =   255\n"
                     "      LightColor      =   &H00FF0000&\n"
                     "      AutoResize      =   -1  'True\n");
    LumBorder* b = border(*form);
    EXPECT_EQ(b->DarkColor(), 255);
    EXPECT_EQ(b->LightColor(), 0xFF0000);
    EXPECT_TRUE(b->AutoResize());
    // Values read from the definition are stored directly, without being recorded as changes.
    EXPECT_TRUE(b->changedProperties().isEmpty()); // reading stores directly

    PropertyBag bag;
    b->WriteProperties(bag);
    // Only the three non-default values are written, in the order DarkColor, LightColor,
    // AutoResize.
    ASSERT_EQ(bag.entries().size(), 3u);
    EXPECT_EQ(bag.entries()[0].first, "DarkColor");
    EXPECT_EQ(bag.entries()[1].first, "LightColor");
    EXPECT_EQ(bag.entries()[2].first, "AutoResize");

    // Setting the properties back to their defaults still records each one as changed, in the
    // order set.
    b->setDarkColor(colors::ButtonShadow);
    b->setLightColor(colors::Highlight3D);
    b->lateSet("AutoResize", Variant(false));
    EXPECT_EQ(b->changedProperties(), (QStringList{"DarkColor", "LightColor", "AutoResize"}));
    PropertyBag defaults;
    b->WriteProperties(defaults);
    // Once every value equals its default, nothing is written to the bag.
    EXPECT_TRUE(defaults.isEmpty());
}

TEST_F(BorderForm, NewlyPlacedBorderHasItsDefaults)
{
    auto form = load({}, false);
    auto* placed = dynamic_cast<LumBorder*>(form->addControl("Quorvel.LumBorder", "LumBorder2"));
    ASSERT_TRUE(placed);
    EXPECT_FALSE(placed->AutoResize());
    EXPECT_EQ(placed->DarkColor(), colors::ButtonShadow);
    EXPECT_EQ(placed->LightColor(), colors::Highlight3D);
    placed->widget()->show();
    // The height is checked after the widget is shown, when the forced 60 holds.
    EXPECT_DOUBLE_EQ(placed->Height(), 60);
}

TEST_F(BorderForm, TheDesignerDescribesItsMembers)
{
    auto form = load({}, false);
    const auto* placed = dynamic_cast<LumBorder*>(form->addControl("Quorvel.LumBorder", "LumBorder2"));
    ASSERT_TRUE(placed);
    const auto infos = placed->propertyTable()->properties();
    // Gives an empty string for a name not present in the property table.
    const auto description = [&](const QString& name) {
        const auto it = std::find_if(infos.begin(), infos.end(), [&](const auto& i) { return i.name == name; });
        return it == infos.end() ? QString() : it->description;
    };
    EXPECT_EQ(description("DarkColor"), "Returns/sets the color of an object's border.");
    EXPECT_EQ(description("AutoResize"), "Set width of border equal to parent form width");
}
