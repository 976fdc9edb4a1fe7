#pragma once
#include "host/forms/PropertyPage.h"
#include "host/values/PropertyTable.h"
#include <vector>

namespace host {
class ListBox;
} // namespace host

namespace pages {

// The host's standard pages share this: a list of the first selected
// control's properties of one kind (its fonts, its colours, its pictures),
// an editor for the one chosen, and the edited values kept until applying,
// which writes each edited property by name.
class StandardPage : public host::PropertyPage {
    Q_OBJECT
public:
    StandardPage(QString definition, host::PropertyKind kind, QWidget* parent);

    QStringList listedProperties() const;
    void choose(const QString& property);

protected:
    void Form_Load() override;
    void PropertyPage_SelectionChanged() override;
    void PropertyPage_ApplyChanges() override;

    // Shows the chosen property's value in the page's parts.
    virtual void showValue(const host::Variant& value) = 0;
    // What the user made of the chosen property.
    void edit(const host::Variant& value);
    const host::Variant& currentValue() const;
    bool showing() const { return mShowing; }
    // Shows the chosen property's value again, its parts reporting no edits.
    void showCurrent();

private:
    struct Value {
        QString property;
        host::Variant value;
        bool edited = false;
    };
    host::PropertyKind mKind;
    host::ListBox* lstProperties = nullptr;
    std::vector<Value> mValues;
    bool mShowing = false;
};

} // namespace pages
