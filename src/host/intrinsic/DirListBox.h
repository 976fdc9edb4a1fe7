#pragma once
#include "host/forms/IntrinsicControl.h"

namespace host {

// VB.DirListBox: the folders of Path as a tree of rows, each an open folder
// one step further in, the last one chosen. Until Path is set it shows the
// root of drive c:.
class DirListBox : public IntrinsicControl {
    Q_OBJECT
public:
    DirListBox();

    QString Path() const { return mPath; }
    void setPath(const QString& path);
    // The rows shown: the drive's root, then each folder of the path.
    QStringList rows() const;

    const PropertyTableBase* propertyTable() const override;

private:
    QString mPath = QStringLiteral("c:\\");
};

} // namespace host
