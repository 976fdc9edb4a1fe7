#include "host/UserControl.h"
#include "host/Form.h"
#include "host/FormLoader.h"
#include "host/PropertyTable.h"

namespace host {

UserControlSurface::UserControlSurface(UserControl& owner) : mOwner(owner) {}

void UserControlSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!mOwner.isTerminated())
        mOwner.Resize();
}

void UserControlSurface::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!mOwner.isTerminated())
        mOwner.Paint();
}

void UserControlSurface::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!mShown && !mOwner.isTerminated()) {
        mShown = true;
        mOwner.Show();
    }
}

UserControl::UserControl(QString className) : Control(std::move(className))
{
    attachWidget(new UserControlSurface(*this));
}

UserControl::~UserControl() = default;

void UserControl::setAmbient(bool userMode, FontRef font)
{
    mAmbient.UserMode = userMode;
    mAmbient.Font = std::move(font);
}

void UserControl::ReadProperties(const PropertyBag& bag)
{
    if (const auto* table = propertyTable())
        table->read(*this, bag);
}

void UserControl::WriteProperties(PropertyBag& bag) const
{
    if (const auto* table = propertyTable())
        table->write(*this, bag);
}

void UserControl::PropertyChanged(const QString& entry)
{
    if (!mChanged.contains(entry))
        mChanged << entry;
    emit propertyChanged(entry);
}

Control* UserControl::constituent(const QString& name, int index) const
{
    for (Control* c : childControls())
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0 && (index < 0 || c->Index() == index))
            return c;
    return nullptr;
}

void UserControl::initialize()
{
    if (!constituentDefinition().isEmpty())
        FormLoader::loadConstituents(*this, constituentDefinition());
    Initialize();
}

void UserControl::terminate()
{
    if (mTerminated)
        return;
    mTerminated = true;
    Terminate();
    // A terminated control hears nothing more from its form.
    if (Form* f = parentForm())
        QObject::disconnect(f, nullptr, this, nullptr);
}

} // namespace host
