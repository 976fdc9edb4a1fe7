#include "host/intrinsic/Label.h"
#include "host/Colors.h"
#include <QEvent>
#include <QLabel>

namespace host {

Label::Label() : IntrinsicControl(QStringLiteral("VB.Label"))
{
    mBackColor = std::int32_t(0x8000000F);
    mForeColor = std::int32_t(0x80000012);
    mLabel = new QLabel;
    mLabel->setTextFormat(Qt::PlainText);
    mLabel->installEventFilter(this);
    attachWidget(mLabel);
    setAlignment(0);
    setBackStyle(1);
}

bool Label::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mLabel && event->type() == QEvent::MouseButtonRelease)
        emit Click();
    return false;
}

void Label::setCaption(const QString& caption)
{
    mCaption = caption;
    // "&&" shows one ampersand; a single "&" marks the access key.
    QString shown = caption;
    shown.replace(QLatin1String("&&"), QChar(0xE000));
    shown.remove(u'&');
    shown.replace(QChar(0xE000), u'&');
    mLabel->setText(shown);
}

void Label::setAlignment(int alignment)
{
    mAlignment = alignment;
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    mLabel->setAlignment(h | Qt::AlignTop);
}

void Label::setBackStyle(int style)
{
    mBackStyle = style;
    mLabel->setAutoFillBackground(style != 0);
    applyLook();
}

void Label::setWordWrap(bool on)
{
    mWordWrap = on;
    mLabel->setWordWrap(on);
}

void Label::setBackColor(std::int32_t color)
{
    IntrinsicControl::setBackColor(color);
    mLabel->setAutoFillBackground(mBackStyle != 0);
}

const PropertyTableBase* Label::propertyTable() const
{
    using R = PropertyRow<Label>;
    static const PropertyTable<Label> table{
        {
            R{"Caption", {}, [](const Label& c) { return Variant(c.Caption()); },
              [](Label& c, const Variant& v) { c.setCaption(v.toString()); }},
            R{"Alignment", {}, [](const Label& c) { return Variant(c.Alignment()); },
              [](Label& c, const Variant& v) { c.setAlignment(v.toInt16()); }},
            R{"BackStyle", {}, [](const Label& c) { return Variant(c.BackStyle()); },
              [](Label& c, const Variant& v) { c.setBackStyle(v.toInt16()); }},
            R{"WordWrap", {}, [](const Label& c) { return Variant(c.WordWrap()); },
              [](Label& c, const Variant& v) { c.setWordWrap(v.toBool()); }},
        },
        IntrinsicControl::commonTable()};
    return &table;
}

} // namespace host
