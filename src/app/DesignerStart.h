#pragma once
#include <QString>

namespace app {

// `quorvel design [FORM.frm]`: the designer window on a form file until it
// closes (asked for when none is given), read in the code page given
// (CodePage::Auto: the one its fonts name); returns the exit status. Without a
// display it says so in one line and returns 1, as the window does.
int runDesigner(int argc, char** argv, const QString& form, int codePage);

} // namespace app
