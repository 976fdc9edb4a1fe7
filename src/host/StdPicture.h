#pragma once
#include "host/Dispatch.h"
#include <QImage>
#include <memory>

namespace host {

// A shared picture. Handle() is zero when it holds nothing; its natural size
// is reported in twips.
class StdPicture : public Dispatch {
public:
    StdPicture() = default;
    explicit StdPicture(QImage image, QString source = {});

    static std::shared_ptr<StdPicture> load(const QString& path); // null picture when unreadable

    const QImage& image() const { return mImage; }
    QString source() const { return mSource; } // where it came from, for writing it back
    qintptr Handle() const { return mImage.isNull() ? 0 : qintptr(mImage.cacheKey() | 1); }
    double Width() const;  // twips
    double Height() const; // twips

    const PropertyTableBase* propertyTable() const override;
    bool sameValueAs(const Dispatch& other) const override;

private:
    QImage mImage;
    QString mSource;
};

using PictureRef = std::shared_ptr<StdPicture>;

} // namespace host
