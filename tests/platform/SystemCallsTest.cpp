#include "platform/SystemCalls.h"
#include <QCursor>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using platform::SystemCalls;

TEST(SystemCalls, WindowRectIsTheWidgetOnScreenWithRightAndBottomBeyondIt)
{
    QWidget window;
    window.setGeometry(100, 80, 300, 200);
    auto* child = new QWidget(&window);
    child->setGeometry(10, 20, 67, 22);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    platform::RECT rect;
    ASSERT_NE(SystemCalls::standard().GetWindowRect(child, rect), 0);
    EXPECT_EQ(rect.Left, window.geometry().x() + 10);
    EXPECT_EQ(rect.Top, window.geometry().y() + 20);
    EXPECT_EQ(rect.Right - rect.Left, 67);
    EXPECT_EQ(rect.Bottom - rect.Top, 22);

    EXPECT_EQ(SystemCalls::standard().GetWindowRect(nullptr, rect), 0);
}

TEST(SystemCalls, CursorPositionIsTheScreenCursor)
{
    QCursor::setPos(123, 45);
    platform::POINTAPI point;
    ASSERT_NE(SystemCalls::standard().GetCursorPos(point), 0);
    EXPECT_EQ(point.x, 123);
    EXPECT_EQ(point.y, 45);
}

TEST(SystemCalls, SleepBlocksTheThread)
{
    QElapsedTimer clock;
    clock.start();
    SystemCalls::standard().Sleep(30);
    EXPECT_GE(clock.elapsed(), 30);
}
