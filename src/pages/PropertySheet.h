#pragma once
#include <QDialog>
#include <QStringList>
#include <vector>

class QPushButton;
class QTabWidget;

namespace host {
class Dispatch;
class PropertyPage;
class VbError;
} // namespace host

namespace pages {

// The designer's property sheet: one tab per page of the first selected
// control's page list, with OK, Cancel and Apply. Apply is enabled while a
// page is changed. A page's failure to load or apply is shown with its VB
// number and description; what was written before it stays written and the
// page stays changed, so the value can be corrected and applied again.
class PropertySheet : public QDialog {
    Q_OBJECT
public:
    PropertySheet(std::vector<host::Dispatch*> selection, const QStringList& pageNames, QWidget* parent = nullptr);

    const std::vector<host::PropertyPage*>& pages() const { return mPages; }
    QPushButton* applyButton() const { return mApply; }

    // Applies every changed page; false when one failed (it was reported).
    bool Apply();
    void setSelection(std::vector<host::Dispatch*> selection);

    static QString describe(const host::VbError& error);

signals:
    void applied();

private:
    void updateApply();
    void report(const host::VbError& error);

    QTabWidget* mTabs = nullptr;
    QPushButton* mApply = nullptr;
    std::vector<host::PropertyPage*> mPages;
};

} // namespace pages
