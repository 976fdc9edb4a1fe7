/*
 * Checks the icon resources: each command's plain and lit 16 x 16 pictures with alpha, and the 32
 * x 32 pointer with its hot spot stored as PNG text. It also checks that a MouseIcon becomes the
 * surface's cursor only once MousePointer asks for it, at that hot spot.
 */
#include "ButtonFixture.h"

using namespace buttontest;

// The windows name these pictures: two per command and the shared pointer.
TEST(ButtonIcons, EveryCommandHasItsTwoPicturesAndThePointerItsHotSpot)
{
    for (const char* command :
         {"load", "project", "tune", "save", "help", "about", "exit", "ok", "yes", "no", "sysinfo"})
        for (const QString& file : {QStringLiteral("%1.png"), QStringLiteral("%1_lit.png")}) {
            // Each command has a plain file and a "_lit" file, both under the same resource
            // prefix.
            const QString path = QStringLiteral(":/button/icons/") + file.arg(command);
            const QImage image(path);
            EXPECT_EQ(image.size(), QSize(16, 16)) << path.toStdString();
            EXPECT_TRUE(image.hasAlphaChannel()) << path.toStdString();
        }
    const QImage plain(":/button/icons/save.png"), lit(":/button/icons/save_lit.png");
    // For save at least, the lit picture must actually differ from the plain one.
    EXPECT_NE(plain, lit);

    const QImage pointer(":/button/icons/mouse32.png");
    EXPECT_EQ(pointer.size(), QSize(32, 32));
    // The hot spot is read from the image's "HotSpot" text key as "x,y".
    EXPECT_EQ(pointer.text("HotSpot"), "10,0");
}

TEST_F(ButtonTest, TheMouseIconBecomesTheSurfacesPointerAtItsHotSpot)
{
    LumButton* b = place(true);
    b->setMouseIcon(host::StdPicture::load(":/button/icons/mouse32.png"));
    QWidget* surface = surfaceOf(*b)->widget();
    EXPECT_EQ(surface->cursor().shape(), Qt::ArrowCursor); // until the pointer asks for the icon
    // MousePointer 99 makes the surface use MouseIcon as a bitmap cursor, at the hot spot from
    // that key; another value such as 2 gives a standard shape.
    b->setMousePointer(99);
    EXPECT_EQ(surface->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(surface->cursor().hotSpot(), QPoint(10, 0));
    b->setMousePointer(2);
    EXPECT_EQ(surface->cursor().shape(), Qt::CrossCursor);
}
