#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QRadioButton;

namespace fiscal {

// A radio group: a caption and one button per item, the item index as its value.
class RadioGroup : public QWidget {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);
    int itemIndex() const;
    void setItemIndex(int index);
    QList<QRadioButton*> buttons;

signals:
    // The user picked another item.
    void clicked();
};

} // namespace fiscal
