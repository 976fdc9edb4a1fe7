/*
 * Tests LumPanel, a user control that draws a frame from six Line constituents, places a caption
 * Label at one of nine spots, and docks itself at one of nine places on its form. It also takes a
 * fresh random ID when shown and round-trips its properties through a PropertyBag. The fixture
 * writes frmPanel.frm with a 6000 x 3000 client area and the panel blocks that panel() builds. It
 * registers LumPanel and Unreadable, a neighbour whose ID throws when read. Most checks read the
 * constituents' coordinates in twips, and a few grab the widget to compare pixel colours.
 */
#include "controls/panel/LumPanel.h"
#include "host/forms/ControlRegistry.h"
#include "host/forms/Form.h"
#include "host/intrinsic/CommandButton.h"
#include "host/intrinsic/Label.h"
#include "host/intrinsic/Line.h"
#include "host/values/Colors.h"
#include "host/values/Screen.h"
#include "host/values/VbError.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace host;
using controls::LumPanel;

namespace {

// A neighbour on the form whose ID cannot be read.
class Unreadable : public UserControl {
    Q_OBJECT
public:
    Unreadable() : UserControl("Quorvel.Unreadable") { }
    // The table holds an ID row whose read throws VbError 5, so a panel that reads its neighbours'
    // IDs meets a failure. The table is static and is built once.
    const PropertyTableBase* propertyTable() const override
    {
        using R = PropertyRow<Unreadable>;
        static const PropertyTable<Unreadable> table{
            {R{"ID", {}, [](const Unreadable&) -> Variant { throw VbError(5, "no ID yet"); }, {}}},
            Control::extenderTable()};
        return &table;
    }
};

class PanelForm : public testing::Test {
protected:
    void SetUp() override
    {
        // Both types are registered before each test so the definitions can create them.
        registerUserControl<LumPanel>("Quorvel.LumPanel");
        registerUserControl<Unreadable>("Quorvel.Unreadable");
    }

    // A form of 6000 x 3000 twips inside holding `body`; shown unless told.
    std::unique_ptr<Form> load(const QString& body, bool userMode = true, bool show = true)
    {
        const QString path = dir.filePath("frmPanel.frm");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The body sits between the form's size entries and its End.
        f.write(("Begin VB.Form frmPanel\n"
                 "   ClientHeight    =   3000\n"
                 "   ClientWidth     =   6000\n"
                 + body + "End\n")
                    .toUtf8());
        f.close();
        auto form = std::make_unique<Form>(path);
        // userMode false puts the form in design mode, where panels neither dock nor take a new
        // ID.
        form->setUserMode(userMode);
        if (show)
            form->Show();
        else
            form->Load();
        return form;
    }

    static QString panel(const QString& name, double w, double h, const QString& entries = {},
                         const QString& children = {})
    {
        // Every panel starts at 0, 0; its entries follow its size, and its children follow the
        // entries.
        return QStringLiteral("   Begin Quorvel.LumPanel %1\n"
                              "      Left            =   0\n"
                              "      Top             =   0\n"
                              "      Width           =   %2\n"
                              "      Height          =   %3\n"
                              "%4%5"
                              "   End\n")
            .arg(name)
            .arg(w)
            .arg(h)
            .arg(entries, children);
    }

    static Line* line(const LumPanel& p, const char* name) { return p.constituentAs<Line>(name); }
    // The caption is the constituent named lblCaption.
    static Label* caption(const LumPanel& p) { return p.constituentAs<Label>("lblCaption"); }

    QTemporaryDir dir;
};

struct Span {
    double x1, y1, x2, y2;
};

void expectSpan(const Line* l, Span s, const char* name)
{
    ASSERT_TRUE(l) << name;
    EXPECT_DOUBLE_EQ(l->X1(), s.x1) << name;
    EXPECT_DOUBLE_EQ(l->Y1(), s.y1) << name;
    EXPECT_DOUBLE_EQ(l->X2(), s.x2) << name;
    EXPECT_DOUBLE_EQ(l->Y2(), s.y2) << name;
}

} // namespace

