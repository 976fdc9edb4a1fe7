#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

CliRun runProgram(const QString& program, const QStringList& arguments, const QString& in = {})
{
    QProcess process;
    if (!in.isEmpty())
        process.setWorkingDirectory(in);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QString fixture(const QString& name) { return QStringLiteral(QUORVEL_FIXTURE_DIR "/forms/") + name; }

// More than a handful of colours: the form's background with drawn controls on it.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

class RenderCommandCli : public testing::Test {
protected:
    CliRun render(const QStringList& arguments) const
    {
        return runProgram(QUORVEL_CLI_PATH, QStringList{"render"} + arguments, mDir.path());
    }
    QString path(const QString& name) const { return mDir.filePath(name); }

    QTemporaryDir mDir;
};

TEST_F(RenderCommandCli, APngOfTheClientAreaWithItsControls)
{
    const CliRun r = render({fixture("render.frm"), "-o", "form.png"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QImage image(path("form.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(312, 206));
    EXPECT_EQ(QColor(image.pixel(1, 100)), QColor(255, 255, 192)); // the form's own back colour
    EXPECT_GT(colourCount(image), 8);
    // The stand-in of the unknown control is framed where it stands.
    const QColor frame(image.pixel(8, 170));
    EXPECT_NE(frame, QColor(255, 255, 192));
}

TEST_F(RenderCommandCli, AOnePagePdfOnTheDefaultPaper)
{
    const CliRun r = render({fixture("render.frm"), "--output", "form.pdf"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const CliRun info = runProgram("pdfinfo", {path("form.pdf")});
    ASSERT_EQ(info.status, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QRegularExpression("Page size:.*\\((A4|letter)\\)"))) << info.out.toStdString();
    const CliRun page = runProgram("pdftoppm", {"-png", "-r", "40", "-singlefile", path("form.pdf"), path("page")});
    ASSERT_EQ(page.status, 0) << page.err.toStdString();
    EXPECT_GT(colourCount(QImage(path("page.png"))), 4);
}

TEST_F(RenderCommandCli, WrongUseAndFailuresWriteNothing)
{
    QFile::copy(fixture("render.frm"), path("frmRender.frm"));
    QFile::copy(fixture("render.frm"), path("oddly.png")); // a form under a picture's name
    struct Case {
        QStringList arguments;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"frmRender.frm"}, 64, "needs a form and -o"},
        {{"frmRender.frm", "-o", "out.gif"}, 64, "a .png or a .pdf"},
        {{"frmRender.frm", "other.frm", "-o", "out.png"}, 64, "one too many"},
        {{"missing.frm", "-o", "out.png"}, 1, "cannot read missing.frm"},
        {{"oddly.png", "-o", "./oddly.png"}, 1, "is the form itself"},
        {{"frmRender.frm", "-o", "no/such/folder/out.png"}, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        const CliRun r = render(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
    }
    EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files), QStringList({"frmRender.frm", "oddly.png"}));
    QFile odd(path("oddly.png"));
    ASSERT_TRUE(odd.open(QIODevice::ReadOnly));
    EXPECT_TRUE(odd.readAll().startsWith("VERSION 5.00"));
}

} // namespace
