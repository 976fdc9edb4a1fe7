#pragma once
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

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

} // namespace testpdf
