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
