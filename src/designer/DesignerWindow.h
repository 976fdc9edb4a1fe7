#pragma once
#include "host/files/CodePage.h"
#include <QMainWindow>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

namespace host {
class Control;
class UserControl;
} // namespace host

namespace designer {

class FormDocument;
class FormPrinter;
class PropertiesList;
class SelectionOverlay;

// A form file opened for design: the form at its designed size with every
// control at its place, the selection, the properties list beside it, the
// property sheet (Shift+F4, a double-click or the context menu) and Save,
// which writes back only the entries of the controls that changed. File >
// Code Page reads the form again in another code page; a form whose bytes
// would not survive its code page is open read-only, as the status bar says.
class DesignerWindow : public QMainWindow {
    Q_OBJECT
public:
    // VbError when the file cannot be opened as a form. codePage is a
    // number or host::CodePage::Auto.
    explicit DesignerWindow(const QString& path, int codePage = host::CodePage::Auto, QWidget* parent = nullptr);
    ~DesignerWindow() override;

    FormDocument& document() const { return *mDocument; }
    SelectionOverlay& overlay() const { return *mOverlay; }
    PropertiesList& properties() const { return *mProperties; }

    bool isModified() const;
    bool Save();
    void OpenPropertySheet();
    bool PageSetup();
    // Reads the form again in the code page chosen (a number or
    // host::CodePage::Auto), asking first when that drops changes. False
    // when it stays as it was.
    bool ChooseCodePage(int codePage);
    int codePageChoice() const { return mCodePageChoice; }
    // The form as designed, without the selection, on one printed page.
    bool Print();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void open(const QString& path, int codePage);
    QMenu* codePageMenu();
    void showCodePage();
    std::vector<host::Control*> changedControls() const;
    void updateTitle();
    void selectionChanged();

    std::unique_ptr<FormDocument> mDocument;
    SelectionOverlay* mOverlay = nullptr;
    PropertiesList* mProperties = nullptr;
    QAction* mSave = nullptr;
    QActionGroup* mCodePages = nullptr;
    QLabel* mCodePageShown = nullptr;
    QLabel* mReadOnlyShown = nullptr;
    int mCodePageChoice = host::CodePage::Auto;
    std::unique_ptr<FormPrinter> mPrinter;
};

} // namespace designer
