#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <Qt>

namespace grid {

// Footer summary of a column.
enum class Summary { None, Sum, Count, Average, Min, Max };

// How a grid presents itself; listings and a few routines treat the plain data grid apart
// from the table views.
enum class GridStyle { Plain, TableView, BandedTableView };

// One column of a data grid over a data set field.
struct Column {
    QString objectName;          // the column's component name
    QString fieldName;           // field of the data set
    QString caption;             // header text
    int width = 80;              // in screen units (1/96 inch)
    bool visible = true;
    bool readOnly = false;
    bool checkBox = false;       // shown and edited as a check box
    QVariant checkedValue = 1;   // value stored when checked
    QVariant uncheckedValue = 0; // value stored when unchecked
    Qt::Alignment alignment = {}; // none: numbers right, the rest left
    QString displayFormat;       // e.g. ",0.00" (thousands and two decimals), "dd/mm/yyyy"
    Summary footer = Summary::None;
    QString footerFormat;        // e.g. "Total:,0" or ",0.00"
    int band = -1;               // band index of a banded view
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    bool sorted = false;         // sortOrder is the order the rows are shown in
    Qt::Alignment headerAlignment = {}; // none: the style's (left)
    int minWidth = 0;            // smallest width the fitting may give it
    QColor background;           // of its cells; invalid: the grid's own
};

// A band of a banded table view: a caption over a group of columns.
struct Band {
    QString caption;
    int width = 0;
};

} // namespace grid
