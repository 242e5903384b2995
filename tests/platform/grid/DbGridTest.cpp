/*
 * Runs a grid widget against a live PostgreSQL table and checks that what it shows, edits and
 * posts agrees with the query behind it and with what the table then holds. A fixture recreates
 * the table with three known rows before a test, and builds a query able to write back and a grid
 * not yet attached to it. Tests attach the two, act through clicks, keys, the model or the query,
 * then compare cell texts, the current row, the query's state and a direct select. Rows of the
 * grid count from 0, record numbers of the query from 1, so record 2 unsorted and unfiltered is
 * row 1.
 */
#include "NumerosDigitados.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"
#include "FilterMenuProbe.h"

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

// GoogleTest finds these printers by argument-dependent lookup, and QString lives in the global
// namespace, so they stand there and not in the anonymous namespace below. A failed comparison
// then prints readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}'; }

namespace {

using fiscaltest::TestDatabase;

// The order is that of the table, of the select list and of columns(), so one name serves as index
// into the column vector and as column of the grid and its model. Reordering one means reordering
// the others. The enum is unscoped to convert to int by itself; the int(...) casts in the
// comparisons give both sides the same type.
enum Col { Id, Nome, Valor, Data, Ativo };

// Holds the connection, the query, the grid and the errors the grid reports. GoogleTest builds a
// new fixture for each test, so changes to columns, filters or SQL don't carry over to the next;
// the table outlives the fixture, which is why SetUp drops and creates it.
class GridTest : public ::testing::Test {
protected:
    // Leaves the query closed and the grid without columns or data set, so that a test can still
    // change the SQL, the parameters or the columns before it opens and shows them.
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
        conn->exec(QStringLiteral("drop table if exists grid_probe"));
        conn->exec(QStringLiteral("create table grid_probe(id int primary key, nome varchar(40), valor numeric(15,2), "
                                  "data date, ativo numeric(1))"));
        // The rows are picked for their edge cases: a lower-case name between capitalised ones, a
        // negative amount, a null date and an unchecked flag. The expected texts below depend on
        // them, such as the sum 1234.50 + 10.25 - 0.75 = 1244.00.
        conn->exec(QStringLiteral("insert into grid_probe values (1, 'Beta', 1234.5, '2026-01-31', 1), "
                                  "(2, 'alfa', 10.25, null, 0), (3, 'Gama', -0.75, '2026-02-01', 1)"));
        q = std::make_unique<db::Query>(*conn, QStringLiteral("select id, nome, valor, data, ativo from grid_probe order by id"));
        auto u = std::make_shared<db::UpdateSql>();
        // The statements that carry edits back to the table. The update finds its row by :OLD_id
        // and does not set id, so a change of id in an existing record would not be stored by it.
        u->modifySql = QStringLiteral("update grid_probe set nome = :nome, valor = :valor, data = :data, ativo = :ativo "
                                      "where id = :OLD_id");
        u->insertSql = QStringLiteral("insert into grid_probe values (:id, :nome, :valor, :data, :ativo)");
        u->deleteSql = QStringLiteral("delete from grid_probe where id = :OLD_id");
        q->updateObject = u;
        grid = std::make_unique<grid::DbGrid>(nullptr, grid::GridStyle::Plain);
        grid->resize(640, 300);
        // The handler belongs to the class, not to this grid, and captures the fixture. It
        // receives an exception_ptr, which has to be rethrown to get at the message; the errors
        // land in the list in the order reported, and tests of successful paths check that it
        // stayed empty.
        grid::DbGrid::setErrorHandler([this](QWidget*, std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors << QString::fromUtf8(ex.what());
            }
        });
    }
    // The handler captured this fixture, so it is taken out before the fixture goes. The grid
    // itself is destroyed after this, with the members.
    void TearDown() override { grid::DbGrid::setErrorHandler({}); }

    // Builds a new vector at each call, so a test can alter its copy and pass it to setColumns.
    // Data and Ativo get no caption, and the texts that describe a filter then name them by their
    // field, as in "ativo = 1". Data has a footer but no footer format, and its footer comes out
    // in the display format.
    std::vector<grid::Column> columns()
    {
        std::vector<grid::Column> c(5);
        c[Id].fieldName = QStringLiteral("id");
        c[Id].caption = QStringLiteral("Código");
        c[Id].footer = grid::Summary::Count;
        c[Id].footerFormat = QStringLiteral("Total:,0");
        c[Nome].fieldName = QStringLiteral("NOME"); // field names match without case
        c[Nome].caption = QStringLiteral("Nome");
        c[Valor].fieldName = QStringLiteral("valor");
        c[Valor].displayFormat = QStringLiteral(",0.00");
        c[Valor].footer = grid::Summary::Sum;
        c[Valor].footerFormat = QStringLiteral(",0.00");
        c[Data].fieldName = QStringLiteral("data");
        c[Data].displayFormat = QStringLiteral("dd/mm/yyyy");
        c[Data].footer = grid::Summary::Max;
        c[Ativo].fieldName = QStringLiteral("ativo");
        c[Ativo].checkBox = true;
        return c;
    }
    // Attaches the columns and the query while the query is still closed, then opens it, so the
    // grid gets its rows from the opening. It waits for the window to be exposed because the
    // clicks and cell rectangles used later need a laid-out view. It returns void, as ASSERT_TRUE
    // requires.
    void showGrid()
    {
        grid->setColumns(columns());
        grid->setDataSet(q.get());
        q->open();
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }
    // Asks the table itself, past the records the query holds, so a test can tell a posted value
    // from one still being edited. A null and an empty text both come out as an empty string here.
    QString stored(const QString& sql) { return conn->selectValue(sql).toString(); }
    // Takes the row as shown, after sorting and filtering, and gives a point in the coordinates of
    // the view's viewport. Clicks therefore have to be sent to the viewport, not to the view.
    QPoint cellCenter(int row, int column)
    {
        QTableView* v = grid->view();
        return v->visualRect(grid->model()->index(row, column)).center();
    }
    // Opens the cell editor of a cell, as a double click does.
    QLineEdit* openEditor(int row, int column)
    {
        // Making the cell current comes first, which also moves the query to that record. It may
        // open an editor by itself, depending on the edit triggers, so edit() is called just when
        // the cell has none yet.
        QTableView* v = grid->view();
        const QModelIndex cell = grid->model()->index(row, column);
        v->setCurrentIndex(cell);
        if (!v->isPersistentEditorOpen(cell))
            v->edit(cell);
        for (QLineEdit* e : v->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e; // closed editors linger hidden until deleted
        // No visible editor was found, for instance because the cell refuses editing; callers
        // assert on the result before they use it.
        return nullptr;
    }
    // Reads through the grid, so the list has the rows shown in the order shown. This makes it the
    // usual check for sorting, filtering, inserting and deleting alike.
    QStringList columnTexts(int column)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << grid->cellText(r, column);
        return out;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // grid goes before the query it shows, and the query before its connection.
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::Query> q;
    std::unique_ptr<grid::DbGrid> grid;
    QStringList errors;
};

