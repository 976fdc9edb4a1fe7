#pragma once
#include "formtext/FormText.h"
#include "host/files/CodePage.h"
#include "host/forms/Form.h"

namespace host {
class ComboBox;
class ListBox;
class TextBox;
} // namespace host

namespace controls {
class LumCommDlg;
class LumSplitter;
} // namespace controls

namespace app {

// The main window: the seven commands of the tool, the path of the current
// form and the project name, the control list beside the form text.
class frmTuner : public host::Form {
    Q_OBJECT
public:
    frmTuner();

    // Loads a form file as the Load command does once it has a path (for a
    // path given on the command line or dropped on the window).
    void OpenForm(const QString& path);
    // Takes the project name from a project file as the project selection
    // does once it has a path.
    void OpenProject(const QString& path);
    // A file handed to the program (command line, file manager): a project
    // file (.vbp) names the project, anything else is loaded as a form.
    void OpenFile(const QString& path);
    // Saves as the Save command does once it has a path.
    void SaveFormAs(const QString& path);
    // The code page chosen below the project (a number, or
    // host::CodePage::Auto): the form shown is read again in it, asking first
    // when that drops what Tune changed. False when it stays as it was.
    bool ChooseCodePage(int codePage);
    // The code page the form shown was read in.
    const host::CodePage& formCodePage() const { return mFormCodePage; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void cmdAction_Click(int index);
    void LoadForm();
    void SaveForm();
    void SelectProject();
    void ListControls();
    void TuneControls();
    void ShowHelp();
    void ShowAbout();
    void ReportMissingProject();
    void AddShortcuts();
    void nameFields();
    void fillCodePages();
    void showCodePageChoice();
    void cboCodePage_Click();

    QString AskOpenFile(const QString& filter, const QString& title);
    QString AskSaveFile(const QString& filter, const QString& title);
    QString Answered(const QString& filename);

    formtext::ControlList ticks() const;
    void showList(const formtext::ControlList& list);
    void refuseList(const formtext::ListTooLarge& e);
    bool copyCompanion(const QString& savedPath);

    host::TextBox* txtMsg() const;
    host::TextBox* txtForm() const;
    host::TextBox* txtProject() const;
    host::ListBox* lstControls() const;
    host::ComboBox* cboCodePage() const;
    controls::LumSplitter* lumSplit() const;
    controls::LumCommDlg* dlgFile() const;
    host::Control* cmdAction(int index) const { return control(QStringLiteral("cmdAction"), index); }

    host::CodePage mFormCodePage;
    // Whether writing the text gives the file's bytes back (see TextFile::Read).
    bool mFormExact = true;
    // Whether the text shown holds rewrites of Tune not yet saved.
    bool mTuned = false;
    // Whether the text box shows a form read from txtForm's path.
    bool mFormShown = false;
    int mShownChoice = host::CodePage::Auto;
};

// Warns about a failed file operation: the system's description, title
// "Error!", the exclamation icon and an OK button.
void WarnFailure(const QString& description);

} // namespace app
