/*
 * Tests the command-line tune and list commands on several files at once: a project file run must
 * equal single-file runs, and a failure anywhere must leave every file as it was. Dry runs must
 * give a diff that patch can apply, project members must resolve, and options meant for one file
 * must be refused for several. SetUp builds a five-member project under proj in the temporary
 * folder before every test. Most checks run the command through run and compare whole-folder
 * snapshots taken before and after, so any stray output or temporary shows up as a change.
 */
#include "formtext/FormText.h"
#include "host/files/CodePage.h"
#include "host/files/TextFile.h"
#include "support/Cli.h"
#include "support/Corpus.h"
#include "support/Files.h"
#include "support/FolderSnapshot.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <gtest/gtest.h>

using namespace testcli;
using namespace testfiles;

namespace {

// Joins the compile-time fixture folder and the forms subfolder by string-literal concatenation,
// so name is just appended.
QString fixture(const QString& name)
{
    return QStringLiteral(QUORVEL_FIXTURE_DIR "/forms/") + name;
}

// A small project as it comes from Windows: the project file names its
// members with "\" and in other case than they have on disk.
const char* const kProjectFile
    = "Type=Exe\r\n"
      "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#stdole2.tlb#OLE Automation\r\n"
      "Form=forms\\LEDGER.frm\r\n"
      "Form=Forms\\cafe.frm\r\n"
      "UserControl=controls\\meter.CTL\r\n"
      "PropertyPage=Pages/MeterPage.pag\r\n"
      "Designer=Report.dsr\r\n"
      "Module=Module1; Module1.bas\r\n"
      "Name=\"Kit\"\r\n"
      "\r\n"
      "[MS Transaction Server]\r\n"
      "Form=not\\a\\member.frm\r\n";

// The disk names of the five members, in the order the project file lists them, which the JSON
// listing must keep. The Module line and the Form line inside the bracketed section are not
// members.
const QStringList kMembers = {"proj/Forms/ledger.frm", "proj/Forms/cafe.frm", "proj/Controls/Meter.ctl",
                              "proj/Pages/MeterPage.pag", "proj/Report.dsr"};

// The fixture's member names differ in case and separator from the project file, so every test
// that uses --vbp also checks that members are found on disk despite this.
class BatchTuneTest : public CliTest {
protected:
    void SetUp() override { makeProject("proj"); }

    // Takes a folder relative to the temporary root, so the same project can be built again as
    // other or patched/proj for tests that need an identical second copy.
    void makeProject(const QString& folder) const
    {
        QDir(mDir.path()).mkpath(folder + "/Forms");
        QDir(mDir.path()).mkpath(folder + "/Controls");
        QDir(mDir.path()).mkpath(folder + "/Pages");
        put(path(folder + "/Kit.vbp"), kProjectFile);
        QFile::copy(fixture("ledger.frm"), path(folder + "/Forms/ledger.frm"));
        QFile::copy(fixture("cafe.frm"), path(folder + "/Forms/cafe.frm"));
        put(path(folder + "/Controls/Meter.ctl"),
            "VERSION 5.00\r\nBegin VB.UserControl Meter\r\n"
            "   Begin OldKit.Gauge ggeNeedle\r\n   End\r\nEnd\r\n");
        put(path(folder + "/Pages/MeterPage.pag"),
            "VERSION 5.00\r\nBegin VB.PropertyPage MeterPage\r\n"
            "   Begin OldKit.Knob knbRange\r\n   End\r\nEnd\r\n");
        put(path(folder + "/Report.dsr"),
            "VERSION 5.00\r\nBegin {78E93846-85FD-11D0-8487-00A0C90DC8A9} Report\r\n"
            "   Begin OtherKit.Chart chtSales\r\n   End\r\nEnd\r\n");
    }

    // Covers the whole temporary folder, so outputs in out, changes.diff and leftovers all count
    // as changes.
    Snapshot snapshot() const { return snapshotOf(mDir.path()); }

    // What a single-file run makes of each member; a member without the
    // qualifier is refused there and so stays as it is.
    Snapshot singleFileResults() const
    {
        // Each member goes through its own single-file run into single.out, which is removed
        // afterwards so it never leaks into a later snapshot.
        Snapshot results;
        for (const QString& member : kMembers) {
            const CliRun single
                = run({"tune", member, "--project", "NewKit", "--qualifier", "OldKit", "-o", "single.out"});
            // A refused run, such as one on Report.dsr where no entry has the OldKit qualifier,
            // counts as leaving the member unchanged.
            results.insert(member, single.status == 0 ? contentOf(path("single.out")) : contentOf(path(member)));
            QFile::remove(path("single.out"));
        }
        return results;
    }
};

} // namespace

