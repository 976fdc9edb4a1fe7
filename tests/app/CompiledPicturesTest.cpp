#include "app/ProgramIcon.h"
#include "host/values/StdPicture.h"
#include <QDirIterator>
#include <gtest/gtest.h>

// The windows' own pictures are read as PNG without Qt guessing their format
// (guessing loads every image plugin at start-up): a picture stored in
// another format would show as nothing.
TEST(CompiledPictures, EveryOneReadsAsPng)
{
    int count = 0;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        EXPECT_FALSE(host::StdPicture::deferredPng(path, path)->image().isNull()) << path.toStdString();
        ++count;
    }
    EXPECT_GT(count, 40) << "the windows' pictures are not compiled in";
}

// The window's icon is the one the package installs, at every size it
// installs, so the task bar never scales a small one up.
TEST(CompiledPictures, ProgramIconIsTheInstalledOne)
{
    const QIcon icon = app::programIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage installed(QStringLiteral(QUORVEL_FIXTURE_DIR "/../../dist/icons/%1.png").arg(size));
        ASSERT_FALSE(installed.isNull()) << size;
        const QImage shown = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  installed.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << size;
    }
}
