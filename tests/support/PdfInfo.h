#pragma once
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <utility>
#include <vector>

// A PDF file as poppler's pdfinfo reads it, so tests check what a reader
// would see rather than what the writer meant.
namespace testpdf {

struct PdfInfo {
    bool read = false; // pdfinfo took it as a PDF
    int pages = 0;
    QSizeF points; // the first page's size
    QString paper; // the name pdfinfo gives that size ("A4", "letter", ...), if any
    QString text;
};

inline PdfInfo pdfInfo(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    PdfInfo info;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return info;
    info.read = true;
    info.text = QString::fromUtf8(process.readAllStandardOutput());
    info.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.text).captured(1).toInt();
    const QRegularExpressionMatch size
        = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts(?: \\((.*)\\))?"))
              .match(info.text);
    info.points = {size.captured(1).toDouble(), size.captured(2).toDouble()};
    info.paper = size.captured(3);
    return info;
}

// Each word a reader finds on the first page, with its box in points from
// the page's top left (poppler's pdftotext -bbox); none when the page is a
// picture.
using PdfWords = std::vector<std::pair<QString, QRectF>>;

inline PdfWords pdfWords(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    PdfWords words;
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return words;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.emplace_back(m.captured(5),
                           QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
    }
    return words;
}

} // namespace testpdf