TEST_F(BatchTuneTest, AProjectRunGivesWhatSingleFileRunsGive)
{
    const Snapshot originals = snapshot();
    const Snapshot expected = singleFileResults();
    // Guards the test from passing vacuously: the control must change and the designer, whose
    // chart is OtherKit, must not.
    EXPECT_NE(expected["proj/Controls/Meter.ctl"], originals["proj/Controls/Meter.ctl"]);
    EXPECT_EQ(expected["proj/Report.dsr"], originals["proj/Report.dsr"]);

    const CliRun toFolder
        = run({"tune", "--vbp", "proj/Kit.vbp", "--qualifier", "OldKit", "--project", "NewKit", "-d", "out"});
    // -d does not create its folder; the run fails with status 1 until out is made.
    EXPECT_EQ(toFolder.status, 1) << "the output folder must exist";
    EXPECT_TRUE(toFolder.err.contains("no folder out")) << toFolder.err.toStdString();
    QDir(mDir.path()).mkdir("out");
    const CliRun copied
        = run({"tune", "--vbp", "proj/Kit.vbp", "--qualifier", "OldKit", "--project", "NewKit", "-d", "out"});
    ASSERT_EQ(copied.status, 0) << copied.err.toStdString();
    for (const QString& member : kMembers) {
        // mid(5) drops the leading proj/, so out keeps each member's path below the project
        // folder, for example out/Forms/ledger.frm.
        EXPECT_EQ(contentOf(path("out/" + member.mid(5))), expected[member]) << member.toStdString();
        EXPECT_EQ(contentOf(path(member)), originals[member]) << member.toStdString();
    }

    const CliRun inPlace
        = run({"tune", "--vbp", "proj/Kit.vbp", "--qualifier", "OldKit", "--project", "NewKit", "--in-place"});
    ASSERT_EQ(inPlace.status, 0) << inPlace.err.toStdString();
    for (const QString& member : kMembers)
        EXPECT_EQ(contentOf(path(member)), expected[member]) << member.toStdString();
    EXPECT_TRUE(inPlace.err.contains("proj/Controls/Meter.ctl:3: OldKit.Gauge ggeNeedle -> NewKit.Gauge ggeNeedle\n"))
        << inPlace.err.toStdString();
    // Four of five, because Report.dsr has no OldKit entry and is left untouched.
    EXPECT_TRUE(inPlace.err.endsWith("4 of 5 files changed\n")) << inPlace.err.toStdString();
}

