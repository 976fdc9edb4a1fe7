#pragma once
#include <QDir>
#include <QString>
#include <gtest/gtest.h>

// The real forms live outside the project; QUORVEL_CORPUS names their folder.
// A test that reads them skips when it is not set, so that a clone of the
// project tests alone.
namespace testcorpus {

inline QString folder()
{
    return qEnvironmentVariable("QUORVEL_CORPUS");
}

} // namespace testcorpus

#define QUORVEL_REQUIRE_CORPUS(dir)                                                                                    \
    const QString corpusFolder_ = testcorpus::folder();                                                                \
    if (corpusFolder_.isEmpty())                                                                                       \
        GTEST_SKIP() << "QUORVEL_CORPUS is not set: the real forms are not tested";                                    \
    if (!QDir(corpusFolder_).exists())                                                                                 \
        FAIL() << "QUORVEL_CORPUS names no folder: " << corpusFolder_.toStdString();                                   \
    const QDir dir(corpusFolder_)
