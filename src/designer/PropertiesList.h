#pragma once
#include <QWidget>

class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace host {
class Control;
} // namespace host

namespace designer {

// The properties of one control, name and value, from its property table,
// like the IDE's Properties window: a value of the program's own controls is
// edited in place through the same set by name as the pages use, with the
// same error reporting; below the list, the chosen property's description.
class PropertiesList : public QWidget {
    Q_OBJECT
public:
    explicit PropertiesList(QWidget* parent = nullptr);

    void showControl(host::Control* control);
    void refresh();
    QTableWidget* table() const { return mTable; }
    QString descriptionText() const;

signals:
    void edited();

private:
    void commit(QTableWidgetItem* item);
    void describe(int row);

    host::Control* mControl = nullptr;
    QTableWidget* mTable = nullptr;
    QLabel* mDescription = nullptr;
    bool mFilling = false;
};

} // namespace designer