// Formats are written with a comma for thousands and a point for decimals, but the texts come out
// in Brazilian style: 1234.5 under ",0.00" reads "1.234,50". With no alignment set in columns(),
// the numeric columns lean right and the text column left.
TEST_F(GridTest, ShowsFieldTextsWithTheColumnsFormats)
{
    showGrid();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->cellText(0, Id), QStringLiteral("1"));
    EXPECT_EQ(grid->cellText(0, Nome), QStringLiteral("Beta"));
    EXPECT_EQ(grid->cellText(0, Valor), QStringLiteral("1.234,50"));
    EXPECT_EQ(grid->cellText(2, Valor), QStringLiteral("-0,75"));
    EXPECT_EQ(grid->cellText(0, Data), QStringLiteral("31/01/2026"));
    EXPECT_EQ(grid->cellText(1, Data), QString()); // null
    EXPECT_TRUE(grid->isChecked(0, Ativo));
    EXPECT_FALSE(grid->isChecked(1, Ativo));
    grid::DataSetModel* m = grid->model();
    // The role yields a plain integer, turned back into alignment flags so that the horizontal
    // part can be tested without regard to the vertical one.
    auto align = [&](int c) { return Qt::Alignment(m->data(m->index(0, c), Qt::TextAlignmentRole).toInt()); };
    EXPECT_TRUE(align(Valor) & Qt::AlignRight);
    EXPECT_TRUE(align(Id) & Qt::AlignRight);
    EXPECT_TRUE(align(Nome) & Qt::AlignLeft);
    EXPECT_EQ(m->headerData(Id, Qt::Horizontal).toString(), QStringLiteral("Código"));

    // Without columns: one per field, as Field::asString shows it.
    grid::DbGrid plain;
    plain.setDataSet(q.get());
    ASSERT_EQ(plain.columnCount(), 5);
    EXPECT_EQ(plain.columns()[2].fieldName, QStringLiteral("valor"));
    EXPECT_EQ(plain.cellText(0, 2), QStringLiteral("1234,5"));
}

