#include "designer/Placeholder.h"
#include "host/values/StdFont.h"
#include <QPainter>

namespace designer {

namespace {

class PlaceholderFace : public QWidget {
public:
    PlaceholderFace(QString text, QFont font) : mText(std::move(text)) { setFont(font); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xF0, 0xF0, 0xF0));
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, mText);
    }

private:
    QString mText;
};

} // namespace

Placeholder::Placeholder(const QString& declaredClass, const QString& name)
    : Control(declaredClass), mFont(host::StdFont::create("MS Sans Serif", 8.25))
{
    setName(name);
    attachWidget(new PlaceholderFace(declaredClass + u' ' + name, mFont->toQFont()));
}

} // namespace designer
