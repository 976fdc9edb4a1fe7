#pragma once
#include "host/services/MessageBoxes.h"
#include <QStringList>
#include <deque>

// Answers message boxes from a script and remembers what was asked.
class ScriptedMessageBoxes : public host::MessageBoxes {
public:
    struct Shown {
        QString prompt;
        int buttons;
        QString title;
    };
    std::deque<int> answers; // next answer first; OK when empty
    std::vector<Shown> shown;

    int show(const QString& prompt, int buttons, const QString& title) override
    {
        shown.push_back({prompt, buttons, title});
        if (answers.empty())
            return host::vbmsg::OK;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
};
