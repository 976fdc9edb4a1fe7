#include "pages/StandardPage.h"
#include "host/intrinsic/ListBox.h"
#include "pages/PageParts.h"

namespace pages {

StandardPage::StandardPage(QString definition, host::PropertyKind kind, QWidget* parent)
    : PropertyPage(std::move(definition), parent), mKind(kind)
{ }

void StandardPage::Form_Load()
{
    lstProperties = part<host::ListBox>(*this, "lstProperties");
    connect(lstProperties, &host::ListBox::Click, this, [this] {
        if (!mShowing)
            showCurrent();
    });
}

QStringList StandardPage::listedProperties() const
{
    QStringList out;
    for (const Value& v : mValues)
        out << v.property;
    return out;
}

void StandardPage::choose(const QString& property)
{
    const QStringList names = listedProperties();
    lstProperties->setListIndex(int(names.indexOf(property)));
    showCurrent();
}

void StandardPage::PropertyPage_SelectionChanged()
{
    const host::Dispatch& control = firstSelected(*this);
    mValues.clear();
    if (const host::PropertyTableBase* table = control.propertyTable())
        for (const host::PropertyInfo& info : table->properties())
            if (info.kind == mKind && info.writable)
                mValues.push_back({info.name, control.lateGet(info.name)});
    mShowing = true;
    lstProperties->Clear();
    for (const Value& v : mValues)
        lstProperties->AddItem(v.property);
    if (!mValues.empty())
        lstProperties->setListIndex(0);
    mShowing = false;
    showCurrent();
}

void StandardPage::PropertyPage_ApplyChanges()
{
    host::Dispatch& control = firstSelected(*this);
    for (Value& v : mValues) {
        if (!v.edited)
            continue;
        control.lateSet(v.property, v.value);
        v.edited = false;
    }
}

const host::Variant& StandardPage::currentValue() const
{
    static const host::Variant none;
    const int at = lstProperties ? lstProperties->ListIndex() : -1;
    return at >= 0 && at < int(mValues.size()) ? mValues[at].value : none;
}

void StandardPage::edit(const host::Variant& value)
{
    const int at = lstProperties->ListIndex();
    if (mShowing || at < 0 || at >= int(mValues.size()))
        return;
    mValues[at].value = value;
    mValues[at].edited = true;
    setChanged(true);
}

void StandardPage::showCurrent()
{
    mShowing = true;
    try {
        showValue(currentValue());
    } catch (...) {
        mShowing = false;
        throw;
    }
    mShowing = false;
}

} // namespace pages
