#pragma once
#include "formtext/FormText.h"

#include <QStringList>
#include <optional>

namespace formtext {

// The project an entry names: its text before the first dot; none without one.
std::optional<QString> QualifierOf(const QString& entry);

// Which entries of a form's list a command-line Tune ticks: by their
// numbers, all of them, or those whose qualifier is a given one.
struct TickChoice {
    QStringList numbers; // each "N[,N...]" as given, N counted from 1
    bool all = false;
    std::optional<QString> qualifier;

    // Ticks entries of the list of file: one flag per entry. The reason when
    // a number names no entry, empty otherwise.
    QString apply(const FormEntries& entries, std::vector<bool>& ticked, const QString& file) const;
};

} // namespace formtext
