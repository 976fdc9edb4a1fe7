/*
 * Draws a LumButton in each of its looks and checks the pixels of its surface image: the one-pixel
 * raised and sunken edges, where the picture and caption land for each alignment, which of the
 * three pictures each look shows, how a marker underlines a letter, and the redraws after a
 * caption change, a resize or a right-to-left caption. Helpers convert twips to pixels at 15 to
 * the pixel, map a Look to the call that draws it, and box the pixels in which two images differ.
 * Every button comes from the fixture on a plain grey, so ink of any other colour can be picked
 * out with inkOf and inkExcept.
 */
#include "ButtonFixture.h"
#include <QFontMetricsF>
#include <cmath>
#include <optional>

using namespace buttontest;

namespace {

// kBack matches the grey back colour that button() sets; kLight and kDark match the default light
// and dark border colours, 0xFFFFFF and 0x808080.
const QColor kBack(0xC0, 0xC0, 0xC0);
const QColor kLight(Qt::white);
const QColor kDark(0x80, 0x80, 0x80);
const QColor kRed(Qt::red), kGreen(Qt::green), kBlue(Qt::blue);

// Plain means Refresh, a redraw in neither the selected nor the pressed look.
enum class Look { UnSelected, Selected, Pressed, Plain };

const char* name(Look look)
{
    switch (look) {
    case Look::UnSelected: return "unselected";
    case Look::Selected: return "selected";
    case Look::Pressed: return "pressed";
    case Look::Plain: return "plain";
    }
    // Not reached for any of the four enumerators; it only gives a value for any other.
    return "";
}

void draw(LumButton& b, Look look)
{
    switch (look) {
    case Look::UnSelected: b.DrawUnSelected(); break;
    case Look::Selected: b.DrawSelected(); break;
    case Look::Pressed: b.DrawPressed(); break;
    case Look::Plain: b.Refresh(); break;
    }
}

int px(double twips)
{
    // Rounds to the nearest pixel at 15 twips to the pixel: 2400 gives 160, 240 gives 16 and 60
    // gives 4.
    return int(std::lround(twips / 15));
}

// Unions a 1 x 1 rectangle for each differing pixel, so the result is the bounding box of all
// differences, and an empty, invalid QRect when the images match; only a's bounds are read, so
// both images must be the same size.
QRect differenceOf(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

class ButtonDrawing : public ButtonTest {
protected:
    // A 2400 x 600 twip (160 x 40 pixel) button on a plain grey.
    LumButton* button(double height = 600)
    {
        LumButton* b = place(false, 2400, height);
        // With a grey back, kBack is the background of every look, and a ForeColor of 0x800000
        // keeps the caption out of the colours that captionInk excludes.
        b->setBackColor(0xC0C0C0);
        b->setForeColor(0x800000);
        b->DrawUnSelected(); // true to scale from here on
        return b;
    }

    // Boxes every pixel that is neither background nor edge nor picture colour, which leaves only
    // the caption's glyphs.
    QRect captionInk(const LumButton& b) { return inkExcept(imageOf(b), kBack, {kLight, kDark, kRed, kGreen, kBlue}); }

    QSizeF textSize(const LumButton& b, const QString& text)
    {
        // Measured on the surface image so the metrics match the device the caption is drawn on,
        // then scaled by 15 back into twips to fit the twip layout below.
        const QFontMetricsF fm(b.Font()->toQFont(), &imageOf(b));
        return {fm.horizontalAdvance(text) * 15, fm.height() * 15};
    }
};

} // namespace

TEST_F(ButtonDrawing, SelectedAndPressedLooksHaveOnePixelEdgesAtTheRightPlaces)
{
    struct Case {
        Look look;
        QColor topLeft, bottomRight;
    };
    // Selected draws light top and left edges with dark bottom and right ones; Pressed swaps the
    // two colours.
    for (const Case& c : {Case{Look::Selected, kLight, kDark}, Case{Look::Pressed, kDark, kLight}}) {
        SCOPED_TRACE(name(c.look));
        LumButton* b = button();
        // An empty caption keeps glyphs off the rows and columns being checked.
        b->setCaption("");
        draw(*b, c.look);
        const QImage& img = imageOf(*b);
        ASSERT_EQ(img.size(), QSize(160, 40));
        const int r = img.width() - 1, bottom = img.height() - 1;
        for (int x = 1; x < r; ++x) {
            ASSERT_EQ(img.pixelColor(x, 0), c.topLeft) << x;
            ASSERT_EQ(img.pixelColor(x, bottom), c.bottomRight) << x;
            // The row and column just inside each edge are still background, which proves the
            // edges are one pixel thick.
            ASSERT_EQ(img.pixelColor(x, 1), kBack) << x;
        }
        for (int y = 1; y < bottom; ++y) {
            ASSERT_EQ(img.pixelColor(0, y), c.topLeft) << y;
            ASSERT_EQ(img.pixelColor(r, y), c.bottomRight) << y;
            ASSERT_EQ(img.pixelColor(r - 1, y), kBack) << y;
        }
        // Right and bottom edges are drawn last and stop short of their end.
        EXPECT_EQ(img.pixelColor(r, 0), c.bottomRight);
        EXPECT_EQ(img.pixelColor(0, bottom), c.bottomRight);
        // The corner shared by the right and bottom edges is reached by neither, so it stays
        // background.
        EXPECT_EQ(img.pixelColor(r, bottom), kBack);
    }
}

TEST_F(ButtonDrawing, FlatLooksHaveNoEdgesAndBorderColoursShowAtTheNextRaisedDraw)
{
    LumButton* b = button();
    b->setCaption("");
    // Each flat look is drawn over a selected one and must erase its edges entirely.
    for (Look look : {Look::UnSelected, Look::Plain}) {
        b->DrawSelected();
        draw(*b, look);
        EXPECT_EQ(inkExcept(imageOf(*b), kBack), QRect()) << name(look);
    }
    b->DrawSelected();
    const QImage before = imageOf(*b);
    b->setLightBorderColor(0x00FF00);
    // Setting a border colour does not redraw; the image stays unchanged until the next raised
    // draw.
    EXPECT_EQ(imageOf(*b), before);
    b->DrawSelected();
    // Pixel (5, 0) lies on the top edge, which the light colour draws in the selected look.
    EXPECT_EQ(imageOf(*b).pixelColor(5, 0), kGreen);
}

// Picture and caption corners for each layout and look, read from the
// surface. The caption's ink lies at the same offset from its print position
// in every case, so the offsets are compared with each other.
TEST_F(ButtonDrawing, PictureAndCaptionFollowTheLayoutOfEachAlignmentAndLook)
{
    // Twip geometry: a 2400 x 900 button, a 240 x 240 twip picture (16 x 16 pixels), and a DELTA
    // margin D and a pressed Shift S of 60 each.
    const double W = 2400, H = 900, IW = 240, IH = 240, D = 60, S = 60;
    struct Case {
        int alignment;
        bool picture;
        Look look;
    };
    std::vector<Case> cases;
    // Alignments 2, 7 and -1 all fall to the last branch below, the picture above a centred
    // caption, so every value other than 0 and 1 is expected to lay out that way.
    for (int alignment : {0, 1, 2, 7, -1})
        for (Look look : {Look::UnSelected, Look::Selected, Look::Pressed})
            cases.push_back({alignment, true, look});
    for (Look look : {Look::UnSelected, Look::Selected, Look::Pressed})
        cases.push_back({0, false, look});

    std::optional<QPoint> inkOffset;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << c.alignment << ", picture " << c.picture << ", "
                                        << name(c.look));
        LumButton* b = button(H);
        b->setCaption("Load");
        b->setDELTA(std::int16_t(D));
        b->setShift(std::int16_t(S));
        b->setAlignment(std::int16_t(c.alignment));
        if (c.picture)
            b->setPicture(solidPicture(kRed));
        draw(*b, c.look);

