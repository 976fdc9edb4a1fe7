#pragma once
#include "pages/StandardPage.h"

namespace host {
class CommandButton;
class PictureBox;
} // namespace host

namespace pages {

// The host's standard Picture page: the control's picture properties
// (Picture, MouseIcon, SelectedPicture ...), a preview of the chosen one,
// loading it from an image file and clearing it.
class StandardPicture : public StandardPage {
    Q_OBJECT
public:
    explicit StandardPicture(QWidget* parent = nullptr);

protected:
    void Form_Load() override;
    void showValue(const host::Variant& value) override;

private:
    void Browse();
    void Clear();

    host::PictureBox* picPreview = nullptr;
    host::CommandButton* cmdBrowse = nullptr;
    host::CommandButton* cmdClear = nullptr;
};

} // namespace pages
