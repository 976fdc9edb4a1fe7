#include "host/intrinsic/TextBox.h"
#include "host/Container.h"
#include <QLineEdit>
#include <QPlainTextEdit>

namespace host {

TextBox::TextBox() : IntrinsicControl(QStringLiteral("VB.TextBox"))
{
    buildEditor();
}

void TextBox::buildEditor()
{
    QWidget* old = widget();
    QWidget* editor;
    if (mMultiLine) {
        mMulti = new QPlainTextEdit;
        mLine = nullptr;
        connect(mMulti, &QPlainTextEdit::textChanged, this, &TextBox::takeUserText);
        editor = mMulti;
    } else {
        mLine = new QLineEdit;
        mMulti = nullptr;
        connect(mLine, &QLineEdit::textChanged, this, &TextBox::takeUserText);
        editor = mLine;
    }
    attachWidget(editor);
    if (old) {
        editor->setVisible(Visible());
        delete old;
    }
    setScrollBars(mScrollBars);
    setLocked(mLocked);
    setBorderStyle(mBorderStyle);
    setAlignment(mAlignment);
    applyLook();
    showText();
}

void TextBox::showText()
{
    mSettingText = true;
    if (mMulti) {
        QString shown = mText;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        shown.replace(u'\r', u'\n');
        mMulti->setPlainText(shown);
    } else if (mLine) {
        mLine->setText(mText);
    }
    mSettingText = false;
}

void TextBox::takeUserText()
{
    if (mSettingText)
        return;
    if (mMulti) {
        mText = mMulti->toPlainText();
        mText.replace(u'\n', QLatin1String("\r\n"));
    } else {
        mText = mLine->text();
    }
    emit Change();
}

void TextBox::setText(const QString& text)
{
    if (text == mText)
        return;
    mText = text;
    showText();
    emit Change();
}

void TextBox::setMultiLine(bool on)
{
    if (on == mMultiLine)
        return;
    mMultiLine = on;
    buildEditor();
}

void TextBox::setScrollBars(int bars)
{
    mScrollBars = bars;
    if (!mMulti)
        return;
    const bool horizontal = bars == 1 || bars == 3;
    const bool vertical = bars == 2 || bars == 3;
    mMulti->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    mMulti->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Without a horizontal bar a multi-line box wraps its lines.
    mMulti->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextBox::setLocked(bool on)
{
    mLocked = on;
    if (mMulti)
        mMulti->setReadOnly(on);
    if (mLine)
        mLine->setReadOnly(on);
}

void TextBox::setBorderStyle(int style)
{
    mBorderStyle = style;
    if (mMulti) {
        mMulti->setFrameShape(style ? QFrame::StyledPanel : QFrame::NoFrame);
        // The classic edit control keeps its text a pixel or two from the
        // edge; the text boxes of the windows are sized with that in mind.
        mMulti->document()->setDocumentMargin(style ? 2 : 1);
    }
    if (mLine)
        mLine->setFrame(style != 0);
}

void TextBox::setAlignment(int alignment)
{
    mAlignment = alignment;
    if (mLine)
        mLine->setAlignment(alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
}

const PropertyTableBase* TextBox::propertyTable() const
{
    using R = PropertyRow<TextBox>;
    static const PropertyTable<TextBox> table{
        {
            R{"Text", {}, [](const TextBox& c) { return Variant(c.Text()); },
              [](TextBox& c, const Variant& v) { c.setText(v.toString()); }},
            R{"MultiLine", {}, [](const TextBox& c) { return Variant(c.MultiLine()); },
              [](TextBox& c, const Variant& v) { c.setMultiLine(v.toBool()); }},
            R{"ScrollBars", {}, [](const TextBox& c) { return Variant(c.ScrollBars()); },
              [](TextBox& c, const Variant& v) { c.setScrollBars(v.toInt16()); }},
            R{"Locked", {}, [](const TextBox& c) { return Variant(c.Locked()); },
              [](TextBox& c, const Variant& v) { c.setLocked(v.toBool()); }},
            R{"BorderStyle", {}, [](const TextBox& c) { return Variant(c.BorderStyle()); },
              [](TextBox& c, const Variant& v) { c.setBorderStyle(v.toInt16()); }},
            R{"Alignment", {}, [](const TextBox& c) { return Variant(c.Alignment()); },
              [](TextBox& c, const Variant& v) { c.setAlignment(v.toInt16()); }},
        },
        IntrinsicControl::commonTable()};
    return &table;
}

} // namespace host
