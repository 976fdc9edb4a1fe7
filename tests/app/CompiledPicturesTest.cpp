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
