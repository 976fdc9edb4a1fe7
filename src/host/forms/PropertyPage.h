#pragma once
#include "host/forms/Form.h"
#include <vector>

namespace host {

// A design-time property page: a form made from its own definition (a
// "Begin VB.PropertyPage" block) that sits on a tab of the designer's sheet
// and edits the controls selected in the designer through their properties
// by name. The page sets Changed when the user edits; the host tells it when
// the selection changes and when to apply.
class PropertyPage : public Form {
    Q_OBJECT
public:
    explicit PropertyPage(QString definition, QWidget* parent = nullptr);

    bool isTopLevelKind() const override { return false; }

    // The page's tab caption (its definition's Caption, else its name).
    QString tabCaption() const;

    const std::vector<Dispatch*>& SelectedControls() const { return mSelected; }
    bool Changed() const { return mChanged; }
    void setChanged(bool changed);

    // The host's side. Both run the page's handler and let its errors through
    // to the host, which reports them.
    void selectControls(std::vector<Dispatch*> controls);
    void applyChanges();

signals:
    void ChangedChanged(bool changed);

protected:
    virtual void PropertyPage_SelectionChanged() { }
    virtual void PropertyPage_ApplyChanges() { }

private:
    std::vector<Dispatch*> mSelected;
    bool mChanged = false;
};

} // namespace host