// The spies tell how the model announced a change, not just that the texts are right. A full reset
// is expected for closing and opening alone; an edit, an insert or a delete has to be announced
// for its own row.
TEST_F(GridTest, FollowsTheDataSetRowByRow)
{
    showGrid();
    grid::DataSetModel* m = grid->model();
    QSignalSpy resets(m, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(m, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(m, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(m, &QAbstractItemModel::dataChanged);

    q->refresh();
    EXPECT_EQ(resets.count(), 2); // close and open
    q->close();
    EXPECT_EQ(grid->rowCount(), 0);
    q->open();
    // Counting starts afresh here, and the check for zero at the end of the test then covers all
    // the steps between: navigation, edit, insert, cancel, post and delete must not have reset the
    // model.
    resets.clear();

    // The current record is the grid's current row, both ways.
    q->setRecNo(3);
    EXPECT_EQ(grid->currentRow(), 2);
    grid->view()->setCurrentIndex(m->index(1, Nome));
    EXPECT_EQ(q->recNo(), 2);

    // An edit changes its row only.
    changed.clear();
    q->edit();
    q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Alfa"));
    ASSERT_FALSE(changed.isEmpty());
    // The arguments of dataChanged are the top left and the bottom right index; both must be in
    // row 1, the row of record 2, which the view made current just above.
    EXPECT_EQ(changed.last()[0].value<QModelIndex>().row(), 1);
    EXPECT_EQ(changed.last()[1].value<QModelIndex>().row(), 1);
    EXPECT_EQ(grid->cellText(1, Nome), QStringLiteral("Alfa"));
    q->cancel();
    EXPECT_EQ(grid->cellText(1, Nome), QStringLiteral("alfa"));

    // Inserting shows the new record at the current row; cancelling takes it away.
    q->insert();
    ASSERT_EQ(inserted.count(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last row. The new record takes row 1,
    // where the current one was, and pushes "alfa" down.
    EXPECT_EQ(inserted.last()[1].toInt(), 1);
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->cellText(1, Nome), QString());
    EXPECT_EQ(q->state(), db::DataSetState::Insert); // following the data set posts nothing
    q->cancel();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    // A posted insert keeps its row; a delete removes the row of the record.
    q->insert();
    q->fieldByName(QStringLiteral("id")).setAsInteger(9);
    q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Novo"));
    q->post();
    EXPECT_EQ(grid->rowCount(), 4);
    // The new record has id 9 and the select orders by id, yet it stays between "Beta" and "alfa":
    // a post does not sort the rows again.
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Beta", "Novo", "alfa", "Gama"}));
    EXPECT_EQ(stored(QStringLiteral("select nome from grid_probe where id = 9")), QStringLiteral("Novo"));
    q->setRecNo(3);
    // The cancelled insert above has already counted one removal, so the spy is emptied before the
    // delete. Record 3 is now "alfa", in row 2, because "Novo" stands before it.
    removed.clear();
    q->deleteRecord();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.last()[1].toInt(), 2);
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Beta", "Novo", "Gama"}));
    EXPECT_EQ(resets.count(), 0);
}

// A click on a title signals in any case, but reorders rows only with the client sort on. That
// sort changes the order of the view and not of the query, so rows and record numbers part ways
// and the current record has to be translated in both directions.
TEST_F(GridTest, HeaderClickSignalsAndClientSortOrdersTheRowsShown)
{
    showGrid();
    QSignalSpy titles(grid.get(), &grid::DbGrid::titleClicked);
    QHeaderView* header = grid->view()->horizontalHeader();
    auto clickHeader = [&](int column) {
        // The viewport position takes horizontal scrolling into account; half the section's width
        // keeps the click off the edges, where a header would start a resize.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    };
    clickHeader(Nome);
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.last()[0].toInt(), int(Nome));
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Beta", "alfa", "Gama"})); // no client sort: the query's order

    grid->setClientSort(true);
    clickHeader(Nome);
    // The sort ignores case: by character code "alfa" would come after "Gama", since lower-case
    // letters follow the capitals.
    EXPECT_EQ(columnTexts(Nome), (QStringList{"alfa", "Beta", "Gama"}));
    EXPECT_TRUE(grid->columns()[Nome].sorted);
    // The data set keeps its order; the current record is still found.
    q->setRecNo(1);
    EXPECT_EQ(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Beta"));
    // "Beta" is record 1 of the query but stands in row 1 of the sorted view, below "alfa", so a
    // grid that took record number minus one would give 0 here.
    EXPECT_EQ(grid->currentRow(), 1);
    grid->view()->setCurrentIndex(grid->model()->index(0, Nome));
    EXPECT_EQ(q->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("alfa"));

    // A second click on the sorted column turns the order round, while the first click on another
    // column starts ascending.
    clickHeader(Nome);
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Gama", "Beta", "alfa"}));
    clickHeader(Valor);
    // The amounts are ordered as numbers. Compared as the texts shown, "1.234,50" would come
    // before "10,25", because the point sorts before the digit 0.
    EXPECT_EQ(columnTexts(Valor), (QStringList{"-0,75", "10,25", "1.234,50"}));
    // Kept when the data set opens again.
    q->refresh();
    EXPECT_EQ(columnTexts(Valor), (QStringList{"-0,75", "10,25", "1.234,50"}));
}

// The footers are worked out from the records as they stand in the query, a pending edit included,
// and not by asking the database.
TEST_F(GridTest, FooterSummariesFollowEditsBeforeThePost)
{
    showGrid();
    EXPECT_TRUE(grid->isFooterVisible());
    EXPECT_EQ(grid->footerText(Id), QStringLiteral("Total:3"));
    EXPECT_EQ(grid->footerText(Valor), QStringLiteral("1.244,00"));
    EXPECT_EQ(grid->footerText(Data), QStringLiteral("01/02/2026"));
    EXPECT_EQ(grid->footerText(Nome), QString());
    q->first();
    q->edit();
    q->fieldByName(QStringLiteral("valor")).setAsString(QStringLiteral("1000"));
    // With 1000 in place of 1234.50 the sum is 1000 + 10.25 - 0.75 = 1009.50, though the record is
    // still in edit; the cancel brings the old sum back.
    EXPECT_EQ(grid->footerText(Valor), QStringLiteral("1.009,50"));
    q->cancel();
    EXPECT_EQ(grid->footerText(Valor), QStringLiteral("1.244,00"));

    // column() gives access to the grid's own column, so the new summary holds for the next
    // footerText without another setColumns. The average is 1244.00 / 3 = 414.666..., shown as
    // 414,67.
    grid->column(Valor).footer = grid::Summary::Average;
    EXPECT_EQ(grid->footerText(Valor), QStringLiteral("414,67"));
    grid->column(Valor).footer = grid::Summary::Min;
    EXPECT_EQ(grid->footerText(Valor), QStringLiteral("-0,75"));
    grid->column(Data).footer = grid::Summary::Min;
    // The null date of "alfa" does not count as the smallest; the minimum is taken from the two
    // dates present.
    EXPECT_EQ(grid->footerText(Data), QStringLiteral("31/01/2026"));
    // Sums stay exact where doubles would drift.
    conn->exec(QStringLiteral("delete from grid_probe"));
    conn->exec(QStringLiteral("insert into grid_probe (id, valor) select g, 0.1 from generate_series(1, 1000) g"));
    q->refresh();
    // Fourteen decimals make the drift visible: 0.1 added a thousand times in doubles ends near
    // 99.9999999999986 instead of 100.
    grid->column(Valor).footerFormat = QStringLiteral("0.00000000000000");
    grid->column(Valor).footer = grid::Summary::Sum;
    EXPECT_EQ(grid->footerText(Valor), QStringLiteral("100,00000000000000"));
}

// One click does the whole round: it moves to the record, puts it into edit, sets the opposite
// value and posts. That is why the query is back in Browse and the table already changed after a
// single click.
TEST_F(GridTest, CheckBoxEditsSetsAndPostsTheDataSet)
{
    showGrid();
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, cellCenter(1, Ativo));
    EXPECT_EQ(q->recNo(), 2);
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
    EXPECT_TRUE(grid->isChecked(1, Ativo));
    EXPECT_EQ(stored(QStringLiteral("select ativo from grid_probe where id = 2")), QStringLiteral("1"));
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, cellCenter(1, Ativo));
    EXPECT_EQ(stored(QStringLiteral("select ativo from grid_probe where id = 2")), QStringLiteral("0"));

    // Other checked and unchecked values ("S"/"N" in a text field).
    std::vector<grid::Column> c = columns();
    c[Nome].checkBox = true;
    c[Nome].checkedValue = QStringLiteral("S");
    c[Nome].uncheckedValue = QStringLiteral("N");
    grid->setColumns(c);
    // The cell holds "Beta", neither of the two values. It counts as unchecked, so the first click
    // stores "S" and the second "N".
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, cellCenter(0, Nome));
    EXPECT_EQ(stored(QStringLiteral("select nome from grid_probe where id = 1")), QStringLiteral("S"));
    EXPECT_TRUE(grid->isChecked(0, Nome));
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, cellCenter(0, Nome));
    EXPECT_EQ(stored(QStringLiteral("select nome from grid_probe where id = 1")), QStringLiteral("N"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Covers the ways a pending edit ends: Enter, a move to another row, Esc and a post called from
// outside the grid. Writing through setData stands for a committed editor and leaves the record in
// edit, unposted.
TEST_F(GridTest, TypedTextGoesIntoTheFieldAndEnterOrAnotherRowPostsIt)
{
    showGrid();
    QTableView* v = grid->view();
    QLineEdit* editor = openEditor(0, Valor);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("1234,5")); // the field's own text, not the display format
    editor->setText(QStringLiteral("99,9"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the delegate commits and closes after the key
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
    // Read as text in SQL, so the column's scale of two shows: 99.9 comes back as "99.90", with a
    // point.
    EXPECT_EQ(stored(QStringLiteral("select valor::text from grid_probe where id = 1")), QStringLiteral("99.90"));
    EXPECT_EQ(grid->cellText(0, Valor), QStringLiteral("99,90"));

    // Typing puts the record into edit; moving to another row posts it.
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(1, Nome), QStringLiteral("Alfa")));
    EXPECT_EQ(q->state(), db::DataSetState::Edit);
    // The table still has the old name at this point, which proves that the change of row below
    // does the posting.
    EXPECT_EQ(stored(QStringLiteral("select nome from grid_probe where id = 2")), QStringLiteral("alfa"));
    v->setCurrentIndex(grid->model()->index(2, Nome));
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
    EXPECT_EQ(q->recNo(), 3);
    EXPECT_EQ(stored(QStringLiteral("select nome from grid_probe where id = 2")), QStringLiteral("Alfa"));

    // Esc in the grid cancels the record's pending edit.
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(2, Nome), QStringLiteral("Delta")));
    QTest::keyClick(v, Qt::Key_Escape);
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
    EXPECT_EQ(grid->cellText(2, Nome), QStringLiteral("Gama"));

    // Typing in a cell starts the edit; a post from elsewhere takes the typed text along.
    editor = openEditor(2, Nome);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Zeta"));
    EXPECT_EQ(q->state(), db::DataSetState::Edit);
    q->post();
    EXPECT_EQ(stored(QStringLiteral("select nome from grid_probe where id = 3")), QStringLiteral("Zeta"));

    // An editor closed without a change starts no edit.
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(2, Nome), QStringLiteral("Zeta")));
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
}

