#include "designer/DesignerWindow.h"
#include "designer/FormDocument.h"
#include "designer/FormFrame.h"
#include "designer/FormPrinter.h"
#include "designer/PropertiesList.h"
#include "designer/SelectionOverlay.h"
#include "host/forms/Form.h"
#include "host/forms/UserControl.h"
#include "host/services/MessageBoxes.h"
#include "pages/PropertySheet.h"
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>

namespace designer {

DesignerWindow::DesignerWindow(const QString& path, QWidget* parent)
    : QMainWindow(parent), mDocument(std::make_unique<FormDocument>(path)),
      mPrinter(std::make_unique<FormPrinter>(*this))
{
    mDocument->createAll();
    host::Form& form = mDocument->form();
    auto* scroll = new QScrollArea(this);
    scroll->setBackgroundRole(QPalette::Dark);
    auto* frame = new FormFrame(form, mDocument->definition(), FormFrame::Window);
    scroll->setWidget(frame);
    // The form keeps its own colour, not the darker one around it.
    form.setBackgroundRole(QPalette::Window);
    setCentralWidget(scroll);
    mOverlay = new SelectionOverlay(&form, mDocument->created());

    mProperties = new PropertiesList(this);
    auto* dock = new QDockWidget(tr("Properties"), this);
    dock->setObjectName(QStringLiteral("properties"));
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    dock->setWidget(mProperties);
    addDockWidget(Qt::RightDockWidgetArea, dock);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Save"), QKeySequence::Save, this, &DesignerWindow::Save);
    file->addSeparator();
    file->addAction(tr("Page Set&up..."), this, &DesignerWindow::PageSetup);
    file->addAction(tr("&Print..."), QKeySequence::Print, this, &DesignerWindow::Print);
    file->addSeparator();
    file->addAction(tr("&Close"), QKeySequence::Close, this, &QWidget::close);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(tr("&Properties..."), QKeySequence(Qt::SHIFT | Qt::Key_F4), this,
                    &DesignerWindow::OpenPropertySheet);

    connect(mOverlay, &SelectionOverlay::selectionChanged, this, &DesignerWindow::selectionChanged);
    connect(mOverlay, &SelectionOverlay::propertiesRequested, this, &DesignerWindow::OpenPropertySheet);
    connect(mOverlay, &SelectionOverlay::contextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(tr("&Properties..."), this, &DesignerWindow::OpenPropertySheet)
            ->setEnabled(!mOverlay->selection().empty());
        menu.exec(at);
    });
    connect(mProperties, &PropertiesList::edited, this, [this] {
        // Visible = False hides a control when the program runs, never on
        // the design surface.
        for (host::Control* control : mOverlay->selection())
            if (QWidget* w = control->widget())
                w->show();
        updateTitle();
    });

    resize(std::min(frame->width() + 420, 1400), std::min(frame->height() + 120, 900));
    form.show();
    mOverlay->raise();
    mOverlay->setFocus();
    updateTitle();
}

DesignerWindow::~DesignerWindow()
{
    // The form belongs to the document: its frame lets go of it.
    if (auto* scroll = qobject_cast<QScrollArea*>(centralWidget()))
        delete scroll->takeWidget();
}

std::vector<host::UserControl*> DesignerWindow::changedControls() const
{
    std::vector<host::UserControl*> out;
    for (host::Control* control : mDocument->created())
        if (auto* uc = dynamic_cast<host::UserControl*>(control); uc && !uc->changedProperties().isEmpty())
            out.push_back(uc);
    return out;
}

bool DesignerWindow::isModified() const
{
    return !changedControls().empty();
}

void DesignerWindow::updateTitle()
{
    setWindowTitle(QStringLiteral("%1%2 - Quorvel Designer")
                       .arg(QFileInfo(mDocument->path()).fileName(), isModified() ? QStringLiteral(" *") : QString()));
}

void DesignerWindow::selectionChanged()
{
    const auto& selection = mOverlay->selection();
    mProperties->showControl(selection.empty() ? nullptr : selection.front());
}

bool DesignerWindow::Save()
{
    const std::vector<host::UserControl*> changed = changedControls();
    const QString error = mDocument->save(changed, mDocument->path());
    if (!error.isEmpty()) {
        host::MsgBox(tr("Cannot save %1:\n\n%2").arg(mDocument->path(), error), host::vbmsg::Exclamation, tr("Error!"));
        return false;
    }
    for (host::UserControl* control : changed)
        control->clearChanged();
    updateTitle();
    return true;
}

void DesignerWindow::OpenPropertySheet()
{
    const auto& selection = mOverlay->selection();
    auto* first = selection.empty() ? nullptr : dynamic_cast<host::UserControl*>(selection.front());
    if (!first || first->propertyPages().isEmpty())
        return;
    pages::PropertySheet sheet({selection.begin(), selection.end()}, first->propertyPages(), this);
    sheet.setWindowTitle(tr("%1 Properties").arg(first->Name()));
    connect(&sheet, &pages::PropertySheet::applied, this, [this] {
        mProperties->refresh();
        updateTitle();
    });
    sheet.exec();
}

bool DesignerWindow::PageSetup()
{
    return mPrinter->PageSetup();
}

bool DesignerWindow::Print()
{
    mOverlay->hide();
    const bool printed = mPrinter->Print(mDocument->form());
    mOverlay->show();
    mOverlay->raise();
    mOverlay->setFocus();
    return printed;
}

void DesignerWindow::closeEvent(QCloseEvent* event)
{
    if (!isModified())
        return event->accept();
    const int answer = host::MsgBox(tr("Save the changes to %1?").arg(QFileInfo(mDocument->path()).fileName()),
                                    host::vbmsg::YesNoCancel + host::vbmsg::Exclamation, tr("Quorvel Designer"));
    if (answer == host::vbmsg::Cancel || (answer == host::vbmsg::Yes && !Save()))
        return event->ignore();
    event->accept();
}

} // namespace designer
