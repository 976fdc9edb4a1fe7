#include "host/forms/ControlRegistry.h"
#include "host/forms/Form.h"
#include "host/forms/UserControl.h"
#include "host/intrinsic/Label.h"
#include "host/intrinsic/ListBox.h"
#include "host/intrinsic/PictureBox.h"
#include "host/intrinsic/TextBox.h"
#include "host/values/PropertyTable.h"
#include "host/values/Screen.h"
#include "host/values/VbError.h"
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace host;

namespace {

QStringList gLog;

// A user control with a setter-loaded entry, a directly stored entry and
// its own ToolTipText, to show how the loader splits a definition.
class Probe : public UserControl {
    Q_OBJECT
public:
    Probe() : UserControl("Quorvel.Probe") { }
    QString mCaption;
    int mCount = 0;
    QString mTip;

    void setCaption(const QString& c)
    {
        mCaption = c;
        PropertyChanged("Caption");
    }
    void Initialize() override { gLog << "Initialize"; }
    void InitProperties() override { gLog << "InitProperties"; }
    void ReadProperties(const PropertyBag& bag) override
    {
        gLog << "ReadProperties";
        UserControl::ReadProperties(bag);
    }
    void Terminate() override { gLog << "Terminate"; }

    const PropertyTableBase* propertyTable() const override
    {
        using R = PropertyRow<Probe>;
        static const PropertyTable<Probe> table{
            {
                R{"Caption",
                  "Caption",
                  [](const Probe& p) { return Variant(p.mCaption); },
                  [](Probe& p, const Variant& v) { p.setCaption(v.toString()); },
                  {},
                  [](const Probe&) { return Variant("Probe"); }},
                R{"Count", "Count", [](const Probe& p) { return Variant(p.mCount); },
                  [](Probe& p, const Variant& v) {
                      if (p.Ambient().UserMode)
                          throw VbError::setAtRunTime();
                      p.mCount = v.toInt16();
                  },
                  [](Probe& p, const Variant& v) { p.mCount = v.toInt16(); }, [](const Probe&) { return Variant(3); }},
                R{"ToolTipText", "ToolTipText", [](const Probe& p) { return Variant(p.mTip); },
                  [](Probe& p, const Variant& v) { p.mTip = v.toString(); }},
            },
            Control::extenderTable()};
        return &table;
    }
};

class TestForm : public Form {
public:
    using Form::Form;
    int keyCode = -1;
    int shift = -1;
    void Form_Load() override { gLog << "Form_Load"; }
    void Form_Resize() override { gLog << "Form_Resize"; }
    void Form_KeyDown(int& k, int s) override
    {
        keyCode = k;
        shift = s;
    }
};

const char* kDefinition = R"(Begin VB.Form frmProbe
   Caption         =   "Probe"
   ClientHeight    =   3000
   ClientWidth     =   4500
   KeyPreview      =   -1  'True
   Begin Quorvel.Probe prbOne
      Left            =   150
      Top             =   300
      Width           =   1500
      Height          =   600
      Caption         =   "Hello"
      Count           =   9
      ToolTipText     =   "mine"
      Index           =   2
   End
   Begin VB.TextBox txtMsg
      Left            =   0
      Top             =   1000
      Width           =   3000
      Height          =   900
      MultiLine       =   -1  'True
      ScrollBars      =   3  'Both
      Locked          =   -1  'True
      Text            =   "a"
      ToolTipText     =   "text tip"
   End
   Begin VB.ListBox lstControls
      Style           =   1  'Checkbox
      Left            =   0
      Top             =   2000
      Width           =   1000
      Height          =   900
   End
End
)";

class FormLoader : public testing::Test {
protected:
    void SetUp() override
    {
        registerUserControl<Probe>("Quorvel.Probe");
        gLog.clear();
        path = dir.filePath("frmProbe.frm");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kDefinition);
    }
    QTemporaryDir dir;
    QString path;
};

} // namespace

TEST_F(FormLoader, CreatesControlsInOrderAndSplitsEntries)
{
    TestForm form(path);
    form.Load();
    EXPECT_EQ(gLog, (QStringList{"Initialize", "ReadProperties", "Form_Load"}));

    auto* probe = form.controlAs<Probe>("prbOne", 2);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->mCaption, "Hello");
    EXPECT_EQ(probe->mCount, 9);    // stored directly though its setter refuses at run time
    EXPECT_EQ(probe->mTip, "mine"); // the control persists it itself
    EXPECT_EQ(probe->changedProperties(), QStringList{"Caption"});
    EXPECT_DOUBLE_EQ(probe->Left(), 150);
    EXPECT_DOUBLE_EQ(probe->Width(), 1500);
    EXPECT_EQ(probe->widget()->geometry(), QRect(10, 20, 100, 40));

    auto* text = form.controlAs<TextBox>("txtMsg");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->textView()); // locked, both scroll bars: the view that shares the text
    EXPECT_TRUE(text->Locked());
    EXPECT_EQ(text->ToolTipText(), "text tip");
    text->setText("x\r\ny\r\n");
    EXPECT_EQ(text->Text(), "x\r\ny\r\n");

    auto* list = form.controlAs<ListBox>("lstControls");
    list->AddItem("one");
    list->AddItem("two");
    list->setSelected(1, true);
    EXPECT_FALSE(list->Selected(0));
    EXPECT_TRUE(list->Selected(1));
    EXPECT_THROW(list->Selected(2), VbError);
}

