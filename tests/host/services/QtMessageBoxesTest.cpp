#include "host/services/MessageBoxes.h"
#include "support/ModalDriver.h"
#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

// The question the Save command asks: a short prompt under a long title,
// which the box's width must hold beside the title bar's buttons.
TEST(QtMessageBoxes, AQuestionBoxIsWideEnoughForItsTitle)
{
    const QString title = QStringLiteral("Form usually needs a *.frx file");
    int width = 0, titleWidth = 0;
    ModalDriver<QMessageBox> person([](QMessageBox& box) { return box.button(QMessageBox::No) != nullptr; },
                                    [&](QMessageBox& box) {
                                        width = box.width();
                                        QFont bold = box.font();
                                        bold.setBold(true);
                                        titleWidth = QFontMetrics(bold).horizontalAdvance(box.windowTitle());
                                        box.button(QMessageBox::No)->click();
                                    });
    const int answer = host::MessageBoxes::standard().show(QStringLiteral("Copy *.frx file?"),
                                                           host::vbmsg::YesNo + host::vbmsg::Question, title);
    EXPECT_EQ(answer, host::vbmsg::No);
    ASSERT_TRUE(person.acted());
    EXPECT_GE(width, titleWidth + 100);
}