        const QSizeF text = textSize(*b, "Load");
        const double TW = text.width(), TH = text.height();
        // Only the pressed look is offset. For example, alignment 0 unselected puts the picture at
        // (60, 330) twips, which is pixel (4, 22), and pressed moves it to (120, 390), pixel (8,
        // 26).
        const double s = c.look == Look::Pressed ? S : 0;
        QPointF picture, caption;
        if (!c.picture) {
            caption = {(W - TW) / 2 + s, (H - TH) / 2 + s};
        } else if (c.alignment == 0) {
            picture = {D + s, (H - IH) / 2 + s};
            caption = {IW + (W - IW - TW) / 2 + s, (H - TH) / 2 + s};
        } else if (c.alignment == 1) {
            picture = {W - D - IW + s, (H - IH) / 2 + s};
            caption = {D + s, (H - TH) / 2 + s};
        } else {
            // In this layout the pressed offset is added twice across: (2400 - 240) / 2 + 120 =
            // 1200 twips, pixel 80.
            picture = {(W - IW) / 2 + 2 * s, D + s};
            caption = {(W - TW) / 2 + 2 * s, D + IH + D + s};
        }
        if (c.picture)
            EXPECT_EQ(inkOf(imageOf(*b), kRed), QRect(px(picture.x()), px(picture.y()), 16, 16));
        else
            EXPECT_EQ(inkOf(imageOf(*b), kRed), QRect());

