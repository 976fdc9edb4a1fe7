#pragma once
#include <QString>

// Generated forms of about a given size with what real ones hold: the form
// and built-in controls, user controls of two projects, nested frames,
// property groups, and a code section that mentions "Begin" too.
namespace benchforms {

enum class Shape {
    ControlArrays, // forty names, each an array of many members
    DistinctNames, // every control with a name of its own
};

QString MakeForm(Shape shape, qsizetype size);

} // namespace benchforms
