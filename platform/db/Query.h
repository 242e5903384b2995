#pragma once

#include "db/Connection.h"
#include "db/SqlText.h"

#include <QDateTime>
#include <QHash>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {

class Query;

class Param {
public:
    explicit Param(QString name) : m_name(std::move(name)) {}
    const QString& name() const { return m_name; }
    QVariant value() const { return m_value; }
    bool isNull() const { return !m_value.isValid() || m_value.isNull(); }
    void setValue(const QVariant& v) { m_value = v; }
    void setAsString(const QString& v) { m_value = v; }
    void setAsFloat(double v) { m_value = v; }
    void setAsInteger(qint64 v) { m_value = QVariant::fromValue<qlonglong>(v); }
    void setAsDate(const QDate& v) { m_value = v; }
    void setAsDateTime(const QDateTime& v) { m_value = v; }
    void setAsBoolean(bool v) { m_value = v; }
    void setAsBytes(const QByteArray& v) { m_value = v; }
    void clear() { m_value = QVariant(); }
    QString asString() const { return m_value.toString(); }

private:
    QString m_name;
    QVariant m_value;
};

class Field {
public:
    const QString& fieldName() const { return m_name; }
    FieldType dataType() const { return m_type; }
    int index() const { return m_index; }
    bool isCalculated() const { return m_calculated; }
    bool isBlob() const { return m_type == FieldType::Blob; }

    bool isNull() const;
    QString asString() const;       // the module's text of the value (see cellDisplayText)
    QString rawText() const;        // PostgreSQL's text form (exact decimals)
    double asFloat() const;
    qint64 asInteger() const;
    QDateTime asDateTime() const;
    QDate asDate() const;
    bool asBoolean() const;
    QByteArray asBytes() const;
    QVariant value() const;         // Null as an invalid QVariant

    QVariant oldValue() const;      // value before the current edit (Null in insert state)
    bool oldIsNull() const;
    QString oldAsString() const;

    // Setting needs the data set in edit or insert state.
    void setValue(const QVariant& v);
    void setAsString(const QString& v) { setValue(v); }
    void setAsFloat(double v) { setValue(v); }
    void setAsInteger(qint64 v) { setValue(QVariant::fromValue<qlonglong>(v)); }
    void setAsDateTime(const QDateTime& v) { setValue(v); }
    void setAsDate(const QDate& v) { setValue(v); }
    void setAsBoolean(bool v) { setValue(v); }
    void setAsBytes(const QByteArray& v) { setValue(v); }
    void clear() { setValue(QVariant()); }

    bool modified() const { return m_modified; } // blob modified flag
    // Edit mask of the field's editors in the suite's form ("!99/99/0000;1;_": mask, 1 when the
    // literals are kept in the value, the blank character); empty: none.
    QString editMask;
    std::function<void(Field&)> onChange;
    std::function<void(Field&, const QVariant&)> onValidate; // may throw to refuse

    const Cell& cell() const;

private:
    friend class Query;
    Field(Query* q, int index, QString name, FieldType type, Oid oid, bool calculated)
        : m_query(q), m_index(index), m_name(std::move(name)), m_type(type), m_oid(oid), m_calculated(calculated) {}
    Query* m_query;
    int m_index;
    QString m_name;
    FieldType m_type;
    Oid m_oid;
    bool m_calculated;
    bool m_modified = false;
};

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

// Statements that write one cached change back: ":FIELD" takes the field's new value,
// ":OLD_FIELD" its value before the change.
struct UpdateSql {
    QString modifySql;
    QString insertSql;
    QString deleteSql;
};

// A data set over one statement on a Connection: parameters, fields, navigation over the fetched
// rows, edit/insert/delete with events, and cached updates applied through an UpdateSql.
class Query {
public:
    explicit Query(Connection& conn, const QString& sql = {});
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Connection& connection() const { return *m_conn; }
    // Expires when the query is destroyed: controls bound to it may outlive it while their
    // window is torn down.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }
    QString objectName;

    // SQL text. Setting it closes the query and rebuilds the parameter list; values survive by name.
    void setSql(const QString& sql);
    const QString& sql() const { return m_sql; }
    void addSql(const QString& line); // appends a line, like adding to a SQL string list

    std::vector<Param>& params() { return m_params; }
    Param& paramByName(const QString& name);
    Param* findParam(const QString& name);
    int paramCount() const { return static_cast<int>(m_params.size()); }

