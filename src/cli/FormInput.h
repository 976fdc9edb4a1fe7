#pragma once
#include "host/files/TextFile.h"

#include <QByteArray>
#include <QString>

namespace cli {

// A form's bytes from its file, or from standard input when it is named
// "-", with the same size limit either way.
host::TextFile::Status ReadForm(const QString& file, QByteArray& bytes);

// How messages name a form: standard input by that name.
QString FormName(const QString& file);

} // namespace cli
