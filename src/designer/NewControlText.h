#pragma once
#include "designer/ToolClasses.h"
#include <QRectF>
#include <QString>

namespace designer {

// The Begin ... End lines of a control placed from the toolbox, as the
// platform writes a new one: its place, its TabIndex when its class takes
// the focus, and its class's initial values (a button's Caption is its
// name, a text box's Text ...), each "Key = value" line aligned as the file
// aligns them.
class NewControlText {
public:
    // `declared` is the class as the form names it ("OldKit.LumButton" on a
    // form whose own controls come from OldKit); `place` in twips within
    // its container; `step` the file's indent of a block's entries.
    static QString of(const ToolClass& tool, const QString& declared, const QString& name, const QRectF& place,
                      int tabIndex, int step = 3);

private:
    static QString ownEntries(const ToolClass& tool, const QString& name, int indent);
};

} // namespace designer
