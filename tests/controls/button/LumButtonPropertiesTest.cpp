/*
 * Covers the LumButton properties: the defaults a newly placed button starts with, what
 * WriteProperties puts into a PropertyBag and what ReadProperties takes from one, the round trip
 * of every published property in table order, the refusal of design-only properties at run time,
 * which setters redraw and which name they signal, the properties that live on the surface,
 * placing from a form definition, unloading, and the published member table. place(false) gives a
 * designer button and place(true) a running one, which decides both the refusals and the
 * AutoRedraw value. changedProperties and clearChanged record which setters ran, so a value set
 * through its setter can be told from one that was only stored.
 */
#include "ButtonFixture.h"
#include "host/values/PropertyBag.h"
#include "host/values/PropertyTable.h"
#include "host/values/VbError.h"
#include <QApplication>
#include <QMouseEvent>

using namespace buttontest;
using host::PropertyBag;
using host::Variant;

namespace {

// Collects the entry names in the bag's own order, so tests compare both which entries were
// written and in what order.
QStringList entryNames(const PropertyBag& bag)
{
    QStringList names;
    for (const auto& [name, value] : bag.entries())
        names << name;
    return names;
}

} // namespace

TEST_F(ButtonTest, ANewlyPlacedButtonStartsFromTheDesignDefaults)
{
    LumButton* b = place(false);
    const host::FontRef containerFont = form->Font();
    EXPECT_EQ(b->Caption(), "LumButton");
    EXPECT_EQ(b->DELTA(), 45);
    EXPECT_EQ(b->LightBorderColor(), 0xFFFFFF);
    EXPECT_EQ(b->DarkBorderColor(), 0x808080);
    EXPECT_EQ(b->Alignment(), 0);
    EXPECT_EQ(b->Shift(), 15);
    EXPECT_EQ(b->Rows(), 16);
    EXPECT_EQ(b->Cols(), 24);
    EXPECT_EQ(b->ForeColorSelected(), 0);
    EXPECT_EQ(b->ForeColorPressed(), 0);
    EXPECT_FALSE(b->Switch());
    EXPECT_FALSE(b->Value());
    EXPECT_EQ(b->ToolTipText(), "");
    // Placing gives ForeColor 0x80000008, while the bag default read below is 0x80000012.
    EXPECT_EQ(b->ForeColor(), std::int32_t(0x80000008));
    // The three fonts start equal in value to the container's font.
    EXPECT_TRUE(Variant(b->FontSelected()).equals(Variant(containerFont)));
    EXPECT_TRUE(Variant(b->FontPressed()).equals(Variant(containerFont)));
    EXPECT_TRUE(Variant(b->Font()).equals(Variant(containerFont)));
    // Placing runs no recorded setters.
    EXPECT_TRUE(b->changedProperties().isEmpty());
}

// Equal at first, but three objects of their own: a bold selected look
// leaves the form's font and the other looks as they were.
TEST_F(ButtonTest, ANewlyPlacedButtonsFontsAreSeparateObjects)
{
    LumButton* b = place(false);
    const host::FontRef containerFont = form->Font();
    // Every pair of references must differ, even though the values are equal.
    const host::FontRef fonts[] = {containerFont, b->Font(), b->FontSelected(), b->FontPressed()};
    for (std::size_t i = 0; i < std::size(fonts); ++i)
        for (std::size_t j = i + 1; j < std::size(fonts); ++j)
            EXPECT_NE(fonts[i], fonts[j]) << i << " and " << j;
    b->FontSelected()->setBold(true);
    EXPECT_FALSE(containerFont->Bold);
    EXPECT_FALSE(b->Font()->Bold);
    EXPECT_FALSE(b->FontPressed()->Bold);
}

TEST_F(ButtonTest, SavingANewButtonWritesOnlyWhatDiffersFromTheBagDefaults)
{
    LumButton* b = place(false);
    PropertyBag bag;
    b->WriteProperties(bag);
    // Only AutoRedraw and ForeColor differ from the bag defaults after placing: the defaults are
    // AutoRedraw false and ForeColor 0x80000012, while placing gives true and 0x80000008.
    ASSERT_EQ(entryNames(bag), (QStringList{"AutoRedraw", "ForeColor"}));
    EXPECT_TRUE(bag.ReadProperty("AutoRedraw").toBool());
    EXPECT_EQ(bag.ReadProperty("ForeColor").toInt32(), std::int32_t(0x80000008));
}

