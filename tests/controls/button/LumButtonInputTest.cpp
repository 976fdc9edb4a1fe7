#include "ButtonFixture.h"
#include <QApplication>
#include <QTest>

using namespace buttontest;

namespace {

class ButtonInput : public ButtonTest {
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        b = place(true, 2400, 600);
        b->setBackColor(0xC0C0C0);
        b->DrawUnSelected();
        surface = surfaceOf(*b)->widget();
        QObject::connect(b, &LumButton::MouseEnter, [this] { log << "MouseEnter"; });
        QObject::connect(b, &LumButton::MouseExit, [this] { log << "MouseExit"; });
        QObject::connect(b, &LumButton::Click, [this] { log << "Click"; });
        QObject::connect(b, &LumButton::KeyDown, [this](std::int16_t k, std::int16_t s) {
            log << QStringLiteral("KeyDown %1 %2").arg(k).arg(s);
        });
        QObject::connect(b, &LumButton::KeyPress,
                         [this](std::int16_t& k) { log << QStringLiteral("KeyPress %1").arg(k); });
        QObject::connect(b, &LumButton::KeyUp, [this](std::int16_t k, std::int16_t s) {
            log << QStringLiteral("KeyUp %1 %2").arg(k).arg(s);
        });
    }

    // The look on the surface, told by the colour of its top edge.
    QString look() const
    {
        const QColor top = imageOf(*b).pixelColor(5, 0);
        if (top == QColor(Qt::white))
            return "selected";
        if (top == QColor(0x80, 0x80, 0x80))
            return "pressed";
        if (top == QColor(0xC0, 0xC0, 0xC0))
            return "unselected";
        return top.name();
    }

    bool timerOn() const { return timerOf(*b)->Enabled(); }
    void tick() { emit timerOf(*b)->Tick(); }
    QStringList events() { return std::exchange(log, {}); }

    // Mouse input goes straight to the surface, as the window system delivers
    // it (to the surface that holds a pressed button, wherever the mouse is);
    // the screen cursor moves along. Nothing else runs meanwhile, so the
    // real hover timer ticks only where a test waits for it.
    void move(QPoint at) { send(QEvent::MouseMove, at, Qt::NoButton); }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        held |= button;
        send(QEvent::MouseButtonPress, at, button);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        held &= ~button;
        send(QEvent::MouseButtonRelease, at, button);
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        cursorAt(surface->mapToGlobal(at));
        QMouseEvent event(type, at, surface->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    }
    void cursorAt(QPoint global) { system.cursor = global; }
    QRect onScreen() const { return QRect(surface->mapToGlobal(QPoint(0, 0)), surface->size()); }

    ScriptedSystem system;
    platform::ScopedSeam<platform::SystemCalls> seam{system};
    LumButton* b = nullptr;
    QWidget* surface = nullptr;
    QStringList log;
    Qt::MouseButtons held;
    const QPoint inside{10, 10};
    const QPoint outside{170, 10}; // the surface is 160 x 40 pixels
};

} // namespace

TEST_F(ButtonInput, ASweepEntersOnceAndTheTimerNoticesTheDeparture)
{
    move(inside);
    EXPECT_EQ(events(), QStringList{"MouseEnter"});
    EXPECT_EQ(look(), "selected");
    EXPECT_TRUE(timerOn());
    move(inside + QPoint(30, 5));
    EXPECT_EQ(events(), QStringList{});

    const QRect rect = onScreen();
    for (QPoint still :
         {rect.center(), rect.topLeft(), QPoint(rect.left() + rect.width(), rect.top() + rect.height())}) {
        cursorAt(still); // right and bottom lie one pixel beyond the window and count as inside
        tick();
        EXPECT_EQ(events(), QStringList{});
        EXPECT_EQ(look(), "selected");
        EXPECT_TRUE(timerOn());
    }

    cursorAt(QPoint(rect.left() + rect.width() + 1, rect.center().y()));
    tick();
    EXPECT_EQ(events(), QStringList{"MouseExit"});
    EXPECT_EQ(look(), "unselected");
    EXPECT_FALSE(timerOn());
}

TEST_F(ButtonInput, TheHoverTimerTicksOnItsOwnAndStopsWhenTheMouseHasGone)
{
    EXPECT_EQ(timerOf(*b)->Interval(), 100);
    EXPECT_FALSE(timerOn());
    move(inside);
    cursorAt(onScreen().bottomRight() + QPoint(50, 50)); // gone without a word to the surface
    EXPECT_TRUE(QTest::qWaitFor([this] { return log.contains("MouseExit"); }, 2000));
    EXPECT_FALSE(timerOn());
    EXPECT_EQ(look(), "unselected");
}