    // Prepare once per text (see Connection::execPrepared); for statements run once per parent row.
    bool prepared = false;
    // Rows per round trip from a server-side cursor; 0 fetches every row at open. A query that
    // streams moves forward only (first() before the second block, next()), so the client holds
    // one block however many rows the statement returns.
    int fetchRows = 0;
    // A streaming query's cursor outlives the transaction: a commit among the blocks keeps it, and
    // outside a transaction its rows are all computed and stored when it is declared. Without,
    // the blocks are computed as they are fetched, and the rows must be read inside the
    // transaction that was open at open().
    bool holdCursor = true;
    // A streaming query without hold asks for its next block as soon as one arrives, so that the
    // server computes it while the client works on this one. What the reader sees is as without:
    // the rows, and a failed block's error raised by the call that reads it.
    bool readAhead = true;
    // Fetch on demand (a grid over a month's rows): with pageRows above 0 and keyFields naming
    // a unique key of the rows, the rows are read pageRows at a time as they are reached, in
    // the order of setOrder then the key, and only the last few pages stay in the client. The
    // row count, the order, the filter (setFilterValues), locate and the sums over the rows
    // (aggregateOver) are the database's, over every row. Posted changes are kept by key, so a
    // page read again shows them. Rows cannot be inserted or deleted. Under an order of a field,
    // a row another session deletes or moves out of the statement's rows is left out as the
    // pages reach it (under a value filter its place stays empty until the rows are read again),
    // and rows it adds are not shown.
    int pageRows = 0;
    QStringList keyFields;
    // Of a paged query whose every page costs the whole statement (lines grouped over the
    // month, a set-returning function): the rows, in their order, are computed once when read
    // from the first and kept by the server in a held cursor, and a page is read from there by
    // its position. Opened inside a transaction, whose end in failure would take the cursor,
    // the pages are read as without.
    bool holdPages = false;
    // Of a paged query, optional: the same rows in a form made for reading them all (one a
    // parallel plan computes), with the same parameters, for the count, the aggregates, the
    // values of a field, locate and the filter's numbering; the pages come from sql(). It
    // belongs to the text set before it: a new text (a criteria filter) reads alone.
    void setWholeSql(const QString& sql)
    {
        m_wholeSql = sql;
        m_wholeFor = m_sql;
    }
    bool paged() const { return pageRows > 0 && !keyFields.isEmpty(); }
    // A paged query's order: the field first (nulls first), then the key; empty: the key only.
    void setOrder(const QString& fieldName, bool descending = false);
    QString orderField() const { return m_orderField; }
    bool orderDescending() const { return m_orderDesc; }
    // A paged query's filter: the rows whose field holds one of the values (a null cell for
    // null); several fields narrow together; no values removes the field's condition. The rows
    // stay the query's (locate finds a row the filter hides): filteredRows numbers those that
    // pass, in order, and the aggregates are theirs.
    //
    // `form` compares the rows by what they show rather than by the value stored: an SQL
    // expression over "%1" (the column, or a value) built by the program, never from input, that
    // maps every value to what tells it apart on screen ("round(%1::numeric, 2)" for an amount
    // shown with two decimals, "nullif(%1, '')" for a text where empty shows as null). A row
    // passes when form(its cell) is form(one of the values), or is null for a null value. A form
    // without "%1" is the whole condition ("false": no row passes).
    void setFilterValues(const QString& fieldName, const std::vector<Cell>& values, const QString& form = {});
    std::vector<int> filteredRows() const; // 0-based, ascending
    // Of a paged query: setFilterValues, then the rows the filter lets through numbered and the
    // aggregates `sums` read (prepareAggregates). Cancelled or failed, the filter before stands,
    // with the rows it let through and their sums, and the error goes on.
    void applyFilterValues(const QString& fieldName, const std::vector<Cell>& values, const QString& form,
                           const QStringList& sums);
    void clearFilterValues();
    bool isFilteredByValues() const { return !m_valueFilters.empty(); }
    // An aggregate ("sum", "min", "max", "count") of a field over every row the statement
    // returns (under a paged query's filter; a field written "FIELD:all": whatever the filter),
    // as PostgreSQL's text; computed once until the rows are read again or one of them is posted.
    Cell aggregateOver(const QString& function, const QString& fieldName);
    // Of a paged query: the aggregates ("sum:FIELD"...) and the row count read in one pass
    // over the rows, for the calls of aggregateOver and recordCount that follow.
    void prepareAggregates(const QStringList& sums);
    // The distinct values of a field over every row the statement returns (a filter aside), in
    // order, at most `limit` (0: all); with `form` (see setFilterValues), the distinct forms.
    // Narrowed (a column's filter menu): only the rows the value filters of the other fields let
    // through, and of their values those whose text (`textForm`, an SQL form over "%1", the
    // value's form, built by the program) holds `contains` (bound; case aside).
    struct ValuesNarrowing {
        bool otherFilters = false;
        QString textForm;
        QString contains;
    };
    std::vector<Cell> distinctValues(const QString& fieldName, int limit, const QString& form,
                                     const ValuesNarrowing& narrowing);
    std::vector<Cell> distinctValues(const QString& fieldName, int limit, const QString& form = {})
    {
        return distinctValues(fieldName, limit, form, ValuesNarrowing());
    }

