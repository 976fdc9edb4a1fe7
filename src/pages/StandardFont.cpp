#include "pages/StandardFont.h"
#include "controls/commdlg/LumCommDlg.h"
#include "host/intrinsic/CheckBox.h"
#include "host/intrinsic/ComboBox.h"
#include "host/intrinsic/CommandButton.h"
#include "host/intrinsic/Label.h"
#include "host/services/WindowHandle.h"
#include "host/values/StdFont.h"
#include "pages/PageParts.h"
#include <QFontDatabase>

namespace pages {

namespace {

const double kSizes[] = {8, 8.25, 9, 9.75, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Selects the entry showing `text`, adding it where the list lacks it.
void showIn(host::ComboBox& combo, const QString& text)
{
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.List(i).compare(text, Qt::CaseInsensitive) == 0)
            return combo.setListIndex(i);
    combo.AddItem(text);
    combo.setListIndex(combo.ListCount() - 1);
}

} // namespace

StandardFont::StandardFont(QWidget* parent)
    : StandardPage(QStringLiteral(":/pages/StandardFont.pag"), host::PropertyKind::Font, parent)
{ }

void StandardFont::Form_Load()
{
    StandardPage::Form_Load();
    cboFont = part<host::ComboBox>(*this, "cboFont");
    cboSize = part<host::ComboBox>(*this, "cboSize");
    chkBold = part<host::CheckBox>(*this, "chkBold");
    chkItalic = part<host::CheckBox>(*this, "chkItalic");
    chkUnderline = part<host::CheckBox>(*this, "chkUnderline");
    chkStrikethrough = part<host::CheckBox>(*this, "chkStrikethrough");
    lblSample = part<host::Label>(*this, "lblSample");
    cmdFont = part<host::CommandButton>(*this, "cmdFont");
    dlgFont = part<controls::LumCommDlg>(*this, "dlgFont");
    connect(cmdFont, &host::CommandButton::Click, this, &StandardFont::ChooseFont);
    for (const QString& family : QFontDatabase::families())
        cboFont->AddItem(family);
    for (double size : kSizes)
        cboSize->AddItem(QString::number(size));
    for (host::ComboBox* combo : {cboFont, cboSize})
        connect(combo, &host::ComboBox::Click, this, &StandardFont::fontEdited);
    for (host::CheckBox* box : {chkBold, chkItalic, chkUnderline, chkStrikethrough})
        connect(box, &host::CheckBox::Click, this, &StandardFont::fontEdited);
}

void StandardFont::showValue(const host::Variant& value)
{
    const host::FontRef font = value.isObject() ? value.toFont() : nullptr;
    const bool any = font != nullptr;
    for (QWidget* w : {cboFont->widget(), cboSize->widget(), chkBold->widget(), chkItalic->widget(),
                       chkUnderline->widget(), chkStrikethrough->widget(), cmdFont->widget()})
        w->setEnabled(any);
    if (!font)
        return;
    showIn(*cboFont, font->Name);
    showIn(*cboSize, QString::number(font->Size));
    chkBold->setValue(font->Bold ? 1 : 0);
    chkItalic->setValue(font->Italic ? 1 : 0);
    chkUnderline->setValue(font->Underline ? 1 : 0);
    chkStrikethrough->setValue(font->Strikethrough ? 1 : 0);
    lblSample->setFont(font->clone());
}

void StandardFont::fontEdited()
{
    if (showing() || !currentValue().isObject() || !currentValue().toFont())
        return;
    host::FontRef font = currentValue().toFont()->clone();
    font->Name = cboFont->Text();
    font->Size = cboSize->Text().toDouble();
    font->setBold(chkBold->Value() == 1);
    font->Italic = chkItalic->Value() == 1;
    font->Underline = chkUnderline->Value() == 1;
    font->Strikethrough = chkStrikethrough->Value() == 1;
    lblSample->setFont(font->clone());
    edit(host::Variant(font));
}

// The dialog edits a copy in place: the control's own font object changes
// only when the page applies.
void StandardFont::ChooseFont()
{
    if (!currentValue().isObject() || !currentValue().toFont())
        return;
    const host::FontRef font = currentValue().toFont()->clone();
    controls::ChooseFontRequest request{.CurFont = font, .Owner = host::windowHandle(this)};
    if (!dlgFont->VBChooseFont(request))
        return;
    edit(host::Variant(font));
    showCurrent();
}

} // namespace pages
