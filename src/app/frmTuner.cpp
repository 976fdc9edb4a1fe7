#include "app/frmTuner.h"
#include "app/FileRequests.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmMsg.h"
#include "host/App.h"
#include "host/Events.h"
#include "host/MessageBoxes.h"
#include "host/TextFile.h"
#include "host/VbError.h"
#include "host/intrinsic/ListBox.h"
#include "host/intrinsic/TextBox.h"
#include <QDragEnterEvent>
#include <QMimeData>
#include <memory>

namespace app {

namespace {

enum Command { CmdLoad = 0, CmdSave = 1, CmdExit = 2, CmdProject = 3, CmdTune = 4, CmdHelp = 5, CmdAbout = 6 };

QString askFor(const FileRequest& request, QWidget* owner)
{
    return host::Seam<FileRequests>::current().ask(request, owner);
}

// Left$(s, Len(s) - 3) & "frx": the companion of a form path.
QString companionOf(const QString& path)
{
    if (path.size() < 3)
        throw host::VbError::invalidCall();
    return path.left(path.size() - 3) + QStringLiteral("frx");
}

QString droppedForm(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    const QString path = data->urls().constFirst().toLocalFile();
    return path.endsWith(QLatin1String(".frm"), Qt::CaseInsensitive) ? path : QString();
}

} // namespace

void WarnFailure(const QString& description)
{
    host::MsgBox(description, host::vbmsg::Exclamation + host::vbmsg::OKOnly, QStringLiteral("Error!"));
}

frmTuner::frmTuner() : host::Form(QStringLiteral(":/app/frmTuner.frm"))
{
    setAcceptDrops(true);
}

host::TextBox* frmTuner::txtMsg() const { return controlAs<host::TextBox>(QStringLiteral("txtMsg")); }
host::TextBox* frmTuner::txtForm() const { return controlAs<host::TextBox>(QStringLiteral("txtForm")); }
host::TextBox* frmTuner::txtProject() const { return controlAs<host::TextBox>(QStringLiteral("txtProject")); }
host::ListBox* frmTuner::lstControls() const { return controlAs<host::ListBox>(QStringLiteral("lstControls")); }

void frmTuner::Form_Load()
{
    for (host::Control* c : Controls())
        if (c->Name() == QLatin1String("cmdAction")) {
            const int index = c->Index();
            host::handleEvent(c, "Click()", [this, index] { cmdAction_Click(index); });
        }
    setCaption(QStringLiteral("%1 V.%2.%3.%4 %5")
                   .arg(host::App::Title())
                   .arg(host::App::Major())
                   .arg(host::App::Minor())
                   .arg(host::App::Revision())
                   .arg(host::App::LegalCopyright()));
    ShowHelp();
}

void frmTuner::Form_Resize()
{
    if (WindowState() == host::vb::Minimized)
        return;
    const double w = ScaleWidth();
    host::Control* load = cmdAction(CmdLoad);
    const double pathWidth = w - load->Width() - 90 - txtForm()->Left();
    // A window narrower than the row leaves the boxes as they are rather
    // than asking for a negative width.
    if (pathWidth >= 0) {
        txtForm()->setWidth(pathWidth);
        txtProject()->setWidth(pathWidth);
    }
    load->setLeft(w - load->Width() - 45);
    cmdAction(CmdProject)->setLeft(load->Left());
    LayoutLowerRegion();
}

// The list takes 30 percent of the width, a 45-twip gap, the text the rest.
void frmTuner::LayoutLowerRegion()
{
    const double top = txtProject()->Top() + txtProject()->Height() + 45;
    const double w = ScaleWidth();
    const double h = ScaleHeight() - top;
    if (h < 0)
        return;
    const double listWidth = std::round(w * 0.3);
    lstControls()->Move(0, top, listWidth, h);
    txtMsg()->Move(listWidth + 45, top, std::max(0.0, w - listWidth - 45), h);
}

void frmTuner::cmdAction_Click(int index)
{
    switch (index) {
    case CmdLoad: LoadForm(); break;
    case CmdSave: SaveForm(); break;
    case CmdExit: close(); break;
    case CmdProject: SelectProject(); break;
    case CmdTune: TuneControls(); break;
    case CmdHelp: ShowHelp(); break;
    case CmdAbout: ShowAbout(); break;
    default: break;
    }
}

void frmTuner::LoadForm()
{
    const QString path = askFor(OpenFormRequest(), this);
    if (!path.isEmpty())
        OpenForm(path);
}

void frmTuner::OpenForm(const QString& path)
{
    txtMsg()->setText(QString());
    txtForm()->setText(path);
    const host::TextFile::Read read = host::TextFile::read(path);
    if (read.ok())
        txtMsg()->setText(read.text);
    else
        WarnFailure(read.error);
    ListControls();
}

void frmTuner::SelectProject()
{
    const QString path = askFor(OpenProjectRequest(), this);
    if (!path.isEmpty())
        OpenProject(path);
}

void frmTuner::OpenProject(const QString& path)
{
    txtProject()->setText(GetProjectName(path));
}

void frmTuner::OpenFile(const QString& path)
{
    if (path.endsWith(u".vbp", Qt::CaseInsensitive))
        OpenProject(path);
    else
        OpenForm(path);
}

void frmTuner::SaveForm()
{
    const QString path = askFor(SaveFormRequest(), this);
    if (path.isEmpty())
        return;
    const host::TextFile::Status written = host::TextFile::write(path, txtMsg()->Text() + QStringLiteral("\r\n"));
    if (!written.ok()) {
        WarnFailure(written.error);
        return;
    }
    ListControls();
    const int answer = host::MsgBox(QStringLiteral("Copy *.frx file?"), host::vbmsg::YesNo + host::vbmsg::Question,
                                    QStringLiteral("Form usually needs a *.frx file"));
    if (answer == host::vbmsg::Yes && !copyCompanion(path))
        return;
    txtForm()->setText(path);
}

bool frmTuner::copyCompanion(const QString& savedPath)
{
    try {
        const host::TextFile::Status copied = host::TextFile::copy(companionOf(txtForm()->Text()), companionOf(savedPath));
        if (copied.ok())
            return true;
        WarnFailure(copied.error);
    } catch (const host::VbError& e) {
        WarnFailure(e.description());
    }
    return false;
}

ControlList frmTuner::ticks() const
{
    ControlList list;
    for (int i = 0; i < lstControls()->ListCount(); ++i)
        list.push_back({lstControls()->List(i), lstControls()->Selected(i)});
    return list;
}

void frmTuner::showList(const ControlList& list)
{
    lstControls()->Clear();
    for (const auto& entry : list)
        lstControls()->AddItem(entry.text);
}

void frmTuner::ListControls()
{
    showList(app::ListControls(txtMsg()->Text()));
}

void frmTuner::TuneControls()
{
    const TuneOutcome outcome = app::TuneControls(txtMsg()->Text(), ticks(), txtProject()->Text());
    if (outcome.missingProjectName) {
        ReportMissingProject();
        return;
    }
    txtMsg()->setText(outcome.formText);
    showList(outcome.controls);
}

void frmTuner::ReportMissingProject()
{
    auto dialog = std::make_unique<dialogs::frmMsg>();
    dialog->setMessage(MissingProjectMessage());
    dialog->setsCaption(MissingProjectCaption());
    dialog->setYesNo(false);
    dialog->setFootNote(MissingProjectFootNote());
    dialog->Show(host::vb::Modal);
}

void frmTuner::ShowHelp()
{
    txtMsg()->setText(app::ShowHelp());
}

void frmTuner::ShowAbout()
{
    auto about = std::make_unique<dialogs::frmAbout>();
    about->Show(host::vb::Modal);
}

void frmTuner::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedForm(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void frmTuner::dropEvent(QDropEvent* event)
{
    const QString path = droppedForm(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    OpenForm(path);
}

} // namespace app
