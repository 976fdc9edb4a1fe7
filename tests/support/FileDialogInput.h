#pragma once
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>

// Types a name into a file dialog's name box and confirms, as a person does.
// QFileDialog::selectFile would ignore a name for a box that has the focus,
// which the box gets at a moment of the window system's choosing.
inline void typeAndAccept(QFileDialog& dialog, const QString& name)
{
    if (auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        box->setText(name);
    else
        dialog.selectFile(name);
    static_cast<QDialog&>(dialog).accept();
}
