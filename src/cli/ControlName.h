#pragma once
#include <QString>

namespace cli {

// A control as `set` and `get` name it: NAME or NAME(INDEX), the name in
// any alphabet the form's own language allows, the index an Integer of a
// control array.
struct ControlName {
    QString name;
    int index = -1; // -1 for a control outside an array
    QString error;  // why the words name no control; empty when they do

    bool ok() const { return error.isEmpty(); }
    static ControlName parse(const QString& words);
};

} // namespace cli
