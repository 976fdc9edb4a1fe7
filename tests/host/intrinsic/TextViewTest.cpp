#include "host/intrinsic/TextView.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

using host::TextChange;
using host::TextView;

namespace {

std::vector<qsizetype> starts(const TextView& view)
{
    std::vector<qsizetype> out;
    for (qsizetype line = 0; line < view.lineCount(); ++line)
        out.push_back(view.lineStart(line));
    return out;
}

// The text after changes made one after another, each at a place in the
// text as the ones before left it.
QString changed(QString text, const std::vector<std::pair<TextChange, QString>>& changes, std::vector<TextChange>& out)
{
    for (const auto& [change, with] : changes) {
        text.replace(change.position, change.removed, with);
        out.push_back({change.position, change.removed, with.size()});
    }
    return text;
}

} // namespace

TEST(TextView, SharesTheTextAndEndsLinesAtCrLfCrAndLf)
{
    const QString text = "a\r\nbb\ncc\rd\r\n";
    TextView view;
    view.setText(text);
    EXPECT_EQ(view.text().constData(), text.constData());
    EXPECT_EQ(starts(view), (std::vector<qsizetype>{0, 3, 6, 9, 12}));
    // Painting reads the text; it must not take a copy of it.
    view.resize(200, 100);
    view.grab();
    EXPECT_EQ(view.text().constData(), text.constData());
}

// Changes that keep every line end only move the line starts; the others
// make the view index the text anew. Either way the lines are those of the
// changed text.
TEST(TextView, FollowsChangesAsAFreshViewWould)
{
    const QString text = "Begin Old.A a\r\nBegin Old.B b\nBegin Old.C c\r\nx\r\n\r\n";
    struct Case {
        const char* name;
        std::vector<std::pair<TextChange, QString>> changes;
    };
    const Case cases[] = {
        {"qualifiers in text order", {{{6, 3, 0}, "NewKit"}, {{24, 3, 0}, "N"}, {{36, 3, 0}, "Kit"}}},
        {"out of order", {{{35, 3, 0}, "Kit"}, {{6, 3, 0}, "NewKit"}}},
        {"an insertion at a line start", {{{15, 0, 0}, "K."}}},
        {"removing a line end", {{{13, 2, 0}, ""}}},
        {"putting a line end in", {{{6, 3, 0}, "N\nK"}}},
        {"parting and joining CR and LF", {{{46, 0, 0}, "z"}, {{46, 1, 0}, ""}}},
        {"splitting a CR LF pair", {{{14, 0, 0}, "y"}}},
    };
    for (const Case& c : cases) {
        std::vector<TextChange> changes;
        const QString after = changed(text, c.changes, changes);
        TextView followed;
        followed.setText(text);
        followed.applyChanges(after, changes);
        TextView fresh;
        fresh.setText(after);
        EXPECT_EQ(followed.text(), after) << c.name;
        EXPECT_EQ(starts(followed), starts(fresh)) << c.name;
    }
}

TEST(TextView, SelectsWithKeysAndCopiesTheTextAsItStands)
{
    TextView view;
    view.resize(300, 200);
    view.setText("one\r\ntwo\r\nthree");
    view.show();
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(view.selectedText(), "one\r\ntwo");
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "one\r\ntwo");
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(view.selectedText(), view.text());
}

TEST(TextView, ClickPlacesTheCaretOnTheCharacterUnderTheMouse)
{
    TextView view;
    view.resize(300, 200);
    view.setText("ab\tc\r\nsecond");
    view.show();
    const int cw = view.fontMetrics().horizontalAdvance(u'M');
    const int line = view.fontMetrics().lineSpacing();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(2 + 8 * cw + 1, 2 + line / 2));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(2 + 3 * cw + 1, 2 + line + line / 2));
    EXPECT_EQ(view.selectedText(), "c\r\nsec");
}
