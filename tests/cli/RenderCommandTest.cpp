#include "support/Cli.h"
#include "support/Corpus.h"
#include "support/Files.h"
#include "support/PdfInfo.h"
#include <QFile>
#include <QImage>
#include <QSet>

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(QUORVEL_FIXTURE_DIR "/forms/") + name;
}

// More than a handful of colours: the form's background with drawn controls on it.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

class RenderCommand : public testcli::CliTest { };

TEST_F(RenderCommand, APngOfTheMenuBarAndClientAreaWithItsControls)
{
    const testcli::CliRun r = run({"render", fixture("render.frm"), "-o", "form.png"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("312 x 206 pixels of client area")) << r.out.toStdString();
    const QImage image(path("form.png"));
    ASSERT_FALSE(image.isNull());
    const int menu = 19;                             // the form's menu bar stands above its client area
    EXPECT_EQ(image.size(), QSize(312, 206 + menu)); // 4680 x 3090 twips
    EXPECT_EQ(QColor(image.pixel(1, menu + 100)), QColor(255, 255, 192)); // the form's own back colour
    EXPECT_GT(colourCount(image), 8);
    // The unknown control's placeholder stands where the file puts it, and
    // the label hidden at run time shows as it does in the designer.
    EXPECT_EQ(QColor(image.pixel(150, menu + 185)), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_NE(QColor(image.pixel(250, menu + 20)), QColor(255, 255, 192));
}

// A form wider than tall goes on a landscape page of the default paper,
// drawn as text and lines, under the form's caption as the title.
TEST_F(RenderCommand, AOnePagePdfOnTheDefaultPaper)
{
    const testcli::CliRun r = run({"render", fixture("render.frm"), "--output", "form.pdf"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains("pixels")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("landscape")) << r.out.toStdString();
    const testpdf::PdfInfo info = testpdf::pdfInfo(path("form.pdf"));
    ASSERT_TRUE(info.read);
    EXPECT_EQ(info.pages, 1);
    EXPECT_GT(info.points.width(), info.points.height());
    EXPECT_TRUE(QSizeF(info.points.height(), info.points.width()) == QSizeF(595, 842)
                || QSizeF(info.points.height(), info.points.width()) == QSizeF(612, 792))
        << info.text.toStdString(); // A4 or letter
    EXPECT_TRUE(info.text.contains(QRegularExpression("Title:\\s+Render me\\n"))) << info.text.toStdString();
    const testpdf::PdfWords words = testpdf::pdfWords(path("form.pdf"));
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const auto& w) { return w.first == "levels"; }));
    QProcess page;
    page.start("pdftoppm", {"-png", "-r", "40", "-singlefile", path("form.pdf"), path("page")});
    ASSERT_TRUE(page.waitForFinished(60000));
    EXPECT_GT(colourCount(QImage(path("page.png"))), 4);
}

TEST_F(RenderCommand, CorpusFormsGiveAPngOfTheirClientSizeAndAOnePagePdf)
{
    QUORVEL_REQUIRE_CORPUS(corpus);
    const QStringList forms = corpus.entryList({"*.frm"}, QDir::Files);
    ASSERT_FALSE(forms.isEmpty());
    for (const QString& name : forms.mid(0, 3)) {
        const testcli::CliRun png = run({"render", corpus.filePath(name), "-o", "form.png"});
        ASSERT_EQ(png.status, 0) << name.toStdString() << png.err.toStdString();
        EXPECT_GT(colourCount(QImage(path("form.png"))), 0) << name.toStdString();
        const testcli::CliRun pdf = run({"render", corpus.filePath(name), "-o", "form.pdf"});
        ASSERT_EQ(pdf.status, 0) << name.toStdString() << pdf.err.toStdString();
        EXPECT_EQ(testpdf::pdfInfo(path("form.pdf")).pages, 1) << name.toStdString();
    }
}

