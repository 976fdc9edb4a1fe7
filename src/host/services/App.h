#pragma once
#include <QString>

namespace host {

// The application object: what the program says about itself.
struct App {
    static QString Title();
    static int Major();
    static int Minor();
    static int Revision();
    static QString LegalCopyright();
    static QString FileDescription();
    static QString ProductName();
    static QString CompanyName();
    static QString Path();      // the folder of the executable
    static QString DesktopId(); // the installed desktop entry, less ".desktop"
};

} // namespace host
