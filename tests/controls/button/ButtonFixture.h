#pragma once
#include "controls/button/LumButton.h"
#include "host/forms/ControlRegistry.h"
#include "host/forms/Form.h"
#include "host/intrinsic/PictureBox.h"
#include "host/intrinsic/Timer.h"
#include "platform/Seam.h"
#include "platform/SystemCalls.h"
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace buttontest {

using controls::LumButton;

// The cursor is wherever the test puts it; waits are recorded, not slept.
class ScriptedSystem : public platform::SystemCalls {
public:
    QPoint cursor{-1000, -1000};
    std::vector<std::uint32_t> sleeps;
    std::function<void()> onSleep; // sees the screen as it is during the wait

    std::int32_t GetCursorPos(platform::POINTAPI& point) override
    {
        point.x = cursor.x();
        point.y = cursor.y();
        return 1;
    }
    std::int32_t GetWindowRect(const QWidget* hWnd, platform::RECT& rect) override
    {
        return platform::SystemCalls::standard().GetWindowRect(hWnd, rect);
    }
    void Sleep(std::uint32_t ms) override
    {
        sleeps.push_back(ms);
        if (onSleep)
            onSleep();
    }
};

inline host::PictureBox* surfaceOf(const LumButton& b)
{
    return b.constituentAs<host::PictureBox>(QStringLiteral("picButton"));
}

inline host::Timer* timerOf(const LumButton& b)
{
    return b.constituentAs<host::Timer>(QStringLiteral("timCapture"));
}

inline const QImage& imageOf(const LumButton& b)
{
    return surfaceOf(b)->surface();
}

// A solid square picture of one colour, its natural size in pixels.
inline host::PictureRef solidPicture(QColor colour, int side = 16)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return std::make_shared<host::StdPicture>(image);
}

// Where the pixels of exactly one colour lie.
inline QRect inkOf(const QImage& image, QColor colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Where the pixels that are neither background nor one of `others` lie.
inline QRect inkExcept(const QImage& image, QColor background, std::initializer_list<QColor> others = {})
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == background || std::find(others.begin(), others.end(), c) != others.end())
                continue;
            box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Places buttons as a form designer or a running program does.
class ButtonTest : public testing::Test {
protected:
    void SetUp() override { host::registerUserControl<LumButton>(QStringLiteral("Quorvel.LumButton")); }

    // A button placed anew on a shown form (InitProperties), sized in
    // twips. Its surface has taken the button's size, so the next draw is
    // true to scale.
    LumButton* place(bool userMode, double width = 2400, double height = 600)
    {
        form = std::make_unique<host::Form>();
        form->setUserMode(userMode);
        form->Load();
        form->Move(0, 0, 6000, 3000);
        form->Show();
        auto* b = dynamic_cast<LumButton*>(
            form->addControl(QStringLiteral("Quorvel.LumButton"), QStringLiteral("cmdAction")));
        b->Move(0, 0, width, height);
        return b;
    }

    // A running form loaded from definition text.
    host::Form& load(const QByteArray& definition)
    {
        const QString path = dir.filePath(QStringLiteral("frmTest.frm"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(definition);
        f.close();
        form = std::make_unique<host::Form>(path);
        form->Load();
        return *form;
    }

    QTemporaryDir dir;
    std::unique_ptr<host::Form> form;
};

} // namespace buttontest
