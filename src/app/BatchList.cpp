#include "app/BatchList.h"

#include "app/FormText.h"
#include "app/ParallelFor.h"
#include "app/PlainText.h"
#include "host/TextFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <vector>

namespace app {
namespace {

struct Listing {
    QStringList entries;
    QString error;
};

Listing listingOf(const QString& file)
{
    const host::TextFile::Read read = host::TextFile::read(file);
    if (!read.ok())
        return {{}, QStringLiteral("cannot read %1: %2").arg(file, read.error)};
    Listing listing;
    for (const ControlEntry& entry : ListControls(read.text))
        listing.entries.append(entry.text);
    return listing;
}

QByteArray json(const QJsonArray& array) { return QJsonDocument(array).toJson(QJsonDocument::Compact); }

// Written by hand so that "file" comes first, as a reader expects it.
QByteArray fileObject(const QString& file, const QStringList& entries)
{
    return "{\"file\":" + json({file}).chopped(1).sliced(1) + ",\"entries\":" + json(QJsonArray::fromStringList(entries)) + '}';
}

} // namespace

bool BatchList::run(const QStringList& files, bool asJson)
{
    std::vector<Listing> listings(files.size());
    ParallelFor(files.size(), [&](qsizetype i) { listings[i] = listingOf(files[i]); });

    const bool several = files.size() > 1;
    bool ok = true;
    QByteArrayList objects;
    QJsonArray entries;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const Listing& listing = listings[i];
        if (!listing.error.isEmpty()) {
            mErr << "quorvel: " << PlainText(listing.error) << '\n';
            ok = false;
        } else if (asJson && several) {
            objects.append(fileObject(files[i], listing.entries));
        } else if (asJson) {
            entries = QJsonArray::fromStringList(listing.entries);
        } else {
            const QString prefix = several ? files[i] + u':' : QString();
            for (qsizetype n = 0; n < listing.entries.size(); ++n)
                mOut << PlainText(prefix) << n + 1 << ": " << PlainText(listing.entries[n]) << '\n';
        }
    }
    if (asJson && several)
        mOut << '[' << objects.join(',') << "]\n";
    else if (asJson && ok)
        mOut << json(entries) << '\n';
    mOut.flush();
    mErr.flush();
    return ok;
}

} // namespace app