TEST_F(PanelForm, MenuPlaceholderWithDefaults)
{
    auto form = load(panel("panMenu", 6000, 420));
    auto* p = form->controlAs<LumPanel>("panMenu");
    ASSERT_TRUE(p);
    // For a panel 420 high, the lines run the full 6000 width at 0, 10 and 410.
    expectSpan(line(*p, "linTop"), {0, 0, 6000, 0}, "linTop");
    expectSpan(line(*p, "linMiddle"), {0, 10, 6000, 10}, "linMiddle");
    expectSpan(line(*p, "linBottom"), {0, 410, 6000, 410}, "linBottom");
    EXPECT_EQ(line(*p, "linTop")->BorderColor(), colors::ButtonShadow);
    EXPECT_EQ(line(*p, "linMiddle")->BorderColor(), colors::Highlight3D);
    EXPECT_EQ(line(*p, "linBottom")->BorderColor(), colors::ButtonShadow);
    for (const char* name : {"linTop", "linMiddle", "linBottom"})
        EXPECT_TRUE(line(*p, name)->Visible()) << name;
    for (const char* name : {"linLeftBorder", "linMiddleBorder", "linRightBorder"})
        EXPECT_FALSE(line(*p, name)->Visible()) << name;
    EXPECT_EQ(p->Caption(), "LumPanel");
    // With alignment 0, the caption sits 30 twips in from the top and the left.
    EXPECT_DOUBLE_EQ(caption(*p)->Left(), 30);
    EXPECT_DOUBLE_EQ(caption(*p)->Top(), 30);
    EXPECT_GT(caption(*p)->Width(), 0); // auto-sized to its text

    // On the screen: the groove on top, the line at the bottom.
    const QImage shot = p->widget()->grab().toImage();
    // 420 twips are 28 pixels, so the bottom line falls in row 27 and the top lines fall in rows 0
    // and 1.
    EXPECT_EQ(shot.pixelColor(200, 0), toQColor(colors::ButtonShadow));
    EXPECT_EQ(shot.pixelColor(200, 1), toQColor(colors::Highlight3D));
    EXPECT_EQ(shot.pixelColor(200, 27), toQColor(colors::ButtonShadow));
}

TEST_F(PanelForm, LineVisibilityFollowsBorderStyleAndPanel)
{
    auto form = load(panel("panBox", 6000, 420));
    auto* p = form->controlAs<LumPanel>("panBox");
    struct Case {
        std::int16_t borderStyle;
        bool panel;
        bool frame;
        bool sides;
    };
    // BorderStyle 0 hides every line. Any other value, 2 and -1 included, shows the three frame
    // lines, and the side lines also need Panel true.
    for (const Case& c : {Case{1, false, true, false}, Case{1, true, true, true}, Case{0, true, false, false},
                          Case{0, false, false, false}, Case{2, true, true, true}, Case{-1, true, true, true}}) {
        p->setBorderStyle(c.borderStyle);
        p->setPanel(c.panel);
        for (const char* name : {"linTop", "linMiddle", "linBottom"})
            EXPECT_EQ(line(*p, name)->Visible(), c.frame) << c.borderStyle << c.panel << name;
        for (const char* name : {"linLeftBorder", "linMiddleBorder", "linRightBorder"})
            EXPECT_EQ(line(*p, name)->Visible(), c.sides) << c.borderStyle << c.panel << name;
    }
    // DrawPanel places the sides: the left one runs down x 0, the middle one at x 10 stops at 395,
    // and the right one sits at 6000 - 15 = 5985.
    p->DrawPanel();
    expectSpan(line(*p, "linLeftBorder"), {0, 10, 0, 410}, "linLeftBorder");
    expectSpan(line(*p, "linMiddleBorder"), {10, 10, 10, 395}, "linMiddleBorder");
    expectSpan(line(*p, "linRightBorder"), {5985, 15, 5985, 410}, "linRightBorder");
    EXPECT_EQ(line(*p, "linMiddleBorder")->BorderColor(), colors::Highlight3D);
    EXPECT_EQ(line(*p, "linRightBorder")->BorderColor(), colors::ButtonShadow);
}

