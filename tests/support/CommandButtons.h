#pragma once
#include "host/forms/Control.h"
#include "host/forms/UserControl.h"
#include "host/values/PropertyBag.h"
#include "host/values/StdFont.h"
#include "host/values/StdPicture.h"
#include <gtest/gtest.h>

// What every command button of the program's windows stores beyond its
// caption, tip and place: the shared fonts, colour, pointer, pictures and
// the defaults of everything else.
inline void expectCommandButton(host::Control* c)
{
    ASSERT_NE(c, nullptr);
    SCOPED_TRACE(QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index()).toStdString());
    EXPECT_EQ(c->className(), "Quorvel.LumButton");
    for (const char* font : {"Font", "FontSelected", "FontPressed"}) {
        const host::FontRef f = c->lateGet(font).toFont();
        ASSERT_TRUE(f) << font;
        EXPECT_EQ(f->Name, "MS Sans Serif") << font;
        EXPECT_DOUBLE_EQ(f->Size, 8.25) << font;
    }
    EXPECT_NE(c->lateGet("Font").toFont(), c->lateGet("FontSelected").toFont()); // separate objects
    EXPECT_EQ(c->lateGet("ForeColor").toInt32(), -2147483640);
    EXPECT_EQ(c->lateGet("MousePointer").toInt32(), 99);
    const auto size = [c](const char* picture) {
        const host::PictureRef p = c->lateGet(picture).toPicture();
        return p && p->Handle() ? p->image().size() : QSize();
    };
    EXPECT_EQ(size("MouseIcon"), QSize(32, 32));
    EXPECT_EQ(size("Picture"), QSize(16, 16));
    EXPECT_EQ(size("SelectedPicture"), QSize(16, 16));
    EXPECT_EQ(c->lateGet("SelectedPicture").toPicture()->image(), c->lateGet("PressedPicture").toPicture()->image());
    EXPECT_NE(c->lateGet("SelectedPicture").toPicture()->image(), c->lateGet("Picture").toPicture()->image());
    EXPECT_EQ(c->lateGet("DELTA").toInt32(), 45);
    EXPECT_EQ(c->lateGet("Shift").toInt32(), 15);
    EXPECT_EQ(c->lateGet("Alignment").toInt32(), 0);
    EXPECT_FALSE(c->lateGet("Switch").toBool());
    EXPECT_FALSE(c->lateGet("Value").toBool());
    host::PropertyBag bag;
    dynamic_cast<host::UserControl&>(*c).WriteProperties(bag);
    EXPECT_TRUE(bag.ReadProperty("AutoRedraw", false).toBool());
}

// A command's caption, tip and place.
struct CommandPlace {
    int index;
    const char* caption;
    const char* tip;
    double left, top, width, height;
};

inline void expectCommandPlace(host::Control* c, const CommandPlace& p)
{
    ASSERT_NE(c, nullptr) << p.index;
    SCOPED_TRACE(p.index);
    EXPECT_EQ(c->lateGet("Caption").toString(), p.caption);
    EXPECT_EQ(c->ToolTipText(), p.tip);
    EXPECT_DOUBLE_EQ(c->Left(), p.left);
    EXPECT_DOUBLE_EQ(c->Top(), p.top);
    EXPECT_DOUBLE_EQ(c->Width(), p.width);
    EXPECT_DOUBLE_EQ(c->Height(), p.height);
}