    // The statement of every row the query shows: its whole form (setWholeSql, else sql())
    // under the value filters, as text with $n markers continuing the numbering of `values`
    // (its values are appended). For statements over the shown rows:
    //   UPDATE t SET ... WHERE id IN (SELECT id_item_nota FROM (<this>) s)
    // Its columns are the statement's (calculated fields aside); it has no order. Under an order
    // whose keys the session numbered, it keeps to the rows numbered: those the pages show, not
    // the ones another session added since (the text names the session's table of the keys).
    // With `readAgain` (the statement changes rows and rowsChangedInDatabase follows): over a
    // table of keys the grid lets go once read again (a filter cleared since), every row.
    QString shownRowsSql(std::vector<Bound>& values, bool readAgain = false) const;
    // After a statement changed rows in the database: forget every page, posted change and
    // aggregate kept, read the count and the footers' sums once, and the rows shown again,
    // keeping the current row by key when it is still there (else the nearest position).
    // Cached updates not applied yet stay pending and shown. Of a query not paged: a refresh.
    // With the fields the statement changed named: when neither the order's field nor a value
    // filter's is among them, the rows keep their order and the filter lets the same rows
    // through, so neither is read again (marking rows under a sort and a filter sorts nothing).
    // `shownRows`: how many rows the statement over shownRowsSql(values, true) read; with no value
    // filter they are the rows counted (over a table of keys kept, the numbered rows still there),
    // which are then not counted again; under one, the month is not counted again when they are
    // the rows the filter shows.
    void rowsChangedInDatabase(const QStringList& changedFields = {}, qint64 shownRows = -1);
    // After a statement changed a few rows, named by their keys (a paged query keyed by one
    // field): those of them it shows (its value filters) read again by key, in one statement,
    // and put in place without reading the others. The rows held take their new cells of
    // `changedFields` and the changes kept of those cells go; the sums held move by what changed
    // in the rows held (a row not held was summed as the database holds it), the count stays.
    // Under an order or a value filter of one of `changedFields` (the rows may move), or of a
    // query not paged, it does nothing and returns false: rowsChangedInDatabase is the caller's
    // then (outside a transaction, where a sorted query keeps its table of keys).
    bool rowsChangedByKey(const std::vector<Cell>& keys, const QStringList& changedFields);
    // Of the rows of a paged query keyed by one field named by `keys`, the keys of those its
    // value filters let through (without a filter, `keys`): one statement by key.
    std::vector<Cell> shownKeys(const std::vector<Cell>& keys) const;
    // How often rowsChangedInDatabase ran: a view holding anything of the rows (the rows a
    // filter lets through, their numbers) reads it again when this changes.
    quint64 changesInDatabase() const { return m_changesInDatabase; }
    // Every row the query shows (its value filters, in its order; the changes kept and the
    // record being edited as they show), given to `each` one by one as the cells of the query's
    // fields, the calculated ones by onCalcFields. Of a paged query they are read `blockRows` at a
    // time from a server cursor, in a transaction of its own or under a savepoint of the one open,
    // ended before it returns; `wait` is called while the server works (Connection::execWaiting)
    // and may cancel (db::Cancelled). Of another query: the rows it holds.
    void streamShownRows(int blockRows, const std::function<bool()>& wait,
                         const std::function<void(const std::vector<Cell>&)>& each);
    // Of a paged query: whether a row is held in the client now (reading it costs no statement).
    bool rowAtHand(int row) const;
    // Of a paged query under a value filter: whether the row's page, at hand, found the row gone
    // since the filter numbered its rows (another session deleted it or moved it out): a view
    // takes its place away (filteredRows no longer has it).
    bool rowGone(int row) const;

    // Sends the statement that open will run to a helper session now (Connection::announce),
    // after running beforeOpen as open will again; of a paged query, those of its first page and
    // of its count with the aggregates `sums` gives once the fields are read (the ones the first
    // page's calculations ask for). Nothing when it is open, streams, runs prepared or holds its
    // pages.
    void announceOpen(const std::function<QStringList()>& sums = {});

