#include "formtext/FormText.h"
#include "host/files/CodePage.h"
#include "host/files/TextFile.h"
#include "support/Corpus.h"
#include "support/LiteralSteps.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using namespace formtext;
using literalsteps::tuneLiterally;

namespace {

QString crlf(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

const QString kLedger = crlf({
    "VERSION 5.00",
    "Begin VB.Form frmLedger",
    "   Begin OldKit.Gauge ggeLevel",
    "      BeginProperty Font",
    "      EndProperty",
    "   Begin OldKit.Knob knbGain",
    "   Begin OldKit.Knob knbGain",
    "   Begin VB.Label lblName",
    "' Begin the transfer",
    "Begin FormKit.Dial dlSpeed",
});

QStringList texts(const ControlList& list)
{
    QStringList out;
    for (const ControlEntry& e : list)
        out << e.text;
    return out;
}

// What the command line lists: the entries of the form's own bytes.
QStringList textsOfBytes(const QString& text)
{
    const FormEntries entries = ListEntries(host::CodePage().encode(text).bytes);
    QStringList out;
    for (qsizetype n = 0; n < entries.size(); ++n)
        out << host::CodePage().decode(entries.text(n));
    return out;
}

// The command line's way: the same Tune on the form's own bytes, its
// rewrites told as the window tells them. The entries are the list's, which
// may hold texts the form does not.
struct BytesTuned {
    QByteArray form;
    std::vector<Rewrite> rewrites;
};
BytesTuned tuneBytes(const QString& text, const ControlList& list, const QString& name)
{
    FormEntries entries;
    std::vector<bool> ticked;
    for (const ControlEntry& e : list) {
        const QByteArray entry = host::CodePage().encode(e.text).bytes;
        entries.spans.push_back({entries.texts.size(), entry.size()});
        entries.texts += entry;
        ticked.push_back(e.ticked);
    }
    const QByteArray bytes = host::CodePage().encode(text).bytes; // the tuned form reads it
    const ByteTuneOutcome out = TuneBytes(bytes, entries, ticked, name);
    BytesTuned told{out.form.toByteArray(), {}};
    for (const ByteRewrite& r : out.rewrites)
        told.rewrites.push_back({list[r.index].text, ReplacementFor(list[r.index].text, name), r.position, r.line});
    return told;
}

ControlList ticked(const QStringList& entries, const std::vector<int>& ticks)
{
    ControlList list;
    for (const QString& e : entries)
        list.push_back({e, false});
    for (int t : ticks)
        list[t].ticked = true;
    return list;
}

} // namespace

TEST(ListControls, ExampleFormListsUserControlsAndTheComment)
{
    EXPECT_EQ(texts(ListControls(kLedger)),
              QStringList({"OldKit.Gauge ggeLevel", "OldKit.Knob knbGain", "OldKit.Knob knbGain", "the transfer"}));
    for (const ControlEntry& e : ListControls(kLedger))
        EXPECT_FALSE(e.ticked);
}

// A line of n "Begin" lists about n * n / 2 characters: refused before any
// is copied, while a real form's shapes (a comment naming another control,
// every line a Begin) list as before.
TEST(ListControls, RefusesALineOfCountlessBegins)
{
    const QString crafted = "VERSION 5.00\r\n" + QString("Begin ").repeated(2000) + "\r\n";
    EXPECT_THROW(ListControls(crafted), ListTooLarge);
    EXPECT_THROW(TuneControls(crafted, {}, "NewKit"), ListTooLarge);

    const QString dense = QString("Begin OldKit.Knob knb 'Begin OldKit.Gauge gge\r\n").repeated(20000);
    EXPECT_EQ(ListControls(dense).size(), 40000u);
}

TEST(ListControls, EdgesOfTheScan)
{
    struct Case {
        const char* name;
        QString text;
        QStringList entries;
    };
    const Case cases[] = {
        {"lower-case begin is no declaration", "begin Kit.A a\r\n", {}},
        {"lower-case vb qualifier is listed", "Begin vb.Label l\r\n", {"vb.Label l"}},
        {"trailing blanks and tabs kept", "\tBegin Kit.A a  \t\r\n", {"Kit.A a  \t"}},
        {"Begin inside a word counts", "xBeginner\r\n", {"er"}},
        {"unqualified Form class is left out", "Begin Former f\r\n", {}},
        {"project starting with Form is left out too", "Begin FormLib.X x\r\n", {}},
        {"LF alone ends the entry", "Begin Kit.A a\nBegin Kit.B b\r\n", {"Kit.A a", "Kit.B b"}},
        {"CR alone ends the entry", "Begin Kit.A a\rBegin Kit.B b\r", {"Kit.A a", "Kit.B b"}},
        {"Begin right at a LF gives no entry, blank then LF an empty one", "Begin\nBegin \nBegin K.A a", {"", "K.A a"}},
        {"Begins on one line end at its line end", "BeginBegin X\nBegin Y", {"egin X", "X", "Y"}},
        {"overlapping Begins are each visited", "BeginBegin X\r", {"egin X", "X"}},
        {"blank then CR gives an empty entry", "Begin \r\nBegin Kit.A a\r\n", {"", "Kit.A a"}},
        {"Begin right at a line end gives no entry", "Begin\r\nBegin Kit.A a\r\n", {"Kit.A a"}},
        {"last line without a line end runs to the end", "Begin Kit.A a\r\nBegin Kit.B b", {"Kit.A a", "Kit.B b"}},
        {"Begin and one character at the end is empty", "Begin Kit.A a\r\nBegin ", {"Kit.A a", ""}},
        {"Begin at the very end gives nothing", "Begin Kit.A a\r\nBegin", {"Kit.A a"}},
        {"short remainder after Begin is compared as is", "Begin VB", {"VB"}},
        {"NUL bytes are ordinary text",
         QString::fromLatin1("Begin Kit.A\0a\r", 14),
         {QString::fromLatin1("Kit.A\0a", 7)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texts(ListControls(c.text)), c.entries) << c.name;
        EXPECT_EQ(textsOfBytes(c.text), c.entries) << c.name << " (bytes)";
    }
}

// Every Begin of a line gives an entry up to its end: copied one by one, a
// long line of them would take the square of its length.
TEST(ListControls, EntriesOfOneLineShareTheirBytes)
{
    const QByteArray form = QByteArray("Begin").repeated(4000) + " X\r\nBegin Y";
    const FormEntries entries = ListEntries(form);
    ASSERT_EQ(entries.size(), 4001);
    EXPECT_EQ(entries.text(0), form.mid(6, 4000 * 5 - 4));
    EXPECT_EQ(entries.text(3999), "X");
    EXPECT_EQ(entries.text(4000), "Y");
    EXPECT_LE(entries.texts.size(), form.size());
}

TEST(TuneControls, ExampleTicksRewriteFirstOccurrences)
{
    const TuneOutcome out = TuneControls(kLedger, ticked(texts(ListControls(kLedger)), {0, 2}), "NewKit");
    ASSERT_FALSE(out.missingProjectName);
    QStringList lines = out.formText.split("\r\n");
    EXPECT_EQ(lines[2], "   Begin NewKit.Gauge ggeLevel");
    EXPECT_EQ(lines[5], "   Begin NewKit.Knob knbGain");
    EXPECT_EQ(lines[6], "   Begin OldKit.Knob knbGain");
    EXPECT_EQ(texts(out.controls),
              QStringList({"NewKit.Gauge ggeLevel", "NewKit.Knob knbGain", "OldKit.Knob knbGain", "the transfer"}));
    for (const ControlEntry& e : out.controls)
        EXPECT_FALSE(e.ticked);
    ASSERT_EQ(out.rewrites.size(), 2u);
    EXPECT_EQ(out.rewrites[0], (Rewrite{"OldKit.Gauge ggeLevel", "NewKit.Gauge ggeLevel", 48, 3}));
    EXPECT_EQ(out.rewrites[1].line, 6);
    EXPECT_EQ(out.formText.mid(out.rewrites[1].position, 19), "NewKit.Knob knbGain");
}

TEST(TuneControls, Consequences)
{
    const QStringList entries = texts(ListControls(kLedger));
    struct Case {
        const char* name;
        std::vector<int> ticks;
        QString project;
        QString changedLine;
        int lineIndex;
    };
    const Case cases[] = {
        {"comment entry without a dot gets name and dot", {3}, "NewKit", "' Begin NewKit.the transfer", 8},
        {"only the second array member ticked rewrites the first", {2}, "NewKit", "   Begin NewKit.Knob knbGain", 5},
        {"both array members ticked rewrite both", {1, 2}, "NewKit", "   Begin NewKit.Knob knbGain", 6},
        {"same name as the old qualifier changes nothing", {0, 1, 2}, "OldKit", "   Begin OldKit.Knob knbGain", 5},
        {"the name is inserted unchecked", {0}, "a b.c", "   Begin a b.c.Gauge ggeLevel", 2},
    };
    for (const Case& c : cases) {
        const TuneOutcome out = TuneControls(kLedger, ticked(entries, c.ticks), c.project);
        EXPECT_EQ(out.formText.split("\r\n")[c.lineIndex], c.changedLine) << c.name;
        EXPECT_EQ(out.formText, tuneLiterally(kLedger, ticked(entries, c.ticks), c.project).formText) << c.name;
    }
}

TEST(TuneControls, TickedTextIsRewrittenWhereverItFirstStands)
{
    const QString text = crlf({"Begin Kit.Knob k10", "Begin Kit.Knob k1"});
    const TuneOutcome out = TuneControls(text, ticked({"Kit.Knob k10", "Kit.Knob k1"}, {1}), "New");
    EXPECT_EQ(out.formText, crlf({"Begin New.Knob k10", "Begin Kit.Knob k1"}));

    // Two rewrites on the first line spell the third ticked text there, so
    // that is where it first occurs now.
    const QString spelled = crlf({"Begin ax.a y.b", "Begin aK.a K.b"});
    const ControlList list = ticked({"y.b", "x.a", "aK.a K.b"}, {0, 1, 2});
    EXPECT_EQ(TuneControls(spelled, list, "K").formText, crlf({"Begin K.a K.b", "Begin aK.a K.b"}));
}

TEST(TuneControls, NoTickRebuildsTheSameListUnticked)
{
    ControlList list = ListControls(kLedger);
    const TuneOutcome out = TuneControls(kLedger, list, "NewKit");
    EXPECT_EQ(out.formText, kLedger);
    EXPECT_EQ(out.controls, list);
    EXPECT_TRUE(out.rewrites.empty());
}

TEST(TuneControls, EmptyProjectNameChangesNothingAndKeepsTicks)
{
    const ControlList list = ticked(texts(ListControls(kLedger)), {0, 3});
    const TuneOutcome out = TuneControls(kLedger, list, "");
    EXPECT_TRUE(out.missingProjectName);
    EXPECT_EQ(out.formText, kLedger);
    EXPECT_EQ(out.controls, list);
    EXPECT_EQ(MissingProjectMessage(), "Please enter/select a project name!");
}

// Ticking the entry of "Begin " + CR would find the empty text at the start
// and put "NewKit." in front of the whole form.
TEST(TuneControls, EmptyEntryIsSkippedNotPrefixedToTheForm)
{
    const QString text = crlf({"VERSION 5.00", "Begin ", "Begin Kit.A a"});
    const TuneOutcome out = TuneControls(text, ticked({"", "Kit.A a"}, {0, 1}), "NewKit");
    EXPECT_EQ(out.formText, crlf({"VERSION 5.00", "Begin ", "Begin NewKit.A a"}));
    ASSERT_EQ(out.skipped.size(), 1u);
    EXPECT_EQ(out.skipped[0], (Skip{0, Skip::Reason::EmptyEntry}));
}

TEST(TuneControls, StaleListAfterHelpFindsNothing)
{
    const TuneOutcome out = TuneControls(ShowHelp(), ticked(texts(ListControls(kLedger)), {0, 1}), "NewKit");
    EXPECT_EQ(out.formText, ShowHelp());
    EXPECT_TRUE(out.controls.empty());
    EXPECT_EQ(out.skipped, (std::vector<Skip>{{0, Skip::Reason::NotFound}, {1, Skip::Reason::NotFound}}));
}

// Declarations drawn from tiny pools make every kind of overlap likely:
// texts inside other texts, names that make a ticked text appear anew,
// repeated entries without a dot, line ends in names. The result must be the
// literal one.
TEST(TuneControls, AgreesWithTheLiteralStepsOnRandomForms)
{
    QRandomGenerator random(20240611);
    const QStringList qualifiers = {"K", "aK", "Ka", "b", ""};
    const QStringList controls = {"a", "b", "ab", "a b", "K.b"};
    const QStringList projects = {"K", "aK", "a", "Ka.b", "b", "K\r", "a\n", "a.K", "Begin"};
    const QStringList lineEnds = {"\r\n", "\n", "\r"};
    const QString letters = "Kab. \r\n";
    auto pick = [&](const QStringList& from) { return from[random.bounded(from.size())]; };
    auto junk = [&](int length) {
        QString s;
        for (int i = 0; i < length; ++i)
            s += letters[random.bounded(letters.size())];
        return s;
    };
    for (int round = 0; round < 6000; ++round) {
        QString text;
        for (int line = random.bounded(1, 8); line > 0; --line) {
            switch (random.bounded(3)) {
            case 0: text += "Begin " + pick(qualifiers) + "." + pick(controls); break;
            case 1: text += "Begin " + pick(controls); break;
            default: text += junk(random.bounded(6)); break;
            }
            if (line > 1 || random.bounded(2))
                text += pick(lineEnds);
        }
        ControlList list = ListControls(text);
        ASSERT_EQ(textsOfBytes(text), texts(list)) << "round " << round;
        for (int extra = random.bounded(4); extra > 0; --extra)
            list.insert(list.begin() + random.bounded(qsizetype(list.size()) + 1), {junk(random.bounded(1, 4)), false});
        for (ControlEntry& e : list)
            e.ticked = random.bounded(3) != 0;
        const QString name = pick(projects);
        const TuneOutcome real = TuneControls(text, list, name);
        const TuneOutcome literal = tuneLiterally(text, list, name);
        ASSERT_EQ(real.formText, literal.formText)
            << "round " << round << " text " << text.toStdString() << " name " << name.toStdString();
        ASSERT_EQ(real.rewrites, literal.rewrites) << "round " << round;
        const BytesTuned bytes = tuneBytes(text, list, name);
        ASSERT_EQ(bytes.form, host::CodePage().encode(literal.formText).bytes) << "round " << round << " (bytes)";
        ASSERT_EQ(bytes.rewrites, literal.rewrites) << "round " << round << " (bytes)";
    }
}

// Shapes that defeat shortcuts: many distinct names, names that are prefixes
// of one another, texts holding the project name, texts overlapping other
// texts, forms retargeted half-way before (both qualifiers ticked), and texts
// starting with more letters than are searched for one by one.
TEST(TuneControls, AgreesWithTheLiteralStepsOnAdversarialShapes)
{
    QRandomGenerator random(7130);
    auto number = [&](int below) { return QString::number(random.bounded(below)); };
    auto pick = [&](const QStringList& from) { return from[random.bounded(from.size())]; };
    struct Shape {
        const char* name;
        QStringList projects;
        std::function<QString()> line;
    };
    const Shape shapes[] = {
        {"distinct names", {"NewKit"}, [&] { return "   Begin OldKit.Knob knbGain" + number(400); }},
        {"names that are prefixes of one another",
         {"NewKit", "N"},
         [&] {
             return "   Begin OldKit.Knob k" + QString(random.bounded(1, 5), QChar(u'1')) + pick({"", " ", "0"});
         }},
        {"texts holding the project name",
         {"Kit", "NewKit", "Knob"},
         [&] {
             return "Begin " + pick({"OldKit", "NewKit", "Kit", "Knob", "OldKitKit"}) + "." + pick({"Kit", "Knob"})
                 + " " + pick({"NewKit", "Kit.Knob", "k"}) + number(3);
         }},
        {"texts overlapping other texts",
         {"B", "A.B"},
         [&] {
             return pick({"Begin A.B C.D", "Begin C.D", "Begin B C.D", "' A.B C.D E.F", "Begin D E.F", "Begin E"})
                 + pick({"", ".F", " C.D"});
         }},
        {"forms retargeted half-way",
         {"NewKit"},
         [&] {
             return "   Begin " + pick({"OldKit", "NewKit"}) + ".Knob k" + number(20);
         }},
        {"texts starting with many letters, some inside others",
         {"NewKit", "b"},
         [&] {
             return "Begin " + QString(QChar(u'a' + random.bounded(12))) + pick({"", "b"}) + ".K "
                 + pick({"", "b", "k"}) + number(4);
         }},
    };
    const QStringList lineEnds = {"\r\n", "\n"};
    for (const Shape& shape : shapes) {
        for (int round = 0; round < 60; ++round) {
            QString text = "VERSION 5.00\r\nBegin VB.Form f\r\n";
            const QString end = pick(lineEnds);
            for (int line = random.bounded(1, 120); line > 0; --line)
                text += shape.line() + end;
            ControlList list = ListControls(text);
            ASSERT_EQ(textsOfBytes(text), texts(list)) << shape.name << " round " << round;
            const bool all = random.bounded(2);
            for (ControlEntry& e : list)
                e.ticked = all || random.bounded(3) != 0;
            const QString name = pick(shape.projects);
            const TuneOutcome real = TuneControls(text, list, name);
            const TuneOutcome literal = tuneLiterally(text, list, name);
            ASSERT_EQ(real.formText, literal.formText) << shape.name << " round " << round;
            ASSERT_EQ(real.rewrites, literal.rewrites) << shape.name << " round " << round;
            const BytesTuned bytes = tuneBytes(text, list, name);
            ASSERT_EQ(bytes.form, host::CodePage().encode(literal.formText).bytes) << shape.name << " round " << round;
            ASSERT_EQ(bytes.rewrites, literal.rewrites) << shape.name << " round " << round;
        }
    }
}

// Too big for the literal steps: each name stands once, so the rewrite is the
// line by line one.
TEST(TuneControls, TensOfThousandsOfDistinctNamesAllTicked)
{
    QString text = "VERSION 5.00\nBegin VB.Form f\n";
    QString expected = text;
    for (int i = 0; i < 20000; ++i) {
        const QString line = QStringLiteral("   Begin %1.Knob k%2\n");
        text += line.arg("OldKit").arg(i);
        expected += line.arg("NewKit").arg(i);
    }
    ControlList list = ListControls(text);
    ASSERT_EQ(list.size(), 20000u);
    for (ControlEntry& e : list)
        e.ticked = true;
    const TuneOutcome out = TuneControls(text, list, "NewKit");
    EXPECT_EQ(out.formText, expected);
    ASSERT_EQ(out.rewrites.size(), 20000u);
    EXPECT_EQ(out.rewrites.back().line, 20002);
    EXPECT_EQ(out.formText.mid(out.rewrites.back().position, 16), "NewKit.Knob k199");
    const BytesTuned bytes = tuneBytes(text, list, "NewKit");
    EXPECT_EQ(bytes.form, expected.toLatin1());
    EXPECT_EQ(bytes.rewrites, out.rewrites);
}

// With LF alone every entry used to run to the end of the form: a few
// thousand lines took gigabytes.
TEST(ListControls, LfOnlyFormListsAndTunesAsItsCrLfTwin)
{
    QString crlfForm = "VERSION 5.00\r\nBegin VB.Form f\r\n";
    for (int i = 0; i < 4000; ++i)
        crlfForm += QStringLiteral("   Begin OldKit.Knob k%1\r\n      Index = %1\r\n   End\r\n").arg(i % 7);
    QString lfForm = crlfForm;
    lfForm.replace("\r\n", "\n");

    const ControlList crlfList = ListControls(crlfForm);
    const ControlList lfList = ListControls(lfForm);
    EXPECT_EQ(lfList, crlfList);
    qsizetype total = 0;
    for (const ControlEntry& e : lfList)
        total += e.text.size();
    EXPECT_LT(total, lfForm.size());

    ControlList ticks = crlfList;
    for (std::size_t i = 0; i < ticks.size(); i += 3)
        ticks[i].ticked = true;
    const TuneOutcome fromCrlf = TuneControls(crlfForm, ticks, "NewKit");
    const TuneOutcome fromLf = TuneControls(lfForm, ticks, "NewKit");
    EXPECT_EQ(QString(fromCrlf.formText).replace("\r\n", "\n"), fromLf.formText);
    EXPECT_EQ(fromLf.controls, fromCrlf.controls);
    ASSERT_EQ(fromLf.rewrites.size(), fromCrlf.rewrites.size());
    for (std::size_t i = 0; i < fromLf.rewrites.size(); ++i)
        EXPECT_EQ(fromLf.rewrites[i].line, fromCrlf.rewrites[i].line);
}

TEST(TuneControls, RealFormsRetargetEveryEntryAsTheLiteralStepsDo)
{
    QUORVEL_REQUIRE_CORPUS(corpus);
    const QStringList forms = corpus.entryList({"*.frm"}, QDir::Files);
    ASSERT_GE(forms.size(), 30);
    for (const QString& form : forms) {
        const host::TextFile::Read read = host::TextFile::read(corpus.filePath(form));
        ASSERT_TRUE(read.ok()) << form.toStdString();
        ControlList list = ListControls(read.text);
        for (ControlEntry& e : list)
            e.ticked = true;
        const TuneOutcome out = TuneControls(read.text, list, "Quorvel");
        const TuneOutcome literal = tuneLiterally(read.text, list, "Quorvel");
        EXPECT_EQ(out.formText, literal.formText) << form.toStdString();
        EXPECT_EQ(out.rewrites, literal.rewrites) << form.toStdString();
        EXPECT_EQ(out.rewrites.size() + out.skipped.size(), list.size()) << form.toStdString();
    }
}

TEST(GetProjectName, FromPaths)
{
    const std::pair<QString, QString> cases[] = {
        {R"(C:\Work\Ledger\NewKit.vbp)", "NewKit"},
        {"NewKit.vbp", "NewKit.vbp"},
        {R"(C:\Work\NewKit)", "Ne"},
        {R"(C:\Work\Kit.vbp)", "Kit"},
        {"/home/me/vb/NewKit.vbp", "NewKit"},
        {R"(/home/me\vb/Mixed.vbp)", "Mixed"},
        {"/home/me/vb.dir/Kit.VBP", "Kit"},
        {"/home/me/.vbp", ""},
        {"/home/me/Kit", ""},
        {"/home/me/", ""},
        {"", ""},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(GetProjectName(path), name) << path.toStdString();
}

TEST(ShowHelp, SevenLinesWithoutFinalLineEnd)
{
    EXPECT_EQ(ShowHelp(),
              "To correct a project name in user controls on VB form:\r\n\r\n"
              "1. Select VB form containing User Controls.\r\n"
              "2. Select VB project to which this form will belong.\r\n"
              "3. Select User Controls to tune\r\n"
              "4. Click Tune button\r\n"
              "5. Save the form");
}