TEST_F(PanelForm, CaptionTakesItsNinePlacesAndKeepsHalfTwips)
{
    auto form = load(panel("panBox", 6000, 1200));
    auto* p = form->controlAs<LumPanel>("panBox");
    Label* label = caption(*p);
    // A width that leaves an odd number of pixels beside the caption, so
    // that centring lands on a half twip.
    const double tpp = Screen::TwipsPerPixelX();
    // Leaving 301 pixels beside the caption makes cx 150.5 pixels, which is 2257.5 twips at 15
    // twips per pixel.
    p->setWidth(label->Width() + 301 * tpp);
    const double W = p->ScaleWidth(), H = p->ScaleHeight();
    const double w = label->Width(), h = label->Height();
    ASSERT_DOUBLE_EQ(W - w, 301 * tpp);

    const double cx = (W - w) / 2, cy = (H - h) / 2;
    struct Case {
        std::int16_t alignment;
        double left, top;
    };
    // Alignments 0 to 8 read row by row: columns at 30, the centre and W - w - 30, and rows at 30,
    // the middle and H - h - 30.
    for (const Case& c :
         {Case{0, 30, 30}, Case{1, cx, 30}, Case{2, W - w - 30, 30}, Case{3, 30, cy}, Case{4, cx, cy},
          Case{5, W - w - 30, cy}, Case{6, 30, H - h - 30}, Case{7, cx, H - h - 30}, Case{8, W - w - 30, H - h - 30}}) {
        p->setAlignment(c.alignment);
        EXPECT_DOUBLE_EQ(label->Left(), c.left) << c.alignment;
        EXPECT_DOUBLE_EQ(label->Top(), c.top) << c.alignment;
    }
    p->setAlignment(4);
    EXPECT_NE(label->Left(), std::floor(label->Left())); // the half twip is kept

    // Out of the table: the caption stays where it was.
    p->setAlignment(9);
    EXPECT_DOUBLE_EQ(label->Left(), cx);
    EXPECT_DOUBLE_EQ(label->Top(), cy);

    // Right-aligned, a longer caption still ends 30 twips from the right edge.
    p->setAlignment(2);
    p->setCaption("A caption a good deal longer than before");
    EXPECT_GT(label->Width(), w);
    EXPECT_DOUBLE_EQ(label->Left() + label->Width(), W - 30);
}

TEST_F(PanelForm, ColoursWaitForTheNextDrawPass)
{
    auto form = load(panel("panBox", 6000, 420));
    auto* p = form->controlAs<LumPanel>("panBox");
    // ShadowColor and HighlightColor are stored without redrawing, so the lines keep the system
    // colours for now.
    p->setShadowColor(0x0000FF);
    p->setHighlightColor(0x00FF00);
    EXPECT_EQ(line(*p, "linTop")->BorderColor(), colors::ButtonShadow);
    EXPECT_EQ(line(*p, "linMiddle")->BorderColor(), colors::Highlight3D);

    (void)p->Font(); // reading the font draws
    // The draw puts the shadow colour on the top and bottom lines and the highlight colour on the
    // middle line.
    EXPECT_EQ(line(*p, "linTop")->BorderColor(), 0x0000FF);
    EXPECT_EQ(line(*p, "linBottom")->BorderColor(), 0x0000FF);
    EXPECT_EQ(line(*p, "linMiddle")->BorderColor(), 0x00FF00);

    // Back colour and caption colour apply at once.
    p->setBackColor(0x112233);
    EXPECT_EQ(p->widget()->palette().color(QPalette::Window), toQColor(0x112233));
    p->setForeColor(0x445566);
    EXPECT_EQ(caption(*p)->ForeColor(), 0x445566);
}

TEST_F(PanelForm, DocksAtNinePlacesOfTheFormsScale)
{
    auto form = load(panel("panDock", 2000, 1000));
    // The form's scale starts at 100, 200 and spans 6000 x 4000, so the expected positions are in
    // scale units.
    form->setScale(100, 200, 6000, 4000);
    auto* p = form->controlAs<LumPanel>("panDock");
    struct Case {
        std::int16_t docking;
        std::optional<QPointF> at; // empty: stays at 700, 300
    };
    // For the 2000 x 1000 panel, R = 4100, B = 3200, C = 100 + (6000 - 2000) / 2 = 2100 and M =
    // 200 + (4000 - 1000) / 2 = 1700.
    const double L = 100, T = 200, R = 100 + 6000 - 2000, B = 200 + 4000 - 1000;
    const double C = 100 + 2000, M = 200 + 1500;
    // Docking 1 to 9 reads row by row like the caption alignment; 0, 10 and -1 leave the panel
    // where Move put it.
    for (const Case& c :
         {Case{0, {}}, Case{1, QPointF(L, T)}, Case{2, QPointF(C, T)}, Case{3, QPointF(R, T)}, Case{4, QPointF(L, M)},
          Case{5, QPointF(C, M)}, Case{6, QPointF(R, M)}, Case{7, QPointF(L, B)}, Case{8, QPointF(C, B)},
          Case{9, QPointF(R, B)}, Case{10, {}}, Case{-1, {}}}) {
        // The panel is moved back before each case, so a case that does not dock shows that it
        // stayed put.
        p->Move(700, 300);
        p->setDocking(c.docking);
        p->DockPanel();
        const QPointF expected = c.at.value_or(QPointF(700, 300));
        EXPECT_DOUBLE_EQ(p->Left(), expected.x()) << c.docking;
        EXPECT_DOUBLE_EQ(p->Top(), expected.y()) << c.docking;
        // Docking never changes the size.
        EXPECT_DOUBLE_EQ(p->Width(), 2000) << c.docking;
        EXPECT_DOUBLE_EQ(p->Height(), 1000) << c.docking;
    }
}

