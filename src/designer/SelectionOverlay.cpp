#include "designer/SelectionOverlay.h"
#include "designer/Placeholder.h"
#include "host/forms/Control.h"
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace designer {

namespace {

constexpr int kHandle = 6;

} // namespace

SelectionOverlay::SelectionOverlay(QWidget* form, std::vector<host::Control*> controls)
    : QWidget(form), mControls(std::move(controls))
{
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(form->rect());
    form->installEventFilter(this);
    // The handles stand out of their control's rectangle: when it moves,
    // only a repaint of the glass takes the old ones away.
    for (const host::Control* control : mControls)
        if (QWidget* w = control->widget())
            w->installEventFilter(this);
    raise();
}

bool SelectionOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    else if (watched != parentWidget()
             && (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Hide))
        update();
    return QWidget::eventFilter(watched, event);
}

QRect SelectionOverlay::frameOf(const host::Control* control) const
{
    const QWidget* w = control ? control->widget() : nullptr;
    if (!w)
        return {};
    return QRect(w->mapTo(parentWidget(), QPoint(0, 0)), w->size());
}

host::Control* SelectionOverlay::controlAt(const QPoint& point) const
{
    // The last one made is the innermost and the topmost.
    for (auto it = mControls.rbegin(); it != mControls.rend(); ++it)
        if ((*it)->widget() && (*it)->widget()->isVisibleTo(parentWidget()) && frameOf(*it).contains(point))
            return *it;
    return nullptr;
}

void SelectionOverlay::select(std::vector<host::Control*> controls)
{
    mSelection = std::move(controls);
    update();
    emit selectionChanged();
}

void SelectionOverlay::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    host::Control* hit = controlAt(event->position().toPoint());
    std::vector<host::Control*> next = mSelection;
    const auto at = std::find(next.begin(), next.end(), hit);
    if (event->modifiers() & Qt::ControlModifier) {
        if (!hit)
            return;
        if (at != next.end())
            next.erase(at);
        else
            next.push_back(hit);
    } else if (event->button() == Qt::RightButton && at != next.end()) {
        return; // the context menu acts on what is selected
    } else {
        next = hit ? std::vector<host::Control*>{hit} : std::vector<host::Control*>{};
    }
    select(std::move(next));
}

void SelectionOverlay::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (host::Control* hit = controlAt(event->position().toPoint())) {
        if (mSelection.empty() || mSelection.front() != hit)
            select({hit});
        emit propertiesRequested();
    }
}

void SelectionOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        select({});
        return;
    }
    QWidget::keyPressEvent(event);
}

void SelectionOverlay::contextMenuEvent(QContextMenuEvent* event)
{
    emit contextMenuRequested(event->globalPos());
}

// The glass covers every control: a control the designer cannot draw is
// named here, whatever little of it the surface shows.
bool SelectionOverlay::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    if (auto* placeholder = dynamic_cast<Placeholder*>(controlAt(help->pos())))
        QToolTip::showText(help->globalPos(), placeholder->description(), this);
    else
        QToolTip::hideText();
    return true;
}

void SelectionOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (std::size_t i = 0; i < mSelection.size(); ++i) {
        const QRect frame = frameOf(mSelection[i]);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame.adjusted(0, 0, -1, -1));
        // The first selected control, which the sheet edits, has filled handles.
        p.setPen(Qt::black);
        p.setBrush(i == 0 ? QBrush(Qt::black) : QBrush(Qt::white));
        for (int x : {frame.left(), frame.center().x(), frame.right()})
            for (int y : {frame.top(), frame.center().y(), frame.bottom()})
                if (x != frame.center().x() || y != frame.center().y())
                    p.drawRect(x - kHandle / 2, y - kHandle / 2, kHandle - 1, kHandle - 1);
    }
}

} // namespace designer