TEST_F(ButtonTest, LoadingAnEmptyBagGivesTheBagDefaultsAndRunsOnlyThreeSetters)
{
    LumButton* b = place(true);
    // Cleared so that only the setters run by ReadProperties are recorded.
    b->clearChanged();
    // An empty bag makes every read fall back to its default.
    b->ReadProperties(PropertyBag());
    EXPECT_EQ(b->ForeColor(), std::int32_t(0x80000012));
    EXPECT_EQ(b->BackColor(), std::int32_t(0x8000000F));
    EXPECT_FALSE(surfaceOf(*b)->AutoRedraw());
    EXPECT_EQ(b->MousePointer(), 0);
    EXPECT_EQ(b->Caption(), "LumButton");
    EXPECT_EQ(b->DELTA(), 45);
    EXPECT_EQ(b->Shift(), 15);
    EXPECT_EQ(b->Rows(), 16);
    EXPECT_EQ(b->Cols(), 24);
    EXPECT_TRUE(Variant(b->FontSelected()).equals(Variant(form->Font())));
    // Font, MouseIcon and Picture load through their setters; the rest is stored.
    EXPECT_EQ(b->changedProperties(), (QStringList{"Font", "MouseIcon", "Picture"}));
    // The buffer follows the loaded colours.
    auto* buffer = b->constituentAs<host::PictureBox>(QStringLiteral("picBuffer"));
    EXPECT_EQ(buffer->ForeColor(), std::int32_t(0x80000012));
    EXPECT_EQ(buffer->BackColor(), std::int32_t(0x8000000F));
}

TEST_F(ButtonTest, EveryPropertySurvivesSaveAndLoadInTableOrder)
{
    LumButton* b = place(false);
    auto bold = host::StdFont::create("Arial", 10);
    bold->setBold(true);
    auto italic = host::StdFont::create("Courier New", 9);
    italic->Italic = true;
    // Listed in table order, with each value differing from its default, so every entry must be
    // written.
    const QList<std::pair<QString, Variant>> values{
        {"BackColor", 0xC0C0C0},
        {"Font", Variant(bold)},
        {"ForeColor", 0x0000FF},
        {"MouseIcon", Variant(solidPicture(Qt::black, 32))},
        {"MousePointer", 99},
        {"Picture", Variant(solidPicture(Qt::red))},
        {"Caption", "&Save"},
        {"DELTA", 60},
        {"LightBorderColor", 0x00FF00},
        {"DarkBorderColor", 0x400040},
        {"Alignment", 2},
        {"SelectedPicture", Variant(solidPicture(Qt::green))},
        {"PressedPicture", Variant(solidPicture(Qt::blue))},
        {"FontSelected", Variant(italic)},
        {"FontPressed", Variant(bold)},
        {"ForeColorSelected", 0x112233},
        {"ForeColorPressed", 0x332211},
        {"Switch", true},
        {"Value", true},
        {"Shift", 30},
        {"ToolTipText", "Saves it"},
        {"Rows", 3},
        {"Cols", 7},
    };
    for (const auto& [name, value] : values)
        b->lateSet(name, value);
    PropertyBag saved;
    b->WriteProperties(saved);
    // Entries follow the table, with AutoRedraw first and DELTA saved under the entry name
    // "Delta".
    EXPECT_EQ(entryNames(saved),
              (QStringList{"AutoRedraw",
                           "BackColor",
                           "Font",
                           "ForeColor",
                           "MouseIcon",
                           "MousePointer",
                           "Picture",
                           "Caption",
                           "Delta",
                           "LightBorderColor",
                           "DarkBorderColor",
                           "Alignment",
                           "SelectedPicture",
                           "PressedPicture",
                           "FontSelected",
                           "FontPressed",
                           "ForeColorSelected",
                           "ForeColorPressed",
                           "Switch",
                           "Value",
                           "Shift",
                           "ToolTipText",
                           "Rows",
                           "Cols"}));

    // A running program loads what the designer saved, the design-only
    // properties included.
    LumButton* loaded = place(true);
    // Reading works on a running button even for Alignment, Switch and Shift, which lateSet would
    // refuse there.
    loaded->ReadProperties(saved);
    for (const auto& [name, value] : values)
        EXPECT_TRUE(loaded->lateGet(name).equals(value)) << name.toStdString();
    // The saved AutoRedraw of true comes back, unlike a running button's own default.
    EXPECT_TRUE(surfaceOf(*loaded)->AutoRedraw());
    PropertyBag again;
    loaded->WriteProperties(again);
    // Writing the loaded button again gives the same entries in the same order.
    EXPECT_EQ(entryNames(again), entryNames(saved));
}

