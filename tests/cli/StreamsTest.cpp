/*
 * Tests how the command line handles "-" as standard input and "-o -" as standard output. SetUp
 * gives each test fresh copies of two fixture forms. Results from the streams are compared with
 * runs over real files, and most tests end by checking that the test folder holds no stray file,
 * including none named "-". The later tests cover the --json shapes of list and tune, and that -q
 * and --quiet leave stderr empty.
 */
#include "support/Cli.h"
#include "support/Files.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace testcli;
using namespace testfiles;

namespace {

// Raw bytes of a fixture form, so comparisons are exact down to line endings.
QByteArray fixture(const char* name)
{
    return contentOf(QStringLiteral(QUORVEL_FIXTURE_DIR "/forms/") + QLatin1String(name));
}

class StreamsTest : public CliTest {
protected:
    // Each test starts from unmodified copies, so one test's in-place change never leaks into the
    // next.
    void SetUp() override
    {
        put(path("ledger.frm"), fixture("ledger.frm"));
        put(path("designed.frm"), fixture("designed.frm"));
    }
    // What tune --all writes to a file.
    QByteArray tuned() const
    {
        // Writes the reference to a file and then removes it, so later files() checks see only
        // what the test itself wrote; it relies on ledger.frm still matching the fixture.
        run({"tune", "ledger.frm", "--project", "NewKit", "--all", "-o", "reference.frm"});
        const QByteArray bytes = contentOf(path("reference.frm"));
        QFile::remove(path("reference.frm"));
        return bytes;
    }
};

} // namespace

// "-" is standard input and -o - standard output, and neither is ever a
// file of that name.
TEST_F(StreamsTest, ListAndTuneReadStandardInputAndWriteStandardOutput)
{
    // The second argument to run is fed to the command as its standard input.
    const CliRun listed = run({"list", "-"}, fixture("ledger.frm"));
    EXPECT_EQ(listed.status, 0) << listed.err.toStdString();
    EXPECT_EQ(listed.out, run({"list", "ledger.frm"}).out);

    // With a named source the piped bytes are still supplied, so this checks that a named file is
    // read rather than standard input.
    for (const QString& source : {QStringLiteral("-"), QStringLiteral("ledger.frm")}) {
        // -q keeps the per-rewrite lines off stderr, so stdout carries only the form bytes.
        const CliRun r = run({"tune", source, "--project", "NewKit", "--all", "-o", "-", "-q"}, fixture("ledger.frm"));
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.outBytes, tuned()) << source.toStdString();
        EXPECT_EQ(r.err, "");
    }
    const CliRun toFile = run({"tune", "-", "--project", "NewKit", "--all", "-o", "out.frm"}, fixture("ledger.frm"));
    EXPECT_EQ(toFile.status, 0) << toFile.err.toStdString();
    EXPECT_EQ(contentOf(path("out.frm")), tuned());
    // The result landed in out.frm, and no file named "-" was created from the source argument.
    EXPECT_EQ(files(), QStringList({"designed.frm", "ledger.frm", "out.frm"}));
    EXPECT_EQ(contentOf(path("ledger.frm")), fixture("ledger.frm"));
}

// A form from standard input has the companion --frx names, or none.
TEST_F(StreamsTest, StandardInputHasTheCompanionFrxNames)
{
    put(path("given.frx"), "pictures");
    // --frx names the companion for a form that arrived on standard input; --copy-frx then copies
    // it beside out.frm as out.frx.
    const CliRun r = run({"tune", "-", "--project", "N", "--all", "-o", "out.frm", "--copy-frx", "--frx", "given.frx"},
                         fixture("ledger.frm"));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(contentOf(path("out.frx")), "pictures");
    // Standard input with --copy-frx but no --frx is a usage error (64), refused before anything
    // is written.
    const CliRun without = run({"tune", "-", "--project", "N", "--all", "-o", "o2.frm", "--copy-frx"});
    EXPECT_EQ(without.status, 64);
    EXPECT_FALSE(QFile::exists(path("o2.frm")));
}

