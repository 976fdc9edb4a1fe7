#include "pages/Button.h"
#include "host/intrinsic/CheckBox.h"
#include "host/intrinsic/ComboBox.h"
#include "host/intrinsic/TextBox.h"
#include "pages/PageParts.h"

namespace pages {

using host::Variant;

namespace {

struct PointerEntry {
    const char* text;
    int pointer;
};

constexpr PointerEntry kPointers[] = {
    {"0 - Default", 0},
    {"1 - Arrow", 1},
    {"2 - Cross", 2},
    {"3 - I-Beam", 3},
    {"4 - Icon", 4},
    {"5 - Size", 5},
    {"6 - Size NE SW", 6},
    {"7 - Size N S", 7},
    {"8 - Size NW SE", 8},
    {"9 - Size W W", 9},
    {"10 - Up Arrow", 10},
    {"11 - Hourglass", 11},
    {"12 - No Drop", 12},
    {"13 - Arrow and Hourglass", 13},
    {"14 - Arrow and Question", 14},
    {"15 - Size All", 15},
    {"99 - Custom", 99},
};

} // namespace

Button::Button(QWidget* parent) : PropertyPage(QStringLiteral(":/pages/Button.pag"), parent) { }

void Button::Form_Load()
{
    cboMouse = part<host::ComboBox>(*this, "cboMouse");
    txtCaption = part<host::TextBox>(*this, "txtCaption");
    txtDelta = part<host::TextBox>(*this, "txtDelta");
    txtAlignment = part<host::TextBox>(*this, "txtAlignment");
    txtToolTopText = part<host::TextBox>(*this, "txtToolTopText");
    chkSwitch = part<host::CheckBox>(*this, "chkSwitch");
    chkValue = part<host::CheckBox>(*this, "chkValue");

    for (const auto& entry : kPointers) {
        cboMouse->AddItem(QString::fromLatin1(entry.text));
        cboMouse->setItemData(cboMouse->ListCount() - 1, entry.pointer);
    }

    marksChanged(*this, cboMouse, &host::ComboBox::Click);
    marksChanged(*this, chkSwitch, &host::CheckBox::Click);
    marksChanged(*this, chkValue, &host::CheckBox::Click);
    for (host::TextBox* box : {txtCaption, txtDelta, txtAlignment, txtToolTopText})
        marksChanged(*this, box, &host::TextBox::Change);
}

void Button::PropertyPage_SelectionChanged()
{
    const host::Dispatch& control = firstSelected(*this);
    chkValue->setValue(tickFrom(control.lateGet("Value")));
    chkSwitch->setValue(tickFrom(control.lateGet("Switch")));
    txtAlignment->setText(control.lateGet("Alignment").toString());
    txtDelta->setText(control.lateGet("DELTA").toString());
    txtCaption->setText(control.lateGet("Caption").toString());
    txtToolTopText->setText(control.lateGet("ToolTipText").toString());
    SelectMousePointer(control.lateGet("MousePointer").toInt16());
}

void Button::PropertyPage_ApplyChanges()
{
    host::Dispatch& control = firstSelected(*this);
    control.lateSet("Value", Variant(chkValue->Value() == 1));
    control.lateSet("Switch", Variant(chkSwitch->Value() == 1));
    control.lateSet("Alignment", Variant(txtAlignment->Text()));
    control.lateSet("DELTA", Variant(txtDelta->Text()));
    control.lateSet("Caption", Variant(ConvertCaption(txtCaption->Text())));
    control.lateSet("MousePointer", Variant(cboMouse->ItemData(cboMouse->ListIndex())));
    control.lateSet("ToolTipText", Variant(txtToolTopText->Text()));
}

void Button::SelectMousePointer(std::int16_t aiPointer)
{
    cboMouse->setListIndex(aiPointer >= 99 ? cboMouse->ListCount() - 1 : aiPointer);
}

QString Button::ConvertCaption(const QString& asCaption)
{
    QString converted = asCaption;
    converted.replace(u'^', u'\r');
    return converted;
}

} // namespace pages
