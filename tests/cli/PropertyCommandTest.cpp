#include "cli/PropertyCommand.h"
#include "host/values/StdFont.h"
#include "host/values/StdPicture.h"
#include "support/Cli.h"
#include "support/Files.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using testcli::CliRun;

namespace {

class PropertyCommandTest : public testcli::CliTest {
protected:
    void SetUp() override
    {
        QFile::copy(QStringLiteral(QUORVEL_FIXTURE_DIR "/forms/designed.frm"), path("designed.frm"));
    }
};

} // namespace

TEST_F(PropertyCommandTest, SetChangesOnlyThatLineOfARealForm)
{
    const QByteArray before = testfiles::contentOf(path("designed.frm"));
    const CliRun r = run({"set", "designed.frm", "cmdAction(0)", "Caption=&Open", "-o", "out.frm"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QByteArray expected = before;
    expected.replace("Caption         =   \"&Load\"", "Caption         =   \"&Open\"");
    EXPECT_EQ(testfiles::contentOf(path("out.frm")), expected);
    EXPECT_EQ(testfiles::contentOf(path("designed.frm")), before);

    EXPECT_EQ(run({"set", "designed.frm", "cmdAction(1)", "DELTA=30", "Switch=True", "--in-place"}).status, 0);
    const CliRun got = run({"get", "designed.frm", "cmdAction(1)", "DELTA", "Switch", "Caption", "Left"});
    EXPECT_EQ(got.status, 0) << got.err.toStdString();
    EXPECT_EQ(got.out, "DELTA = 30\nSwitch = True\nCaption = \"&Save\"\nLeft = 1560\n");
}

// The control's own error, exit status 1, and no file written.
TEST_F(PropertyCommandTest, ABadValueFailsWithTheControlsErrorAndWritesNothing)
{
    struct Case {
        QStringList arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"cmdAction(0)", "DELTA=99999"}, "error 6: Overflow"},
        {{"cmdAction(0)", "DELTA=abc"}, "error 13: Type mismatch"},
        {{"cmdAction(0)", "Caption=ok", "Nonsense=1"}, "error 438"},
        {{"cmdAction(5)", "Caption=x"}, "no control cmdAction(5)"},
        {{"sbrStatus", "Caption=x"}, "MSComctlLib.StatusBar"},
    };
    const QByteArray before = testfiles::contentOf(path("designed.frm"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        for (const QStringList& target : {QStringList{"-o", "out.frm"}, QStringList{"--in-place"}}) {
            const CliRun r = run(QStringList{"set", "designed.frm"} + c.arguments + target);
            EXPECT_EQ(r.status, 1);
            EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
            EXPECT_FALSE(QFile::exists(path("out.frm")));
            EXPECT_EQ(testfiles::contentOf(path("designed.frm")), before);
        }
    }
    EXPECT_EQ(run({"set", "designed.frm", "cmdAction(0)", "Caption=x"}).status, 64); // no target
    EXPECT_EQ(run({"get", "designed.frm"}).status, 64);
}

// An index beyond an Integer would otherwise wrap round to another control.
TEST_F(PropertyCommandTest, AnIndexOutsideZeroTo32767IsRefused)
{
    const QByteArray before = testfiles::contentOf(path("designed.frm"));
    for (const QString index : {"32768", "65536", "4294967296", "99999999999999999999"}) {
        const QString control = QStringLiteral("cmdAction(%1)").arg(index);
        const CliRun set = run({"set", "designed.frm", control, "Caption=x", "--in-place"});
        EXPECT_EQ(set.status, 64) << index.toStdString();
        EXPECT_TRUE(set.err.contains(control + ": an index runs from 0 to 32767")) << set.err.toStdString();
        EXPECT_EQ(run({"get", "designed.frm", control, "Caption"}).status, 64);
    }
    EXPECT_EQ(testfiles::contentOf(path("designed.frm")), before);
}

// A form's text, or a name given, may hold escape sequences that would
// drive the terminal; they are shown escaped, as list shows them.
TEST_F(PropertyCommandTest, EscapeBytesArePrintedEscaped)
{
    QByteArray form = testfiles::contentOf(path("designed.frm"));
    form.replace("\"&Load\"",
                 "\"a\x1b]0;x\x07"
                 "b\"");
    testfiles::put(path("esc.frm"), form);
    const CliRun got = run({"get", "esc.frm", "cmdAction(0)", "Caption"});
    EXPECT_EQ(got.status, 0) << got.err.toStdString();
    EXPECT_EQ(got.out, "Caption = \"a\\x1b]0;x\\x07b\"\n");
    for (const QString command : {"get", "set"}) {
        QStringList arguments{command, "esc.frm", "cmdAction(0)", "No\x1b[2JName=1"};
        if (command == u"set")
            arguments << "--in-place";
        const CliRun r = run(arguments);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains("No\\x1b[2JName")) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(u'\x1b'));
    }
}

TEST(PropertyCommandShown, PrintsValuesAsAFormFileWouldHoldThem)
{
    using cli::PropertyCommand;
    EXPECT_EQ(PropertyCommand::shown(host::Variant("a \"b\"\r\nc\rd")),
              "\"a \"\"b\"\"\" & vbCrLf & \"c\" & vbCr & \"d\"");
    EXPECT_EQ(PropertyCommand::shown(host::Variant(true)), "True");
    EXPECT_EQ(PropertyCommand::shown(host::Variant(std::int16_t(-3))), "-3");
    auto font = host::StdFont::create("Arial", 9.75);
    font->Bold = true;
    EXPECT_EQ(PropertyCommand::shown(host::Variant(font)), "Arial, 9.75pt, bold");
    EXPECT_EQ(PropertyCommand::shown(host::Variant(std::shared_ptr<host::StdPicture>())), "(None)");
}
