#pragma once
#include "host/forms/Form.h"
#include "host/forms/UserControl.h"
#include <QPointer>
#include <cstdint>

namespace controls {

class StoredPlace;

// Dropped onto a form, it makes the form reopen where and as large as it was
// closed (RememberFormPosition), centres it when it loads (CenterForm) and
// keeps it from being made smaller than MinWidth x MinHeight (outer size,
// twips). It works through the form's Load, Resize and Unload events.
class LumFormPos : public host::UserControl {
    Q_OBJECT
public:
    LumFormPos();

    std::int32_t MinHeight() const { return mMinHeight; }
    void setMinHeight(std::int32_t New_MinHeight);
    std::int32_t MinWidth() const { return mMinWidth; }
    void setMinWidth(std::int32_t New_MinWidth);
    bool CenterForm() const { return mCenterForm; }
    void setCenterForm(bool New_CenterForm);
    bool RememberFormPosition() const { return mRememberFormPosition; }
    void setRememberFormPosition(bool New_RememberFormPosition);

    host::Form* ParentForm() const { return mParentForm; }

    void ReadProperties(const host::PropertyBag& bag) override;
    void Resize() override;
    void Paint() override;
    void Terminate() override;
    QSizeF designSize() const override { return {kOwnWidth, kOwnHeight}; }

    const host::PropertyTableBase* propertyTable() const override;

    static constexpr double kOwnWidth = 240;
    static constexpr double kOwnHeight = 230;

private:
    void bindTo(host::Form* form);
    void ParentForm_Load();
    void ParentForm_Resize();
    void ParentForm_Unload();
    void restorePlace(host::Form& form, const StoredPlace& stored);
    void centre(host::Form& form);

    QPointer<host::Form> mParentForm;
    // A keeper placed anew starts with nothing set; the bag's defaults are
    // for keepers read from a stored form.
    bool mCenterForm = false;
    bool mRememberFormPosition = false;
    std::int32_t mMinHeight = 0;
    std::int32_t mMinWidth = 0;
};

} // namespace controls