TEST_F(RenderCommand, WrongUseAndFailuresWriteNothing)
{
    QFile::copy(fixture("render.frm"), path("frmRender.frm"));
    QFile::copy(fixture("render.frm"), path("oddly.png")); // a form under a picture's name
    {
        QFile broken(path("broken.frm"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("VERSION 5.00\r\nBegin VB.Form frmBroken\r\n   Caption = \"x\"\r\n"); // never ended
    }
    struct Case {
        QStringList arguments;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"frmRender.frm"}, 64, "render needs -o"},
        {{"frmRender.frm", "-o"}, 64, "needs a value"},
        {{"frmRender.frm", "-o", "out.gif"}, 64, "a .png or a .pdf"},
        {{"frmRender.frm", "--scale", "2", "-o", "out.png"}, 64, "unknown option --scale"},
        {{"frmRender.frm", "other.frm", "-o", "out.png"}, 64, "one too many"},
        {{"missing.frm", "-o", "out.png"}, 1, "quorvel: cannot read missing.frm: No such file or directory\n"},
        {{"oddly.png", "-o", "./oddly.png"}, 1, "is the form itself"},
        {{"broken.frm", "-o", "out.png"}, 1, "cannot read broken.frm"},
        {{"frmRender.frm", "-o", "no/such/folder/out.png"}, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        const testcli::CliRun r = run(QStringList{"render"} + c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
    }
    // said once, not "cannot read missing.frm: Cannot read missing.frm"
    EXPECT_EQ(run({"render", "missing.frm", "-o", "out.png"}).err.count("missing.frm"), 1);
    EXPECT_EQ(files(), QStringList({"broken.frm", "frmRender.frm", "oddly.png"}));
    QFile odd(path("oddly.png"));
    ASSERT_TRUE(odd.open(QIODevice::ReadOnly));
    EXPECT_TRUE(odd.readAll().startsWith("VERSION 5.00"));
}

// Blocks nested beyond any real form are refused at their line by every
// command that reads forms, instead of exhausting the stack.
TEST_F(RenderCommand, NestingBeyondTheLimitIsRefusedAtItsLine)
{
    const auto nested = [this](const QString& name, int depth) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("VERSION 5.00\r\nBegin VB.Form frmDeep\r\n");
        for (int i = 0; i < depth; ++i)
            file.write(QStringLiteral("Begin VB.PictureBox pic%1\r\n").arg(i).toLatin1());
        for (int i = 0; i <= depth; ++i)
            file.write("End\r\n");
    };
    nested("deep.frm", 100000);
    nested("limit.frm", 100);
    nested("over.frm", 101);
    const QStringList commands[] = {
        {"render", "deep.frm", "-o", "deep.png"},
        {"get", "deep.frm", "pic0", "Left"},
        {"set", "deep.frm", "pic0", "Left=1", "-o", "out.frm"},
        {"render", "over.frm", "-o", "over.png"},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(' ').toStdString());
        const testcli::CliRun r = run(command);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains("line 103: controls nested more than 100 deep")) << r.err.toStdString();
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(run({"render", "limit.frm", "-o", "limit.png"}).status, 0);
    EXPECT_EQ(files(), QStringList({"deep.frm", "limit.frm", "limit.png", "over.frm"}));
}

} // namespace

namespace {

// A form whose controls (or whose client area) have no size: the painter
// must not be asked to draw on nothing, so stderr holds at most the reason.
TEST_F(RenderCommand, NothingOfZeroSizeReachesThePainter)
{
    QByteArray form = "VERSION 5.00\r\nObject = \"*\\AOldKit.vbp\"\r\nBegin VB.Form frmZero\r\n"
                      "   ClientHeight    =   HEIGHT\r\n   ClientWidth     =   3000\r\n";
    for (const char* kind : {"OldKit.LumButton", "OldKit.LumPanel", "OldKit.LumSplitter", "OldKit.LumBorder",
                             "VB.PictureBox", "VB.Label", "VB.TextBox", "VB.Image", "VB.ListBox", "MSComctlLib.Bar"})
        form += QByteArray("   Begin ") + kind + " c\r\n      Width           =   0\r\n      Height          =   0\r\n"
            + "      Caption         =   \"x\"\r\n   End\r\n";
    form += "End\r\n";
    testfiles::put(path("some.frm"), QByteArray(form).replace("HEIGHT", "2000"));
    testfiles::put(path("none.frm"), QByteArray(form).replace("HEIGHT", "0"));

    // The one line Qt gives where the session has no runtime folder is the
    // machine's, not the form's.
    const auto ownLines = [](const QString& err) {
        QStringList lines = err.split(u'\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString& line) { return line.startsWith(u"QStandardPaths:"); });
        return lines;
    };
    for (const char* kind : {"png", "pdf"}) {
        const testcli::CliRun some = run({"render", "some.frm", "-o", QStringLiteral("some.%1").arg(kind)});
        EXPECT_EQ(some.status, 0);
        EXPECT_EQ(ownLines(some.err), QStringList());
        const testcli::CliRun none = run({"render", "none.frm", "-o", QStringLiteral("none.%1").arg(kind)});
        EXPECT_EQ(none.status, 1);
        EXPECT_EQ(ownLines(none.err),
                  QStringList{"quorvel: none.frm has no client area to draw (200 x 0 pixels); nothing written"});
    }
    EXPECT_FALSE(QFile::exists(path("none.png")));
}

} // namespace