TEST_F(StreamsTest, SetGetAndRenderUseTheStreamsToo)
{
    const CliRun got = run({"get", "-", "cmdAction(1)", "Caption"}, fixture("designed.frm"));
    EXPECT_EQ(got.status, 0) << got.err.toStdString();
    EXPECT_EQ(got.out, "Caption = \"&Save\"\n");
    // A failure prints nothing on stdout, not the values before it, and
    // names the property once.
    const CliRun failed = run({"get", "designed.frm", "cmdAction(1)", "Caption", "Bogus"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(failed.err.count("Bogus"), 1) << failed.err.toStdString();

    const CliRun set = run({"set", "-", "cmdAction(1)", "Caption=Keep", "-o", "-"}, fixture("designed.frm"));
    EXPECT_EQ(set.status, 0) << set.err.toStdString();
    QByteArray expected = fixture("designed.frm");
    // Only the caption's value differs from the fixture; every other byte passes through
    // unchanged.
    EXPECT_EQ(set.outBytes, expected.replace("\"&Save\"", "\"Keep\""));

    // The companion a line break needs has no place on standard output.
    const CliRun lines = run({"set", "designed.frm", "cmdAction(1)", "Caption=a\nb", "-o", "-"});
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.outBytes, "");
    EXPECT_TRUE(lines.err.contains("needs its companion")) << lines.err.toStdString();

    const CliRun png = run({"render", "-", "-o", "-"}, fixture("designed.frm"));
    EXPECT_EQ(png.status, 0) << png.err.toStdString();
    EXPECT_TRUE(png.outBytes.startsWith("\x89PNG\r\n"));
    // With "-o -" there is no file extension to choose the format, so --type pdf picks it.
    const CliRun pdf = run({"render", "designed.frm", "-o", "-", "--type", "pdf"});
    EXPECT_EQ(pdf.status, 0) << pdf.err.toStdString();
    EXPECT_TRUE(pdf.outBytes.startsWith("%PDF-"));
    EXPECT_EQ(files(), QStringList({"designed.frm", "ledger.frm"}));
}

// One shape whatever the number of files; an unreadable file is an object
// with its error, and the status says so.
TEST_F(StreamsTest, ListJsonIsOneArrayOfFileObjects)
{
    // Even a single file comes back inside an array of file objects.
    const CliRun one = run({"list", "--json", "ledger.frm"});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out,
              "[{\"file\":\"ledger.frm\",\"entries\":[\"OldKit.Gauge ggeLevel\",\"OldKit.Knob knbGain\","
              "\"OldKit.Knob knbGain\",\"the transfer\"]}]\n");
    // The missing file makes the status 1, yet the readable file is still reported after it.
    const CliRun two = run({"list", "--json", "gone.frm", "ledger.frm"});
    EXPECT_EQ(two.status, 1);
    const QJsonArray files = QJsonDocument::fromJson(two.out.toUtf8()).array();
    ASSERT_EQ(files.size(), 2) << two.out.toStdString();
    // QJsonObject::keys is sorted, so an error object holds exactly error and file, with no
    // entries.
    EXPECT_EQ(files[0].toObject().keys(), QStringList({"error", "file"}));
    EXPECT_EQ(files[0].toObject()["error"].toString(), "cannot read gone.frm: No such file or directory");
    EXPECT_EQ(files[1].toObject()["entries"].toArray().size(), 4);
    EXPECT_EQ(two.err, "quorvel: cannot read gone.frm: No such file or directory\n");
}

TEST_F(StreamsTest, TuneJsonReportsEachRewriteAndQuietSilencesTheLines)
{
    // --tick 1,2 selects two of the rewrites, giving two report objects.
    const CliRun r = run({"tune", "ledger.frm", "--project", "NewKit", "--tick", "1,2", "-o", "out.frm", "--json"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonArray rewrites = QJsonDocument::fromJson(r.out.toUtf8()).array();
    ASSERT_EQ(rewrites.size(), 2) << r.out.toStdString();
    EXPECT_EQ(rewrites[0].toObject(),
              QJsonObject({{"file", "ledger.frm"},
                           {"line", 3},
                           {"before", "OldKit.Gauge ggeLevel"},
                           {"after", "NewKit.Gauge ggeLevel"}}));
    EXPECT_EQ(rewrites[1].toObject()["line"].toInt(), 6);
    // --json replaces stdout only; the one-per-rewrite lines on stderr still appear.
    EXPECT_EQ(r.err.count('\n'), 2) << "the lines on stderr stay without -q";

    const CliRun quiet = run({"tune", "ledger.frm", "--project", "NewKit", "--all", "-o", "q.frm", "--quiet"});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");
    // --quiet changes only stderr, not the written form.
    EXPECT_EQ(contentOf(path("q.frm")), tuned());
}