TEST_F(ButtonInput, APressAndReleaseInvertValueClickAndLeaveThePressedLook)
{
    b->setValue(false);
    press(inside);
    EXPECT_TRUE(b->Value());
    EXPECT_EQ(look(), "pressed");
    EXPECT_EQ(events(), QStringList{"MouseEnter"});
    release(inside);
    EXPECT_EQ(events(), (QStringList{"MouseEnter", "Click"}));
    EXPECT_EQ(look(), "pressed");
    EXPECT_TRUE(timerOn());
    // The next movement counts as arriving again.
    move(inside + QPoint(1, 0));
    EXPECT_EQ(events(), QStringList{"MouseEnter"});
    EXPECT_EQ(look(), "selected");
}

TEST_F(ButtonInput, DraggingOffAndBackWhileHeldShowsFlatThenSelectedAndStillClicks)
{
    move(inside);
    press(inside);
    EXPECT_EQ(events(), (QStringList{"MouseEnter", "MouseEnter"}));
    move(outside);
    EXPECT_EQ(look(), "unselected");
    EXPECT_EQ(events(), QStringList{});
    // Every further movement outside enters, draws selected, then flat again.
    move(outside + QPoint(5, 0));
    EXPECT_EQ(events(), QStringList{"MouseEnter"});
    EXPECT_EQ(look(), "unselected");
    // The boundary is inside.
    move(QPoint(160, 40));
    EXPECT_EQ(events(), QStringList{"MouseEnter"});
    EXPECT_EQ(look(), "selected");
    move(outside);
    release(outside);
    EXPECT_EQ(events(), (QStringList{"MouseEnter", "Click"}));
    EXPECT_EQ(look(), "unselected");
}

TEST_F(ButtonInput, EveryMouseButtonTogglesValueAndClicks)
{
    b->setValue(false);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        press(inside, button);
        release(inside, button);
        EXPECT_EQ(events().count("Click"), 1) << button;
    }
    EXPECT_TRUE(b->Value()); // three presses on a button that is no switch
}

TEST_F(ButtonInput, AutoClickShowsThePressedLookForItsWaitThenClicksAndChangesNoState)
{
    move(inside);
    events();
    QString lookDuringWait;
    system.onSleep = [&] { lookDuringWait = look(); };
    const bool value = b->Value();
    b->AutoClick();
    EXPECT_EQ(system.sleeps, std::vector<std::uint32_t>{125});
    EXPECT_EQ(lookDuringWait, "pressed");
    EXPECT_EQ(look(), "unselected");
    EXPECT_EQ(events(), QStringList{"Click"});
    EXPECT_EQ(b->Value(), value);
    EXPECT_TRUE(timerOn());
    // The mouse still counts as over the button: resting there draws nothing.
    move(inside + QPoint(2, 2));
    EXPECT_EQ(events(), QStringList{});
    EXPECT_EQ(look(), "unselected");

    cursorAt(onScreen().topLeft() - QPoint(5, 5));
    tick();
    EXPECT_EQ(events(), QStringList{"MouseExit"});
    b->AutoClick(); // from rest, the timer stays off
    EXPECT_FALSE(timerOn());
    EXPECT_EQ(events(), QStringList{"Click"});
}

TEST_F(ButtonInput, SpaceAndEnterClickOnReleaseAfterTheKeyEvents)
{
    surface->setFocus();
    QTest::keyClick(surface, Qt::Key_Return);
    QTest::keyClick(surface, Qt::Key_Space);
    QTest::keyClick(surface, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(surface, Qt::Key_A);
    EXPECT_EQ(events(),
              (QStringList{"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0", "Click", "KeyDown 32 0", "KeyPress 32",
                           "KeyUp 32 0", "Click", "KeyDown 17 2", "KeyDown 13 2", "KeyPress 13", "KeyUp 13 2",
                           "KeyUp 17 0", "KeyDown 65 0", "KeyPress 97", "KeyUp 65 0"}));
    EXPECT_EQ(look(), "unselected");

    QTest::keyPress(surface, Qt::Key_Space);
    EXPECT_EQ(look(), "pressed");
    QTest::keyRelease(surface, Qt::Key_Space);
    EXPECT_EQ(look(), "unselected");
}

// A key that went down elsewhere (the Enter that closed a file dialog) and
// comes up on the button after the focus moved there must not click it.
TEST_F(ButtonInput, AKeyReleasedWithoutItsPressOrAfterLosingTheFocusDoesNotClick)
{
    surface->setFocus();
    QTest::keyRelease(surface, Qt::Key_Return);
    QTest::keyPress(surface, Qt::Key_Space);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(surface, &out);
    QTest::keyRelease(surface, Qt::Key_Space);
    EXPECT_FALSE(events().contains("Click"));
}

TEST_F(ButtonInput, LosingTheFocusRedrawsFlatOnlyWhenTheMouseIsElsewhere)
{
    auto loseFocus = [this] {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(surface, &out);
    };
    move(inside);
    loseFocus();
    EXPECT_EQ(look(), "selected");
    press(inside);
    release(inside); // the release leaves the mouse counted as gone
    loseFocus();
    EXPECT_EQ(look(), "unselected");
}
