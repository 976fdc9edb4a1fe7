#pragma once
#include "platform/CommDlg.h"
#include <QString>
#include <QStringList>

class QFileDialog;
class QCheckBox;

namespace platform {

// The record's filter list (description NUL patterns NUL ... NUL NUL, the
// patterns separated by ';') as the name filters Qt's dialog takes:
// "Description (pattern pattern)". The list ends at the first two NULs in a
// row; "*.*" means every file, as it does on the system.
QStringList nameFiltersOf(const QByteArray& filterList);

// One open or save request: shows Qt's file dialog as the record asks,
// modal to the record's owner, and writes the choice back into the record.
class CommDlgFileDialog {
public:
    enum class Kind { Open, Save };

    CommDlgFileDialog(OPENFILENAME& ofn, Kind kind) : mOfn(ofn), mKind(kind) { }

    // 1 for a choice, 0 for a cancel (error 0) or a failure (error set).
    std::int32_t run(std::uint32_t& error);

    // The name the dialog's read-only box gets, so that a caller can find it.
    static constexpr const char* kReadOnlyBoxName = "chkReadOnly";

private:
    std::uint32_t check() const;
    void configure(QFileDialog& dialog, const QStringList& filters) const;
    QCheckBox* addReadOnlyBox(QFileDialog& dialog) const;
    std::uint32_t store(const QStringList& files, int filterIndex, bool readOnlyTicked);

    OPENFILENAME& mOfn;
    Kind mKind;
};

} // namespace platform
