#pragma once
#include "host/forms/IntrinsicControl.h"
#include "host/intrinsic/TextView.h"
#include <QPointer>

#include <QLineEdit>
#include <QPlainTextEdit>

namespace host {

// VB.TextBox. The text is kept exactly as set (CR LF and every other
// character), whatever the widget does with line ends for display. A locked
// multi-line box that scrolls sideways is shown by a TextView, which shares
// the text rather than holding a converted copy, so a form of many megabytes
// costs one string.
class TextBox : public IntrinsicControl {
    Q_OBJECT
public:
    TextBox();

    QString Text() const { return mText; }
    void setText(const QString& text);
    // The text after changes made to it in order; the view follows them
    // without taking the whole text in anew.
    void applyChanges(const QString& text, const std::vector<TextChange>& changes);
    bool MultiLine() const { return mMultiLine; }
    void setMultiLine(bool on);
    int ScrollBars() const { return mScrollBars; } // 0 none, 1 horizontal, 2 vertical, 3 both
    void setScrollBars(int bars);
    bool Locked() const { return mLocked; }
    void setLocked(bool on);
    int BorderStyle() const { return mBorderStyle; }
    void setBorderStyle(int style);
    int Alignment() const { return mAlignment; }
    void setAlignment(int alignment);

    QPlainTextEdit* multiLineEditor() const { return mMulti; }
    TextView* textView() const { return mView; }
    QLineEdit* lineEditor() const { return mLine; }

    void applyEntries(const PropertyBag& entries) override;
    const PropertyTableBase* propertyTable() const override;

signals:
    void Change();

private:
    bool wantsView() const;
    void buildEditor();
    void showText();
    void takeUserText();

    QString mText;
    bool mMultiLine = false;
    int mScrollBars = 0;
    bool mLocked = false;
    int mBorderStyle = 1;
    int mAlignment = 0;
    bool mSettingText = false;
    QPointer<QLineEdit> mLine;
    QPointer<QPlainTextEdit> mMulti;
    QPointer<TextView> mView;
};

} // namespace host