        const QRect ink = captionInk(*b);
        ASSERT_TRUE(ink.isValid());
        // A caption's first inked pixel lies a little right of and below its print position, so
        // the test compares that gap instead of the raw corner.
        const QPoint offset = ink.topLeft() - QPoint(px(caption.x()), px(caption.y()));
        if (!inkOffset) {
            inkOffset = offset;
            // The first case fixes the gap and bounds it to 0 to 3 pixels across and 0 to 10 down;
            // every later case must match it within one pixel each way.
            EXPECT_TRUE(offset.x() >= 0 && offset.x() <= 3 && offset.y() >= 0 && offset.y() <= 10)
                << offset.x() << "," << offset.y();
        }
        EXPECT_LE(std::abs(offset.x() - inkOffset->x()), 1) << offset.x();
        EXPECT_LE(std::abs(offset.y() - inkOffset->y()), 1) << offset.y();
    }
}

// Which picture each look shows, by switch state and by which pictures are
// there: Picture red, SelectedPicture green, PressedPicture blue.
TEST_F(ButtonDrawing, EachLookShowsThePictureItsStateChooses)
{
    struct Case {
        const char* what;
        bool isSwitch, value, selected, pressed;
        QColor unselected, selectedLook, pressedLook, plain;
    };
    // An invalid colour equals none of the three candidates, so rows using it expect no picture at
    // all in that look.
    const QColor none;
    const Case cases[] = {
        {"button with all three", false, false, true, true, kRed, kGreen, kBlue, kRed},
        {"button without a selected picture", false, false, false, true, kRed, kRed, kBlue, kRed},
        {"button with Picture only", false, true, false, false, kRed, kRed, kRed, kRed},
        {"switch off", true, false, true, true, kRed, kRed, kRed, kRed},
        {"switch on", true, true, true, true, kGreen, kGreen, kGreen, kRed},
        {"switch on without a selected picture", true, true, false, true, none, none, none, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LumButton* b = button();
        b->setPicture(solidPicture(kRed));
        if (c.selected)
            b->setSelectedPicture(solidPicture(kGreen));
        if (c.pressed)
            b->setPressedPicture(solidPicture(kBlue));
        // Switch and Value are set after the pictures; for example, a switch that is on and has no
        // selected picture shows no picture in any drawn look, yet Refresh still shows Picture.
        b->setSwitch(c.isSwitch);
        b->setValue(c.value);
        const std::pair<Look, QColor> expected[] = {{Look::UnSelected, c.unselected},
                                                    {Look::Selected, c.selectedLook},
                                                    {Look::Pressed, c.pressedLook},
                                                    {Look::Plain, c.plain}};
        for (const auto& [look, colour] : expected) {
            draw(*b, look);
            // Exactly the expected picture colour must appear, and no other.
            for (const QColor& candidate : {kRed, kGreen, kBlue})
                EXPECT_EQ(inkOf(imageOf(*b), candidate).isValid(), candidate == colour)
                    << name(look) << " shows " << qPrintable(candidate.name());
            // The default caption is drawn in every look, with or without a picture.
            EXPECT_TRUE(captionInk(*b).isValid()) << name(look);
        }
    }
}

// The underline is found as the difference between the caption drawn with
// and without its marker: the same letters at the same place.
TEST_F(ButtonDrawing, AMarkerUnderlinesTheNextLetterInEveryLook)
{
    struct Case {
        const char* marked;
        const char* plain;
        const char* before; // what precedes the underlined letter
        const char* letter; // empty: nothing underlined
    };
    // Per the rows, "&&S" draws the same letters as "S" with the S underlined, and a trailing
    // marker underlines nothing.
    const Case cases[] = {
        {"&Save", "Save", "", "S"},
        {"Sa&ve", "Save", "Sa", "v"},
        {"&&S", "S", "", "S"},
        {"Save&", "Save", "", ""},
    };
    for (const Case& c : cases) {
        for (Look look : {Look::UnSelected, Look::Selected, Look::Pressed}) {
            SCOPED_TRACE(testing::Message() << c.marked << ", " << name(look));
            LumButton* b = button();
            b->setCaption(c.plain);
            draw(*b, look);
            const QImage without = imageOf(*b);
            b->setCaption(c.marked);
            draw(*b, look);
            draw(*b, look); // a marker left open must not carry into the next draw
            const QImage with = imageOf(*b);
            const QRect underline = differenceOf(with, without);
            // An empty letter means the marked and plain captions must draw identically.
            if (!*c.letter) {
                EXPECT_FALSE(underline.isValid());
                continue;
            }
            ASSERT_TRUE(underline.isValid());
            const QFontMetricsF fm(b->Font()->toQFont(), &with);
            const QRect glyphs = inkExcept(without, kBack, {kLight, kDark});
            // The underline is expected to start at the plain caption's left edge plus the advance
            // of the preceding text; for "Sa&ve" that is the width of "Sa", within 2 pixels before
            // and 1 after the letter.
            const double start = glyphs.left() + fm.horizontalAdvance(c.before);
            EXPECT_GE(underline.left(), start - 2);
            EXPECT_LE(underline.right(), start + fm.horizontalAdvance(c.letter) + 1);
            EXPECT_GT(underline.width(), 2);
            // Below the letters, not through them.
            EXPECT_GE(underline.top(), glyphs.bottom() - 1);
        }
    }
}

TEST_F(ButtonDrawing, APlainRedrawShowsTheMarkersUntilTheNextLook)
{
    LumButton* b = button();
    b->setCaption("&Save"); // redraws flat with the caption as stored
    // This flat draw prints the marker itself, so its ink is wider than the converted caption
    // drawn next.
    const QRect raw = captionInk(*b);
    b->DrawUnSelected();
    const QRect converted = captionInk(*b);
    const QFontMetricsF fm(b->Font()->toQFont(), &imageOf(*b));
    // The difference in width is the advance of one "&", within 2 pixels.
    EXPECT_NEAR(raw.width() - converted.width(), fm.horizontalAdvance("&"), 2);
    // Both are centred by what they print.
    EXPECT_NEAR(raw.center().x(), converted.center().x(), 1);
}

TEST_F(ButtonDrawing, TheFirstFlatDrawAfterAResizeUsesTheNewSize)
{
    // 4800 x 3600 twips, a 320 x 240 pixel surface before the move.
    LumButton* b = place(false, 4800, 3600);
    b->setPicture(solidPicture(kRed));
    b->setBackColor(0xC0C0C0);
    // Mapping the surface's old 4800 x 3600 scale onto 2400 x 600 would put
    // the picture at (2, 19), low, until the next look was drawn.
    b->Move(0, 0, 2400, 600);
    // With the default DELTA of 45 twips and alignment 0, the picture sits at 45 / 15 = 3 across
    // and (600 - 240) / 2 / 15 = 12 down, both after the move and after the next look.
    EXPECT_EQ(inkOf(imageOf(*b), kRed).topLeft(), QPoint(3, 12));
    b->DrawUnSelected();
    EXPECT_EQ(inkOf(imageOf(*b), kRed).topLeft(), QPoint(3, 12));
}

// A caption printed a letter at a time loses the joins of Arabic and puts
// its letters the wrong way round; one that reads right to left is printed
// whole, as the same caption without its marker.
TEST_F(ButtonDrawing, ARightToLeftCaptionKeepsItsJoinedLetters)
{
    for (Look look : {Look::UnSelected, Look::Selected, Look::Pressed}) {
        SCOPED_TRACE(name(look));
        LumButton* b = button();
        b->setCaption(QStringLiteral("حفظ"));
        draw(*b, look);
        const QImage whole = imageOf(*b);
        b->setCaption(QStringLiteral("&حفظ"));
        draw(*b, look);
        // No pixel may differ: a right-to-left caption with a marker draws exactly as it does
        // without one, with no underline either.
        EXPECT_FALSE(differenceOf(imageOf(*b), whole).isValid());
    }
}
