#pragma once
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

// Acts on each dialog of type T as it appears, from inside the dialog's own
// event loop, the way a person would: look, then choose or cancel. The
// actions are taken in order, one per appearance; a dialog the action left
// open is cancelled, so a fault never leaves a test waiting.
template <class T>
class DialogDriver {
public:
    using Action = std::function<void(T&)>;

    explicit DialogDriver(Action action) : DialogDriver(std::deque<Action>{std::move(action)}) {}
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
            ++mShown;
            Action action = std::move(mActions.front());
            mActions.pop_front();
            action(*d);
            if (d->isVisible())
                d->reject();
            return;
        }
        if (mLast && !mLast->isVisible())
            mLastShowing = false;
    }

    std::deque<Action> mActions;
    QTimer mTimer;
    QPointer<T> mLast;
    bool mLastShowing = false;
    int mShown = 0;
};
