#pragma once
#include <QCoreApplication>

namespace cli {

// The command line's own messages and usage share one translation context.
// It has no QObject to give them one, and a class is what tr() hangs on.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace cli
