#pragma once
#include "host/forms/PropertyPage.h"

namespace host {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace host

namespace pages {

// The design-time page of LumPanel: 3-D look, frame lines, caption, caption
// placement and docking of the first selected control, read and written by
// name. A list entry's position is the value it stands for.
class Panel : public host::PropertyPage {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

protected:
    void Form_Load() override;
    void PropertyPage_SelectionChanged() override;
    void PropertyPage_ApplyChanges() override;

private:
    host::CheckBox* chkPanel = nullptr;
    host::CheckBox* chkBorder = nullptr;
    host::TextBox* txtCaption = nullptr;
    host::ComboBox* cboAlignment = nullptr;
    host::ComboBox* cboDocking = nullptr;
};

} // namespace pages
