#pragma once

namespace app {

// `quorvel design FORM.frm`: the designer window on a form file until it
// closes; returns the exit status.
int runDesigner(int argc, char** argv);

} // namespace app
