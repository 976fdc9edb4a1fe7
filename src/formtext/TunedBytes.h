#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace formtext {

template <class Char>
class Retargeter;

// A form's bytes after a Tune, kept as the original and its edits until
// they are written: a large form is then never copied whole. The original
// bytes must outlive it.
class TunedBytes {
public:
    // Takes a block of the bytes; returns the failure, empty when done.
    using Put = std::function<QString(const char* data, qsizetype size)>;

    TunedBytes() = default;
    explicit TunedBytes(std::shared_ptr<const Retargeter<char>> rewrites);

    qsizetype size() const;
    QByteArray toByteArray() const;
    // Hands the bytes to put in blocks, in order; stops at its first failure
    // and returns it.
    QString writeTo(const Put& put) const;

private:
    std::shared_ptr<const Retargeter<char>> mRewrites;
};

} // namespace formtext
