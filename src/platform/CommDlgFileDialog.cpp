#include "platform/CommDlgFileDialog.h"
#include "platform/CommDlgAnsi.h"
#include "platform/CommDlgCheck.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <cstring>

namespace platform {

namespace {

// The text of a record field: up to its first NUL, within `max` bytes.
QString textOf(const QByteArray& field, qsizetype max = -1)
{
    QByteArrayView bytes(field);
    if (max >= 0 && bytes.size() > max)
        bytes = bytes.first(max);
    const qsizetype nul = bytes.indexOf('\0');
    return fromAnsi(nul < 0 ? bytes : bytes.first(nul));
}

QString qtPatterns(const QString& windowsPatterns)
{
    QStringList out;
    for (QString p : windowsPatterns.split(u';')) {
        p = p.trimmed();
        if (p == QLatin1String("*.*"))
            p = QStringLiteral("*");
        if (!p.isEmpty())
            out << p;
    }
    return out.isEmpty() ? QStringLiteral("*") : out.join(u' ');
}

// Copies `text` and its terminating NUL into a buffer of `max` bytes.
void writeBuffer(QByteArray& buffer, std::int32_t max, const QByteArray& text)
{
    if (buffer.size() < max)
        buffer.append(max - buffer.size(), '\0');
    std::memcpy(buffer.data(), text.constData(), std::size_t(text.size()));
    buffer[text.size()] = '\0';
}

// What the dialog writes into the file-name buffer: one path, or for
// several files the folder and the names (NUL-separated in the explorer
// style, blank-separated in the old one).
QString fileText(const QStringList& files, bool explorer, qsizetype& nameOffset)
{
    if (files.size() == 1) {
        const QString path = QDir::toNativeSeparators(files.first());
        nameOffset = path.lastIndexOf(QDir::separator()) + 1;
        return path;
    }
    QString text = QDir::toNativeSeparators(QFileInfo(files.first()).absolutePath());
    nameOffset = text.size() + 1;
    const QChar separator = explorer ? QChar(0) : QChar(u' ');
    for (const QString& f : files)
        text += separator + QFileInfo(f).fileName();
    if (explorer)
        text += QChar(0); // the list ends with two NULs, the buffer's own included
    return text;
}

std::int16_t extensionOffset(const QString& path, qsizetype nameOffset)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < nameOffset)
        return std::int16_t(path.size()); // no extension: the terminating NUL
    if (dot == path.size() - 1)
        return 0;
    return std::int16_t(dot + 1);
}

// The number (from 1) of the filter the dialog reports, which it names in
// full or, with the details hidden, by its description alone; 0 when none.
int filterNumber(const QStringList& filters, const QString& selected)
{
    if (const qsizetype exact = filters.indexOf(selected); exact >= 0)
        return int(exact) + 1;
    for (qsizetype i = 0; i < filters.size(); ++i)
        if (filters[i].left(filters[i].lastIndexOf(QLatin1String(" ("))).trimmed() == selected.trimmed())
            return int(i) + 1;
    return 0;
}

} // namespace

QStringList nameFiltersOf(const QByteArray& filterList)
{
    QStringList filters;
    const QList<QByteArray> parts = filterList.split('\0');
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        filters << QStringLiteral("%1 (%2)").arg(fromAnsi(parts[i]), qtPatterns(fromAnsi(parts[i + 1])));
        if (parts[i + 1].isEmpty()) // two NULs in a row end the list
            break;
    }
    return filters;
}

std::uint32_t CommDlgFileDialog::check() const
{
    // The longer layout with the reserved and extended-flags fields is accepted too.
    const std::int32_t size = mOfn.lStructSize == 88 ? 88 : kOpenFileNameSize;
    return checkRequest({size, OFN_ENABLEHOOK, OFN_ENABLETEMPLATE}, mOfn.lStructSize, mOfn.Flags, mOfn.hwndOwner);
}

