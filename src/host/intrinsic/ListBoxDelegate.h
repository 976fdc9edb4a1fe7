#pragma once
#include <QFont>
#include <QStyledItemDelegate>

namespace host {

// Sizes a list box's entries without laying their text out. Every entry has
// one height and a width of its own, so that the list scrolls sideways to its
// widest one; asking the style for each of tens of thousands of entries,
// each time the list is filled, took longer than all else a large form
// costs the window. The style is asked once per font; an entry's width is
// then the style's margins, tick box included, plus its text's advance.
class ListBoxDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int textWidth(const QFontMetricsF& metrics, const QString& text) const;

    mutable QFont mFont;
    mutable bool mMeasured = false;
    mutable bool mTicked = false; // entries with a tick box
    mutable bool mFixedPitch = false;
    mutable qreal mCharWidth = 0;
    mutable int mMargins = 0;
    mutable int mHeight = 0;
};

} // namespace host
