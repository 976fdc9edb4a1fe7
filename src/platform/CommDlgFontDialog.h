#pragma once
#include "platform/CommDlgRecords.h"
#include <QFont>

class QComboBox;
class QFontDialog;
class QGroupBox;
class QLineEdit;
class QListView;

namespace platform {

// One font request on Qt's font dialog, with what the record asks of it
// that Qt's dialog lacks: the effects part (strikeout, underline and a text
// colour) only with CF_EFFECTS, and with CF_LIMITSIZE only the sizes from
// nSizeMin to nSizeMax, a typed size outside them refused with a message.
// Printer fonts (CF_PRINTERFONTS) are the scalable ones: a printer here
// draws every outline font and no bitmap one.
class CommDlgFontDialog {
public:
    explicit CommDlgFontDialog(CHOOSEFONT& cf) : mCf(cf) { }

    std::int32_t run(std::uint32_t& error);

    static constexpr const char* kColorComboName = "cboColor";
    // The parts of Qt's dialog this one adjusts; null when missing.
    static QGroupBox* effectsBox(QFontDialog& dialog);
    static QLineEdit* sizeEdit(QFontDialog& dialog);
    static QListView* sizeList(QFontDialog& dialog);
    // The sixteen text colours the effects part offers, 0x00BBGGRR.
    static const std::array<std::int32_t, 16>& textColors();

private:
    std::uint32_t check() const;
    QFont initialFont() const;
    QComboBox* addColorChoice(QFontDialog& dialog) const;
    void limitSizes(QFontDialog& dialog) const;
    // `shown` is what the dialog showed at first: what the person left as
    // it was returns as the record asked for it.
    void store(const QFont& font, const QFont& shown, const QComboBox* colors);

    CHOOSEFONT& mCf;
};

} // namespace platform
