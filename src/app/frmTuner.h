#pragma once
#include "formtext/FormText.h"
#include "host/forms/Form.h"

namespace host {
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
    controls::LumSplitter* lumSplit() const;
    controls::LumCommDlg* dlgFile() const;
    host::Control* cmdAction(int index) const { return control(QStringLiteral("cmdAction"), index); }
};

// Warns about a failed file operation: the system's description, title
// "Error!", the exclamation icon and an OK button.
void WarnFailure(const QString& description);

} // namespace app