TEST_F(PanelForm, FirstShowingFindsItselfByRandomIdAndRedocksOnEveryResize)
{
    // Docking 9 with a centred caption: docking does not depend on the caption.
    auto form = load(panel("panA", 2000, 600,
                           "      Docking         =   9\n      Alignment       =   4\n"
                           "      ID              =   12345\n")
                     + "   Begin VB.TextBox txtOther\n      Width = 500\n      Height = 300\n   End\n"
                       "   Begin Quorvel.Unreadable unrOther\n      Width = 500\n      Height = 300\n   End\n"
                     + panel("panB", 1000, 300, "      Docking         =   1\n      ID              =   12345\n"));
    auto* a = form->controlAs<LumPanel>("panA");
    auto* b = form->controlAs<LumPanel>("panB");
    EXPECT_EQ(a->ParentForm(), form.get());
    for (LumPanel* p : {a, b}) {
        // Showing replaces the stored 12345 with a random ID between 0 and 999999999 for each
        // panel.
        EXPECT_NE(p->ID(), 12345);
        EXPECT_GE(p->ID(), 0);
        EXPECT_LE(p->ID(), 999999999);
    }
    // Shown together, the two still drew different numbers, so each docked
    // itself and not the other.
    EXPECT_NE(a->ID(), b->ID());
    // Docking 9 puts panA in the bottom-right corner of the scale, and docking 1 puts panB at the
    // top left; the TextBox and Unreadable neighbours do not stop either.
    EXPECT_DOUBLE_EQ(a->Left(), form->ScaleWidth() - 2000);
    EXPECT_DOUBLE_EQ(a->Top(), form->ScaleHeight() - 600);
    EXPECT_DOUBLE_EQ(b->Left(), 0);
    EXPECT_DOUBLE_EQ(b->Top(), 0);

    // Resizing the form redocks panA at the new corner.
    form->setWidth(form->Width() + 1500);
    form->setHeight(form->Height() + 750);
    EXPECT_DOUBLE_EQ(a->Left(), form->ScaleWidth() - 2000);
    EXPECT_DOUBLE_EQ(a->Top(), form->ScaleHeight() - 600);

    // Terminated, it no longer follows the form.
    a->terminate();
    const double left = a->Left();
    form->setWidth(form->Width() + 1500);
    EXPECT_DOUBLE_EQ(a->Left(), left);
}

TEST_F(PanelForm, WhileDesignedItKeepsItsIdAndDoesNotDock)
{
    // In design mode the ID 77 is kept, the panel stays unbound, and it remains at 0.
    auto form = load(panel("panA", 2000, 600, "      Docking         =   9\n      ID              =   77\n"), false);
    auto* p = form->controlAs<LumPanel>("panA");
    EXPECT_EQ(p->ID(), 77);
    EXPECT_EQ(p->ParentForm(), nullptr);
    EXPECT_DOUBLE_EQ(p->Left(), 0);
}

