#pragma once
#include <QApplication>

namespace host {

// The program's QApplication. An error that escapes an event handler is shown
// to the person and the program goes on, as the host promises its forms.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs a handler and shows any error it raises instead of ending the program.
void guarded(const std::function<void()>& handler);

} // namespace host
