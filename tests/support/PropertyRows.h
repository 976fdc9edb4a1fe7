#pragma once
#include "designer/DesignerWindow.h"
#include "designer/PropertiesList.h"
#include <QTableWidget>

namespace testdesigner {

// The row of the designer's properties list that shows a property, -1 when
// none does.
inline int rowOf(const designer::DesignerWindow& w, const QString& property)
{
    QTableWidget* table = w.properties().table();
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == property)
            return row;
    return -1;
}

} // namespace testdesigner
