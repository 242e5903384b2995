#pragma once

#include "grid/GridColumn.h"

#include <QFrame>

#include <exception>
#include <functional>
#include <vector>

class QLabel;
class QMenu;
class QTableView;
class QToolButton;

namespace db {
class Query;
}

namespace grid {

class DataSetModel;
class FooterBar;
class BandHeader;
class GridView;

// A data grid over a data set: a QTableView on a DataSetModel, with band captions over column
// groups (BandedTableView), a footer row of column summaries, check-box columns and editing
// through the data set. The grid's current row is the data set's current record both ways.
//
// Header clicks emit titleClicked; windows re-sort their query by SQL. With clientSort on, the
// grid also sorts the rows it shows by that column (toggling the order).
class DbGrid : public QFrame {
    Q_OBJECT
public:
    explicit DbGrid(QWidget* parent = nullptr, GridStyle style = GridStyle::Plain);
    DbGrid(GridStyle style, const QString& objectName, QWidget* parent);
    ~DbGrid() override;

    void setDataSet(db::Query* query);
    db::Query* dataSet() const;

    // No columns: one per field of the data set.
    void setColumns(std::vector<Column> columns);
    const std::vector<Column>& columns() const;
    Column& column(int index);
    int columnCount() const;
    int findColumn(const QString& fieldName) const;
    void setColumnVisible(int column, bool visible);
    void setColumnWidth(int column, int width);
    // Band captions over the columns whose Column::band is the band's index.
    void setBands(std::vector<Band> bands);
    const std::vector<Band>& bands() const { return m_bands; }

    GridStyle gridStyle() const { return m_style; }
    void setGridStyle(GridStyle style);

    // A read-only grid edits nothing (check boxes included); read-only columns likewise.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    void setClientSort(bool on);
    bool clientSort() const { return m_clientSort; }
    void sortByColumn(int column, Qt::SortOrder order);
    void clearSort();
    // Header arrow of the column the rows are ordered by (-1: none); updates Column::sorted.
    void setSortIndicator(int column, Qt::SortOrder order);

    // Footer row: shown by default when some column has a summary.
    void setFooterVisible(bool visible);
    bool isFooterVisible() const;
    QString footerText(int column) const;

    // Visible columns share the grid's width in proportion to their widths.
    void setColumnsFitWidth(bool fit);
    bool columnsFitWidth() const { return m_fit; }

    int currentRow() const;
    int currentColumn() const;
    void setCurrentColumn(int column);
    // Enter in a plain grid: the next visible column of the row, from the last back to the first.
    void moveToNextColumn();

    // Rows narrowed to the values of a column (DataSetModel::setFilter); several columns narrow
    // together. A right click on a column's header offers its values (DataSetModel::valuePage:
    // those of the rows the other columns' filters let through, narrowed to what is typed in
    // the menu's edit, whose Enter takes the typed value); while the rows are filtered, a bar
    // under them names the filter and clears it.
    void setFilter(int column, const QStringList& values);
    void clearFilter();
    bool isFiltered() const;
    QString filterText() const; // "UF = SC e CFOP = 5102 ou 6102"
    QMenu* filterMenu(int column); // the header's menu of a column, owned by the caller

    int rowCount() const;
    QString cellText(int row, int column) const; // as shown
    bool isChecked(int row, int column) const;

    QTableView* view() const;
    DataSetModel* model() const { return m_model; }

    // The grid a widget belongs to (the grid itself, its table, a cell editor), or null.
    static DbGrid* containing(QWidget* widget);

    // Errors of edits and moves made in a grid (a refused post, a bad value) go here; by
    // default a message box (db::Abort stays silent).
    using ErrorHandler = std::function<void(QWidget* grid, std::exception_ptr error)>;
    static void setErrorHandler(ErrorHandler handler);
    static void reportError(QWidget* grid, std::exception_ptr error);

    // The grid layer's own texts (its filter menu and bar), by key and built-in text: a source
    // installed by the module (its localizer) gives them in the language it selects.
    using TextSource = std::function<QString(const QString& key, const QString& builtIn)>;
    static void setTextSource(TextSource source);
    static QString text(const QString& key, const QString& builtIn);

signals:
    void titleClicked(int column);
    void cellDoubleClicked(int row, int column);
    void currentColumnChanged(int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class GridView;
    friend class FooterBar;
    friend class BandHeader;
    void applyColumns();
    int readableWidth(int column) const;
    void fitColumns();
    void syncCurrent();
    void restoreScroll();
    void onCurrentChanged(int row, int previousRow, int column, int previousColumn);
    void onHeaderClicked(int column);
    void updateFooter();
    void updateStyle();
    void updateFilterBar();
    void init(GridStyle style);

    DataSetModel* m_model = nullptr;
    GridView* m_view = nullptr;
    BandHeader* m_header = nullptr;
    FooterBar* m_footer = nullptr;
    QFrame* m_filterBar = nullptr;
    QLabel* m_filterLabel = nullptr;
    QToolButton* m_clearFilter = nullptr;
    std::vector<Band> m_bands;
    GridStyle m_style = GridStyle::Plain;
    bool m_clientSort = false;
    bool m_fit = false;
    bool m_syncing = false;
    bool m_applying = false;
    int m_footerMode = -1; // -1 automatic, 0 hidden, 1 shown
    int m_lastColumn = -1;
    int m_keptScroll = -1; // the horizontal position while the rows are read again (-1: none held)
    int m_keptColumn = -1;
    int m_updater = 0;
};

} // namespace grid
