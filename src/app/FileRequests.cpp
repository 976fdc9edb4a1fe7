#include "app/FileRequests.h"
#include <QFileDialog>

namespace app {

FileRequest OpenFormRequest()
{
    return {FileRequest::Kind::Open, QStringLiteral("Select VB Form"), QStringLiteral("VB forms (*.frm)|*.frm"), true, false};
}

FileRequest OpenProjectRequest()
{
    return {FileRequest::Kind::Open, QStringLiteral("Select VB Project"), QStringLiteral("VB projects (*.vbp)|*.vbp"),
            true, false};
}

FileRequest SaveFormRequest()
{
    return {FileRequest::Kind::Save, QStringLiteral("Select a New Name for VB Form"),
            QStringLiteral("VB forms (*.frm)|*.frm"), false, true};
}

namespace {

class QtFileRequests : public FileRequests {
public:
    QString ask(const FileRequest& r, QWidget* owner) override
    {
        QFileDialog dialog(owner, r.title);
        const QString description = r.filter.section(u'|', 0, 0);
        dialog.setNameFilter(description.contains(u'(') ? description
                                                        : description + " (" + r.filter.section(u'|', 1, 1) + ")");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (r.kind == FileRequest::Kind::Save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
        } else {
            dialog.setFileMode(r.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
};

} // namespace

FileRequests& FileRequests::standard()
{
    static QtFileRequests requests;
    return requests;
}

} // namespace app
