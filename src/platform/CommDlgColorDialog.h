#pragma once
#include "platform/CommDlgRecords.h"
#include <QList>

class QColorDialog;
class QPushButton;
class QWidget;

namespace platform {

// One colour request on Qt's colour dialog. The part where custom colours
// are defined (the picker and its fields) starts folded away behind a
// "Define Custom Colors >>" button unless CC_FULLOPEN asks for it open;
// CC_PREVENTFULLOPEN disables that button. CC_SOLIDCOLOR and CC_ANYCOLOR
// need nothing here: this screen shows every colour solid, undithered.
class CommDlgColorDialog {
public:
    explicit CommDlgColorDialog(CHOOSECOLOR& cc) : mCc(cc) { }

    std::int32_t run(std::uint32_t& error);

    static constexpr const char* kDefineButtonName = "cmdDefineCustom";
    // The widgets of the custom-colour part, for showing and for tests.
    static QList<QWidget*> customPart(QColorDialog& dialog);

private:
    void foldCustomPart(QColorDialog& dialog) const;

    CHOOSECOLOR& mCc;
};

} // namespace platform
