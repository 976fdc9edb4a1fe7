/*
 * Checks the accessibility interface that LumButtonAccessible::create supplies for a LumButton:
 * its role, its name and description taken from caption and tooltip, its place under the form, its
 * single press action and its focus state. Each test runs on a running button from place(true),
 * with a scripted system seam that records sleeps, so the wait for the pressed look is seen
 * without real delay. The face widget from the button's surface is queried as well, because it
 * takes the focus and must answer as the button rather than as a separate control.
 */
#include "controls/button/LumButtonAccessible.h"
#include "ButtonFixture.h"
#include "controls/button/FocusMark.h"
#include "host/values/Colors.h"
#include <QAccessible>
#include <QApplication>
#include <QTest>

using namespace buttontest;

namespace {

class ButtonAccessible : public ButtonTest {
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        // Installed before any interface is queried, so every query in these tests goes through
        // LumButtonAccessible::create rather than a default interface.
        QAccessible::installFactory(&controls::LumButtonAccessible::create);
        b = place(true);
        face = surfaceOf(*b)->widget();
    }

    // Qt finds interfaces by widget, so the query uses the button's widget and not the LumButton
    // object itself.
    QAccessibleInterface* buttonInterface() const { return QAccessible::queryAccessibleInterface(b->widget()); }

    ScriptedSystem system;
    // Routes the platform system calls to the scripted system for the fixture's lifetime; declared
    // after system, so it is built after it and destroyed before it.
    platform::ScopedSeam<platform::SystemCalls> seam{system};
    LumButton* b = nullptr;
    QWidget* face = nullptr;
};

TEST_F(ButtonAccessible, IsAPushButtonNamedByItsCaptionOrElseItsTip)
{
    struct Case {
        QString caption, tip, name, description;
    };
    // Each row gives caption, tip and the expected name and description: the marker before a
    // letter is dropped and a doubled one prints once, an empty or blank caption yields the tip as
    // name, and the tip becomes the description only when it differs from the name.
    for (const Case& c : {Case{"&Tune", "Tune User Controls", "Tune", "Tune User Controls"},
                          Case{"Save && Exit", "", "Save & Exit", ""}, Case{"", "Load VB Form", "Load VB Form", ""},
                          Case{"  ", "Select VB Project", "Select VB Project", ""}, Case{"OK", "OK", "OK", ""}}) {
        b->setCaption(c.caption);
        b->setToolTipText(c.tip);
        QAccessibleInterface* iface = buttonInterface();
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), c.name) << c.caption.toStdString();
        EXPECT_EQ(iface->text(QAccessible::Description), c.description) << c.caption.toStdString();
    }
}

// The picture boxes it is drawn with are no buttons of their own.
TEST_F(ButtonAccessible, ShowsNoPartsAndItsFaceSpeaksAsTheButton)
{
    b->setCaption("Tune");
    QAccessibleInterface* iface = buttonInterface();
    // The button shows no children but is itself a child of the form, so assistive tools see one
    // node for it.
    EXPECT_EQ(iface->childCount(), 0);
    QAccessibleInterface* parent = iface->parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->object(), form.get());
    EXPECT_GE(parent->indexOfChild(iface), 0);

    // The face, which holds focus and input, reports the same role, name and parent as the button
    // and has no children either.
    QAccessibleInterface* faceIface = QAccessible::queryAccessibleInterface(face);
    ASSERT_NE(faceIface, nullptr);
    EXPECT_EQ(faceIface->role(), QAccessible::Button);
    EXPECT_EQ(faceIface->text(QAccessible::Name), "Tune");
    EXPECT_EQ(faceIface->parent(), parent);
    EXPECT_EQ(faceIface->childCount(), 0);
}

TEST_F(ButtonAccessible, PressClicksItOnceTheCallHasReturned)
{
    int clicks = 0;
    QObject::connect(b, &LumButton::Click, [&] { ++clicks; });
    QAccessibleActionInterface* actions = buttonInterface()->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // doAction only schedules the click: none has arrived when it returns, and qWaitFor spins the
    // event loop until the posted click runs.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }));
    EXPECT_EQ(system.sleeps, std::vector<std::uint32_t>{125}); // the pressed look was shown
}

TEST_F(ButtonAccessible, KeyboardFocusIsReportedAndMarkedOnTheFace)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The focus mark is a child widget of the face, not of the button.
    auto* mark = face->findChild<controls::FocusMark*>();
    ASSERT_NE(mark, nullptr);
    const QColor caption = host::toQColor(b->ForeColor());
    // The dots of the mark's left edge, two pixels in from the face's.
    auto dotsOnTheLeft = [&] {
        const QImage shot = face->grab().toImage();
        int dots = 0;
        for (int y = 0; y < shot.height(); ++y)
            dots += shot.pixelColor(2, y) == caption ? 1 : 0;
        return dots;
    };

    // Focus is cleared first, so the test starts from no focus whatever window activation gave the
    // face.
    face->clearFocus();
    EXPECT_TRUE(buttonInterface()->state().focusable);
    EXPECT_FALSE(buttonInterface()->state().focused);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(dotsOnTheLeft(), 0);

    face->setFocus();
    EXPECT_TRUE(buttonInterface()->state().focused);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(face)->state().focused);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->geometry(), face->rect());
    // With focus the dotted edge covers more than a quarter of the face's rows; with focus cleared
    // it covered none.
    EXPECT_GT(dotsOnTheLeft(), face->height() / 4);
}

} // namespace