TEST_F(ButtonTest, RowsAndColsRoundTripAndChangeNothingElse)
{
    LumButton* b = place(false);
    PropertyBag before;
    b->WriteProperties(before);
    const QImage look = imageOf(*b);
    // Values outside any obvious range, -2 and 300, are stored as given and change nothing on the
    // surface.
    b->setRows(-2);
    b->setCols(300);
    EXPECT_EQ(imageOf(*b), look);
    PropertyBag saved;
    b->WriteProperties(saved);
    // Only the two new entries are written, and they come at the end in table order.
    EXPECT_EQ(entryNames(saved), entryNames(before) + QStringList({"Rows", "Cols"}));

    LumButton* loaded = place(true);
    loaded->ReadProperties(saved);
    EXPECT_EQ(loaded->Rows(), -2);
    EXPECT_EQ(loaded->Cols(), 300);
}

// Alignment, Switch and Shift belong to the designer; a running program is
// refused and nothing changes, neither the value, nor the look, nor the
// record of changed properties.
TEST_F(ButtonTest, DesignOnlyPropertiesRefuseARunningProgram)
{
    struct Case {
        const char* name;
        Variant value;
    };
    for (const Case& c : {Case{"Alignment", 1}, Case{"Switch", true}, Case{"Shift", 90}}) {
        SCOPED_TRACE(c.name);
        LumButton* running = place(true);
        // A picture makes a change of alignment show on the surface.
        running->setPicture(solidPicture(Qt::red));
        running->clearChanged();
        const Variant before = running->lateGet(c.name);
        const QImage look = imageOf(*running);
        // At run time lateSet must throw VbError 393; reaching ADD_FAILURE means the set was
        // accepted.
        try {
            running->lateSet(c.name, c.value);
            ADD_FAILURE() << "accepted at run time";
        } catch (const host::VbError& e) {
            EXPECT_EQ(e.number(), 393);
        }
        EXPECT_TRUE(running->lateGet(c.name).equals(before));
        EXPECT_EQ(imageOf(*running), look);
        EXPECT_TRUE(running->changedProperties().isEmpty());

        // The same set on a designer button is stored and recorded under exactly its own name.
        LumButton* designed = place(false);
        designed->lateSet(c.name, c.value);
        EXPECT_TRUE(designed->lateGet(c.name).equals(c.value));
        EXPECT_EQ(designed->changedProperties(), QStringList{c.name});
    }
}

