#include "host/forms/PropertyPage.h"

namespace host {

PropertyPage::PropertyPage(QString definition, QWidget* parent) : Form(std::move(definition), parent)
{
    // A page lives inside the sheet, never as a window of its own.
    setWindowFlags(Qt::Widget);
}

QString PropertyPage::tabCaption() const
{
    return Caption().isEmpty() ? objectName() : Caption();
}

void PropertyPage::setChanged(bool changed)
{
    if (changed == mChanged)
        return;
    mChanged = changed;
    emit ChangedChanged(changed);
}

void PropertyPage::selectControls(std::vector<Dispatch*> controls)
{
    Load();
    mSelected = std::move(controls);
    PropertyPage_SelectionChanged();
}

void PropertyPage::applyChanges()
{
    PropertyPage_ApplyChanges();
}

} // namespace host
