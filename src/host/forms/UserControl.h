#pragma once
#include "host/forms/Container.h"
#include "host/forms/Control.h"
#include "host/values/PropertyBag.h"
#include <QSizeF>
#include <QWidget>

namespace host {

class UserControl;

// The area a user control owns on its container. It tells the control when
// it is resized, painted and first shown.
class UserControlSurface : public QWidget {
    Q_OBJECT
public:
    explicit UserControlSurface(UserControl& owner);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A press captures the mouse: moves and the release come here until the
    // button is up, also over other controls.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    UserControl& mOwner;
    bool mShown = false;
};

// The base of the program's own controls. The host sends the notifications
// (Initialize, InitProperties or ReadProperties, Resize, Paint, Show,
// WriteProperties, Terminate); the control answers through its property
// table, its constituent controls and the events it raises as signals.
class UserControl : public Control, public Container {
    Q_OBJECT
public:
    explicit UserControl(QString className);
    ~UserControl() override;

    virtual void Initialize() { }
    // A newly placed control starts from the defaults of its initialised rows.
    virtual void InitProperties();
    virtual void ReadProperties(const PropertyBag& bag);
    virtual void WriteProperties(PropertyBag& bag) const;
    virtual void Resize() { }
    virtual void Paint() { }
    virtual void Show() { }
    virtual void Terminate() { }
    // Mouse over the control's own area: button 1 left, 2 right, 4 middle;
    // shift as for keys; x and y in the control's own scale.
    virtual void MouseDown(int button, int shift, double x, double y) { (void)button, (void)shift, (void)x, (void)y; }
    virtual void MouseMove(int button, int shift, double x, double y) { (void)button, (void)shift, (void)x, (void)y; }
    virtual void MouseUp(int button, int shift, double x, double y) { (void)button, (void)shift, (void)x, (void)y; }

    // The pointer shown over the control's own area (the screen's numbers:
    // 0 default, 7 north-south, 9 west-east ...).
    int MousePointer() const { return mMousePointer; }
    void setMousePointer(int pointer);

    // The control's own definition (its constituent controls), a resource
    // path; empty for a control that creates none.
    virtual QString constituentDefinition() const { return {}; }
    // The size a newly placed control gets, in twips.
    virtual QSizeF designSize() const { return {4800, 3600}; }
    // The design-time pages the control names for the designer's sheet, in
    // its order.
    virtual QStringList propertyPages() const { return {}; }
    // Whether controls of the form may be placed on it.
    virtual bool isControlContainer() const { return false; }

    struct AmbientProperties {
        bool UserMode = true;
        FontRef Font;
    };
    // Each call hands out a font object of its own, as asking the container
    // again does: a control that changes one changes neither the form's font
    // nor a font it was handed before.
    AmbientProperties Ambient() const { return {mAmbient.UserMode, mAmbient.Font ? mAmbient.Font->clone() : nullptr}; }
    void setAmbient(bool userMode, FontRef font);

    // Marks a persisted value as changed, under its entry name.
    void PropertyChanged(const QString& entry);
    // What every setter does: its own work (store, redraw), then
    // PropertyChanged under the entry the property's row names.
    template <class F>
    void change(const QString& property, F&& work)
    {
        work();
        PropertyChanged(entryOf(property));
    }
    template <class T, class U>
    void assign(const QString& property, T& field, U&& value)
    {
        change(property, [&] { field = std::forward<U>(value); });
    }
    QStringList changedProperties() const { return mChanged; }
    void clearChanged() { mChanged.clear(); }

    Control* constituent(const QString& name, int index = -1) const;
    // Whether the control is one of the parts the control's own definition
    // created, as opposed to one placed on it as a container.
    bool isConstituent(const Control* control) const;
    template <class T>
    T* constituentAs(const QString& name, int index = -1) const
    {
        return dynamic_cast<T*>(constituent(name, index));
    }

    // The host's side of the life cycle.
    void initialize();
    void terminate();
    bool isTerminated() const { return mTerminated; }

    // Container
    QWidget* clientWidget() const override { return widget(); }
    Form* hostForm() override { return parentForm(); }
    FontRef containerFont() const override { return mAmbient.Font; }

    // The place set by the host also resizes the surface, which raises Resize.
    const PropertyTableBase* propertyTable() const override { return Control::extenderTable(); }

signals:
    void propertyChanged(const QString& entry);

protected:
    void extenderChanged(const QString& name) override { PropertyChanged(name); }

private:
    QString entryOf(const QString& property) const;
    friend class UserControlSurface;
    AmbientProperties mAmbient;
    std::size_t mConstituentCount = 0;
    QStringList mChanged;
    bool mTerminated = false;
    int mMousePointer = 0;
};

} // namespace host
