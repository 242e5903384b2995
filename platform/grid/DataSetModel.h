#pragma once

#include "db/Query.h"
#include "grid/GridColumn.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPair>

#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace grid {

// The value a text typed into a field's input (a grid cell, a data edit) gives the field:
// numbers read by numberText, an emptied number no value; other texts as they are.
QVariant typedFieldValue(const QString& text, db::FieldType type);

// A table model over a data set (db::Query): one row per fetched record, plus the record being
// inserted while the data set is in insert state; one column per grid::Column.
//
// It follows the data set through db::Query::addListener: opening, closing and refreshing reset
// the model; editing, posting, inserting and deleting change single rows. Edits made through the
// model go to the data set: setData puts the current record into edit and sets the field;
// submit() posts it. The data set may die before the model: the model then shows nothing.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(QObject* parent = nullptr);
    ~DataSetModel() override;

    void setDataSet(db::Query* query);
    db::Query* dataSet() const; // null when none is set or the one set has been destroyed

    // No columns: one per field of the data set, rebuilt whenever it opens.
    void setColumns(std::vector<Column> columns);
    const std::vector<Column>& columns() const { return m_columns; }
    Column& column(int index) { return m_columns.at(static_cast<size_t>(index)); }
    bool autoColumns() const { return m_auto; }
    int findColumn(const QString& fieldName) const;
    // The field a column shows (null when the data set is closed or has no such field).
    db::Field* fieldOf(int column) const;

    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    bool isEditable(int column) const;

    // Model rows against data set rows (0-based); -1 stands for the record being inserted.
    int dataRow(int viewRow) const;
    int viewRow(int dataRow) const;
    int currentViewRow() const;
    int insertRow() const { return m_insertRow; }

    // Whether a row's record is in the client now (a data set fetching on demand holds a few
    // pages): reading it costs no statement.
    bool rowAtHand(int viewRow) const;
    // The text a cell shows (formatted), and the text an editor starts with.
    QString displayText(int viewRow, int column) const;
    QString cellText(const db::Cell& value, int column) const; // a value as the column shows it
    QString editText(int viewRow, int column) const;
    bool isChecked(int viewRow, int column) const;

    // Makes the record of a model row the data set's current record, posting a pending edit of
    // another record first. Throws what the data set throws.
    void moveTo(int viewRow);
    // The record of a model row into edit state (what typing in one of its cells does); errors
    // go to errorHandler.
    void beginEdit(int viewRow);

    // Footer summary of a column over every row shown (the record being edited with its new
    // values): its value (a decimal text for sums of exact numbers) and its formatted text.
    QVariant summaryValue(int column) const;
    // The aggregates of the footers ("sum:FIELD"), which a data set fetching on demand asks the
    // database for in one pass (db::Query::prepareAggregates).
    QStringList footerAggregates() const;
    QString summaryText(int column) const;

    // Client-side sort: reorders the rows shown, not the data set. Kept across reopening.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    void clearSort();
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // Row filter: only the rows whose text in a filtered column (as the cell shows it) is one of
    // that column's values are shown; an empty text stands for an empty cell. A filter belongs to
    // the data it was set on: it is kept by field name across new columns and a reopening of the
    // same statement with the same parameter values (a refresh), and dropped when the data set
    // opens with another text or other values (also when the model is given such a data set).
    // It is applied whenever the rows are read again (opening, refreshing, a new filter): a row
    // edited while shown stays shown until then.
    // A pending edit is posted first; when the filter hides the current record, the first row
    // shown becomes current. An empty list removes the field's filter. Throws what posting throws.
    // A text the last value list did not offer (one typed) stands for the value it reads as
    // (shownText), and the filter holds the text the column shows for that value.
    void setFilter(const QString& fieldName, const QStringList& values);
    void clearFilter();
    bool isFiltered() const { return !m_filters.empty(); }
    QStringList filterValues(const QString& fieldName) const;
    QStringList filterFields() const;
    // The distinct texts of a column over every record of the data set, shown or not, sorted.
    QStringList columnValues(int column) const;
    // What a column's filter menu offers: the distinct texts of the rows the other columns'
    // filters let through, those holding `typed` (case aside), at most `limit` of them (of a
    // data set fetching on demand, the first in the order of the values, read by one statement);
    // `more` when there are others.
    struct ValuePage {
        QStringList texts;
        bool more = false;
    };
    ValuePage valuePage(int column, const QString& typed, int limit) const;
    // The most values of a column a filter menu offers.
    static constexpr int kMenuValues = 500;
    int menuValues = kMenuValues;
    // A text typed as a column's filter value, as the column shows the value it stands for
    // ("1234,5" under ",0.00" is "1.234,50"), with that value; the text itself when no value of
    // the column's type reads so (no row shows it).
    QString shownText(int column, const QString& typed, db::Cell* value = nullptr, bool* valid = nullptr) const;
    // What tells a column's values apart on screen, as an SQL form over "%1" for the database's
    // value filter (db::Query::setFilterValues): the number rounded to the decimals its format
    // shows, the date cut to the finest part its format shows, empty text as null. Empty: the
    // value itself.
    QString shownForm(int column) const;

    // True while the model reports a change of the data set (views must not move it then).
    bool isChanging() const { return m_changing > 0; }

    // Where exceptions of edits made through the model go (setData, submit cannot throw).
    std::function<void(std::exception_ptr)> errorHandler;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool submit() override; // posts the data set's pending edit
    void revert() override {}

    // Row indicator texts in the vertical header (the plain grid's indicator column).
    bool rowIndicator = false;

