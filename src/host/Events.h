#pragma once
#include <QObject>
#include <functional>

namespace host {

// Late-bound event handling: runs `handler` whenever `source` raises the
// signal named by `signature` ("Click()", "Tick()"), whatever class the
// source is. A form's handler for a control array connects each element this
// way with its index. Returns false when the source raises no such event.
bool handleEvent(QObject* source, const char* signature, std::function<void()> handler);

// Calls a public method by name ("DrawSelected", "AutoClick"); false when
// the object has none.
bool callMethod(QObject* target, const char* method);

} // namespace host
