#pragma once
#include <QWidget>
#include <vector>

namespace host {
class Control;
} // namespace host

namespace designer {

// The glass over a form being designed: it takes every mouse press, so the
// controls below never react as in a running program, and it draws the
// selection's grab handles. A click selects the control under it (the form
// itself when none), Ctrl+click adds or removes one, Esc clears.
class SelectionOverlay : public QWidget {
    Q_OBJECT
public:
    SelectionOverlay(QWidget* form, std::vector<host::Control*> controls);

    const std::vector<host::Control*>& selection() const { return mSelection; }
    void select(std::vector<host::Control*> controls);
    host::Control* controlAt(const QPoint& point) const;

signals:
    void selectionChanged();
    void propertiesRequested(); // a double-click on a control
    void contextMenuRequested(const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect frameOf(const host::Control* control) const;

    std::vector<host::Control*> mControls;
    std::vector<host::Control*> mSelection;
};

} // namespace designer
