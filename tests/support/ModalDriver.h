#pragma once
#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

// Acts on the first visible top-level window of type W that is ready, from
// inside that window's own modal loop, the way a person would: wait until
// it is up, then look and answer. It polls for the condition rather than
// guessing a delay, so a busy machine only makes it slower.
template <class W>
class ModalDriver {
public:
    ModalDriver(std::function<bool(W&)> ready, std::function<void(W&)> action)
        : mReady(std::move(ready)), mAction(std::move(action))
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* window = dynamic_cast<W*>(w); window && window->isVisible() && mReady(*window)) {
                    mTimer.stop();
                    mActed = true;
                    mAction(*window);
                    return;
                }
        });
        mTimer.start(5);
    }
    bool acted() const { return mActed; }

private:
    std::function<bool(W&)> mReady;
    std::function<void(W&)> mAction;
    QTimer mTimer;
    bool mActed = false;
};

// A left click in the middle of a widget, delivered to whatever part of it
// lies there (a custom-drawn button's face is a child surface).
inline void clickMiddleOf(QWidget* widget)
{
    QWidget* face = widget->childAt(widget->rect().center());
    QTest::mouseClick(face ? face : widget, Qt::LeftButton);
}
