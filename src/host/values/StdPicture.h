#pragma once
#include "host/values/Dispatch.h"
#include <QImage>
#include <memory>
#include <mutex>

namespace host {

// A shared picture. Handle() is zero when it holds nothing; its natural size
// is reported in twips.
class StdPicture : public Dispatch {
public:
    StdPicture() = default;
    explicit StdPicture(QImage image, QString source = {});
    StdPicture(const StdPicture&) = delete;
    StdPicture& operator=(const StdPicture&) = delete;

    static std::shared_ptr<StdPicture> load(const QString& path); // null picture when unreadable
    // A PNG file's picture, decoded when it is first drawn or measured: a
    // window names many pictures that no look of its start shows.
    static std::shared_ptr<StdPicture> deferredPng(const QString& path, QString source);

    const QImage& image() const;
    QString source() const { return mSource; } // where it came from, for writing it back
    qintptr Handle() const { return image().isNull() ? 0 : qintptr(image().cacheKey() | 1); }
    double Width() const;  // twips
    double Height() const; // twips

    const PropertyTableBase* propertyTable() const override;
    bool sameValueAs(const Dispatch& other) const override;

private:
    mutable QImage mImage;
    QString mSource;
    QString mPendingPath;
    mutable std::once_flag mDecoded;
};

using PictureRef = std::shared_ptr<StdPicture>;

} // namespace host