// Each setter stores, redraws or not as its row says, and signals the change
// under the persisted name last.
TEST_F(ButtonTest, SettersRedrawWhereTheirRowSaysAndSignalTheEntryName)
{
    struct Case {
        const char* property;
        Variant value;
        const char* entry;
        bool redraws;
    };
    const Case cases[] = {
        {"BackColor", 0x00FFFF, "BackColor", true},
        {"Font", Variant(host::StdFont::create("Arial", 14)), "Font", true},
        {"ForeColor", 0x0000FF, "ForeColor", true},
        {"Picture", Variant(solidPicture(Qt::red)), "Picture", true},
        {"Caption", "Other", "Caption", true},
        {"DELTA", 200, "Delta", true},
        {"Alignment", 1, "Alignment", true},
        {"MouseIcon", Variant(solidPicture(Qt::black, 32)), "MouseIcon", false},
        {"MousePointer", 99, "MousePointer", false},
        {"LightBorderColor", 0x00FF00, "LightBorderColor", false},
        {"DarkBorderColor", 0x0000FF, "DarkBorderColor", false},
        {"SelectedPicture", Variant(solidPicture(Qt::green)), "SelectedPicture", false},
        {"PressedPicture", Variant(solidPicture(Qt::blue)), "PressedPicture", false},
        {"FontSelected", Variant(host::StdFont::create("Arial", 14)), "FontSelected", false},
        {"FontPressed", Variant(host::StdFont::create("Arial", 14)), "FontPressed", false},
        {"ForeColorSelected", 0x0000FF, "ForeColorSelected", false},
        {"ForeColorPressed", 0x0000FF, "ForeColorPressed", false},
        {"Switch", true, "Switch", false},
        {"Value", true, "Value", false},
        {"Shift", 60, "Shift", false},
        {"ToolTipText", "tip", "ToolTipText", false},
        {"Rows", 1, "Rows", false},
        {"Cols", 1, "Cols", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        LumButton* b = place(false);
        // The picture and the selected look give a reference image against which the handler can
        // tell whether the setter redrew.
        b->setPicture(solidPicture(Qt::darkCyan));
        b->DrawSelected();
        b->clearChanged();
        const QImage look = imageOf(*b);
        QStringList signalled;
        // The handler checks from inside the signal, so the value must already be stored, and any
        // redraw done, before the signal is emitted.
        QObject::connect(b, &LumButton::propertyChanged, [&](const QString& entry) {
            signalled << entry;
            // By the time the change is signalled, the value is in and drawn.
            EXPECT_TRUE(b->lateGet(c.property).equals(c.value));
            EXPECT_EQ(imageOf(*b) != look, c.redraws);
        });
        b->lateSet(c.property, c.value);
        // Exactly one signal per setter, under the entry name; for example, DELTA signals "Delta".
        EXPECT_EQ(signalled, QStringList{c.entry});
    }
}

TEST_F(ButtonTest, SurfacePropertiesLiveOnTheVisibleSurface)
{
    LumButton* b = place(false);
    const auto icon = solidPicture(Qt::black, 32);
    b->setMouseIcon(icon);
    b->setMousePointer(99);
    b->setToolTipText("Loads a form");
    b->setBackColor(0x00C0C0);
    host::PictureBox* surface = surfaceOf(*b);
    // MouseIcon, MousePointer and ToolTipText are held by the visible surface, while BackColor
    // also reaches the picBuffer constituent.
    EXPECT_EQ(surface->MouseIcon(), icon);
    EXPECT_EQ(surface->MousePointer(), 99);
    EXPECT_EQ(surface->widget()->toolTip(), "Loads a form");
    EXPECT_EQ(surface->widget()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(b->constituentAs<host::PictureBox>(QStringLiteral("picBuffer"))->BackColor(), 0x00C0C0);
}

TEST_F(ButtonTest, AFormPlacesButtonsFromItsDefinition)
{
    // Parses a form definition holding two buttons of the same name, told apart by Index.
    host::Form& f = load(R"(VERSION 5.00
Begin VB.Form frmTest
   ClientHeight    =   3000
   ClientWidth     =   6000
   Begin Quorvel.LumButton cmdAction
      Height          =   330
      Index           =   1
      Left            =   1200
      Top             =   120
      Width           =   1005
      AutoRedraw      =   -1  'True
      Caption         =   "&Tune"
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Name            =   "Arial"
         Size            =   9.75
         Charset         =   0
         Weight          =   700
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      ForeColor       =   -2147483640
      MousePointer    =   99
      Alignment       =   1
      Shift           =   30
      ToolTipText     =   "Tunes the ticked controls"
   End
   Begin Quorvel.LumButton cmdAction
      Height          =   330
      Index           =   0
      Left            =   120
      Top             =   120
      Width           =   1005
   End
End
)");
    // Looked up by control name and Index.
    auto* tune = f.controlAs<LumButton>("cmdAction", 1);
    auto* plain = f.controlAs<LumButton>("cmdAction", 0);
    ASSERT_TRUE(tune && plain);
    EXPECT_EQ(tune->Caption(), "&Tune");
    EXPECT_EQ(tune->Font()->Name, "Arial");
    EXPECT_TRUE(tune->Font()->Bold);
    // The definition's -2147483640 is 0x80000008 read as a signed 32-bit value.
    EXPECT_EQ(tune->ForeColor(), std::int32_t(0x80000008));
    EXPECT_EQ(tune->MousePointer(), 99);
    EXPECT_EQ(tune->Alignment(), 1);
    EXPECT_EQ(tune->Shift(), 30);
    EXPECT_EQ(surfaceOf(*tune)->widget()->toolTip(), "Tunes the ticked controls");
    EXPECT_DOUBLE_EQ(tune->Left(), 1200);
    EXPECT_EQ(plain->Caption(), "LumButton");
    // With no ForeColor line, the second button keeps the bag default of 0x80000012.
    EXPECT_EQ(plain->ForeColor(), std::int32_t(0x80000012));

    f.Show();
    // Shown, the surface covers the whole button and carries a caption.
    EXPECT_EQ(surfaceOf(*tune)->widget()->geometry(), QRect(0, 0, 67, 22));
    const QImage& face = imageOf(*tune);
    // Some pixel differs from the corner's colour, so a caption was drawn.
    EXPECT_TRUE(inkExcept(face, face.pixelColor(0, 0)).isValid());
}

TEST_F(ButtonTest, UnloadingReleasesTheLookFontsAndStopsTheHoverTimer)
{
    LumButton* b = place(true);
    auto selected = host::StdFont::create("Arial", 10);
    auto pressed = host::StdFont::create("Arial", 11);
    // Watches the pressed font without owning it, to learn whether unloading freed it.
    const std::weak_ptr<host::StdFont> pressedLeft = pressed;
    b->setFontSelected(std::move(selected));
    b->setFontPressed(std::move(pressed));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // A mouse move over the surface starts the hover timer.
    QApplication::sendEvent(surfaceOf(*b)->widget(), &move);
    ASSERT_TRUE(timerOf(*b)->Enabled());
    ASSERT_TRUE(form->Unload());
    EXPECT_EQ(b->FontSelected(), nullptr); // the buffer still holds it: the selected look was drawn
    EXPECT_EQ(b->FontPressed(), nullptr);
    // With the button's reference gone and the local one moved in, nothing else held the pressed
    // font.
    EXPECT_TRUE(pressedLeft.expired());
    // Unloading also stops the hover timer, which was running before it.
    EXPECT_FALSE(timerOf(*b)->Enabled());
}

// The type information and the designer read the same rows as the bag.
TEST(ButtonMembers, PublishTheTableInDeclarationOrderWithTheirDescriptions)
{
    QStringList properties;
    QStringList names;
    // Members lists events first, then methods, then properties with AutoClick among them, all in
    // declaration order.
    for (const auto& m : LumButton::Members()) {
        names << m.name;
        if (m.kind == LumButton::MemberKind::Property)
            properties << m.name;
    }
    EXPECT_EQ(names.mid(0, 10),
              (QStringList{"MouseEnter", "MouseExit", "Click", "KeyDown", "KeyPress", "KeyUp", "DrawPressed",
                           "DrawUnSelected", "DrawSelected", "Refresh"}));
    EXPECT_EQ(names.indexOf("AutoClick"), names.indexOf("ToolTipText") + 1);
    EXPECT_EQ(names.indexOf("Rows"), names.indexOf("AutoClick") + 1);
    // Of all the members, 23 are properties, running from BackColor to Cols.
    ASSERT_EQ(properties.size(), 23);
    EXPECT_EQ(properties.front(), "BackColor");
    EXPECT_EQ(properties.back(), "Cols");

    // Table rows carry the display name, the entry name, the kind, the description and whether the
    // property is writable.
    const auto infos = LumButton::Table().properties();
    const auto info = [&](const QString& name) {
        return *std::find_if(infos.begin(), infos.end(), [&](const auto& i) { return i.name == name; });
    };
    EXPECT_EQ(info("MousePointer").description,
              "Returns/sets the type of mouse pointer displayed when over part of an object.");
    // The display name DELTA is saved and signalled under the entry name "Delta".
    EXPECT_EQ(info("DELTA").entry, "Delta");
    EXPECT_EQ(info("ForeColorPressed").kind, host::PropertyKind::Color);
    EXPECT_EQ(info("FontSelected").kind, host::PropertyKind::Font);
    EXPECT_EQ(info("PressedPicture").kind, host::PropertyKind::Picture);
    EXPECT_TRUE(info("Left").writable);
    // Left can be written but Name cannot.
    EXPECT_FALSE(info("Name").writable);
}
