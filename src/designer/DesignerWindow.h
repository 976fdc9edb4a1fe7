#pragma once
#include <QMainWindow>
#include <memory>

namespace host {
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
// which writes back only the entries of the controls that changed.
class DesignerWindow : public QMainWindow {
    Q_OBJECT
public:
    // VbError when the file cannot be opened as a form.
    explicit DesignerWindow(const QString& path, QWidget* parent = nullptr);
    ~DesignerWindow() override;

    FormDocument& document() const { return *mDocument; }
    SelectionOverlay& overlay() const { return *mOverlay; }
    PropertiesList& properties() const { return *mProperties; }

    bool isModified() const;
    bool Save();
    void OpenPropertySheet();
    bool PageSetup();
    // The form as designed, without the selection, on one printed page.
    bool Print();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<host::UserControl*> changedControls() const;
    void updateTitle();
    void selectionChanged();

    std::unique_ptr<FormDocument> mDocument;
    SelectionOverlay* mOverlay = nullptr;
    PropertiesList* mProperties = nullptr;
    std::unique_ptr<FormPrinter> mPrinter;
};

} // namespace designer