// Leaving the row triggers the post, and beforePost throws. The error goes to the handler instead
// of out of setCurrentIndex, the query stays in edit on record 1, and the grid's current row
// returns to 0 so that both still point at the refused record.
TEST_F(GridTest, ARefusedPostKeepsTheRecordAndReportsTheError)
{
    showGrid();
    q->beforePost = [](db::Query& d) {
        if (d.fieldByName(QStringLiteral("nome")).asString().isEmpty())
            throw db::Error(QStringLiteral("Nome obrigatório"));
    };
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(0, Nome), QString()));
    grid->view()->setCurrentIndex(grid->model()->index(2, Nome));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Nome obrigatório")});
    EXPECT_EQ(q->state(), db::DataSetState::Edit);
    EXPECT_EQ(q->recNo(), 1);
    EXPECT_EQ(grid->currentRow(), 0);
    // A bad number is refused by the field and reported.
    q->cancel();
    // Here the refusal comes earlier, when the text is read: setData returns false and one more
    // error joins the first, making two.
    EXPECT_FALSE(grid->model()->setData(grid->model()->index(0, Valor), QStringLiteral("dez")));
    EXPECT_EQ(errors.size(), 2);
}

// A number typed in a cell is read as in every input of the module.
TEST_F(GridTest, ANumberTypedInACellIsReadAsInEveryInput)
{
    showGrid();
    // The valor of an entry has three cases: a null pointer means the input must be refused with
    // one error, an empty text means it is accepted and makes the field null, and other text is
    // the raw value expected in the field.
    for (const fiscaltest::NumeroDigitado& c : fiscaltest::kNumerosDigitados) {
        SCOPED_TRACE(c.digitado);
        errors.clear();
        const bool aceito = grid->model()->setData(grid->model()->index(0, Valor), QString::fromLatin1(c.digitado));
        EXPECT_EQ(aceito, c.valor != nullptr);
        EXPECT_EQ(errors.size(), c.valor ? 0 : 1);
        const db::Field& valor = q->fieldByName(QStringLiteral("valor"));
        if (c.valor && !*c.valor) {
            EXPECT_TRUE(valor.isNull());
        } else if (c.valor) {
            EXPECT_EQ(valor.rawText(), QString::fromLatin1(c.valor));
        }
        // Undoes the accepted value, so the next input starts again from the stored 1234.5 and
        // nothing is posted.
        if (q->state() != db::DataSetState::Browse)
            q->cancel();
    }
}

