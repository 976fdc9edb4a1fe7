#include "host/intrinsic/ListBox.h"

#include <QAbstractItemDelegate>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>

// The list's own sizes must be the style's, in a fixed-pitch font (the
// control list's) and in a proportional one, with tick boxes and without:
// the widest entry decides how far the list scrolls sideways.
TEST(ListBoxDelegate, SizesEntriesAsTheStyleDoes)
{
    const QStringList entries
        = {"i", "OldKit.Knob knbGain", "WWWWWWWWWW mmmm", QString(120, u'x'), "\u00c4rger \u20ac"};
    for (const char* family : {"Liberation Mono", "Liberation Sans"}) {
        for (const int style : {0, 1}) {
            host::ListBox list;
            list.setStyle(style);
            for (const QString& entry : entries)
                list.AddItem(entry);
            QListWidget* view = list.listWidget();
            view->setFont(QFont(family, 9));
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.font = view->font();
            QStyledItemDelegate styled;
            for (int row = 0; row < list.ListCount(); ++row) {
                const QModelIndex index = view->model()->index(row, 0);
                const QSize ours = view->itemDelegate()->sizeHint(option, index);
                const QSize theirs = styled.sizeHint(option, index);
                EXPECT_EQ(ours.height(), theirs.height()) << family << " style " << style << " row " << row;
                EXPECT_NEAR(ours.width(), theirs.width(), 2) << family << " style " << style << " row " << row;
            }
        }
    }
}