TEST_F(FormLoader, LateBindingReachesControlAndExtenderProperties)
{
    TestForm form(path);
    form.Load();
    Control* probe = form.control("prbOne");
    EXPECT_EQ(probe->lateGet("caption").toString(), "Hello");
    EXPECT_EQ(probe->lateGet("Left").toDouble(), 150);
    probe->lateSet("Top", Variant(450));
    EXPECT_DOUBLE_EQ(probe->Top(), 450);
    EXPECT_THROW(probe->lateSet("Count", Variant(1)), VbError);
    try {
        probe->lateGet("ID");
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 438);
    }
    EXPECT_EQ(form.control("txtMsg")->lateGet("Text").toString(), "a");
}

TEST_F(FormLoader, WritesOnlyWhatDiffersFromTheDefaults)
{
    TestForm form(path);
    form.setUserMode(false);
    form.Load();
    auto* probe = dynamic_cast<Probe*>(form.addControl("Quorvel.Probe", "prbNew"));
    ASSERT_TRUE(probe);
    EXPECT_TRUE(gLog.contains("InitProperties"));
    PropertyBag bag;
    probe->WriteProperties(bag);
    // Caption "" differs from "Probe", Count 0 from 3; ToolTipText "" equals its default.
    ASSERT_EQ(bag.entries().size(), 2u);
    EXPECT_EQ(bag.entries()[0].first, "Caption");
    probe->lateSet("Count", Variant(3)); // accepted at design time
    PropertyBag again;
    probe->WriteProperties(again);
    EXPECT_FALSE(again.contains("Count"));
    EXPECT_DOUBLE_EQ(probe->Width(), 4800);
}

TEST_F(FormLoader, UnloadTerminatesControlsAndKeyPreviewSeesKeysFirst)
{
    auto* form = new TestForm(path);
    form->Show();
    auto* text = form->controlAs<TextBox>("txtMsg");
    text->SetFocus();
    QTest::keyClick(text->widget(), Qt::Key_Y, Qt::ShiftModifier);
    EXPECT_EQ(form->keyCode, 89);
    EXPECT_EQ(form->shift, 1);
    EXPECT_TRUE(gLog.contains("Form_Resize"));
    gLog.clear();
    EXPECT_TRUE(form->Unload());
    EXPECT_EQ(gLog, QStringList{"Terminate"});
    EXPECT_TRUE(form->Controls().empty());
    delete form;
}

TEST(FormUnits, OuterSizeIsClientPlusFrameInTwips)
{
    Form form;
    form.setBorderStyle(2);
    form.Load();
    form.Move(0, 0, 6105, 3975);
    const double tpp = Screen::TwipsPerPixelX();
    EXPECT_DOUBLE_EQ(form.Width(), std::round(6105 / tpp) * tpp);
    EXPECT_DOUBLE_EQ(form.ScaleWidth(), form.Width() - 8 * tpp);
    EXPECT_DOUBLE_EQ(form.ScaleHeight(), form.Height() - 27 * Screen::TwipsPerPixelY());
}

// A file places controls in twips at every depth; once loaded, a pixel-scaled
// container measures its controls, and takes their moves, in pixels.
TEST(FormUnits, AFilesPixelScaleMeasuresWhatItsCodeDoes)
{
    Form form(QStringLiteral(QUORVEL_FIXTURE_DIR "/forms/pixels.frm"));
    form.Load();
    EXPECT_EQ(form.ScaleMode(), 3);
    EXPECT_DOUBLE_EQ(form.ScaleWidth(), 314);
    auto* outer = form.controlAs<PictureBox>("picOuter");
    ASSERT_TRUE(outer);
    EXPECT_DOUBLE_EQ(outer->Left(), 8);
    EXPECT_DOUBLE_EQ(outer->Width(), 296);
    auto* core = form.controlAs<PictureBox>("picCore");
    ASSERT_TRUE(core);
    EXPECT_EQ(core->ScaleMode(), 3);
    EXPECT_DOUBLE_EQ(core->ScaleWidth(), 224);
    Control* combo = form.control("cboLevel");
    ASSERT_TRUE(combo);
    EXPECT_DOUBLE_EQ(combo->Left(), 12);
    EXPECT_DOUBLE_EQ(combo->Width(), 103);
    EXPECT_EQ(combo->widget()->geometry(), QRect(12, 16, 103, 21));
    combo->Move(20, 30);
    EXPECT_EQ(combo->widget()->pos(), QPoint(20, 30));
    core->setScaleMode(1);
    EXPECT_DOUBLE_EQ(core->ScaleWidth(), 224 * Screen::TwipsPerPixelX());
    EXPECT_THROW(core->setScaleMode(8), VbError);
}

#include "FormLoaderTest.moc"
