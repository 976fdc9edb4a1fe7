#pragma once
#include "host/Seam.h"
#include <QString>

class QWidget;

namespace app {

// What the main window asks for when it needs a file name.
struct FileRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString filter; // "description|pattern"
    bool fileMustExist = false;
    bool overwritePrompt = false;
};

FileRequest OpenFormRequest();
FileRequest OpenProjectRequest();
FileRequest SaveFormRequest();

// Asks the person for one file name, modal to `owner`; empty when cancelled.
class FileRequests {
public:
    virtual ~FileRequests() = default;
    virtual QString ask(const FileRequest& request, QWidget* owner) = 0;
    static FileRequests& standard();
};

} // namespace app
