#include "app/ControlListMenu.h"
#include "host/intrinsic/ListBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QStringList kEntries = {"OldKit.Gauge ggeLevel", "MSComctlLib.ImageList imlIcons", "OldKit.Knob knbGain",
                              "the transfer", "R&D.Dial dlSpeed"};

class ControlListMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        list.setStyle(1);
        for (const QString& entry : kEntries)
            list.AddItem(entry);
        view()->resize(300, 200);
        view()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view()));
    }

    QListWidget* view() const { return list.listWidget(); }
    QPoint centreOf(int row) const { return view()->visualItemRect(view()->item(row)).center(); }
    QList<bool> ticks() const
    {
        QList<bool> all;
        for (int i = 0; i < list.ListCount(); ++i)
            all << list.Selected(i);
        return all;
    }
    static QStringList texts(const QMenu& menu)
    {
        QStringList all;
        for (const QAction* action : menu.actions())
            all << action->text();
        return all;
    }

    host::ListBox list;
    app::ControlListMenu* menu = new app::ControlListMenu(&list);
};

} // namespace

TEST_F(ControlListMenuTest, OffersTheQualifierOfTheEntryUnderThePointer)
{
    const QPoint belowTheEntries(10, 190);
    const std::pair<QPoint, QStringList> cases[] = {
        {centreOf(0), {"Tick all OldKit entries", "Untick all"}},
        {centreOf(1), {"Tick all MSComctlLib entries", "Untick all"}},
        {centreOf(3), {"Untick all"}}, // no dot, no qualifier
        {centreOf(4), {"Tick all R&&D entries", "Untick all"}},
        {belowTheEntries, {"Untick all"}},
    };
    for (const auto& [point, expected] : cases) {
        const std::unique_ptr<QMenu> shown(menu->MenuAt(point));
        EXPECT_EQ(texts(*shown), expected);
    }
}

TEST_F(ControlListMenuTest, ARightClickTicksEveryEntryOfOneProjectAndUntickAllClearsThem)
{
    list.setSelected(3, true);
    QContextMenuEvent click(QContextMenuEvent::Mouse, centreOf(2), view()->viewport()->mapToGlobal(centreOf(2)));
    QApplication::sendEvent(view()->viewport(), &click);
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(texts(*popup).first(), "Tick all OldKit entries");
    popup->actions().first()->trigger();
    popup->close();
    EXPECT_EQ(ticks(), QList<bool>({true, false, true, true, false}));

    menu->UntickAll();
    EXPECT_EQ(ticks(), QList<bool>({false, false, false, false, false}));
    menu->TickQualifier("R&D");
    EXPECT_EQ(ticks(), QList<bool>({false, false, false, false, true}));
}
