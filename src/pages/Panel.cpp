#include "pages/Panel.h"
#include "host/intrinsic/CheckBox.h"
#include "host/intrinsic/ComboBox.h"
#include "host/intrinsic/TextBox.h"
#include "pages/PageParts.h"

namespace pages {

using host::Variant;

namespace {

const char* const kPlaces[] = {"Left-Top",     "Center-Top",  "Right-Top",     "Left-Middle", "Center-Middle",
                               "Right-Middle", "Left-Bottom", "Center-Bottom", "Right-Bottom"};

} // namespace

Panel::Panel(QWidget* parent) : PropertyPage(QStringLiteral(":/pages/Panel.pag"), parent) { }

void Panel::Form_Load()
{
    chkPanel = part<host::CheckBox>(*this, "chkPanel");
    chkBorder = part<host::CheckBox>(*this, "chkBorder");
    txtCaption = part<host::TextBox>(*this, "txtCaption");
    cboAlignment = part<host::ComboBox>(*this, "cboAlignment");
    cboDocking = part<host::ComboBox>(*this, "cboDocking");

    // Docking counts "None" first, so its places stand one further down.
    cboDocking->AddItem(QStringLiteral("0 - None "));
    for (int i = 0; i < 9; ++i) {
        cboAlignment->AddItem(QStringLiteral("%1 - %2").arg(i).arg(QLatin1String(kPlaces[i])));
        cboDocking->AddItem(QStringLiteral("%1 - %2").arg(i + 1).arg(QLatin1String(kPlaces[i])));
    }

    marksChanged(*this, chkPanel, &host::CheckBox::Click);
    marksChanged(*this, chkBorder, &host::CheckBox::Click);
    marksChanged(*this, cboAlignment, &host::ComboBox::Click);
    marksChanged(*this, cboDocking, &host::ComboBox::Click);
    marksChanged(*this, txtCaption, &host::TextBox::Change);
}

void Panel::PropertyPage_SelectionChanged()
{
    const host::Dispatch& control = firstSelected(*this);
    cboAlignment->setListIndex(control.lateGet("Alignment").toInt16());
    txtCaption->setText(control.lateGet("Caption").toString());
    chkPanel->setValue(tickFrom(control.lateGet("Panel")));
    cboDocking->setListIndex(control.lateGet("Docking").toInt16());
    chkBorder->setValue(control.lateGet("BorderStyle").toInt16());
}

void Panel::PropertyPage_ApplyChanges()
{
    host::Dispatch& control = firstSelected(*this);
    control.lateSet("Alignment", Variant(std::int16_t(cboAlignment->ListIndex())));
    control.lateSet("Caption", Variant(txtCaption->Text()));
    control.lateSet("Panel", Variant(chkPanel->Value() == 1));
    control.lateSet("Docking", Variant(std::int16_t(cboDocking->ListIndex())));
    control.lateSet("BorderStyle", Variant(std::int16_t(chkBorder->Value())));
}

} // namespace pages