std::int32_t CommDlgFileDialog::run(std::uint32_t& error)
{
    error = check();
    if (error)
        return 0;

    QFileDialog dialog(windowOf(mOfn.hwndOwner));
    const QStringList filters = nameFiltersOf(mOfn.lpstrFilter);
    configure(dialog, filters);
    QCheckBox* readOnlyBox = addReadOnlyBox(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return 0;

    const int filterIndex = filterNumber(filters, dialog.selectedNameFilter());
    error = store(dialog.selectedFiles(), filterIndex, readOnlyBox && readOnlyBox->isChecked());
    return error ? 0 : 1;
}

void CommDlgFileDialog::configure(QFileDialog& dialog, const QStringList& filters) const
{
    const std::int32_t flags = mOfn.Flags;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    // Room for the file list's columns, which Qt's own size cuts short.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(720, 460)));
    if (mKind == Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(flags & OFN_OVERWRITEPROMPT));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode((flags & OFN_ALLOWMULTISELECT)    ? QFileDialog::ExistingFiles
                               : (flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
    }
    const QString title = textOf(mOfn.lpstrTitle);
    dialog.setWindowTitle(!title.isEmpty()          ? title
                              : mKind == Kind::Save ? QCoreApplication::translate("CommDlgFileDialog", "Save As")
                                                    : QCoreApplication::translate("CommDlgFileDialog", "Open"));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const bool known = mOfn.nFilterIndex >= 1 && mOfn.nFilterIndex <= filters.size();
        dialog.selectNameFilter(filters.at(known ? mOfn.nFilterIndex - 1 : 0));
    }
    QString defExt = textOf(mOfn.lpstrDefExt);
    if (defExt.startsWith(u'.'))
        defExt.remove(0, 1);
    dialog.setDefaultSuffix(defExt);
    if (const QString dir = textOf(mOfn.lpstrInitialDir); !dir.isEmpty())
        dialog.setDirectory(dir);
    // A proposed name with a folder opens that folder.
    if (const QString proposed = textOf(mOfn.lpstrFile, mOfn.nMaxFile); !proposed.isEmpty())
        dialog.selectFile(QDir::fromNativeSeparators(proposed));
}

QCheckBox* CommDlgFileDialog::addReadOnlyBox(QFileDialog& dialog) const
{
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if ((mOfn.Flags & OFN_HIDEREADONLY) || !grid)
        return nullptr;
    auto* box = new QCheckBox(QCoreApplication::translate("CommDlgFileDialog", "Open as &read-only"), &dialog);
    box->setObjectName(kReadOnlyBoxName);
    box->setChecked(mOfn.Flags & OFN_READONLY);
    grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

std::uint32_t CommDlgFileDialog::store(const QStringList& files, int filterIndex, bool readOnlyTicked)
{
    if (files.isEmpty())
        return CDERR_DIALOGFAILURE;
    qsizetype nameOffset = 0;
    const QString text = fileText(files, mOfn.Flags & OFN_EXPLORER, nameOffset);
    const QString title = files.size() == 1 ? QFileInfo(files.first()).fileName() : QString();
    // A name the code page cannot carry would come back as a different path.
    if (!fitsAnsi(text) || !fitsAnsi(title))
        return FNERR_INVALIDFILENAME;
    const QByteArray textBytes = toAnsi(text);
    const QByteArray titleBytes = toAnsi(title);
    if (textBytes.size() + 1 > mOfn.nMaxFile) {
        // As the system does: the size needed goes in the buffer's first two bytes.
        const qsizetype needed = textBytes.size() + 1;
        if (mOfn.lpstrFile.size() >= 2) {
            mOfn.lpstrFile[0] = char(needed & 0xFF);
            mOfn.lpstrFile[1] = char((needed >> 8) & 0xFF);
        }
        return FNERR_BUFFERTOOSMALL;
    }
    const bool wantsTitle = mOfn.nMaxFileTitle > 0;
    if (wantsTitle && titleBytes.size() + 1 > mOfn.nMaxFileTitle)
        return FNERR_BUFFERTOOSMALL;

    writeBuffer(mOfn.lpstrFile, mOfn.nMaxFile, textBytes);
    if (wantsTitle)
        writeBuffer(mOfn.lpstrFileTitle, mOfn.nMaxFileTitle, titleBytes);
    // The record counts in bytes of the code page, not in characters.
    const auto bytesUpTo
        = [&text](qsizetype chars) { return std::int16_t(toAnsi(QStringView(text).left(chars)).size()); };
    mOfn.nFileOffset = bytesUpTo(nameOffset);
    mOfn.nFileExtension = files.size() == 1 ? bytesUpTo(extensionOffset(text, nameOffset)) : 0;
    if (filterIndex > 0)
        mOfn.nFilterIndex = filterIndex;
    if (!(mOfn.Flags & OFN_HIDEREADONLY))
        mOfn.Flags = (mOfn.Flags & ~OFN_READONLY) | (readOnlyTicked ? OFN_READONLY : 0);
    const QString defExt = textOf(mOfn.lpstrDefExt);
    if (!defExt.isEmpty() && files.size() == 1
        && QFileInfo(files.first()).suffix().compare(defExt, Qt::CaseInsensitive) != 0)
        mOfn.Flags |= OFN_EXTENSIONDIFFERENT;
    else
        mOfn.Flags &= ~OFN_EXTENSIONDIFFERENT;
    return 0;
}

} // namespace platform
