#include "host/intrinsic/ListBoxDelegate.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QtMath>

namespace host {

// In a fixed-pitch font (the control list's Courier New) every character of
// the code page advances alike, so a width is a count.
int ListBoxDelegate::textWidth(const QFontMetricsF& metrics, const QString& text) const
{
    return qCeil(mFixedPitch ? mCharWidth * qreal(text.size()) : metrics.horizontalAdvance(text));
}

QSize ListBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFontMetricsF metrics(option.font);
    const bool ticked = index.data(Qt::CheckStateRole).isValid();
    if (!mMeasured || option.font != mFont || ticked != mTicked) {
        mFont = option.font;
        mTicked = ticked;
        mFixedPitch = QFontInfo(option.font).fixedPitch();
        mCharWidth = metrics.horizontalAdvance(QLatin1Char('M'));
        const QSize styled = QStyledItemDelegate::sizeHint(option, index);
        mMargins = styled.width() - textWidth(metrics, text);
        mHeight = styled.height();
        mMeasured = true;
    }
    return {mMargins + textWidth(metrics, text), mHeight};
}

} // namespace host
