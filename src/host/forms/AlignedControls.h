#pragma once

namespace host {

class Form;

// Lays the form's aligned controls along its edges, in load order: each one
// takes its edge of what the ones before it left free, across the whole of
// it, and keeps its own height (top, bottom) or width (left, right).
void arrangeAlignedControls(Form& form);

} // namespace host
