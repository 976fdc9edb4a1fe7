#pragma once
#include "platform/Seam.h"
#include <QString>

class QWidget;

namespace host {

namespace vbmsg {
inline constexpr int OKOnly = 0;
inline constexpr int OKCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
// answers
inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace vbmsg

// Message boxes: a prompt, buttons and icon as one number, a title; the
// answer as the button's number.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int show(const QString& prompt, int buttons, const QString& title) = 0;
    static MessageBoxes& standard();
};

// The program's call: MsgBox(prompt, vbYesNo + vbQuestion, title).
int MsgBox(const QString& prompt, int buttons = vbmsg::OKOnly, const QString& title = {});

} // namespace host
