#include "host/forms/FormLoader.h"
#include "host/values/Screen.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace host;

// Pictures beside a definition: one picture per reference, however many
// entries name it, read when it is first drawn or measured.
TEST(DefinitionPictures, OnePerReferenceReadWhenUsed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("frmPics.frx"));
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath("frmPics.frx/0010.png")));
    const QString path = dir.filePath("frmPics.frm");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Begin VB.Form frmPics\n"
            "   Begin VB.Image imgA\n      Picture = \"frmPics.frx\":0010\n   End\n"
            "   Begin VB.Image imgB\n      Picture = \"frmPics.frx\":0010\n   End\n"
            "   Begin VB.Image imgC\n      Picture = \"frmPics.frx\":0020\n   End\n"
            "End\n");
    f.close();

    const Definition def = FormLoader::readDefinition(path);
    const auto picture
        = [&](const char* name) { return def.find(name)->properties.ReadProperty("Picture").toPicture(); };
    ASSERT_TRUE(picture("imgA"));
    EXPECT_EQ(picture("imgA"), picture("imgB"));
    EXPECT_EQ(picture("imgA")->source(), "\"frmPics.frx\":0010");
    // Read when used: a picture changed on disk since the definition was read shows as it is now.
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dir.filePath("frmPics.frx/0010.png")));
    EXPECT_EQ(picture("imgA")->image().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_DOUBLE_EQ(picture("imgA")->Width(), 3 * Screen::TwipsPerPixelX());
    EXPECT_NE(picture("imgA")->Handle(), 0);
    EXPECT_EQ(picture("imgC")->Handle(), 0); // no such file
    EXPECT_EQ(picture("imgC")->source(), "\"frmPics.frx\":0020");
}
