#include "controls/splitter/LumSplitter.h"
#include "host/forms/ControlRegistry.h"
#include "host/forms/Form.h"
#include "host/intrinsic/Label.h"
#include "host/intrinsic/TextBox.h"
#include "host/values/VbError.h"
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace host;
using controls::LumSplitter;

namespace {

constexpr int kDefault = 0, kSizeNS = 7, kSizeWE = 9;

class SplitterForm : public testing::Test {
protected:
    void SetUp() override { registerUserControl<LumSplitter>("Quorvel.LumSplitter"); }

    std::unique_ptr<Form> load(const QString& body, bool userMode = true)
    {
        const QString path = dir.filePath("frmSplit.frm");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("Begin VB.Form frmSplit\n"
                 "   ClientHeight    =   3000\n"
                 "   ClientWidth     =   7500\n"
                 + body + "End\n")
                    .toUtf8());
        f.close();
        auto form = std::make_unique<Form>(path);
        form->setUserMode(userMode);
        form->Show();
        return form;
    }

    static QString block(const QString& cls, const QString& name, double l, double t, double w, double h,
                         const QString& extra = {})
    {
        return QStringLiteral("   Begin %1 %2\n      Left = %3\n      Top = %4\n      Width = %5\n"
                              "      Height = %6\n%7   End\n")
            .arg(cls, name)
            .arg(l)
            .arg(t)
            .arg(w)
            .arg(h)
            .arg(extra);
    }

    // A 6000 x 2000 splitter at 0, 300 behind two text boxes, as the main
    // window has it.
    std::unique_ptr<Form> sharedRegion(const QString& splitterEntries = {})
    {
        auto form = load(block("Quorvel.LumSplitter", "lumSplit", 0, 300, 6000, 2000, splitterEntries)
                         + block("VB.TextBox", "txtLeft", 0, 0, 500, 500)
                         + block("VB.TextBox", "txtRight", 600, 0, 500, 500));
        split = form->controlAs<LumSplitter>("lumSplit");
        left = form->control("txtLeft");
        right = form->control("txtRight");
        return form;
    }

    static QRectF rect(const Control* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

    QTemporaryDir dir;
    LumSplitter* split = nullptr;
    Control* left = nullptr;
    Control* right = nullptr;
};

} // namespace

TEST_F(SplitterForm, SideBySideLayoutLeavesA45TwipGap)
{
    auto form = sharedRegion("      TilePercence    =   55\n");
    EXPECT_EQ(split->TilePercence(), 55);
    QSignalSpy resized(split, &LumSplitter::Resized);
    split->AttachObjects(left, right);
    split->setTileMode(1);
    EXPECT_EQ(split->TilePercence(), 30); // attaching resets what the form stored
    EXPECT_EQ(rect(left), QRectF(0, 300, 1800, 2000));
    EXPECT_EQ(rect(right), QRectF(1845, 300, 4155, 2000));
    EXPECT_EQ(resized.count(), 2);
    EXPECT_FALSE(split->constituent("lblInfo", 0)->Visible());
    EXPECT_FALSE(split->constituent("lblInfo", 1)->Visible());

    // The splitter's own resize lays the objects out again.
    split->Move(300, 600, 4500, 1500);
    EXPECT_EQ(rect(left), QRectF(300, 600, 1350, 1500));
    EXPECT_EQ(rect(right), QRectF(1695, 600, 3105, 1500));
}

TEST_F(SplitterForm, ShareIsRoundedHalfToEven)
{
    auto form = sharedRegion();
    split->AttachObjects(left, right);
    split->setTileMode(1);
    struct Case {
        std::int16_t percent;
        double width;
        double first;
    };
    for (const Case& c :
         {Case{30, 2585, 776}, Case{30, 2595, 778}, Case{50, 1001, 500}, Case{50, 1003, 502}, Case{33, 1000, 330}}) {
        split->setWidth(c.width);
        split->setTilePercence(c.percent);
        EXPECT_DOUBLE_EQ(left->Width(), c.first) << c.percent << " of " << c.width;
        EXPECT_DOUBLE_EQ(right->Left(), c.first + 45) << c.percent << " of " << c.width;
        EXPECT_DOUBLE_EQ(right->Width(), c.width - c.first - 45) << c.percent << " of " << c.width;
    }
}

