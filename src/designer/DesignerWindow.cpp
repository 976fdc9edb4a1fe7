#include "designer/DesignerWindow.h"
#include "designer/FormDocument.h"
#include "designer/FormFrame.h"
#include "designer/FormPrinter.h"
#include "designer/PropertiesList.h"
#include "designer/SelectionOverlay.h"
#include "host/forms/Form.h"
#include "host/forms/UserControl.h"
#include "host/services/MessageBoxes.h"
#include "host/values/VbError.h"
#include "pages/PropertySheet.h"
#include <QActionGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>

namespace designer {

DesignerWindow::DesignerWindow(const QString& path, int codePage, QWidget* parent)
    : QMainWindow(parent), mPrinter(std::make_unique<FormPrinter>(*this))
{
    mProperties = new PropertiesList(this);
    auto* dock = new QDockWidget(tr("Properties"), this);
    dock->setObjectName(QStringLiteral("properties"));
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    dock->setWidget(mProperties);
    addDockWidget(Qt::RightDockWidgetArea, dock);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    mSave = file->addAction(tr("&Save"), QKeySequence::Save, this, &DesignerWindow::Save);
    file->addMenu(codePageMenu());
    file->addSeparator();
    file->addAction(tr("Page Set&up..."), this, &DesignerWindow::PageSetup);
    file->addAction(tr("&Print..."), QKeySequence::Print, this, &DesignerWindow::Print);
    file->addSeparator();
    file->addAction(tr("&Close"), QKeySequence::Close, this, &QWidget::close);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(tr("&Properties..."), QKeySequence(Qt::SHIFT | Qt::Key_F4), this,
                    &DesignerWindow::OpenPropertySheet);

    connect(mProperties, &PropertiesList::edited, this, [this] {
        // Visible = False hides a control when the program runs, never on
        // the design surface.
        for (host::Control* control : mOverlay->selection())
            if (QWidget* w = control->widget())
                w->show();
        updateTitle();
    });

    mReadOnlyShown = new QLabel(this);
    mReadOnlyShown->setAccessibleName(tr("Read-only"));
    mReadOnlyShown->setWordWrap(true);
    statusBar()->addWidget(mReadOnlyShown, 1);
    mCodePageShown = new QLabel(this);
    mCodePageShown->setAccessibleName(tr("Code page"));
    statusBar()->addPermanentWidget(mCodePageShown);

    open(path, codePage);
    const QWidget* frame = qobject_cast<QScrollArea*>(centralWidget())->widget();
    resize(std::min(frame->width() + 420, 1400), std::min(frame->height() + 120, 900));
}

// Every code page the program reads, and Automatic: the one the form's fonts
// name, which the entry shows.
QMenu* DesignerWindow::codePageMenu()
{
    auto* menu = new QMenu(tr("Code Pa&ge"), this);
    mCodePages = new QActionGroup(menu);
    const auto add = [&](const QString& text, int choice) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setData(choice);
        mCodePages->addAction(action);
    };
    add(tr("&Automatic"), host::CodePage::Auto);
    menu->addSeparator();
    for (const int number : host::CodePage::numbers())
        add(host::CodePage::fromNumber(number)->title(), number);
    connect(mCodePages, &QActionGroup::triggered, this,
            [this](QAction* action) { ChooseCodePage(action->data().toInt()); });
    return menu;
}

