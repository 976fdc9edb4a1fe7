#include "host/files/CodePage.h"
#include "support/Cli.h"
#include "support/Files.h"
#include <QFile>
#include <QImage>

using testcli::CliRun;
using testfiles::contentOf;
using testfiles::put;

namespace {

class CodePageCommand : public testcli::CliTest {
protected:
    void SetUp() override
    {
        for (const char* name : {"greek.frm", "arabic.frm"})
            QFile::copy(QStringLiteral(QUORVEL_FIXTURE_DIR "/forms/") + name, path(name));
    }
    static QByteArray in(int codePage, const QString& text)
    {
        return host::CodePage::fromNumber(codePage)->encode(text).bytes;
    }
};

const struct Fixture {
    const char* file;
    int codePage;
    QString title;  // lblTitle's caption
    QString button; // cmdSave's caption
    QString newCaption;
    QString foreign; // a character the code page lacks
} kForms[] = {
    {"greek.frm", 1253, QStringLiteral("Στοιχεία πελάτη"), QStringLiteral("&Αποθήκευση"), QStringLiteral("&Καταχώριση"),
     QStringLiteral("Ж")},
    {"arabic.frm", 1256, QStringLiteral("بيانات العميل"), QStringLiteral("&حفظ"), QStringLiteral("&تسجيل"),
     QStringLiteral("Ω")},
};

} // namespace

TEST_F(CodePageCommand, GetAndSetSpeakTheCodePageTheFontsName)
{
    for (const Fixture& f : kForms) {
        SCOPED_TRACE(f.file);
        const QByteArray before = contentOf(path(f.file));
        const CliRun got = run({"get", f.file, "lblTitle", "Caption"});
        ASSERT_EQ(got.status, 0) << got.err.toStdString();
        EXPECT_EQ(got.out, QStringLiteral("Caption = \"%1\"\n").arg(f.title));
        EXPECT_EQ(run({"get", f.file, "cmdSave", "Caption", "--codepage", QString::number(f.codePage)}).out,
                  QStringLiteral("Caption = \"%1\"\n").arg(f.button));
        // Asked for another code page, the same bytes read as that one has them.
        const CliRun western = run({"get", "--codepage=1252", f.file, "lblTitle", "Caption"});
        EXPECT_EQ(western.out,
                  QStringLiteral("Caption = \"%1\"\n").arg(host::CodePage().decode(in(f.codePage, f.title))));

        const CliRun set = run({"set", f.file, "cmdSave", "Caption=" + f.newCaption, "-o", "out.frm"});
        ASSERT_EQ(set.status, 0) << set.err.toStdString();
        QByteArray expected = before;
        expected.replace(in(f.codePage, f.button), in(f.codePage, f.newCaption));
        EXPECT_EQ(contentOf(path("out.frm")), expected);
        EXPECT_EQ(contentOf(path(f.file)), before);

        QFile::remove(path("out.frm"));
        const CliRun refused = run({"set", f.file, "cmdSave", "Caption=" + f.foreign, "-o", "out.frm"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_TRUE(refused.err.contains(QStringLiteral("which the Windows-%1 code page cannot store").arg(f.codePage)))
            << refused.err.toStdString();
        EXPECT_FALSE(QFile::exists(path("out.frm")));
    }
}

TEST_F(CodePageCommand, RenderDrawsTheTextOfTheFormsCodePage)
{
    ASSERT_EQ(run({"render", "greek.frm", "-o", "auto.png"}).status, 0);
    ASSERT_EQ(run({"render", "greek.frm", "-o", "greek.png", "--codepage", "1253"}).status, 0);
    ASSERT_EQ(run({"render", "greek.frm", "-o", "western.png", "--codepage", "1252"}).status, 0);
    const QImage automatic(path("auto.png"));
    ASSERT_FALSE(automatic.isNull());
    EXPECT_EQ(automatic, QImage(path("greek.png")));
    EXPECT_NE(automatic, QImage(path("western.png")));
}

TEST_F(CodePageCommand, ListAndTunePrintInTheCodePageButWorkOnBytes)
{
    const QByteArray form = "Begin VB.Form f\r\n   BeginProperty Font\r\n      Charset = 161\r\n   EndProperty\r\n"
                            "   Begin OldKit.Knob \xea\xef\xf5\xec\xf0\xdf\r\n   End\r\nEnd\r\n";
    put(path("knob.frm"), form);
    EXPECT_EQ(run({"list", "knob.frm"}).out, QStringLiteral("1: OldKit.Knob κουμπί\n"));
    EXPECT_EQ(run({"list", "--json", "knob.frm"}).out,
              QStringLiteral("[{\"file\":\"knob.frm\",\"entries\":[\"OldKit.Knob κουμπί\"]}]\n"));
    EXPECT_EQ(run({"list", "--codepage", "1251", "knob.frm"}).out,
              "1: OldKit.Knob " + host::CodePage::fromNumber(1251)->decode("\xea\xef\xf5\xec\xf0\xdf") + "\n");

    const CliRun greek = run({"tune", "knob.frm", "--all", "--project", "NewKit", "-o", "greek.frm"});
    ASSERT_EQ(greek.status, 0) << greek.err.toStdString();
    EXPECT_TRUE(greek.err.contains(QStringLiteral("OldKit.Knob κουμπί -> NewKit.Knob κουμπί")))
        << greek.err.toStdString();
    ASSERT_EQ(run({"tune", "knob.frm", "--all", "--project", "NewKit", "-o", "thai.frm", "--codepage", "874"}).status,
              0);
    QByteArray expected = form;
    expected.replace("OldKit", "NewKit");
    EXPECT_EQ(contentOf(path("greek.frm")), expected);
    EXPECT_EQ(contentOf(path("thai.frm")), expected);
}

TEST_F(CodePageCommand, ADoubleByteFormThatWouldNotReadBackIsNotWritten)
{
    // A lead byte with no trail byte: Windows-932 has no character for it.
    const QByteArray form = "VERSION 5.00\r\nObject = \"*\\AOldKit.vbp\"\r\nBegin VB.Form f\r\n"
                            "   BeginProperty Font\r\n      Name = \"MS Gothic\"\r\n      Size = 9\r\n"
                            "      Charset = 128\r\n   EndProperty\r\n"
                            "   Begin OldKit.LumButton cmdGo\r\n      Caption = \"\x93\xfa\x96\x7b\x81\"\r\n"
                            "   End\r\nEnd\r\n";
    put(path("cut.frm"), form);
    const CliRun got = run({"get", "cut.frm", "cmdGo", "Caption"});
    EXPECT_EQ(got.status, 0) << got.err.toStdString();
    EXPECT_TRUE(got.out.startsWith(QStringLiteral("Caption = \"日本"))) << got.out.toStdString();
    const CliRun set = run({"set", "cut.frm", "cmdGo", "Caption=x", "--in-place"});
    EXPECT_EQ(set.status, 1);
    EXPECT_TRUE(set.err.contains(QStringLiteral("does not read back byte for byte in the Windows-932 code page")))
        << set.err.toStdString();
    EXPECT_EQ(contentOf(path("cut.frm")), form);
}

TEST_F(CodePageCommand, AnUnknownCodePageIsWrongUsage)
{
    for (const QStringList& args : {QStringList{"get", "greek.frm", "lblTitle", "--codepage", "65001"},
                                    QStringList{"render", "greek.frm", "-o", "x.png", "--codepage=utf8"},
                                    QStringList{"list", "greek.frm", "--codepage", "1200"}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 64) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("unknown code page"))) << r.err.toStdString();
    }
}
