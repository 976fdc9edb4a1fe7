#include "pages/StandardColor.h"
#include "controls/commdlg/LumCommDlg.h"
#include "host/intrinsic/CommandButton.h"
#include "host/intrinsic/ListBox.h"
#include "host/intrinsic/PictureBox.h"
#include "host/services/WindowHandle.h"
#include "host/values/Colors.h"
#include "pages/PageParts.h"

namespace pages {

namespace {

constexpr std::uint32_t kSystemColor = 0x80000000u;

} // namespace

StandardColor::StandardColor(QWidget* parent)
    : StandardPage(QStringLiteral(":/pages/StandardColor.pag"), host::PropertyKind::Color, parent)
{ }

const QStringList& StandardColor::SystemColorNames()
{
    static const QStringList names{
        "Scroll Bars",
        "Desktop",
        "Active Title Bar",
        "Inactive Title Bar",
        "Menu Bar",
        "Window Background",
        "Window Frame",
        "Menu Text",
        "Window Text",
        "Active Title Bar Text",
        "Active Border",
        "Inactive Border",
        "Application Workspace",
        "Highlight",
        "Highlight Text",
        "Button Face",
        "Button Shadow",
        "Disabled Text",
        "Button Text",
        "Inactive Title Bar Text",
        "Button Highlight",
        "Button Dark Shadow",
        "Button Light Shadow",
        "ToolTip Text",
        "ToolTip",
    };
    return names;
}

void StandardColor::Form_Load()
{
    StandardPage::Form_Load();
    lstColors = part<host::ListBox>(*this, "lstColors");
    picSample = part<host::PictureBox>(*this, "picSample");
    cmdCustom = part<host::CommandButton>(*this, "cmdCustom");
    dlgColor = part<controls::LumCommDlg>(*this, "dlgColor");
    for (const QString& name : SystemColorNames())
        lstColors->AddItem(name);
    connect(lstColors, &host::ListBox::Click, this, [this] {
        if (showing() || lstColors->ListIndex() < 0)
            return;
        const auto color = std::int32_t(kSystemColor | std::uint32_t(lstColors->ListIndex()));
        picSample->setBackColor(color);
        edit(host::Variant(color));
    });
    connect(cmdCustom, &host::CommandButton::Click, this, &StandardColor::EditCustomColor);
}

void StandardColor::showValue(const host::Variant& value)
{
    const std::int32_t color = value.isEmpty() ? 0 : value.toInt32();
    picSample->setBackColor(color);
    const bool system = (std::uint32_t(color) & kSystemColor) != 0;
    const int index = int(std::uint32_t(color) & 0xFF);
    lstColors->setListIndex(system && index < lstColors->ListCount() ? index : -1);
}

// The dialog starts from the colour a system colour stands for now, and
// keeps its custom colours for as long as the page is open.
void StandardColor::EditCustomColor()
{
    const std::int32_t current = currentValue().isEmpty() ? 0 : currentValue().toInt32();
    controls::ChooseColorRequest request{.Color = host::fromQColor(host::toQColor(current)),
                                         .Owner = host::windowHandle(this)};
    if (!dlgColor->VBChooseColor(request))
        return;
    showValue(request.Color);
    edit(host::Variant(request.Color));
}

} // namespace pages