// A number typed as the filter's value is read as in every input: "10.25" is ten and a quarter.
TEST_F(GridTest, ANumberTypedAsTheFilterIsReadAsInEveryInput)
{
    showGrid();
    for (const auto& [digitado, nomes] : std::vector<std::pair<QString, QStringList>>{
             {QStringLiteral("10.25"), {QStringLiteral("alfa")}},
             {QStringLiteral("10,25"), {QStringLiteral("alfa")}},
             {QStringLiteral("1.234,5"), {QStringLiteral("Beta")}},
             {QStringLiteral("-0.75"), {QStringLiteral("Gama")}}}) {
        SCOPED_TRACE(digitado.toStdString());
        // Setting a filter replaces the values chosen before for that column, so the passes don't
        // add up. "1.234,5" reads as 1234.5 and finds "Beta", although the cell shows "1.234,50".
        grid->setFilter(Valor, {digitado});
        EXPECT_EQ(columnTexts(Nome), nomes);
    }
    grid->setFilter(Valor, {});
}

// Read-only works at two levels. On a column it takes away the editable flag and makes setData
// refuse; on the grid it also covers the other columns, the check boxes and the view's edit
// triggers, and can be switched back.
TEST_F(GridTest, ReadOnlyGridAndColumnsEditNothing)
{
    std::vector<grid::Column> c = columns();
    c[Nome].readOnly = true;
    grid->setColumns(c);
    grid->setDataSet(q.get());
    q->open();
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    grid::DataSetModel* m = grid->model();
    EXPECT_FALSE(m->flags(m->index(0, Nome)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(0, Valor)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->setData(m->index(0, Nome), QStringLiteral("X")));

    grid->setReadOnly(true);
    EXPECT_FALSE(m->flags(m->index(0, Valor)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(0, Ativo)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(grid->view()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, cellCenter(1, Ativo));
    EXPECT_FALSE(grid->isChecked(1, Ativo));
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
    EXPECT_EQ(stored(QStringLiteral("select ativo from grid_probe where id = 2")), QStringLiteral("0"));
    // The current record still follows the user's clicks.
    EXPECT_EQ(q->recNo(), 2);
    grid->setReadOnly(false);
    EXPECT_TRUE(m->flags(m->index(0, Valor)) & Qt::ItemIsEditable);
}

// From Nome the walk passes over the hidden Valor to Data, then Ativo, and from the last column
// back to Id. The wrap stays in the same record, hence the check that the record number is still
// 1.
TEST_F(GridTest, EnterColumnWalkSkipsHiddenColumnsAndWraps)
{
    showGrid();
    grid->setColumnVisible(Valor, false);
    grid->setCurrentColumn(Nome);
    grid->moveToNextColumn();
    EXPECT_EQ(grid->currentColumn(), int(Data));
    grid->moveToNextColumn();
    EXPECT_EQ(grid->currentColumn(), int(Ativo));
    grid->moveToNextColumn();
    EXPECT_EQ(grid->currentColumn(), int(Id));
    EXPECT_EQ(q->recNo(), 1);
}

// Reverses the order in which the fixture's members would go. The grid must notice that its query
// has been destroyed and drop the pointer; painting, setting a null data set and destroying the
// grid must then work without it.
TEST_F(GridTest, ADataSetDestroyedFirstLeavesAnEmptyGrid)
{
    showGrid();
    q.reset();
    EXPECT_EQ(grid->dataSet(), nullptr);
    (void)grid->grab(); // paints without touching the dead data set
    grid->setDataSet(nullptr);
    EXPECT_EQ(grid->rowCount(), 0);
    grid.reset();
}

TEST_F(GridTest, BandsSitAboveTheirColumns)
{
    std::vector<grid::Column> c = columns();
    c[Nome].band = 0;
    c[Valor].band = 1;
    c[Data].band = 1;
    grid->setColumns(c);
    grid->setDataSet(q.get());
    q->open();
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    // Measured before the bands are set, as the height of a header with titles alone. The banded
    // header has to be taller than this, both in its size hint and, once the events are processed,
    // on screen.
    const int plainHeight = grid->view()->horizontalHeader()->sizeHint().height();
    grid->setGridStyle(grid::GridStyle::BandedTableView);
    grid->setBands({{QStringLiteral("Cadastro"), 0}, {QStringLiteral("Movimento"), 0}});
    QApplication::processEvents();
    EXPECT_GT(grid->view()->horizontalHeader()->sizeHint().height(), plainHeight);
    EXPECT_GT(grid->view()->horizontalHeader()->height(), plainHeight);
    EXPECT_FALSE(grid->view()->verticalHeader()->isVisible());
    // A click on the band row is no header click.
    QSignalSpy titles(grid.get(), &grid::DbGrid::titleClicked);
    QHeaderView* header = grid->view()->horizontalHeader();
    // Both clicks are at the same horizontal place in Nome. Three pixels from the top is the band
    // row, which must not signal; four from the bottom is the title row, which must.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(Nome) + 5, 3));
    EXPECT_EQ(titles.count(), 0);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(Nome) + 5, header->height() - 4));
    EXPECT_EQ(titles.count(), 1);
}

// Designed widths are a floor: a column opens as wide as its caption and the values of its
// rows (a long text only up to a limit), unless the grid shares its own width out.
TEST_F(GridTest, ColumnsOpenWideEnoughForTheirCaptionsAndValues)
{
    // The long value inserted below is 40 times 8 characters, 320 in all, which the original
    // varchar(40) would refuse.
    conn->exec(QStringLiteral("alter table grid_probe alter nome type varchar(400)"));
    conn->exec(QStringLiteral("update grid_probe set nome = 'Supermercado Bom Preço de Campo Grande' where id = 2"));
    conn->exec(QStringLiteral("insert into grid_probe values (4, repeat('palavra ', 40), 98765432.10, null, 0)"));
    // A designed width of 20 is too narrow for the contents, so growth beyond it comes from
    // measuring them. Data gets 150, more than its dates need, to show that a wider design is not
    // shrunk.
    std::vector<grid::Column> c = columns();
    for (grid::Column& col : c)
        col.width = 20;
    c[Id].caption = QStringLiteral("Situação NF-e do Documento");
    c[Data].width = 150;
    grid->setColumns(c);
    grid->setDataSet(q.get());
    q->open();
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    QHeaderView* header = grid->view()->horizontalHeader();
    // Titles and cells may use different fonts, so their texts are measured separately.
    const QFontMetrics titulo(header->font()), celula(grid->view()->font());
    EXPECT_GT(header->sectionSize(Id), titulo.horizontalAdvance(c[Id].caption));
    EXPECT_GT(header->sectionSize(Valor), celula.horizontalAdvance(QStringLiteral("98.765.432,10")));
    // The footer's sum too.
    EXPECT_GT(header->sectionSize(Valor), celula.horizontalAdvance(grid->footerText(Valor)));
    // The long text is cut at the limit; the design's own wider width stays.
    EXPECT_GT(header->sectionSize(Nome), celula.horizontalAdvance(QStringLiteral("Supermercado Bom Preço de Campo Grande")));
    EXPECT_LE(header->sectionSize(Nome), 400);
    EXPECT_EQ(header->sectionSize(Data), 150);
    // What the design said is kept for the listings.
    EXPECT_EQ(grid->column(Id).width, 20);

    // A fitted grid keeps sharing its width in the designed proportions.
    grid->setColumnsFitWidth(true);
    q->close();
    q->open();
    QApplication::processEvents();
    // Id and Nome were both designed 20 wide, so sharing in proportion gives them equal sections,
    // however much longer the values of Nome are.
    EXPECT_EQ(header->sectionSize(Id), header->sectionSize(Nome));
}

// The rows a clerk narrows the grid to: every routine that walks "the rows shown" (marking,
// refreshing, footers) sees only these.
TEST_F(GridTest, AFilterShowsOnlyTheRowsOfTheChosenValues)
{
    // The query keeps its full set of records and the filter decides which of them become rows.
    // That is why a record can be current in the query and yet have no row in the grid.
    showGrid();
    QFrame* bar = grid->findChild<QFrame*>(QStringLiteral("filterBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    q->setRecNo(2); // alfa, which the filter hides
    grid->setFilter(Ativo, {QStringLiteral("1")});
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Beta", "Gama"}));
    EXPECT_EQ(q->recNo(), 1) << "a hidden current record gives way to the first row shown";
    EXPECT_EQ(grid->currentRow(), 0);
    // The footers count the rows shown: 1234.50 - 0.75 = 1233.75 for two rows, without the 10.25
    // of "alfa".
    EXPECT_EQ(grid->footerText(Valor), QStringLiteral("1.233,75"));
    EXPECT_EQ(grid->footerText(Id), QStringLiteral("Total:2"));
    EXPECT_TRUE(bar->isVisible());

    // Two columns narrow together; the filter survives new columns and a refresh.
    grid->setFilter(Nome, {QStringLiteral("Gama"), QStringLiteral("alfa")});
    // The values of one column are alternatives, while the columns must agree: "alfa" is among the
    // chosen names but is not active, so "Gama" remains. The description joins values with "ou"
    // and columns with "e".
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Gama"}));
    EXPECT_EQ(grid->filterText(), QStringLiteral("ativo = 1 e Nome = Gama ou alfa"));
    grid->setColumns(columns());
    q->refresh();
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Gama"}));
    // An empty list lifts the filter of this column and leaves the one on Ativo in place.
    grid->setFilter(Nome, {});
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Beta", "Gama"}));

    // A row edited out of the filter stays until the rows are read again.
    grid->model()->setData(grid->model()->index(1, Ativo), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(stored(QStringLiteral("select ativo from grid_probe where id = 3")), QStringLiteral("0"));
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Beta", "Gama"}));
    q->refresh();
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Beta"}));

    // Deleting a hidden record leaves the rows shown as they were; a new record shows last.
    ASSERT_TRUE(q->locate(QStringLiteral("id"), 3));
    // locate searches the query's records, the hidden ones too, so it finds id 3; -1 is the view
    // row of a current record that the filter hides.
    EXPECT_EQ(grid->model()->currentViewRow(), -1);
    q->deleteRecord();
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Beta"}));
    q->append();
    q->fieldByName(QStringLiteral("id")).setAsInteger(4);
    q->fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Delta"));
    // The new record does not match the filter on Ativo, yet it has to stay visible while it is
    // typed and after the post.
    q->fieldByName(QStringLiteral("ativo")).setAsInteger(0);
    EXPECT_EQ(grid->rowCount(), 2);
    q->post();
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Beta", "Delta"}));

    grid->findChild<QToolButton*>(QStringLiteral("clearFilter"))->click();
    EXPECT_FALSE(grid->isFiltered());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Beta", "alfa", "Delta"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A filter belongs to the rows it was set on: reading the same statement with the same values
// again keeps it, other parameter values (another period) or another statement drop it.
TEST_F(GridTest, AFilterGoesWithTheDataItWasSetOn)
{
    // Set before showGrid, which opens the query and needs the parameter's value by then.
    q->setSql(QStringLiteral("select id, nome, valor, data, ativo from grid_probe where id >= :desde order by id"));
    q->paramByName(QStringLiteral("desde")).setAsInteger(1);
    showGrid();
    // One way of reading the rows again, with whether the filter should outlive it and the names
    // then shown. The steps build on one another: a parameter value set by one is still there in
    // the next.
    struct Passo {
        const char* nome;
        std::function<void()> reabre;
        bool filtrada;
        QStringList nomes;
    } passos[] = {
        {"closed and opened again", [&] { q->close(); q->open(); }, true, {"Beta", "Gama"}},
        {"the same value set again", [&] { q->close(); q->paramByName(QStringLiteral("desde")).setAsInteger(1); q->open(); },
         true, {"Beta", "Gama"}},
        {"another value", [&] { q->close(); q->paramByName(QStringLiteral("desde")).setAsInteger(2); q->open(); },
         false, {"alfa", "Gama"}},
        {"another statement", [&] {
             // The new statement uses the parameter of the same name, which still holds the 2 of
             // the step before. The rows are therefore ids 3 and 2, "Gama" and "alfa", and "alfa"
             // shows because the filter is gone.
             q->setSql(QStringLiteral("select id, nome, valor, data, ativo from grid_probe where id >= :desde order by id desc"));
             q->open();
         },
         false, {"Gama", "alfa"}},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        // Set again in each pass, since the step before may have dropped it.
        grid->setFilter(Ativo, {QStringLiteral("1")});
        p.reabre();
        EXPECT_EQ(grid->isFiltered(), p.filtrada);
        EXPECT_EQ(columnTexts(Nome), p.nomes);
        EXPECT_EQ(grid->findChild<QFrame*>(QStringLiteral("filterBar"))->isVisible(), p.filtrada);
    }
}

// The header's menu lists a column's values (blank ones as "(Vazios)") of the rows the other
// columns' filters let through, narrows them to what is typed, and takes the one chosen or typed.
TEST_F(GridTest, TheHeaderMenuOffersTheColumnsValues)
{
    showGrid();
    {
        // The probes live in blocks of their own, so one is gone before the grid is checked or the
        // next menu is opened.
        fiscaltest::FilterMenuProbe menu(grid.get(), Data);
        ASSERT_TRUE(menu.complete());
        EXPECT_EQ(menu.texts(), (QStringList{"(Todos)", "(Vazios)", "31/01/2026", "01/02/2026"})) << "in the order of the days";
        EXPECT_FALSE(menu.sayingPart());
        menu.choose(1); // "(Vazios)"
    }
    EXPECT_EQ(columnTexts(Nome), (QStringList{"alfa"}));
    EXPECT_EQ(grid->filterText(), QStringLiteral("data = (Vazios)"));
    {
        fiscaltest::FilterMenuProbe menu(grid.get(), Data);
        // Opened again, the menu shows the choice in force as checked.
        EXPECT_EQ(menu.list->item(1)->checkState(), Qt::Checked);
        menu.choose(0); // "(Todos)"
    }
    EXPECT_FALSE(grid->isFiltered());
    EXPECT_EQ(grid->rowCount(), 3);

    grid->setFilter(Ativo, {QStringLiteral("1")});
    {
        fiscaltest::FilterMenuProbe menu(grid.get(), Nome);
        EXPECT_EQ(menu.texts(), (QStringList{"(Todos)", "Beta", "Gama"})) << "alfa is not active";
    }
    grid->model()->menuValues = 1;
    {
        fiscaltest::FilterMenuProbe menu(grid.get(), Nome);
        EXPECT_EQ(menu.texts(), (QStringList{"(Todos)", "Beta"}));
        EXPECT_TRUE(menu.sayingPart());
        EXPECT_EQ(menu.partial->text(), QStringLiteral("Exibindo os primeiros 1 valores"));
    }
    grid->model()->menuValues = grid::DataSetModel::kMenuValues;
    {
        fiscaltest::FilterMenuProbe menu(grid.get(), Nome);
        ASSERT_TRUE(menu.type(QStringLiteral("AM")));
        EXPECT_EQ(menu.texts(), (QStringList{"Gama"}));
    }
    // A typed amount stands for the value it reads as, shown as the column shows it.
    grid->setFilter(Ativo, {});
    {
        fiscaltest::FilterMenuProbe menu(grid.get(), Valor);
        menu.edit->setText(QStringLiteral("1234,5"));
        menu.enter();
    }
    EXPECT_EQ(columnTexts(Nome), (QStringList{"Beta"}));
    EXPECT_EQ(grid->filterText(), QStringLiteral("valor = 1.234,50"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A column's own background; a field's edit mask governs its cell editor.
TEST_F(GridTest, ColumnBackgroundAndTheFieldsEditMask)
{
    std::vector<grid::Column> c = columns();
    c[Nome].background = QColor(255, 255, 202);
    grid->setColumns(c);
    grid->setDataSet(q.get());
    q->open();
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    EXPECT_EQ(grid->model()->index(0, Nome).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 202));
    // A column without a background of its own gives an invalid value, which leaves the cell to
    // the view's normal painting.
    EXPECT_FALSE(grid->model()->index(0, Valor).data(Qt::BackgroundRole).isValid());

    q->fieldByName(QStringLiteral("nome")).editMask = QStringLiteral("!99/99/0000;1;_");
    QLineEdit* editor = openEditor(0, Nome);
    ASSERT_NE(editor, nullptr);
    // The two notations use the digits the other way round: in a Qt input mask 0 permits a digit
    // and 9 requires one, so the 9s of the field's mask become 0s and its 0s become 9s.
    EXPECT_EQ(editor->inputMask(), QStringLiteral("00/00/9999;_"));
    // Empties the mask of the old name and goes back to its start, so that the eight digits fill
    // it in order and the slashes are passed over: 15042026 becomes 15/04/2026, stored with its
    // slashes.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, QStringLiteral("15042026"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(stored(QStringLiteral("select nome from grid_probe where id = 1")), QStringLiteral("15/04/2026"));
    // Left as it opened, the mask of an empty value stores nothing.
    conn->exec(QStringLiteral("update grid_probe set nome = null where id = 2"));
    q->refresh();
    // Given to the field again after the refresh, which closes and opens the query.
    q->fieldByName(QStringLiteral("nome")).editMask = QStringLiteral("!99/99/0000;1;_");
    editor = openEditor(1, Nome);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
    // coalesce gives null a text of its own, since stored() alone would return the same empty
    // string for a null and for an empty name.
    EXPECT_EQ(stored(QStringLiteral("select coalesce(nome, '<null>') from grid_probe where id = 2")),
              QStringLiteral("<null>"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