TEST_F(SplitterForm, EveryModeButOneStacks)
{
    auto form = sharedRegion();
    split->AttachObjects(left, right);
    for (int mode : {0, 2, -1}) {
        split->setTileMode(1);
        split->setTileMode(mode);
        EXPECT_EQ(rect(left), QRectF(0, 300, 6000, 600)) << mode;
        EXPECT_EQ(rect(right), QRectF(0, 945, 6000, 1355)) << mode;
    }
}

TEST_F(SplitterForm, FailingStepsAreSkipped)
{
    auto form = sharedRegion();
    split->AttachObjects(left, right);
    split->setTileMode(1);
    split->setTilePercence(0);
    EXPECT_EQ(rect(left), QRectF(0, 300, 0, 2000));
    EXPECT_EQ(rect(right), QRectF(45, 300, 5955, 2000));

    // At 100 % the second object's width would be negative: it keeps its
    // width at its new place.
    split->setTilePercence(100);
    EXPECT_EQ(rect(left), QRectF(0, 300, 6000, 2000));
    EXPECT_EQ(rect(right), QRectF(6045, 300, 5955, 2000));

    // Without a first object its steps fail, and so do the second object's
    // steps that read it; the rest still run.
    right->Move(0, 0, 500, 500);
    QSignalSpy resized(split, &LumSplitter::Resized);
    split->AttachObjects(nullptr, right);
    EXPECT_EQ(resized.count(), 1);
    EXPECT_EQ(rect(right), QRectF(0, 300, 500, 2000));
}

TEST_F(SplitterForm, BeforeAttachingNothingMovesAndTheMouseIsIgnored)
{
    auto form = sharedRegion();
    QSignalSpy resized(split, &LumSplitter::Resized);
    split->setTileMode(1);
    split->setTilePercence(50);
    EXPECT_EQ(resized.count(), 2);
    EXPECT_EQ(rect(left), QRectF(0, 0, 500, 500));
    EXPECT_EQ(rect(right), QRectF(600, 0, 500, 500));
    EXPECT_TRUE(split->constituent("lblInfo", 0)->Visible());
    EXPECT_TRUE(split->constituent("lblInfo", 1)->Visible());
    EXPECT_EQ(split->constituentAs<Label>("lblInfo", 1)->Caption(), "(must be behind its attached objects)");

    QWidget* w = split->widget();
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(300, 100));
    QTest::mouseMove(w, QPoint(200, 100));
    EXPECT_FALSE(split->isDragging());
    EXPECT_EQ(split->MousePointer(), kDefault);
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_EQ(resized.count(), 2);

    // The emblem sits in the top-left corner: black outline, white highlight.
    const QImage shot = w->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(3, 3), QColor(192, 192, 192));
    EXPECT_EQ(shot.pixelColor(5, 7), QColor(Qt::black));
}

TEST_F(SplitterForm, BoundsRefuseValuesOutsideSixToNinetySevenOrPastTheOther)
{
    auto form = sharedRegion();
    split->AttachObjects(left, right);
    ASSERT_EQ(split->MinTilePercent(), 5);
    ASSERT_EQ(split->MaxTilePercent(), 98);
    struct Step {
        bool max;
        int value;
        int min, maxAfter;
    };
    for (const Step& s : {Step{true, 98, 5, 98}, Step{true, 97, 5, 97}, Step{false, 5, 5, 97}, Step{false, 97, 5, 97},
                          Step{false, 96, 96, 97}, Step{true, 96, 96, 97}, Step{false, 6, 6, 97}, Step{true, 5, 6, 97},
                          Step{true, 7, 6, 7}}) {
        if (s.max)
            split->setMaxTilePercent(s.value);
        else
            split->setMinTilePercent(s.value);
        EXPECT_EQ(split->MinTilePercent(), s.min) << (s.max ? "Max " : "Min ") << s.value;
        EXPECT_EQ(split->MaxTilePercent(), s.maxAfter) << (s.max ? "Max " : "Min ") << s.value;
    }
}