signals:
    // After every change the data set reported (and after setDataSet).
    void dataSetChanged();
    // Rows a paint could not read have been read: the views paint them again (no dataChanged:
    // an open cell editor keeps what is being typed).
    void rowsRead();

private:
    struct Totals {
        Summary kind = Summary::None;
        db::FieldType type = db::FieldType::Unknown;
        qlonglong count = 0;
        QString sum;
        double average = 0;
        const db::Cell* best = nullptr;
    };
    Totals totals(int column) const;
    struct Snapshot {
        bool active = false;
        int count = 0;
        db::DataSetState state = db::DataSetState::Inactive;
        int cur = -1;
        quint64 changes = 0; // db::Query::changesInDatabase
    };
    Snapshot snapshot() const;
    bool paged() const; // the data set fetches its rows on demand: the database sorts, filters and sums
    void onNotify();
    void rebuild();          // inside a reset: columns, field indexes, order
    void fullReset();
    void rebuildInverse(int dataCount);
    bool passesFilter(int dataRow, const QString& exceptField = {}) const;
    QString numberSought(int column, const QString& typed) const;
    QString matchForm(int column) const; // SQL over a column's shown form: the text typed values are looked for in
    int insertPosition(int dataRow, int dataCount) const;
    void dropFilterOfOtherData(db::Query& q);
    void sortOrderOnly();    // sorts m_order by the current sort (no signals)
    void detach();
    void rememberCurrentCells();
    void warmUp();                      // the statements of a reset, before it begins
    void noteMissing(int viewRow) const; // a row asked for that could not be read then
    void readMissing();
    void report(std::exception_ptr e) const;
    const db::Cell& cell(int viewRow, int fieldIndex) const;
    void dropGoneRows(); // the filter's rows a page found gone, taken away
    int fieldIndex(int column) const;
    db::FieldType fieldType(int column) const;
    bool lessThan(int fieldIndex, db::FieldType type, int a, int b) const;

    db::Query* m_query = nullptr;
    std::weak_ptr<char> m_alive; // expires when the data set (which holds our listener) dies
    int m_listener = 0;
    std::vector<Column> m_columns;
    bool m_auto = true;
    std::vector<int> m_fieldIdx;
    std::vector<int> m_order;   // model row (without the insert row) -> data row
    std::vector<int> m_inverse; // data row -> model row (without the insert row)
    int m_insertRow = -1;       // model row of the record being inserted
    int m_insertData = 0;       // data row the inserted record will take when posted
    Snapshot m_snap;
    std::vector<db::Cell> m_cells; // the current record's cells as last reported
    bool m_readOnly = false;
    int m_changing = 0;
    // Rows a paint (or a statement running) kept from being read: read once it is free, then
    // painted again.
    mutable std::set<int> m_missing;
    std::vector<std::pair<QString, QStringList>> m_filters; // field name, texts shown
    // The statement and parameter values of the data set's last opening, which the filters belong to.
    QString m_openedSql;
    QVariantList m_openedParams;
    int m_sortColumn = -1;
    // A paged data set's values behind the texts of a column's filter menu.
    mutable QHash<QPair<QString, QString>, db::Cell> m_valueCells;
    mutable db::Cell m_best;
    mutable bool m_goneDropping = false;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace grid
