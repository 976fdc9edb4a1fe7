#pragma once
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

// Acts on each dialog of type T as it appears, from inside the dialog's own
// event loop, the way a person would: look, then choose or cancel. The
// actions are taken in order, one per appearance; a dialog the action left
// open is cancelled, so a fault never leaves a test waiting.
//
// A dialog shown again (after a message about its answer, say) is a new
// appearance even when it was hidden and shown between two polls: its hiding
// is caught as it happens, not looked for at the next poll.
class HideWatch : public QObject {
public:
    explicit HideWatch(std::function<void(QObject*)> hidden) : mHidden(std::move(hidden)) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            mHidden(watched);
        return false;
    }

private:
    std::function<void(QObject*)> mHidden;
};

template <class T>
class DialogDriver {
public:
    using Action = std::function<void(T&)>;

    explicit DialogDriver(Action action) : DialogDriver(std::deque<Action>{std::move(action)}) { }
    explicit DialogDriver(std::deque<Action> actions) : mActions(std::move(actions))
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] { poll(); });
        mTimer.start(10);
    }
    int shown() const { return mShown; }

private:
    void poll()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<T*>(w);
            if (!d || !d->isVisible() || (d == mLast && mLastShowing) || mActions.empty())
                continue;
            mLast = d;
            mLastShowing = true;
            d->installEventFilter(&mHideWatch);
            ++mShown;
            Action action = std::move(mActions.front());
            mActions.pop_front();
            action(*d);
            if (d->isVisible())
                d->reject();
            return;
        }
    }

    std::deque<Action> mActions;
    HideWatch mHideWatch{[this](QObject* hidden) { mLastShowing = mLastShowing && hidden != mLast; }};
    QTimer mTimer;
    QPointer<T> mLast;
    bool mLastShowing = false;
    int mShown = 0;
};
