#include "support/Files.h"
#include "support/ScriptedMessageBoxes.h"
#include "app/ControlClasses.h"
#include "app/FileRequests.h"
#include "app/frmTuner.h"
#include "dialogs/frmMsg.h"
#include "host/intrinsic/ListBox.h"
#include "host/intrinsic/TextBox.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

using app::frmTuner;

namespace {

class ScriptedFileRequests : public app::FileRequests {
public:
    std::deque<QString> answers; // empty string = cancelled
    std::vector<app::FileRequest> asked;
    QString ask(const app::FileRequest& r, QWidget*) override
    {
        asked.push_back(r);
        if (answers.empty())
            return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

const QByteArray kForm = "VERSION 5.00\r\n"
                         "Begin VB.Form frmLedger\r\n"
                         "   Begin OldKit.Gauge ggeLevel\r\n"
                         "      BeginProperty Font\r\n"
                         "      EndProperty\r\n"
                         "   End\r\n"
                         "   Begin OldKit.Knob knbGain\r\n"
                         "   End\r\n"
                         "   Begin OldKit.Knob knbGain\r\n"
                         "   End\r\n"
                         "   Begin VB.Label lblName\r\n"
                         "   End\r\n"
                         "End\r\n"
                         "' Begin the transfer \xE9\r\n";

class TunerTest : public testing::Test {
protected:
    void SetUp() override
    {
        app::registerControlClasses();
        form = dir.filePath("Ledger.frm");
        write(form, kForm);
        write(dir.filePath("Ledger.frx"), QByteArray("\x00\x01\xFFfrx", 6));
        tuner.Show();
    }

    static void write(const QString& path, const QByteArray& bytes) { testfiles::put(path, bytes); }
    static QByteArray read(const QString& path) { return testfiles::contentOf(path); }

    void click(int index)
    {
        auto* button = qobject_cast<QPushButton*>(tuner.control("cmdAction", index)->widget());
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QStringList listed() const
    {
        QStringList out;
        for (int i = 0; i < list()->ListCount(); ++i)
            out << list()->List(i);
        return out;
    }
    host::ListBox* list() const { return tuner.controlAs<host::ListBox>("lstControls"); }
    host::TextBox* text(const char* name) const { return tuner.controlAs<host::TextBox>(name); }
    void load()
    {
        files.answers.push_back(form);
        click(0);
    }

    QTemporaryDir dir;
    QString form;
    ScriptedFileRequests files;
    ScriptedMessageBoxes boxes;
    host::ScopedSeam<app::FileRequests> filesSeam{files};
    host::ScopedSeam<host::MessageBoxes> boxesSeam{boxes};
    frmTuner tuner;
};

} // namespace

TEST_F(TunerTest, StartsWithCaptionAndInstructions)
{
    EXPECT_TRUE(tuner.Caption().startsWith("Quorvel V.1.0.2 "));
    EXPECT_TRUE(text("txtMsg")->Text().startsWith("To correct a project name in user controls on VB form:\r\n\r\n1."));
    EXPECT_EQ(list()->ListCount(), 0);
    EXPECT_EQ(text("txtForm")->Text(), "");
}

TEST_F(TunerTest, LoadListsTuneRewritesAndListsAgain)
{
    load();
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_EQ(files.asked[0].title, "Select VB Form");
    EXPECT_EQ(files.asked[0].filter, "VB forms (*.frm)|*.frm");
    EXPECT_EQ(text("txtForm")->Text(), form);
    EXPECT_EQ(listed(), (QStringList{"OldKit.Gauge ggeLevel", "OldKit.Knob knbGain", "OldKit.Knob knbGain",
                                     QString::fromLatin1("the transfer \xE9")}));

    files.answers.push_back(dir.filePath("NewKit.vbp"));
    click(3);
    EXPECT_EQ(text("txtProject")->Text(), "NewKit");
    list()->setSelected(0, true);
    list()->setSelected(2, true);
    click(4);
    EXPECT_EQ(listed(), (QStringList{"NewKit.Gauge ggeLevel", "NewKit.Knob knbGain", "OldKit.Knob knbGain",
                                     QString::fromLatin1("the transfer \xE9")}));
    EXPECT_FALSE(list()->Selected(0));
    EXPECT_TRUE(text("txtMsg")->Text().contains("Begin NewKit.Knob knbGain\r\n   End\r\n   Begin OldKit.Knob"));
}

TEST_F(TunerTest, TuneWithoutProjectShowsTheMessageAndKeepsTicks)
{
    load();
    list()->setSelected(1, true);
    QString seenMessage, seenCaption, seenFoot;
    QTimer::singleShot(80, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* msg = dynamic_cast<dialogs::frmMsg*>(w); msg && msg->isVisible()) {
                seenMessage = msg->Message();
                seenCaption = msg->sCaption();
                seenFoot = msg->FootNote();
                QTest::keyClick(msg->control("txtFocus")->widget(), Qt::Key_Return);
            }
    });
    const QString before = text("txtMsg")->Text();
    click(4);
    EXPECT_EQ(seenMessage, "Please enter/select a project name!");
    EXPECT_EQ(seenCaption, "Error!");
    EXPECT_EQ(seenFoot, "VB Project has not been selected.");
    EXPECT_TRUE(list()->Selected(1));
    EXPECT_EQ(text("txtMsg")->Text(), before);
}

TEST_F(TunerTest, SaveAddsOneLineEndAndCopiesTheCompanionOnYes)
{
    load();
    const QString saved = dir.filePath("sub.dir/Copy.frm");
    QDir(dir.path()).mkdir("sub.dir");
    files.answers.push_back(saved);
    boxes.answers.push_back(host::vbmsg::Yes);
    click(1);
    EXPECT_EQ(read(saved), kForm + "\r\n");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Copy *.frx file?");
    EXPECT_EQ(boxes.shown[0].title, "Form usually needs a *.frx file");
    EXPECT_EQ(boxes.shown[0].buttons, host::vbmsg::YesNo + host::vbmsg::Question);
    EXPECT_EQ(read(dir.filePath("sub.dir/Copy.frx")), read(dir.filePath("Ledger.frx")));
    EXPECT_EQ(text("txtForm")->Text(), saved);
    EXPECT_EQ(files.asked.back().title, "Select a New Name for VB Form");
    EXPECT_TRUE(files.asked.back().overwritePrompt);
}

TEST_F(TunerTest, SaveAnsweredNoTakesTheNewPathWithoutCopy)
{
    load();
    const QString saved = dir.filePath("Plain");
    files.answers.push_back(saved);
    boxes.answers.push_back(host::vbmsg::No);
    click(1);
    EXPECT_EQ(read(saved), kForm + "\r\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("Pfrx")));
    EXPECT_EQ(text("txtForm")->Text(), saved);
}

TEST_F(TunerTest, FailedCopyWarnsAndKeepsTheOldPath)
{
    load();
    QFile::remove(dir.filePath("Ledger.frx"));
    files.answers.push_back(dir.filePath("Other.frm"));
    boxes.answers.push_back(host::vbmsg::Yes);
    click(1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].title, "Error!");
    EXPECT_EQ(boxes.shown[1].buttons, host::vbmsg::Exclamation);
    EXPECT_FALSE(boxes.shown[1].prompt.isEmpty());
    EXPECT_EQ(text("txtForm")->Text(), form);
}

TEST_F(TunerTest, SaveBeforeLoadWritesInstructionsAndFailsTheCopy)
{
    const QString saved = dir.filePath("Help.frm");
    files.answers.push_back(saved);
    boxes.answers.push_back(host::vbmsg::Yes);
    click(1);
    EXPECT_TRUE(read(saved).startsWith("To correct a project name"));
    EXPECT_TRUE(read(saved).endsWith("5. Save the form\r\n"));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].title, "Error!");
    EXPECT_EQ(text("txtForm")->Text(), "");
}

