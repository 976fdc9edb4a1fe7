#pragma once
#include "host/forms/IntrinsicControl.h"

namespace host {

// VB.DriveListBox: a drop-down list of drives showing the current one, as
// "c: [ ]" (the drive and its label in brackets).
class DriveListBox : public IntrinsicControl {
    Q_OBJECT
public:
    DriveListBox();

    QString Drive() const { return mDrive; }
    void setDrive(const QString& drive);
    QString shownText() const;

    const PropertyTableBase* propertyTable() const override;

private:
    QString mDrive = QStringLiteral("c:");
};

} // namespace host
