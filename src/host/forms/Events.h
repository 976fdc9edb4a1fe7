#pragma once
#include <QObject>
#include <QString>
#include <functional>

namespace host {

class Form;

// Late-bound event handling: runs `handler` whenever `source` raises the
// signal named by `signature` ("Click()", "Tick()"), whatever class the
// source is. A source that raises no such event (a renamed control, a typo
// in a definition) is error 438, so that the mistake shows instead of a
// command that silently does nothing.
void handleEvent(QObject* source, const char* signature, std::function<void()> handler);

// Connects every element of the control array `name` on `form`, handing the
// handler the element's index; error 438 when the form has no such array.
void handleArrayEvent(const Form& form, const QString& name, const char* signature,
                      const std::function<void(int)>& handler);

// Calls a public method by name ("DrawSelected", "AutoClick"); error 438
// when the object has none.
void callMethod(QObject* target, const char* method);

} // namespace host