TEST_F(TunerTest, CancelledRequestsChangeNothing)
{
    load();
    text("txtProject")->setText("Keep");
    const QString before = text("txtMsg")->Text();
    files.answers = {QString(), QString(), QString()};
    click(0);
    click(3);
    click(1);
    EXPECT_EQ(text("txtMsg")->Text(), before);
    EXPECT_EQ(text("txtProject")->Text(), "Keep");
    EXPECT_EQ(text("txtForm")->Text(), form);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TunerTest, UnreadableFormOrTargetWarnsAndLeavesFilesAlone)
{
    files.answers.push_back(dir.path()); // a folder is no form
    click(0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Error!");
    EXPECT_EQ(list()->ListCount(), 0);

    load();
    files.answers.push_back(dir.filePath("missing/dir/x.frm"));
    click(1);
    EXPECT_EQ(boxes.shown.size(), 2u); // the write failure, and no .frx question after it
    EXPECT_EQ(read(form), kForm);
}

TEST_F(TunerTest, ResizeKeepsSmallButtonsAtTheRightEdge)
{
    tuner.Move(0, 0, 9000, 6000);
    const double w = tuner.ScaleWidth();
    auto* load = tuner.control("cmdAction", 0);
    EXPECT_DOUBLE_EQ(load->Left(), w - 330 - 45);
    EXPECT_DOUBLE_EQ(tuner.control("cmdAction", 3)->Left(), load->Left());
    EXPECT_DOUBLE_EQ(text("txtForm")->Width(), w - 330 - 90 - 675);
    EXPECT_DOUBLE_EQ(text("txtProject")->Width(), text("txtForm")->Width());
    EXPECT_DOUBLE_EQ(list()->Top(), 810 + 285 + 45);
    EXPECT_DOUBLE_EQ(list()->Height(), tuner.ScaleHeight() - 1140);
    EXPECT_DOUBLE_EQ(list()->Width(), std::round(w * 0.3));
}

TEST_F(TunerTest, AboutShowsAFreshBoxEachTime)
{
    for (int round = 0; round < 2; ++round) {
        QString seen;
        bool closedByOk = false;
        QTimer::singleShot(80, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* about = dynamic_cast<host::Form*>(w); about && about != &tuner && about->isVisible()) {
                    seen = about->Caption();
                    QWidget* ok = about->control("cmdAction", 0)->widget();
                    QWidget* face = ok->childAt(ok->rect().center());
                    QTest::mouseClick(face ? face : ok, Qt::LeftButton);
                    closedByOk = !about->isLoaded();
                    if (!closedByOk)
                        about->Unload(); // never leave the test waiting on a modal box
                }
        });
        click(6);
        EXPECT_EQ(seen, "About") << round;
        EXPECT_TRUE(closedByOk) << round;
    }
}

TEST_F(TunerTest, AHandedProjectFileNamesTheProjectAndAnythingElseLoadsAsAForm)
{
    const QString before = text("txtMsg")->Text();
    for (const char* name : {"NewKit.vbp", "NewKit.VBP"}) {
        text("txtProject")->setText("Old");
        tuner.OpenFile(dir.filePath(name));
        EXPECT_EQ(text("txtProject")->Text(), "NewKit") << name;
        EXPECT_EQ(text("txtMsg")->Text(), before) << name;
        EXPECT_EQ(text("txtForm")->Text(), "") << name;
    }
    tuner.OpenFile(form);
    EXPECT_EQ(text("txtForm")->Text(), form);
    EXPECT_EQ(list()->ListCount(), 4);
}
