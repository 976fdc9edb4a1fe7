#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace cli {

// Two versions of a file as a unified diff that patch applies: lines end at
// LF, so a CR stays part of its line and 8-bit text passes byte for byte.
class UnifiedDiff {
public:
    static QByteArray of(QByteArrayView before, QByteArrayView after, const QString& oldName, const QString& newName);
};

} // namespace cli
