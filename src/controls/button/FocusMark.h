#pragma once
#include <QWidget>
#include <functional>

namespace controls {

// The dotted rectangle inside a button's face while the face has the
// keyboard focus. It lies over the face, takes no mouse and no focus, and
// follows the face's size, so that the face's own drawing stays as it is.
class FocusMark : public QWidget {
    Q_OBJECT
public:
    // `color` is asked at each paint: the caption's colour of the moment.
    FocusMark(QWidget* face, std::function<QColor()> color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* mFace;
    std::function<QColor()> mColor;
};

} // namespace controls
