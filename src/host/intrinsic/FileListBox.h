#pragma once
#include "host/forms/IntrinsicControl.h"

namespace host {

// VB.FileListBox: the files of a folder that match Pattern. The host has no
// drive c: to list, so the list stays empty, as a list box with nothing in it.
class FileListBox : public IntrinsicControl {
    Q_OBJECT
public:
    FileListBox();

    QString Pattern() const { return mPattern; }
    void setPattern(const QString& pattern);

    const PropertyTableBase* propertyTable() const override;

private:
    QString mPattern = QStringLiteral("*.*");
};

} // namespace host
