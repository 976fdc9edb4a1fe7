#include "pages/StandardPicture.h"
#include "host/intrinsic/CommandButton.h"
#include "host/intrinsic/PictureBox.h"
#include "host/services/MessageBoxes.h"
#include "host/values/StdPicture.h"
#include "pages/PageDialogs.h"
#include "pages/PageParts.h"

namespace pages {

StandardPicture::StandardPicture(QWidget* parent)
    : StandardPage(QStringLiteral(":/pages/StandardPicture.pag"), host::PropertyKind::Picture, parent)
{ }

void StandardPicture::Form_Load()
{
    StandardPage::Form_Load();
    picPreview = part<host::PictureBox>(*this, "picPreview");
    cmdBrowse = part<host::CommandButton>(*this, "cmdBrowse");
    cmdClear = part<host::CommandButton>(*this, "cmdClear");
    connect(cmdBrowse, &host::CommandButton::Click, this, &StandardPicture::Browse);
    connect(cmdClear, &host::CommandButton::Click, this, &StandardPicture::Clear);
}

void StandardPicture::showValue(const host::Variant& value)
{
    picPreview->setPicture(value.isObject() ? value.toPicture() : nullptr);
}

void StandardPicture::Browse()
{
    const QString path = PageDialogs::current().choosePicture(this);
    if (path.isEmpty())
        return;
    host::PictureRef picture = host::StdPicture::load(path);
    if (!picture || !picture->Handle()) {
        host::MsgBox(tr("%1 is no picture this program can read.").arg(path), host::vbmsg::Exclamation, tr("Picture"));
        return;
    }
    showValue(host::Variant(picture));
    edit(host::Variant(picture));
}

void StandardPicture::Clear()
{
    const host::Variant none{host::PictureRef()};
    showValue(none);
    edit(none);
}

} // namespace pages
