#include "formtext/TunedBytes.h"

#include "formtext/Retargeter.h"

namespace formtext {

TunedBytes::TunedBytes(std::shared_ptr<const Retargeter<char>> rewrites) : mRewrites(std::move(rewrites)) { }

qsizetype TunedBytes::size() const
{
    return mRewrites ? mRewrites->size() : 0;
}

QByteArray TunedBytes::toByteArray() const
{
    QByteArray bytes(size(), Qt::Uninitialized);
    if (mRewrites)
        mRewrites->copyTo(bytes.data());
    return bytes;
}

// The stretches between edits are short on a form with many rewrites: they
// are gathered into blocks, and a long one goes as it is.
QString TunedBytes::writeTo(const Put& put) const
{
    constexpr qsizetype kBlock = 256 * 1024;
    QByteArray block;
    QString failure;
    const auto send = [&](const char* data, qsizetype size) {
        if (failure.isEmpty() && size > 0)
            failure = put(data, size);
    };
    const auto flush = [&] {
        send(block.constData(), block.size());
        block.resize(0);
    };
    if (mRewrites) {
        mRewrites->forEachPiece([&](std::string_view piece) {
            const qsizetype size = qsizetype(piece.size());
            if (block.size() + size > kBlock)
                flush();
            if (size >= kBlock)
                send(piece.data(), size);
            else
                block.append(piece.data(), size);
        });
    }
    flush();
    return failure;
}

} // namespace formtext