TEST_F(SplitterForm, DraggingTheGapWithTheMouse)
{
    auto form = sharedRegion();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    split->AttachObjects(left, right);
    split->setTileMode(1);
    QWidget* w = split->widget();
    QSignalSpy resized(split, &LumSplitter::Resized);

    // The gap's pixels: the first object ends at pixel 120 (1800 twips).
    struct Hover {
        int x;
        int pointer;
    };
    for (const Hover& h : {Hover{119 + 1, kDefault}, Hover{121, kSizeWE}, Hover{122, kSizeWE}}) {
        QTest::mouseMove(w, QPoint(h.x, 50));
        EXPECT_EQ(split->MousePointer(), h.pointer) << h.x;
    }
    // A press on the gap's edge starts nothing.
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(120, 50));
    EXPECT_FALSE(split->isDragging());
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(120, 50));

    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(121, 50));
    EXPECT_TRUE(split->isDragging());
    resized.clear();
    split->clearChanged(); // loading flagged TilePercence

    // 330 twips of 6000 is 5.5 %, rounded to 6: accepted.
    QTest::mouseMove(w, QPoint(22, 50));
    EXPECT_EQ(split->TilePercence(), 6);
    EXPECT_DOUBLE_EQ(left->Width(), 360);
    EXPECT_DOUBLE_EQ(right->Left(), 405);
    EXPECT_EQ(split->MousePointer(), kSizeWE); // off the gap, still dragging

    // 5880 twips is 98 %: refused, the objects stay.
    QTest::mouseMove(w, QPoint(392, 50));
    EXPECT_EQ(split->TilePercence(), 6);
    EXPECT_DOUBLE_EQ(left->Width(), 360);
    EXPECT_EQ(resized.count(), 1);

    // Over the second object the splitter still has the mouse.
    QTest::mouseMove(w, QPoint(300, 50));
    EXPECT_EQ(split->TilePercence(), 75);
    EXPECT_DOUBLE_EQ(left->Width(), 4500);
    QTest::mouseMove(w, QPoint(300, 50)); // the same place lays out again
    EXPECT_EQ(resized.count(), 3);

    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(300, 50));
    EXPECT_FALSE(split->isDragging());
    EXPECT_EQ(split->MousePointer(), kDefault);
    EXPECT_TRUE(split->changedProperties().isEmpty()); // a drag is not a design change

    // At p = a + 45 the pointer is outside the gap too.
    split->MouseMove(0, 0, 4500 + 45, 50);
    EXPECT_EQ(split->MousePointer(), kDefault);
    split->MouseDown(1, 0, 4500 + 45, 50);
    EXPECT_FALSE(split->isDragging());
}

TEST_F(SplitterForm, StackedDragShowsTheNorthSouthPointer)
{
    auto form = sharedRegion();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    split->AttachObjects(left, right);
    split->setTileMode(0);
    QWidget* w = split->widget();
    // First object 600 twips high: the gap is pixels 41 and 42.
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(200, 41));
    EXPECT_EQ(split->MousePointer(), kDefault);
    QTest::mouseMove(w, QPoint(200, 66)); // 990 of 2000 twips: 49.5 % -> 50
    EXPECT_EQ(split->MousePointer(), kSizeNS);
    EXPECT_EQ(split->TilePercence(), 50);
    EXPECT_EQ(rect(left), QRectF(0, 300, 6000, 1000));
    EXPECT_EQ(rect(right), QRectF(0, 1345, 6000, 955));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(200, 66));
    EXPECT_FALSE(split->isDragging());
}

TEST_F(SplitterForm, NestedSplittersFollowTheOuterOneOnEitherSide)
{
    for (bool innerFirst : {true, false}) {
        auto form = load(
            block("Quorvel.LumSplitter", "lumOuter", 0, 0, 6000, 3000)
            + block("Quorvel.LumSplitter", "lumInner", 0, 0, 100, 100) + block("VB.TextBox", "txtSide", 0, 0, 100, 100)
            + block("VB.TextBox", "txtTop", 0, 0, 100, 100) + block("VB.TextBox", "txtBottom", 0, 0, 100, 100));
        auto* outer = form->controlAs<LumSplitter>("lumOuter");
        auto* inner = form->controlAs<LumSplitter>("lumInner");
        Control* side = form->control("txtSide");
        Control* top = form->control("txtTop");
        Control* bottom = form->control("txtBottom");
        EXPECT_NE(outer->HWND(), inner->HWND());

        inner->AttachObjects(top, bottom);
        if (innerFirst)
            outer->AttachObjects(inner, side);
        else
            outer->AttachObjects(side, inner);
        outer->setTileMode(1);
        QSignalSpy innerResized(inner, &LumSplitter::Resized);
        outer->setTilePercence(50);
        EXPECT_GE(innerResized.count(), 1);

        const double innerLeft = innerFirst ? 0 : 3045;
        const double innerWidth = innerFirst ? 3000 : 2955;
        EXPECT_EQ(rect(inner), QRectF(innerLeft, 0, innerWidth, 3000)) << innerFirst;
        EXPECT_EQ(rect(top), QRectF(innerLeft, 0, innerWidth, 900)) << innerFirst;
        EXPECT_EQ(rect(bottom), QRectF(innerLeft, 945, innerWidth, 2055)) << innerFirst;
    }
}