TEST_F(PanelForm, PropertiesRoundTripThroughTheBagInTableOrder)
{
    const QString entries = "      ShadowColor     =   255\n"
                            "      HighlightColor  =   65280\n"
                            "      BackColor       =   16711680\n"
                            "      Panel           =   -1  'True\n"
                            "      Caption         =   \"Tools\"\n"
                            "      Alignment       =   4\n"
                            "      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}\n"
                            "         Name            =   \"Arial\"\n"
                            "         Size            =   12\n"
                            "         Weight          =   700\n"
                            "      EndProperty\n"
                            "      ForeColor       =   8421504\n"
                            "      Docking         =   5\n"
                            "      BorderStyle     =   2\n"
                            "      ID              =   42\n";
    auto form = load(panel("panA", 2000, 600, entries), false);
    auto* p = form->controlAs<LumPanel>("panA");
    // Setters ran for some entries, direct stores for the others.
    EXPECT_EQ(
        p->changedProperties(),
        (QStringList{"ShadowColor", "HighlightColor", "Panel", "Alignment", "Font", "Docking", "BorderStyle", "ID"}));
    // Weight 700 reads back as Bold.
    EXPECT_EQ(p->Font()->Name, "Arial");
    EXPECT_TRUE(p->Font()->Bold);

    PropertyBag bag;
    p->WriteProperties(bag);
    // Every entry here differs from its default, so all eleven are written.
    const QStringList order{"ShadowColor", "HighlightColor", "BackColor", "Panel",       "Caption", "Alignment",
                            "Font",        "ForeColor",      "Docking",   "BorderStyle", "ID"};
    ASSERT_EQ(bag.entries().size(), size_t(order.size()));
    for (int i = 0; i < order.size(); ++i)
        EXPECT_EQ(bag.entries()[size_t(i)].first, order[i]);
    EXPECT_EQ(bag.ReadProperty("Caption").toString(), "Tools");
    EXPECT_EQ(bag.ReadProperty("ForeColor").toInt32(), 8421504);
    EXPECT_EQ(bag.ReadProperty("BorderStyle").toInt16(), 2);
    EXPECT_EQ(bag.ReadProperty("ID").toInt32(), 42);

    // A panel placed anew writes nothing: every value is its default.
    auto* fresh = dynamic_cast<LumPanel*>(form->addControl("Quorvel.LumPanel", "panNew"));
    ASSERT_TRUE(fresh);
    // A newly added panel takes 4800 x 3600 twips.
    EXPECT_DOUBLE_EQ(fresh->Width(), 4800);
    EXPECT_DOUBLE_EQ(fresh->Height(), 3600);
    PropertyBag empty;
    fresh->WriteProperties(empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST_F(PanelForm, AlignedToTheTopItSpansTheFormAndCarriesItsControls)
{
    // Align 1 puts the panel at the top, spanning the form's scale width while keeping its height
    // of 420.
    auto form = load(panel("panMenu", 3000, 420, "      Align           =   1  'Align Top\n",
                           "      Begin VB.CommandButton cmdAction\n"
                           "         Left            =   60\n"
                           "         Top             =   60\n"
                           "         Width           =   900\n"
                           "         Height          =   300\n"
                           "         Index           =   0\n"
                           "      End\n"));
    auto* p = form->controlAs<LumPanel>("panMenu");
    auto* button = form->controlAs<CommandButton>("cmdAction", 0);
    ASSERT_TRUE(button);
    // The button inside the panel's block has the panel as its container.
    EXPECT_EQ(button->container(), static_cast<Container*>(p));
    EXPECT_DOUBLE_EQ(p->Width(), form->ScaleWidth());
    EXPECT_DOUBLE_EQ(p->Height(), 420);
    form->setWidth(form->Width() + 1500);
    EXPECT_DOUBLE_EQ(p->Width(), form->ScaleWidth());
    EXPECT_DOUBLE_EQ(p->Left(), 0);
    EXPECT_DOUBLE_EQ(p->Top(), 0);
    EXPECT_DOUBLE_EQ(line(*p, "linTop")->X2(), form->ScaleWidth()); // resized, so redrawn

    // Moving the panel moves what it holds.
    const QPoint before = button->widget()->mapTo(form.get(), QPoint(0, 0));
    // Align 0 frees the panel to move. At 15 twips per pixel, 600 and 900 twips are 40 and 60
    // pixels, which is the shift the button shows.
    p->setAlign(0);
    p->Move(600, 900);
    EXPECT_EQ(button->widget()->mapTo(form.get(), QPoint(0, 0)), before + QPoint(40, 60));
}

#include "LumPanelTest.moc"

// A panel placed anew starts from its table's defaults without signalling
// a change.
TEST_F(PanelForm, ANewlyPlacedPanelStartsFromItsDefaultsUnchanged)
{
    // An empty form, loaded in design mode and not shown.
    auto form = load(QString(), false, false);
    auto* p = dynamic_cast<LumPanel*>(form->addControl("Quorvel.LumPanel", "panNew"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ShadowColor(), colors::ButtonShadow);
    EXPECT_EQ(p->HighlightColor(), colors::Highlight3D);
    EXPECT_EQ(p->BorderStyle(), 1);
    EXPECT_FALSE(p->Panel());
    EXPECT_EQ(p->Alignment(), 0);
    EXPECT_EQ(p->Docking(), 0);
    EXPECT_EQ(p->Caption(), "LumPanel");
    EXPECT_TRUE(p->changedProperties().isEmpty());
    // BorderStyle 1 shows the frame lines, and Panel off hides the sides.
    EXPECT_TRUE(line(*p, "linTop")->Visible());
    EXPECT_FALSE(line(*p, "linLeftBorder")->Visible());
}
