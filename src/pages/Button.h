#pragma once
#include "host/forms/PropertyPage.h"

namespace host {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace host

namespace pages {

// The design-time page of LumButton: pointer, caption ("^" for a carriage
// return), margin, alignment, tool tip and the two switch settings of the
// first selected control, read and written by name.
class Button : public host::PropertyPage {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    void SelectMousePointer(std::int16_t aiPointer);
    static QString ConvertCaption(const QString& asCaption);

protected:
    void Form_Load() override;
    void PropertyPage_SelectionChanged() override;
    void PropertyPage_ApplyChanges() override;

private:
    host::ComboBox* cboMouse = nullptr;
    host::TextBox* txtCaption = nullptr;
    host::TextBox* txtDelta = nullptr;
    host::TextBox* txtAlignment = nullptr;
    host::TextBox* txtToolTopText = nullptr;
    host::CheckBox* chkSwitch = nullptr;
    host::CheckBox* chkValue = nullptr;
};

} // namespace pages
