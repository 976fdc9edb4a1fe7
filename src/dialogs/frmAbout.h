#pragma once
#include "host/forms/Form.h"
#include <cstdint>

namespace dialogs {

// The About box: the application's name, description, version and copyright
// beside its picture, and a way to start the system information tool. The
// caller creates it, shows it modal and discards it.
class frmAbout : public host::Form {
    Q_OBJECT
public:
    frmAbout();

    // Starts the system information tool that the registry names, or says
    // that there is none.
    void StartSysInfo();

    // Reads the value SubKeyRef of the key KeyName under KeyRoot into KeyVal
    // as text: a text value as it stands, a double word as "&h" and its hex
    // digits. False (and KeyVal empty) when the key or value cannot be read;
    // a value of any other type counts as read and leaves KeyVal alone.
    static bool GetKeyValue(std::int32_t& KeyRoot, QString& KeyName, QString& SubKeyRef, QString& KeyVal);

protected:
    void Form_Load() override;

private:
    void cmdAction_Click(int index);
};

} // namespace dialogs
