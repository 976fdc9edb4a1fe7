#pragma once
#include <QString>

namespace host {
class Variant;
} // namespace host

namespace designer {

// A property's value as the designer and `quorvel get` show it: texts quoted
// as in a form file, their line breaks joined by vbCr, vbLf or vbCrLf;
// fonts by name, size and styles; pictures by their size or "(None)".
QString valueText(const host::Variant& value);

} // namespace designer
