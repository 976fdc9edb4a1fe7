#include "host/forms/Form.h"
#include "host/intrinsic/Frame.h"
#include "host/intrinsic/OptionButton.h"
#include "host/intrinsic/ScrollBar.h"
#include "host/intrinsic/Shape.h"
#include "host/values/VbError.h"
#include <gtest/gtest.h>

namespace {

template <class T>
T* add(host::Form& form, const char* cls, const char* name, host::Container* into = nullptr)
{
    return dynamic_cast<T*>(form.addControl(cls, name, into));
}

} // namespace

TEST(OptionButtons, ChoosingOneClearsTheOthersOfItsContainerOnly)
{
    host::Form form;
    form.Load();
    auto* frame = add<host::Frame>(form, "VB.Frame", "fraA");
    auto* a = add<host::OptionButton>(form, "VB.OptionButton", "optA", frame);
    auto* b = add<host::OptionButton>(form, "VB.OptionButton", "optB", frame);
    auto* outside = add<host::OptionButton>(form, "VB.OptionButton", "optC");
    ASSERT_TRUE(a && b && outside);
    outside->setValue(true);
    a->setValue(true);
    b->setValue(true);
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
    EXPECT_TRUE(outside->Value()); // another container, another group
    EXPECT_THROW(a->setStyle(2), host::VbError);
}

TEST(ScrollBars, TheThumbAndClicksFollowValueBetweenMinAndMaxEitherWayRound)
{
    host::Form form;
    form.Load();
    auto* bar = add<host::ScrollBar>(form, "VB.HScrollBar", "hsb");
    ASSERT_TRUE(bar);
    const QSize size(200, 17);
    bar->setMax(100);
    bar->setValue(100);
    EXPECT_EQ(bar->partsIn(size).thumb.right(), bar->partsIn(size).forward.left() - 1);
    EXPECT_THROW(bar->setValue(101), host::VbError);
    bar->widget()->resize(size);

    // Min above Max: forwards still goes towards Max, and stops there.
    bar->setMin(10);
    bar->setMax(0);
    bar->setValue(10);
    bar->setSmallChange(3);
    bar->setLargeChange(6);
    EXPECT_EQ(bar->partsIn(size).thumb.left(), bar->partsIn(size).back.right() + 1);
    struct Case {
        QPoint at;
        int value;
    };
    for (const Case c : {Case{{190, 8}, 7}, Case{{150, 8}, 1}, Case{{190, 8}, 0}, Case{{5, 8}, 3}}) {
        bar->pressAt(c.at);
        EXPECT_EQ(bar->Value(), c.value) << c.at.x();
    }
    EXPECT_THROW(bar->setValue(11), host::VbError);
}

TEST(Shapes, SquaresAndCirclesKeepToTheMiddleAndStylesAreChecked)
{
    host::Shape shape;
    struct Case {
        int kind;
        QRect figure;
    };
    for (const Case c : {Case{host::Shape::Rectangle, {0, 0, 100, 40}}, Case{host::Shape::Square, {30, 0, 40, 40}},
                         Case{host::Shape::Oval, {0, 0, 100, 40}}, Case{host::Shape::Circle, {30, 0, 40, 40}},
                         Case{host::Shape::RoundedSquare, {30, 0, 40, 40}}}) {
        shape.setShape(c.kind);
        EXPECT_EQ(shape.figureIn({100, 40}), c.figure) << c.kind;
    }
    EXPECT_THROW(shape.setShape(6), host::VbError);
    EXPECT_THROW(shape.setFillStyle(8), host::VbError);
    EXPECT_THROW(shape.setBorderStyle(7), host::VbError);
    EXPECT_THROW(shape.setBorderWidth(0), host::VbError);
}