    // Statement that returns rows.
    void open();
    void close();
    void refresh(); // reopen keeping the position by row number
    bool active() const { return m_state != DataSetState::Inactive; }
    // Statement without rows.
    qint64 execSql();
    qint64 rowsAffected() const { return m_rowsAffected; }

    // Navigation.
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const;
    int recordCount() const;
    int recNo() const { return m_cur + 1; } // 1-based; 0 when empty
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int distance);
    void setRecNo(int recNo);
    bool locate(const QString& fieldName, const QVariant& value);

    // Fields.
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    Field& field(int index);
    Field& fieldByName(const QString& name);
    Field* findField(const QString& name);
    Field& operator[](const QString& name) { return fieldByName(name); }
    // A calculated field, filled by onCalcFields; declare before open.
    void addCalculatedField(const QString& name, FieldType type);

    // Editing.
    DataSetState state() const { return m_state; }
    void edit();
    void insert();
    void append(); // a new record after the last one
    // In insert state: the 0-based row the record being inserted takes when posted.
    int insertPosition() const { return m_insertPos; }
    void post();
    // What moving off the record does (scrolling, a new insert, a grid leaving the row): a new
    // record nobody changed is dropped, any other record in edit or insert state is posted.
    void checkBrowseMode();
    void cancel();
    void deleteRecord();
    bool modifiedRecord() const { return m_recordModified; }

    // Cached updates.
    bool cachedUpdates = false;
    std::shared_ptr<UpdateSql> updateObject;
    bool updatesPending() const;
    UpdateStatus updateStatus() const;
    void applyUpdates();   // writes every pending change through updateObject (no commit)
    void commitUpdates();  // forgets the pending changes after they were committed
    void cancelUpdates();  // reverts the rows to what was fetched
    // A modify statement of the form "UPDATE t SET col = :FIELD, ... WHERE ..." writes only the
    // columns whose field the edit changed, and only while each of them still holds the value
    // read (or already the one written); else nothing is written and db::Conflict is raised.
    // Shows the rows as stored (after such a conflict, or a write of the row by a statement of
    // its own): the changes are dropped, the rows read again, the row of `key` (field names and
    // values) made current and, when `edit`, edited.
    void reloadAsStored(const std::vector<std::pair<QString, QVariant>>& key, bool edit);

    // Events (names as the data-aware windows know them). A handler may throw db::Abort to refuse.
    std::function<void(Query&)> beforeOpen, afterOpen, beforeClose, afterClose, beforeInsert, afterInsert,
        beforeEdit, afterEdit, beforePost, afterPost, beforeCancel, afterCancel, beforeDelete, afterDelete,
        beforeScroll, afterScroll, onNewRecord, onCalcFields;

    // Observers of data changes (grids, data-aware controls).
    using Listener = std::function<void(Query&)>;
    int addListener(Listener l);
    void removeListener(int id);

    // Controls bound to fields write their pending text into the record before a post
    // (as data-aware edits do when their data set saves).
    int addRecordUpdater(std::function<void()> u);
    void removeRecordUpdater(int id);
    void updateRecord();

    // Direct access for row-wise readers (the tax-file line writer): the current row's cell.
    const Cell& currentCell(int fieldIndex) const;
    // Cells of any fetched row (grids).
    const Cell& cellAt(int row, int fieldIndex) const;