void DesignerWindow::open(const QString& path, int codePage)
{
    // Read whole before the open form is let go: a failure leaves it open.
    auto document = std::make_unique<FormDocument>(path, codePage);
    document->createAll();
    mProperties->showControl(nullptr);
    // The form belongs to the document: its frame lets go of it.
    if (auto* scroll = qobject_cast<QScrollArea*>(centralWidget()))
        delete scroll->takeWidget();
    mDocument = std::move(document);
    mCodePageChoice = codePage;

    host::Form& form = mDocument->form();
    auto* scroll = new QScrollArea(this);
    scroll->setBackgroundRole(QPalette::Dark);
    auto* frame = new FormFrame(form, mDocument->definition(), FormFrame::Window);
    scroll->setWidget(frame);
    // The form keeps its own colour, not the darker one around it.
    form.setBackgroundRole(QPalette::Window);
    setCentralWidget(scroll);
    mOverlay = new SelectionOverlay(&form, mDocument->created());

    connect(mOverlay, &SelectionOverlay::selectionChanged, this, &DesignerWindow::selectionChanged);
    connect(mOverlay, &SelectionOverlay::propertiesRequested, this, &DesignerWindow::OpenPropertySheet);
    connect(mOverlay, &SelectionOverlay::contextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(tr("&Properties..."), this, &DesignerWindow::OpenPropertySheet)
            ->setEnabled(!mOverlay->selection().empty());
        menu.exec(at);
    });

    form.show();
    mOverlay->raise();
    mOverlay->setFocus();
    showCodePage();
    updateTitle();
}

void DesignerWindow::showCodePage()
{
    const host::CodePage& page = mDocument->codePage();
    for (QAction* action : mCodePages->actions()) {
        const int choice = action->data().toInt();
        action->setChecked(choice == mCodePageChoice);
        if (choice == host::CodePage::Auto)
            action->setText(tr("&Automatic (%1)")
                                .arg(mCodePageChoice == host::CodePage::Auto ? page.name() : tr("from the fonts")));
    }
    mCodePageShown->setText(tr("Code page: %1").arg(page.title()));
    mReadOnlyShown->setText(mDocument->readOnly());
    mReadOnlyShown->setVisible(!mDocument->readOnly().isEmpty());
    mSave->setEnabled(mDocument->readOnly().isEmpty());
}

bool DesignerWindow::ChooseCodePage(int codePage)
{
    if (isModified()) {
        const int answer
            = host::MsgBox(tr("Reading %1 again in another code page drops the changes not saved. Read it again?")
                               .arg(QFileInfo(mDocument->path()).fileName()),
                           host::vbmsg::YesNo + host::vbmsg::Exclamation, tr("Quorvel Designer"));
        if (answer != host::vbmsg::Yes) {
            showCodePage();
            return false;
        }
    }
    try {
        open(mDocument->path(), codePage);
    } catch (const host::VbError& e) {
        host::MsgBox(e.description(), host::vbmsg::Exclamation, tr("Error!"));
        showCodePage();
        return false;
    }
    return true;
}

DesignerWindow::~DesignerWindow()
{
    // The form belongs to the document: its frame lets go of it.
    if (auto* scroll = qobject_cast<QScrollArea*>(centralWidget()))
        delete scroll->takeWidget();
}

std::vector<host::Control*> DesignerWindow::changedControls() const
{
    std::vector<host::Control*> out;
    for (host::Control* control : mDocument->created()) {
        auto* own = dynamic_cast<host::UserControl*>(control);
        if (own ? !own->changedProperties().isEmpty() : !control->changedExtender().isEmpty())
            out.push_back(control);
    }
    return out;
}

bool DesignerWindow::isModified() const
{
    return !changedControls().empty();
}

void DesignerWindow::updateTitle()
{
    setWindowTitle(QStringLiteral("%1%2%3 - Quorvel Designer")
                       .arg(QFileInfo(mDocument->path()).fileName(), isModified() ? QStringLiteral(" *") : QString(),
                            mDocument->readOnly().isEmpty() ? QString() : tr(" [read-only]")));
}

void DesignerWindow::selectionChanged()
{
    const auto& selection = mOverlay->selection();
    mProperties->showControl(selection.empty() ? nullptr : selection.front());
}

bool DesignerWindow::Save()
{
    const std::vector<host::Control*> changed = changedControls();
    const QString error = mDocument->save(changed, mDocument->path());
    if (!error.isEmpty()) {
        host::MsgBox(tr("Cannot save %1:\n\n%2").arg(mDocument->path(), error), host::vbmsg::Exclamation, tr("Error!"));
        return false;
    }
    for (host::Control* control : changed) {
        control->clearChangedExtender();
        if (auto* own = dynamic_cast<host::UserControl*>(control))
            own->clearChanged();
    }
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
