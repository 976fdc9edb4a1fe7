#include "controls/button/FocusMark.h"
#include <QEvent>
#include <QPainter>

namespace controls {

FocusMark::FocusMark(QWidget* face, std::function<QColor()> color)
    : QWidget(face), mFace(face), mColor(std::move(color))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(face->rect());
    setVisible(face->hasFocus());
    face->installEventFilter(this);
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mFace)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        setVisible(mFace->hasFocus());
        raise();
        break;
    case QEvent::Resize: setGeometry(mFace->rect()); break;
    default: break;
    }
    return false;
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen pen(mColor(), 1, Qt::DotLine);
    p.setPen(pen);
    p.drawRect(rect().adjusted(2, 2, -3, -3));
}

} // namespace controls
