#pragma once
#include "pages/StandardPage.h"

namespace controls {
class LumCommDlg;
} // namespace controls

namespace host {
class CommandButton;
class ListBox;
class PictureBox;
} // namespace host

namespace pages {

// The host's standard Color page: the control's colour properties
// (BackColor, ForeColor, ForeColorSelected ...), the system colours to pick
// one from, and the common dialog control's colour dialog for a colour of
// one's own.
class StandardColor : public StandardPage {
    Q_OBJECT
public:
    explicit StandardColor(QWidget* parent = nullptr);

    // The system colours in the list's order (&H80000000& + position).
    static const QStringList& SystemColorNames();

protected:
    void Form_Load() override;
    void showValue(const host::Variant& value) override;

private:
    void EditCustomColor();

    host::ListBox* lstColors = nullptr;
    host::PictureBox* picSample = nullptr;
    host::CommandButton* cmdCustom = nullptr;
    controls::LumCommDlg* dlgColor = nullptr;
};

} // namespace pages