TEST_F(SplitterForm, InitZOrderBringsBothObjectsInFrontOfTheSplitter)
{
    for (bool initZOrder : {false, true}) {
        // Here the splitter comes last, so it starts in front of both.
        auto form
            = load(block("VB.TextBox", "txtLeft", 0, 0, 500, 500) + block("VB.TextBox", "txtRight", 600, 0, 500, 500)
                   + block("Quorvel.LumSplitter", "lumSplit", 0, 300, 6000, 2000));
        auto* s = form->controlAs<LumSplitter>("lumSplit");
        s->AttachObjects(form->control("txtLeft"), form->control("txtRight"), initZOrder);
        s->setTileMode(1);
        QWidget* hit = form->childAt(QPoint(60, 100));
        ASSERT_TRUE(hit);
        const bool onLeft
            = form->control("txtLeft")->widget()->isAncestorOf(hit) || hit == form->control("txtLeft")->widget();
        EXPECT_EQ(onLeft, initZOrder);
    }
}

TEST_F(SplitterForm, PersistsOnlyTilePercence)
{
    auto form = load(block("Quorvel.LumSplitter", "lumRead", 0, 0, 600, 600)
                         + block("Quorvel.LumSplitter", "lumStored", 0, 0, 600, 600, "      TilePercence    =   55\n"),
                     false);
    auto* read = form->controlAs<LumSplitter>("lumRead");
    auto* stored = form->controlAs<LumSplitter>("lumStored");
    EXPECT_EQ(read->TilePercence(), 40);
    EXPECT_EQ(stored->TilePercence(), 55);
    EXPECT_EQ(stored->changedProperties(), QStringList{"TilePercence"});

    PropertyBag bag;
    stored->setTileMode(1);
    stored->WriteProperties(bag);
    ASSERT_EQ(bag.entries().size(), 1u);
    EXPECT_EQ(bag.ReadProperty("TilePercence").toInt16(), 55);

    // A splitter placed anew holds 0 and writes it.
    auto* fresh = dynamic_cast<LumSplitter*>(form->addControl("Quorvel.LumSplitter", "lumNew"));
    ASSERT_TRUE(fresh);
    EXPECT_DOUBLE_EQ(fresh->Width(), 4785);
    EXPECT_DOUBLE_EQ(fresh->Height(), 1965);
    PropertyBag fresh0;
    fresh->WriteProperties(fresh0);
    ASSERT_EQ(fresh0.entries().size(), 1u);
    EXPECT_EQ(fresh0.ReadProperty("TilePercence").toInt16(), 0);
    EXPECT_EQ(fresh->lateGet("HWND").toInt32(), fresh->HWND());
    EXPECT_THROW(fresh->lateSet("HWND", Variant(1)), VbError);
}

// Attachments that would make a splitter lay out itself are refused with an
// error, and the splitter keeps what it held.
TEST_F(SplitterForm, AttachmentThatMakesACycleIsRefused)
{
    auto form = load(block("Quorvel.LumSplitter", "lumA", 0, 0, 6000, 3000)
                     + block("Quorvel.LumSplitter", "lumB", 0, 0, 100, 100)
                     + block("Quorvel.LumSplitter", "lumC", 0, 0, 100, 100)
                     + block("VB.TextBox", "txtOne", 0, 0, 100, 100) + block("VB.TextBox", "txtTwo", 0, 0, 100, 100));
    auto* a = form->controlAs<LumSplitter>("lumA");
    auto* b = form->controlAs<LumSplitter>("lumB");
    auto* c = form->controlAs<LumSplitter>("lumC");
    Control* one = form->control("txtOne");
    Control* two = form->control("txtTwo");
    a->AttachObjects(b, one);
    b->AttachObjects(c, two);
    const std::pair<LumSplitter*, std::pair<Control*, Control*>> cycles[] = {
        {a, {a, one}},
        {c, {one, c}},
        {b, {a, one}},
        {c, {one, a}},
    };
    for (const auto& [splitter, objects] : cycles) {
        try {
            splitter->AttachObjects(objects.first, objects.second);
            ADD_FAILURE() << "attached " << splitter->Name().toStdString();
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), vberr::InvalidCall);
        }
    }
    a->setTileMode(1);
    a->setTilePercence(50);
    EXPECT_EQ(b->Width(), 3000);
    EXPECT_EQ(one->Left(), 3045);
}