private:
    std::shared_ptr<const void> m_lifetime = std::make_shared<int>(0);
    friend class Field;
    friend class Connection;
    using Row = std::vector<Cell>;
    struct RowInfo {
        UpdateStatus status = UpdateStatus::Unmodified;
        Row original; // as fetched, kept for :OLD_ values once the row is changed
    };

    std::vector<Bound> boundParams(const ParsedSql& parsed, const std::vector<Param>& values) const;
    void buildFields(const Result& r);
    void loadRows(const Result& r);
    void loadRowsInto(const Result& r, std::vector<Row>& out);
    struct Pages;
    const Row& pagedRow(int row) const;
    Row* pagedRowMutable(int row);
    void loadPage(int page) const;
    static constexpr int kFarPages = 20; // pages skipped past which the keys are numbered
    bool farFromPagesRead(int page) const;
    QString pageStatement(int page, const Pages& p, std::vector<Bound>& values) const;
    bool keysHeld() const;
    bool declareKeys(); // whether a table of the keys was made (it replaces the one before)
    std::vector<Row> pageByKeys(int page) const;
    qint64 numberAt(int row) const;
    int rowOfNumber(qint64 number) const; // -1: its row is gone
    void numberedRowsCounted(qint64 present);
    QString numberedCondition() const;
    QString shownRows(std::vector<Bound>& values, bool numbered) const;
    QString rowsOfKeys(const std::vector<Cell>& keys, const QString& columns, std::vector<Bound>& values) const;
    QString orderBy(const std::vector<int>& keys) const;
    void openPaged(const std::vector<Bound>& values);
    void resetPages(bool keepOrder = false);
    void reread(bool keepSums = false); // a paged query's rows in a new order or filter, from the first
    QString pagedFrom(std::vector<Bound>& values, bool withOrder, bool filtered = true, bool whole = false) const;
    QString filterCondition(std::vector<Bound>& values, const QString& exceptField = {}) const;
    QString filterSignature() const;
    QString quotedField(const QString& name) const;
    QString aggregateSql(const QString& sum, const QString& condition = {}) const;
    QString aggregatesStatement(const QStringList& wanted, const QString& whole, std::vector<Bound>& values) const;
    bool filtersOutlived() const;
    QString openingKey() const;
    Result fieldsOnly(const std::vector<Bound>& values) const;
    QByteArray keyOf(const Row& row) const;
    // The changed cells are kept by key for the pages read again, and their sums forgotten.
    void keepChange(const Row& before, const Row& after);
    int positionOfKey(const Row& key) const; // of a paged query's row, -1: none
    void showKeptChange(Row& row); // a row read from the database with the change kept for it
    void fetchBlock();
    QString fetchSql() const;
    void sendAhead();
    void receiveAhead(bool reader);
    Result takeAhead();
    void dropAhead();
    void closeCursor();
    void calcRow(int row);
    void calcInto(Row& row, int rowIndex);
    void scrolled();
    void notify();
    void checkBrowse(const char* what) const;
    void setFieldCell(Field& f, Cell c);
    Row& currentRow();
    const Row& currentRowConst() const;
    qint64 applyOne(const QString& sql, const Row& newValues, const Row* oldValues); // rows written
    void applyModify(const QString& sql, const Row& newValues, const Row& oldValues);

    Connection* m_conn;
    QString m_sql;
    ParsedSql m_parsed;
    std::vector<Param> m_params;
    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<std::unique_ptr<Field>> m_retired;
    QHash<QString, int> m_fieldIndex;
    std::vector<std::pair<QString, FieldType>> m_calcDefs;
    std::vector<Row> m_rows;
    std::vector<RowInfo> m_info;
    std::vector<Row> m_deleted; // originals of deleted rows, pending
    int m_cur = -1;
    bool m_eof = true;
    bool m_bof = true;
    DataSetState m_state = DataSetState::Inactive;
    Row m_editBuffer;
    Row m_oldBuffer;
    int m_insertPos = -1;
    bool m_appending = false;
    bool m_recordModified = false;
    qint64 m_rowsAffected = 0;
    QString m_cursor;         // open server cursor of a streaming query
    bool m_cursorDone = true; // its last block is fetched
    bool m_cursorHeld = true; // declared WITH HOLD
    int m_blocks = 0;         // blocks fetched since open
    // The next block asked for ahead: on its way, arrived, or failed (the statements after it
    // ran in the transaction restored to before it: `Restored`).
    enum class Ahead { None, Sent, Ready, Failed, Restored };
    Ahead m_ahead = Ahead::None;
    Result m_aheadRows;
    std::optional<Error> m_aheadError;
    quint64 m_aheadEnds = 0;       // the connection's transaction ends when it was asked
    qint64 m_aheadWait = 0;        // nanoseconds the client spent on it
    std::vector<int> m_lengths;    // of the values of a block while it is read into rows, kept by a stream
    std::vector<std::pair<int, Listener>> m_listeners;
    std::vector<std::pair<int, std::function<void()>>> m_updaters;
    int m_nextListener = 1;
    std::unique_ptr<Pages> m_pages; // a paged query's rows and what it knows of the others
    QString m_orderField;
    bool m_orderDesc = false;
    QString m_wholeSql, m_wholeFor;
    QString m_fieldsReadFor; // announceOpen read the fields for this openingKey
    QString m_filteredSql; // the text and parameter values the value filters were set on
    QVariantList m_filteredParams;
    struct ValueFilter {
        QString field;
        std::vector<Cell> cells;
        QString form; // "%1" when empty
    };
    std::vector<ValueFilter> m_valueFilters;
    quint64 m_changesInDatabase = 0;
    // filteredRows as last read, while the order and the filter stand.
    mutable std::optional<std::vector<int>> m_filteredRows;
};

// A record of the data set is being changed (edit or insert state).
inline bool editing(const Query& q) { return q.state() == DataSetState::Edit || q.state() == DataSetState::Insert; }
inline bool editing(const Query* q) { return q && editing(*q); }

} // namespace db
