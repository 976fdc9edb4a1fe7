/*
 * Checks DefinitionReader, which parses form definition text into a Definition tree of class name,
 * name, PropertyBag and children, and DefinitionWriter, whose output the reader must read back to
 * equal properties. Picture references go to a callback given to the reader, and string references
 * to a StringResolver; without one, the reference text is kept as the value. Bad syntax throws
 * VbError naming the line. PropertyBag::WriteProperty drops values equal to their default, and
 * FormLoader::readDefinition reads a file in its code page before parsing.
 */
#include "host/forms/Definition.h"
#include "host/forms/FormLoader.h"
#include "host/values/PropertyBag.h"
#include "host/values/StdFont.h"
#include "host/values/VbError.h"
#include "support/Files.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace host;

namespace {

// Header lines come before Begin, values may be followed by a comment after an apostrophe, and the
// form holds a font group, a picture reference, a nested control and a control with an Index.
const char* kForm = R"(VERSION 5.00
Object = "*\AQuorvel.vbp"
Begin VB.Form frmDemo
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Demo ""quoted"""
   ClientHeight    =   2000
   ClientWidth     =   3000
   BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
      Name            =   "Arial"
      Size            =   9.75
      Charset         =   0
      Weight          =   700
      Underline       =   0   'False
      Italic          =   -1  'True
      Strikethrough   =   0   'False
   EndProperty
   Icon            =   "frmDemo.frx":0000
   KeyPreview      =   -1  'True
   Begin VB.PictureBox picHolder
      BackColor       =   &H8000000F&
      Height          =   900
      Left            =   0
      Top             =   0
      Width           =   1500
      Begin VB.Label lblInner
         Caption         =   "inner"
         Height          =   240
         Left            =   45
         Top             =   45
         Width           =   900
      End
   End
   Begin Quorvel.LumButton cmdAction
      Height          =   330
      Index           =   4
      ForeColor       =   -2147483640
      Caption         =   "Tune"
   End
End
Attribute VB_Name = "frmDemo"
Private Sub Form_Load()
End Sub
)";

} // namespace

TEST(DefinitionReader, ReadsBlocksValuesFontsAndPictures)
{
    QStringList resolved;
    // The callback records each reference it is asked for and returns a blank 16 by 16 picture
    // carrying that reference.
    DefinitionReader reader([&](const QString& ref) {
        resolved << ref;
        return std::make_shared<StdPicture>(QImage(16, 16, QImage::Format_ARGB32), ref);
    });
    // The literal has bare line feeds; they become CR LF before parsing.
    const Definition form = reader.parse(QString::fromUtf8(kForm).replace("\n", "\r\n"));

    EXPECT_EQ(form.className, "VB.Form");
    EXPECT_EQ(form.name, "frmDemo");
    // Doubled quotes inside a string read as one quote.
    EXPECT_EQ(form.properties.ReadProperty("Caption").toString(), "Demo \"quoted\"");
    EXPECT_EQ(form.properties.ReadProperty("BorderStyle").toInt16(), 1);
    // -1 reads as true, and the comment after it is ignored.
    EXPECT_TRUE(form.properties.ReadProperty("KeyPreview").toBool());
    auto font = form.properties.ReadProperty("Font").toFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Name, "Arial");
    EXPECT_DOUBLE_EQ(font->Size, 9.75);
    // Weight 700 comes back as Bold.
    EXPECT_TRUE(font->Bold);
    EXPECT_TRUE(font->Italic);
    // Only Icon holds a reference, so the callback runs once, with the reference exactly as
    // written in the text.
    EXPECT_EQ(resolved, QStringList{"\"frmDemo.frx\":0000"});

    ASSERT_EQ(form.children.size(), 2u);
    // lblInner belongs to picHolder, not to the form.
    EXPECT_EQ(form.children[0].children.at(0).name, "lblInner");
    EXPECT_EQ(form.properties.ReadProperty("ClientWidth").toInt32(), 3000);
    const Definition* button = form.find("cmdAction", 4);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->index(), 4);
    // -2147483640 is -2147483648 + 8, the signed reading of 0x80000008.
    EXPECT_EQ(button->properties.ReadProperty("ForeColor").toInt32(), std::int32_t(0x80000008));
    // The &H...& form is read as hexadecimal.
    EXPECT_EQ(form.children[0].properties.ReadProperty("BackColor").toInt32(), std::int32_t(0x8000000F));
}

TEST(DefinitionReader, ReportsTheLineOfBadSyntax)
{
    try {
        // The second line lacks its '=', and the error must say which line it is on.
        DefinitionReader().parse("Begin VB.Form f\r\n   Caption \"x\"\r\nEnd\r\n");
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_TRUE(e.description().contains("line 2")) << e.description().toStdString();
    }
    // A Begin without its End, and text with no Begin at all, are refused too.
    EXPECT_THROW(DefinitionReader().parse("Begin VB.Form f\r\n   Caption = \"x\"\r\n"), VbError);
    EXPECT_THROW(DefinitionReader().parse("nothing here"), VbError);
}

TEST(DefinitionWriter, WritesWhatTheReaderReadsBack)
{
    // Built in code rather than read, so the writer must produce each kind of value the reader
    // understands.
    Definition def;
    def.className = "Quorvel.LumButton";
    def.name = "cmdAction";
    def.properties.put("Caption", Variant("Say \"hi\""));
    def.properties.put("Value", Variant(true));
    def.properties.put("ForeColor", Variant(std::int32_t(0x80000008)));
    def.properties.put("Size", Variant(8.25));
    def.properties.put("Font", Variant(StdFont::create("MS Sans Serif", 8.25)));
    QImage red(2, 3, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The picture has no reference text, yet its pixels must survive the trip through the writer
    // and the reader.
    def.properties.put("Picture", Variant(std::make_shared<StdPicture>(red)));

    const QString text = DefinitionWriter::write(def);
    EXPECT_TRUE(text.startsWith("Begin Quorvel.LumButton cmdAction\r\n"));
    // A negative 32-bit value is written in signed decimal, with its key padded to a fixed column
    // before the '='.
    EXPECT_TRUE(text.contains("ForeColor       =   -2147483640\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("BeginProperty Font {0BE35203")) << text.toStdString();

    const Definition back = DefinitionReader().parse(text);
    for (const auto& [key, value] : def.properties.entries())
        EXPECT_TRUE(back.properties.ReadProperty(key).equals(value)) << key.toStdString();
    EXPECT_EQ(back.properties.ReadProperty("Picture").toPicture()->image().pixelColor(1, 2), QColor(Qt::red));
}

TEST(PropertyBag, LeavesOutEntriesEqualToTheirDefault)
{
    PropertyBag bag;
    // Delta is dropped even though its value is a 16-bit integer and its default a plain int, so
    // the comparison goes by value.
    bag.WriteProperty("Delta", Variant(std::int16_t(45)), Variant(45));
    bag.WriteProperty("Shift", Variant(std::int16_t(10)), Variant(15));
    bag.WriteProperty("Caption", Variant("LumButton"), Variant("LumButton"));
    // Two separately created fonts with the same name and size count as equal, so Font is dropped
    // too.
    bag.WriteProperty("Font", Variant(StdFont::create("Arial", 9)), Variant(StdFont::create("Arial", 9)));
    ASSERT_EQ(bag.entries().size(), 1u);
    EXPECT_EQ(bag.entries()[0].first, "Shift");
    // Keys are found regardless of case, and an absent key returns the default that was given.
    EXPECT_EQ(bag.ReadProperty("shift", 15).toInt16(), 10);
    EXPECT_EQ(bag.ReadProperty("Delta", 45).toInt16(), 45);
}

TEST(DefinitionReader, KeepsWhatItHasNoObjectFor)
{
    // An unknown control class holds a string that spans CR, LF and CR LF, doubled quotes followed
    // by a comment with a stray quote, a $-prefixed reference, and nested property groups whose
    // headers end in a blank.
    const QString text = "Begin VB.Form f\r\n"
                         "   Begin MSComctlLib.Toolbar tbr\r\n"
                         "      Caption         =   \"two\r\nlines\rand\nmore\"\r\n"
                         "      Note            =   \"it's \"\"quoted\"\"\" ' a comment's \"odd\r\n"
                         "      Tip             =   $\"f.frx\":0442\r\n"
                         "      BeginProperty Buttons {66833FE8-8583-11D1-B16A-00C0F0283628} \r\n"
                         "         NumButtons      =   1\r\n"
                         "         BeginProperty Button1 {66833FEA-8583-11D1-B16A-00C0F0283628} \r\n"
                         "            Key             =   \"open\"\r\n"
                         "         EndProperty\r\n"
                         "      EndProperty\r\n"
                         "   End\r\n"
                         "End\r\n";
    for (const bool resolving : {false, true}) {
        SCOPED_TRACE(resolving ? "with the companion" : "without it");
        StringResolver strings;
        if (resolving)
            strings = [](const QString& ref) { return std::optional<QString>(ref == "\"f.frx\":0442" ? "tip" : "?"); };
        const Definition form = DefinitionReader({}, strings).parse(text);
        const Definition& bar = form.children.at(0);
        EXPECT_EQ(bar.properties.ReadProperty("Caption").toString(), "two\r\nlines\rand\nmore");
        EXPECT_EQ(bar.properties.ReadProperty("Note").toString(), "it's \"quoted\"");
        // Without a resolver, the reference text, $ included, is kept as the value.
        EXPECT_EQ(bar.properties.ReadProperty("Tip").toString(), resolving ? "tip" : "$\"f.frx\":0442");
        auto group = std::dynamic_pointer_cast<PropertyGroup>(bar.properties.ReadProperty("Buttons").toObject());
        ASSERT_TRUE(group);
        // Four lines: NumButtons, the inner BeginProperty, Key and the inner EndProperty, which
        // are the lines between the outer group's header and its EndProperty.
        EXPECT_EQ(group->lines.size(), 4);

        // Written back and read again, nothing is lost or changed.
        const Definition again = DefinitionReader({}, strings).parse(DefinitionWriter::write(form));
        const Definition& bar2 = again.children.at(0);
        ASSERT_EQ(bar2.properties.entries().size(), bar.properties.entries().size());
        for (const auto& [key, value] : bar.properties.entries())
            EXPECT_TRUE(bar2.properties.ReadProperty(key).equals(value)) << key.toStdString();
        EXPECT_TRUE(bar2.properties.ReadProperty("Buttons").toObject()->sameValueAs(*group));
    }
}

TEST(DefinitionReader, ReadsDefinitionFilesInTheFormsCodePage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.frm");
    testfiles::put(path, "Begin VB.Form f\r\n   Caption         =   \"Caf\xE9 \x80\"\r\nEnd\r\n");
    EXPECT_EQ(FormLoader::readDefinition(path).properties.ReadProperty("Caption").toString(),
              QString::fromUtf8("Café €"));
}

// What the round-trip fuzzer once found: a header parted by a form feed,
// quotes where a name or key stands, a key that is a keyword. Each is read as the same tree after
// being written, or refused with the line it is on; none is half-read.
TEST(DefinitionReader, WhatItReadsItWritesBackOrItRefuses)
{
    const struct {
        const char* fixture;
        const char* className; // empty: refused
        const char* name;
    } cases[] = {
        {"blank-in-header.frm", "V", "0"},
        {"quote-in-header.frm", "", ""},
        {"quote-in-key.frm", "", ""},
        {"begin-as-key.frm", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        // fromLatin1 keeps each byte of the fixture as one character, so odd bytes reach the
        // reader unchanged.
        const QString text = QString::fromLatin1(
            testfiles::contentOf(QStringLiteral(QUORVEL_FIXTURE_DIR "/fuzz/Definition/") + c.fixture));
        // Refused input must throw VbError rather than return part of a tree.
        if (!*c.className) {
            EXPECT_THROW(DefinitionReader().parse(text), VbError);
            continue;
        }
        const Definition read = DefinitionReader().parse(text);
        EXPECT_EQ(read.className, c.className);
        EXPECT_EQ(read.name, c.name);
        const QString written = DefinitionWriter::write(read);
        const Definition again = DefinitionReader().parse(written);
        EXPECT_EQ(again.name, read.name);
        // Writing the re-read tree gives the same text again, so the written form is stable after
        // one trip.
        EXPECT_EQ(DefinitionWriter::write(again), written);
    }
    // A tab parts the words of a group's line as a blank does.
    const Definition form = DefinitionReader().parse("Begin VB.Form\tf\r\nBeginProperty\tBox\tx\r\nA = 1\r\n"
                                                     "EndProperty\r\nEnd\r\n");
    // Box is taken as the group's name even though tabs, not blanks, separate it from
    // BeginProperty.
    EXPECT_TRUE(form.properties.contains("Box"));
}
