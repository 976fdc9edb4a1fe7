#include "platform/CommDlgFontDialog.h"
#include "platform/CommDlg.h"
#include "platform/CommDlgAnsi.h"
#include "platform/CommDlgCheck.h"
#include "platform/DeviceContext.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QStringListModel>

namespace platform {

namespace {

double screenDpiY()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s && s->logicalDotsPerInchY() > 0 ? s->logicalDotsPerInchY() : 96;
}

QColor qcolorOf(std::int32_t rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

constexpr std::int32_t rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

const char* const kColorNames[16] = {"Black",  "Maroon", "Green", "Olive",  "Navy", "Purple",  "Teal", "Gray",
                                     "Silver", "Red",    "Lime",  "Yellow", "Blue", "Fuchsia", "Aqua", "White"};

// The size a font dialog restricted to [min, max] accepts; min/max 0 = open.
bool sizeAllowed(int size, std::int32_t min, std::int32_t max)
{
    return (min <= 0 || size >= min) && (max <= 0 || size <= max);
}

// Qt's dialog allows whole point sizes only. A size the user left alone
// keeps its fraction (8.25 stays 8.25, not 8).
double chosenPointSize(const QFont& chosen, double initial)
{
    return chosen.pointSize() == qRound(initial) ? initial : chosen.pointSizeF();
}

} // namespace

const std::array<std::int32_t, 16>& CommDlgFontDialog::textColors()
{
    static const std::array<std::int32_t, 16> colors = {
        rgb(0, 0, 0),     rgb(128, 0, 0),     rgb(0, 128, 0),     rgb(128, 128, 0),  rgb(0, 0, 128), rgb(128, 0, 128),
        rgb(0, 128, 128), rgb(128, 128, 128), rgb(192, 192, 192), rgb(255, 0, 0),    rgb(0, 255, 0), rgb(255, 255, 0),
        rgb(0, 0, 255),   rgb(255, 0, 255),   rgb(0, 255, 255),   rgb(255, 255, 255)};
    return colors;
}

QGroupBox* CommDlgFontDialog::effectsBox(QFontDialog& dialog)
{
    for (QGroupBox* g : dialog.findChildren<QGroupBox*>())
        if (!g->findChildren<QCheckBox*>().isEmpty())
            return g;
    return nullptr;
}

QLineEdit* CommDlgFontDialog::sizeEdit(QFontDialog& dialog)
{
    for (QLineEdit* e : dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<const QIntValidator*>(e->validator()))
            return e;
    return nullptr;
}

QListView* CommDlgFontDialog::sizeList(QFontDialog& dialog)
{
    for (QListView* v : dialog.findChildren<QListView*>(Qt::FindDirectChildrenOnly)) {
        const QAbstractItemModel* m = v->model();
        bool number = false;
        if (m && m->rowCount() > 0)
            m->index(0, 0).data().toString().toInt(&number);
        if (number)
            return v;
    }
    return nullptr;
}

std::uint32_t CommDlgFontDialog::check() const
{
    std::uint32_t error
        = checkRequest({kChooseFontSize, CF_ENABLEHOOK, CF_ENABLETEMPLATE}, mCf.lStructSize, mCf.Flags, mCf.hwndOwner);
    if (!error && !mCf.lpLogFont)
        error = CDERR_INITIALIZATION;
    if (!error && (mCf.Flags & CF_LIMITSIZE) && mCf.nSizeMax > 0 && mCf.nSizeMax < mCf.nSizeMin)
        error = CFERR_MAXLESSTHANMIN;
    return error;
}

QFont CommDlgFontDialog::initialFont() const
{
    if (!(mCf.Flags & CF_INITTOLOGFONTSTRUCT))
        return QFont();
    const LOGFONT& lf = *mCf.lpLogFont;
    QFont font(fromAnsi(fixedText(lf.lfFaceName.data(), LF_FACESIZE)));
    if (mCf.iPointSize > 0)
        font.setPointSizeF(mCf.iPointSize / 10.0);
    else if (lf.lfHeight != 0)
        font.setPointSizeF(std::abs(lf.lfHeight) * 72.0 / screenDpiY());
    if (lf.lfWeight > 0)
        font.setWeight(QFont::Weight(std::clamp(int(lf.lfWeight), 1, 1000)));
    font.setItalic(lf.lfItalic);
    font.setUnderline(lf.lfUnderline);
    font.setStrikeOut(lf.lfStrikeOut);
    return font;
}

QComboBox* CommDlgFontDialog::addColorChoice(QFontDialog& dialog) const
{
    QGroupBox* effects = effectsBox(dialog);
    if (!effects)
        return nullptr;
    if (!(mCf.Flags & CF_EFFECTS)) {
        effects->hide();
        return nullptr;
    }
    auto* colors = new QComboBox(effects);
    colors->setObjectName(kColorComboName);
    for (int i = 0; i < 16; ++i) {
        QPixmap swatch(16, 12);
        swatch.fill(qcolorOf(textColors()[std::size_t(i)]));
        colors->addItem(QIcon(swatch), QString::fromLatin1(kColorNames[i]), textColors()[std::size_t(i)]);
    }
    int at = colors->findData(mCf.rgbColors);
    if (at < 0) {
        QPixmap swatch(16, 12);
        swatch.fill(qcolorOf(mCf.rgbColors));
        colors->addItem(QIcon(swatch), QCoreApplication::translate("CommDlgFontDialog", "Custom"), mCf.rgbColors);
        at = colors->count() - 1;
    }
    colors->setCurrentIndex(at);
    auto* label = new QLabel(QCoreApplication::translate("CommDlgFontDialog", "&Color:"), effects);
    label->setBuddy(colors);
    if (auto* layout = effects->layout()) {
        layout->addWidget(label);
        layout->addWidget(colors);
    }
    return colors;
}

void CommDlgFontDialog::limitSizes(QFontDialog& dialog) const
{
    if (!(mCf.Flags & CF_LIMITSIZE))
        return;
    const std::int32_t min = mCf.nSizeMin;
    const std::int32_t max = mCf.nSizeMax;
    if (QListView* list = sizeList(dialog)) {
        const auto hideOutside = [list, min, max] {
            const QAbstractItemModel* m = list->model();
            for (int row = 0; row < m->rowCount(); ++row)
                list->setRowHidden(row, !sizeAllowed(m->index(row, 0).data().toInt(), min, max));
        };
        hideOutside();
        QObject::connect(list->model(), &QAbstractItemModel::modelReset, list, hideOutside);
    }
}

// The dialog shows a face the system lacks in a stand-in, and may show a
// weight the stand-in lacks as another: both are for showing only. A face,
// weight or effect the person left as shown keeps the record's own value.
void CommDlgFontDialog::store(const QFont& font, const QFont& shown, const QComboBox* colors)
{
    LOGFONT& lf = *mCf.lpLogFont;
    const bool asked = mCf.Flags & CF_INITTOLOGFONTSTRUCT;
    const LOGFONT before = lf;
    const double initialSize = mCf.iPointSize / 10.0;
    const double points = chosenPointSize(font, initialSize);
    mCf.iPointSize = qRound(points * 10);
    lf = LOGFONT{};
    lf.lfHeight = -qRound(points * screenDpiY() / 72.0);
    lf.lfWeight = font.weight();
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    setFixedText(lf.lfFaceName.data(), LF_FACESIZE, toAnsi(font.family()));
    if (asked) {
        if (font.family() == shown.family())
            lf.lfFaceName = before.lfFaceName;
        if (font.weight() == shown.weight() && before.lfWeight > 0)
            lf.lfWeight = before.lfWeight;
        if (font.italic() == shown.italic())
            lf.lfItalic = before.lfItalic;
        if (font.underline() == shown.underline())
            lf.lfUnderline = before.lfUnderline;
        if (font.strikeOut() == shown.strikeOut())
            lf.lfStrikeOut = before.lfStrikeOut;
    }
    const bool bold = lf.lfWeight >= QFont::DemiBold;
    const bool italic = lf.lfItalic != 0;
    mCf.nFontType = std::int16_t((bold ? BOLD_FONTTYPE : 0) | (italic ? ITALIC_FONTTYPE : 0)
                                 | (!bold && !italic ? REGULAR_FONTTYPE : 0)
                                 | ((mCf.Flags & CF_PRINTERFONTS) ? PRINTER_FONTTYPE : SCREEN_FONTTYPE));
    if (colors)
        mCf.rgbColors = colors->currentData().toInt();
}

std::int32_t CommDlgFontDialog::run(std::uint32_t& error)
{
    error = check();
    if (error)
        return 0;
    QFontDialog dialog(windowOf(mCf.hwndOwner));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QCoreApplication::translate("CommDlgFontDialog", "Font"));
    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    const bool printerFonts = (mCf.Flags & CF_PRINTERFONTS) || printerOfDC(mCf.hDC);
    if (printerFonts || (mCf.Flags & CF_SCALABLEONLY))
        dialog.setOption(QFontDialog::ScalableFonts);
    if (mCf.Flags & CF_FIXEDPITCHONLY)
        dialog.setOption(QFontDialog::MonospacedFonts);
    dialog.setCurrentFont(initialFont());
    const QFont shown = dialog.currentFont();
    QComboBox* colors = addColorChoice(dialog);
    limitSizes(dialog);

    const std::int32_t min = (mCf.Flags & CF_LIMITSIZE) ? mCf.nSizeMin : 0;
    const std::int32_t max = (mCf.Flags & CF_LIMITSIZE) ? mCf.nSizeMax : 0;
    while (dialog.exec() == QDialog::Accepted) {
        const QFont chosen = dialog.selectedFont();
        if (sizeAllowed(chosen.pointSize(), min, max)) {
            store(chosen, shown, colors);
            return 1;
        }
        QMessageBox::warning(&dialog, QCoreApplication::translate("CommDlgFontDialog", "Font"),
                             QCoreApplication::translate("CommDlgFontDialog", "Size must be between %1 and %2 points.")
                                 .arg(min)
                                 .arg(max > 0 ? max : 999));
    }
    return 0;
}

} // namespace platform
