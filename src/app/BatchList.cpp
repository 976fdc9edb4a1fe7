#include "app/BatchList.h"

#include "app/FormText.h"
#include "app/JsonText.h"
#include "app/ParallelFor.h"
#include "app/PlainText.h"
#include "app/StreamBytes.h"
#include "host/CodePage.h"
#include "host/TextFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <vector>

namespace app {
namespace {

// A form's own bytes and where its entries stand in them: only what is
// printed is ever decoded.
struct Listing {
    QByteArray bytes;
    std::vector<EntrySpan> entries;
    QString error;

    QByteArrayView entry(qsizetype n) const { return QByteArrayView(bytes).sliced(entries[n].from, entries[n].length); }
};

Listing listingOf(const QString& file)
{
    Listing listing;
    if (const host::TextFile::Status read = host::TextFile::readBytes(file, host::TextFile::MaxBytes, listing.bytes); !read.ok())
        listing.error = QStringLiteral("cannot read %1: %2").arg(file, read.error);
    else
        listing.entries = ListEntrySpans(listing.bytes);
    return listing;
}

QByteArray jsonEntries(const Listing& listing)
{
    QByteArray out = "[";
    for (qsizetype n = 0; n < qsizetype(listing.entries.size()); ++n) {
        if (n > 0)
            out += ',';
        JsonText::appendString(out, listing.entry(n));
    }
    return out + ']';
}

// Written by hand so that "file" comes first, as a reader expects it.
QByteArray fileObject(const QString& file, const Listing& listing)
{
    const QByteArray name = QJsonDocument(QJsonArray{file}).toJson(QJsonDocument::Compact).chopped(1).sliced(1);
    return "{\"file\":" + name + ",\"entries\":" + jsonEntries(listing) + '}';
}

QString fromUtf8(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

} // namespace

bool BatchList::run(const QStringList& files, bool asJson)
{
    std::vector<Listing> listings(files.size());
    ParallelFor(files.size(), [&](qsizetype i) { listings[i] = listingOf(files[i]); });

    const bool several = files.size() > 1;
    bool ok = true;
    QByteArrayList objects;
    QByteArray entries;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const Listing& listing = listings[i];
        if (!listing.error.isEmpty()) {
            mErr << "quorvel: " << PlainText(listing.error) << '\n';
            ok = false;
        } else if (asJson && several) {
            objects.append(fileObject(files[i], listing));
        } else if (asJson) {
            entries = jsonEntries(listing);
        } else {
            const QString prefix = several ? files[i] + u':' : QString();
            for (qsizetype n = 0; n < qsizetype(listing.entries.size()); ++n)
                mOut << PlainText(prefix) << n + 1 << ": " << PlainText(host::CodePage::decode(listing.entry(n))) << '\n';
        }
    }
    if (asJson && several)
        WriteBytes(mOut, '[' + objects.join(',') + "]\n", fromUtf8);
    else if (asJson && ok)
        WriteBytes(mOut, entries + '\n', fromUtf8);
    mOut.flush();
    mErr.flush();
    return ok;
}

} // namespace app