// Every real form in one project, named as Windows would: each comes out as
// the logic makes it of that form alone.
TEST_F(BatchTuneTest, ARealProjectIsTunedAsItsFormsAloneWouldBe)
{
    // The macro provides corpus, the folder whose .frm files are copied in.
    QUORVEL_REQUIRE_CORPUS(corpus);
    QDir(mDir.path()).mkpath("real/Forms");
    QByteArray project = "Type=Exe\r\n";
    QStringList members;
    for (const QString& name : corpus.entryList({"*.frm"}, QDir::Files)) {
        const QString member = "real/Forms/" + name;
        ASSERT_TRUE(QFile::copy(corpus.filePath(name), path(member)));
        // Gives the owner write access so the in-place run can replace the copies whatever
        // permissions the corpus files carry.
        QFile::setPermissions(path(member), QFile::ReadOwner | QFile::WriteOwner);
        // Names each member in upper case under a lower-case forms folder, while on disk they sit
        // in Forms, so every lookup must ignore case.
        project += "Form=forms\\" + QFile::encodeName(name.toUpper()) + "\r\n";
        members << member;
    }
    put(path("real/Real.vbp"), project);
    QStringList expected;
    for (const QString& member : members) {
        const QString text = host::TextFile::read(path(member)).text;
        formtext::ControlList all = formtext::ListControls(text);
        // Ticking every entry matches what --all does on the command line.
        for (formtext::ControlEntry& entry : all)
            entry.ticked = true;
        expected << formtext::TuneControls(text, all, "Quorvel").formText;
    }

    const CliRun r = run({"tune", "--vbp", "real/Real.vbp", "--all", "--project", "Quorvel", "--in-place"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    for (qsizetype i = 0; i < members.size(); ++i)
        EXPECT_EQ(contentOf(path(members[i])), host::CodePage().encode(expected[i]).bytes) << members[i].toStdString();
}

TEST_F(BatchTuneTest, AFailureInAnyFileLeavesEveryFileAsItWas)
{
    makeProject("other");
    // A folder sits where out/Pages/MeterPage.pag would go, so the third case fails only when
    // writing, after other members could already have been written.
    QDir(mDir.path()).mkpath("out/Pages/MeterPage.pag");
    // A folder named like a form makes the read fail, with a readable form on each side of it in
    // the first case.
    QDir(mDir.path()).mkpath("proj/Forms/folder.frm");
    put(path("proj/Forms/readonly.frm"), "Begin OldKit.Knob knbLocked\r\n");
    // Read permission only, so the second case fails on writing while ledger.frm in the same run
    // could be written.
    QFile::setPermissions(path("proj/Forms/readonly.frm"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QStringList tune = {"tune", "--project", "NewKit"};
    const QStringList old = {"--qualifier", "OldKit"};
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {old + QStringList{"proj/Forms/ledger.frm", "proj/Forms/folder.frm", "proj/Forms/cafe.frm", "--in-place"},
         "cannot read proj/Forms/folder.frm: Is a directory"},
        {old + QStringList{"proj/Forms/ledger.frm", "proj/Forms/readonly.frm", "--in-place"},
         "cannot write proj/Forms/readonly.frm: The file is read-only"},
        {old + QStringList{"--vbp", "proj/Kit.vbp", "-d", "out"},
         "cannot write out/Pages/MeterPage.pag: Is a directory"},
        {old + QStringList{"proj/Forms/cafe.frm", "other/Forms/cafe.frm", "-d", "out"},
         "proj/Forms/cafe.frm and other/Forms/cafe.frm would both be written to out/cafe.frm"},
        {{"proj/Forms/cafe.frm", "proj/Forms/ledger.frm", "--in-place", "--qualifier", "Nobody"},
         "no entry of the 2 files has the qualifier Nobody"},
    };
    // Taken once, after all these traps and the other project exist, so every case must leave that
    // same state.
    const Snapshot before = snapshot();
    for (const auto& c : cases) {
        const QStringList arguments = tune + c.arguments;
        const CliRun r = run(arguments);
        EXPECT_EQ(r.status, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        // changes is empty only if no file was written, removed or left behind by the failed run.
        EXPECT_EQ(changes(before, snapshot()), "") << arguments.join(' ').toStdString();
    }
}

TEST_F(BatchTuneTest, ADryRunWritesNothingAndItsDiffAppliesWithPatch)
{
    const Snapshot before = snapshot();
    const QStringList tune
        = {"tune", "--vbp", "proj/Kit.vbp", "--qualifier", "OldKit", "--project", "NewKit", "--in-place"};
    const CliRun dry = run(tune + QStringList{"--dry-run", "--diff"});
    ASSERT_EQ(dry.status, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.err.endsWith("dry run: 4 of 5 files would change; nothing written\n")) << dry.err.toStdString();
    EXPECT_EQ(changes(before, snapshot()), "");
    // Matched against outBytes, so the diff must carry the form's own bytes rather than re-encoded
    // text.
    EXPECT_TRUE(dry.outBytes.contains("+   Begin NewKit.Gauge gge\xC4rger\r\n")) << "the file's own bytes";
    put(path("changes.diff"), dry.outBytes);

    // A fresh copy under patched, so the -p0 paths beginning proj/ resolve below patched when
    // patch runs with -d.
    makeProject("patched/proj");
    QProcess patch;
    patch.start("patch", {"-d", path("patched"), "-p0", "-i", path("changes.diff")});
    ASSERT_TRUE(patch.waitForFinished(60000));
    ASSERT_EQ(patch.exitCode(), 0) << patch.readAll().toStdString();

    // The real in-place run after the dry run; each patched copy must then equal what it wrote.
    ASSERT_EQ(run(tune).status, 0);
    for (const QString& member : kMembers)
        EXPECT_EQ(contentOf(path("patched/" + member)), contentOf(path(member))) << member.toStdString();
}

TEST_F(BatchTuneTest, EveryMemberOfTheProjectFileMustBeFoundFirst)
{
    // Two folders whose names differ only in case make twins\dup.frm ambiguous; that they are
    // folders does not save the run.
    QDir(mDir.path()).mkpath("proj/Twins/Dup.frm");
    QDir(mDir.path()).mkpath("proj/Twins/DUP.frm");
    const std::pair<QByteArray, QString> cases[] = {
        {"Form=Forms\\gone.frm\r\n", "proj/Kit.vbp:4: Form=Forms\\gone.frm: proj/Forms/gone.frm does not exist"},
        {"Form=twins\\dup.frm\r\n", "dup.frm matches proj/Twins/DUP.frm and proj/Twins/Dup.frm alike"},
        {"Form=C:\\Kit\\Main.frm\r\n", "C:\\Kit\\Main.frm is no path relative to the project"},
        {"UserControl=Controls\r\n", "proj/Controls is no file"},
    };
    Snapshot before = snapshot();
    // Kit.vbp is rewritten for each case, so it is left out of both snapshots.
    before.remove("proj/Kit.vbp");
    for (const auto& [line, message] : cases) {
        put(path("proj/Kit.vbp"), "Type=Exe\r\nForm=Forms\\ledger.frm\r\nUserControl=Controls\\Meter.ctl\r\n" + line);
        const CliRun r = run({"tune", "--vbp", "proj/Kit.vbp", "--all", "--project", "NewKit", "--in-place"});
        EXPECT_EQ(r.status, 1) << line.toStdString();
        EXPECT_TRUE(r.err.contains(message)) << r.err.toStdString();
        Snapshot after = snapshot();
        after.remove("proj/Kit.vbp");
        EXPECT_EQ(changes(before, after), "");
    }
    // A line of megabytes is named by its start, not echoed whole.
    put(path("proj/Kit.vbp"), "Form=Forms\\" + QByteArray(4 << 20, 'x') + ".frm\r\n");
    // The error stays under 1000 characters even though the line is megabytes long.
    const CliRun huge = run({"list", "--vbp", "proj/Kit.vbp"});
    EXPECT_EQ(huge.status, 1);
    EXPECT_LT(huge.err.size(), 1000);
    EXPECT_TRUE(huge.err.contains("xxx... (4194319 characters)")) << huge.err.left(1000).toStdString();
    // A project file with no member lines is also an error, reported by list.
    put(path("proj/Kit.vbp"), "Type=Exe\r\nName=\"Kit\"\r\n");
    EXPECT_TRUE(
        run({"list", "--vbp", "proj/Kit.vbp"}).err.contains("names no form, user control, property page or designer"));
}

TEST_F(BatchTuneTest, ListingSeveralFilesNamesEachAsGrepDoes)
{
    // gone.frm sits between two readable files; they are still listed, but the exit status is 1.
    const CliRun lines = run({"list", "proj/Pages/MeterPage.pag", "proj/Forms/gone.frm", "proj/Controls/Meter.ctl"});
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.out,
              "proj/Pages/MeterPage.pag:1: OldKit.Knob knbRange\nproj/Controls/Meter.ctl:1: OldKit.Gauge ggeNeedle\n");
    EXPECT_EQ(lines.err, "quorvel: cannot read proj/Forms/gone.frm: No such file or directory\n");

    const CliRun json = run({"list", "--json", "--vbp", "proj/Kit.vbp"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    EXPECT_TRUE(json.out.startsWith("[{\"file\":\"proj/Forms/ledger.frm\",\"entries\":[\"OldKit.Gauge ggeLevel\","))
        << json.out.toStdString();
    const QJsonArray files = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(files.size(), kMembers.size());
    for (qsizetype i = 0; i < files.size(); ++i)
        EXPECT_EQ(files[i].toObject()["file"].toString(), kMembers[i]);
    // The designer's list starts with its own Begin line, the GUID-typed Report, and then the
    // chart.
    EXPECT_EQ(files[4].toObject()["entries"].toArray(),
              QJsonArray({"{78E93846-85FD-11D0-8487-00A0C90DC8A9} Report", "OtherKit.Chart chtSales"}));
}

// A bare project file name has no separator; the name must still lose its
// extension, as it does when the window's project request gives a full path.
TEST_F(BatchTuneTest, ARelativeProjectFileGivesTheBareName)
{
    QDir(mDir.path()).mkdir("sub");
    put(path("NewKit.vbp"), "");
    put(path("sub/NewKit.vbp"), "");
    // A bare name, a ./ name, a subfolder name and an absolute path must all give NewKit as the
    // project name.
    for (const QString& projectFile : QStringList{"NewKit.vbp", "./NewKit.vbp", "sub/NewKit.vbp", path("NewKit.vbp")}) {
        const CliRun r
            = run({"tune", "proj/Pages/MeterPage.pag", "--project-file", projectFile, "--all", "-o", "out.pag"});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.err, "line 3: OldKit.Knob knbRange -> NewKit.Knob knbRange\n") << projectFile.toStdString();
    }
}

TEST_F(BatchTuneTest, OptionsThatNeedOneFileRefuseSeveral)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"a.frm", "b.frm", "--tick", "1", "--in-place"}, "--tick numbers the entries of one file"},
        {{"--vbp", "proj/Kit.vbp", "--tick", "1", "--in-place"}, "--tick numbers the entries of one file"},
        {{"a.frm", "b.frm", "--all", "-o", "c.frm"}, "-o names the result of one file"},
        {{"a.frm", "--vbp", "proj/Kit.vbp", "--all", "--in-place"}, "give form files or --vbp PROJECT.vbp, not both"},
        {{"a.frm", "--all", "--in-place", "-d", "out"}, "give one of -o OUT.frm, -d OUTDIR or --in-place"},
    };
    for (const auto& [arguments, message] : cases) {
        const CliRun r = run(QStringList{"tune", "--project", "N"} + arguments);
        // Status 64 marks a wrong combination of options, kept apart from the status 1 of a failed
        // run.
        EXPECT_EQ(r.status, 64) << arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(message)) << r.err.toStdString();
    }
}
