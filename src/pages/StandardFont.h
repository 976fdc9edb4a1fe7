#pragma once
#include "pages/StandardPage.h"

namespace controls {
class LumCommDlg;
} // namespace controls

namespace host {
class CheckBox;
class CommandButton;
class ComboBox;
class Label;
} // namespace host

namespace pages {

// The host's standard Font page: the control's font properties (Font,
// FontSelected, FontPressed ...), and name, size and styles of the chosen
// one, or the common dialog control's font dialog for it. An edit makes a
// new font; the control's font object is not touched until applying.
class StandardFont : public StandardPage {
    Q_OBJECT
public:
    explicit StandardFont(QWidget* parent = nullptr);

protected:
    void Form_Load() override;
    void showValue(const host::Variant& value) override;

private:
    void fontEdited();
    void ChooseFont();

    host::ComboBox* cboFont = nullptr;
    host::ComboBox* cboSize = nullptr;
    host::CheckBox* chkBold = nullptr;
    host::CheckBox* chkItalic = nullptr;
    host::CheckBox* chkUnderline = nullptr;
    host::CheckBox* chkStrikethrough = nullptr;
    host::Label* lblSample = nullptr;
    host::CommandButton* cmdFont = nullptr;
    controls::LumCommDlg* dlgFont = nullptr;
};

} // namespace pages
