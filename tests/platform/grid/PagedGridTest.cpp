// A grid over a data set that fetches its rows on demand (a few at a time), against the same
// grid over the whole read: what the clerk sees and does over every row is the same, and the
// sums and marks agree with the database after scrolling.
#include "TestDatabase.h"
#include "db/Query.h"
#include "grid/DataSetModel.h"
#include "dialogs/Wait.h"
#include "grid/DbGrid.h"
#include "FilterMenuProbe.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QMenu>
#include <QTest>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QRegularExpression>

#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using fiscaltest::TestDatabase;

constexpr int kRows = 300;
constexpr int kPage = 7;

class PagedGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
        conn->exec(QStringLiteral("drop table if exists paged_probe"));
        conn->exec(QStringLiteral("create table paged_probe(id int primary key, grupo varchar(10), valor numeric(15,2), "
                                  "marca numeric(1))"));
        // Ties and nulls in the sorted column, amounts that need exact sums.
        conn->exec(QStringLiteral("insert into paged_probe select g, 'G' || (g % 5), "
                                  "case when g % 17 = 0 then null else round((g * 37 % 1000) / 7.0, 2) end, 0 "
                                  "from generate_series(1, %1) g").arg(kRows));
        whole = makeGrid(0);
        paged = makeGrid(kPage);
    }

    struct Grade {
        std::unique_ptr<db::Query> q;
        std::unique_ptr<grid::DbGrid> g;
    };
    Grade makeGrid(int page)
    {
        Grade out;
        out.q = std::make_unique<db::Query>(*conn, QStringLiteral("select id, grupo, valor, marca from paged_probe where id > :minimo"));
        out.q->paramByName(QStringLiteral("minimo")).setAsInteger(0);
        out.q->pageRows = page;
        if (page > 0) {
            out.q->keyFields = {QStringLiteral("id")};
            // The count, sums, values and numbering from another form of the same rows.
            out.q->setWholeSql(QStringLiteral("select x.* from (select id, grupo, valor, marca from paged_probe) x "
                                              "where x.id > :minimo"));
        }
        auto u = std::make_shared<db::UpdateSql>();
        u->modifySql = QStringLiteral("update paged_probe set marca = :marca, valor = :valor where id = :OLD_id");
        out.q->updateObject = u;
        out.q->cachedUpdates = true;
        out.q->afterPost = [](db::Query& q) {
            q.applyUpdates();
            q.commitUpdates();
        };
        out.g = std::make_unique<grid::DbGrid>(nullptr, grid::GridStyle::TableView);
        std::vector<grid::Column> c(4);
        c[0].fieldName = QStringLiteral("id");
        c[0].footer = grid::Summary::Count;
        c[1].fieldName = QStringLiteral("grupo");
        c[2].fieldName = QStringLiteral("valor");
        c[2].displayFormat = QStringLiteral(",0.00");
        c[2].footer = grid::Summary::Sum;
        c[2].footerFormat = QStringLiteral(",0.00");
        c[3].fieldName = QStringLiteral("marca");
        c[3].checkBox = true;
        out.g->setColumns(c);
        out.g->setDataSet(out.q.get());
        out.g->resize(400, 200);
        out.q->open();
        return out;
    }
    // Every row as the grid shows it, in its order.
    static QStringList rows(const Grade& x)
    {
        QStringList out;
        for (int r = 0; r < x.g->rowCount(); ++r)
            out << x.g->cellText(r, 0) + u'|' + x.g->cellText(r, 1) + u'|' + x.g->cellText(r, 2) + u'|'
                       + (x.g->isChecked(r, 3) ? u'x' : u'.');
        return out;
    }
    QString stored(const QString& sql) { return conn->selectValue(sql).toString(); }
    // Every row shown marked by one statement that counts them, and the grid told so: the rows it
    // marked, the statements sent meanwhile and the rows read after.
    struct Marcadas {
        qint64 linhas = 0;
        bool numeradas = false; // kept to the rows of the table of keys
        QStringList enviadas, lidas;
    };
    Marcadas marcaMostradas(const Grade& g)
    {
        Marcadas m;
        std::vector<db::Bound> values;
        const QString shown = g.q->shownRowsSql(values, true);
        m.numeradas = shown.contains(QStringLiteral(" in (select k from "));
        conn->onStatement = [&m](const QString& sql, qint64) { m.enviadas << sql; };
        m.linhas = conn->execPositional(QStringLiteral("update paged_probe set marca = 1 where id in (select s.id from (")
                                            + shown + QStringLiteral(") s)"),
                                        values)
                       .affectedRows();
        g.q->rowsChangedInDatabase({QStringLiteral("marca")}, m.linhas);
        m.lidas = rows(g);
        conn->onStatement = nullptr;
        return m;
    }

    std::unique_ptr<db::Connection> conn;
    Grade whole, paged;
};

TEST_F(PagedGrid, ShowsSumsAndCountsOfEveryRowLikeTheWholeRead)
{
    ASSERT_EQ(whole.g->rowCount(), kRows);
    EXPECT_EQ(paged.g->rowCount(), kRows);
    EXPECT_EQ(paged.g->footerText(2), whole.g->footerText(2));
    EXPECT_EQ(paged.g->footerText(0), whole.g->footerText(0));
    // The rows come a page at a time as they are reached.
    int pages = 0;
    conn->onStatement = [&pages](const QString& sql, qint64) { pages += sql.contains(QLatin1String(" limit 7")); };
    EXPECT_EQ(rows(paged), rows(whole));
    conn->onStatement = nullptr;
    EXPECT_GE(pages, kRows / kPage);
}

TEST_F(PagedGrid, SortsFiltersAndLocatesOverEveryRow)
{
    for (auto order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        whole.g->sortByColumn(2, order);
        paged.g->sortByColumn(2, order);
        EXPECT_EQ(rows(paged), rows(whole)) << order;
    }
    whole.g->clearSort();
    paged.g->clearSort();
    // A value of the column's menu, then a second column narrowing together with it.
    const QStringList valores = whole.g->model()->columnValues(1);
    ASSERT_EQ(paged.g->model()->columnValues(1), valores);
    whole.g->setFilter(1, {valores.at(2)});
    paged.g->setFilter(1, {valores.at(2)});
    EXPECT_EQ(paged.g->rowCount(), kRows / 5);
    EXPECT_EQ(rows(paged), rows(whole));
    EXPECT_EQ(paged.g->footerText(2), whole.g->footerText(2));
    whole.g->setFilter(2, {QString()});
    paged.g->setFilter(2, {QString()}); // the empty cells
    EXPECT_EQ(rows(paged), rows(whole));
    whole.g->clearFilter();
    paged.g->clearFilter();
    EXPECT_EQ(paged.g->rowCount(), kRows);
    // Rows far beyond the first page, by the key and by another field.
    for (int id : {3, 150, 299}) {
        ASSERT_TRUE(whole.q->locate(QStringLiteral("id"), id));
        ASSERT_TRUE(paged.q->locate(QStringLiteral("id"), id));
        EXPECT_EQ(paged.q->recNo(), whole.q->recNo());
        EXPECT_EQ(paged.g->currentRow(), whole.g->currentRow());
    }
    const QVariant valor = whole.q->cellAt(250, 2) ? QVariant(QString::fromLatin1(*whole.q->cellAt(250, 2))) : QVariant();
    ASSERT_TRUE(whole.q->locate(QStringLiteral("valor"), valor));
    ASSERT_TRUE(paged.q->locate(QStringLiteral("valor"), valor));
    EXPECT_EQ(paged.q->recNo(), whole.q->recNo());
    EXPECT_FALSE(paged.q->locate(QStringLiteral("id"), 10000));
}

TEST_F(PagedGrid, KeepsMarksAndBulkChangesBeyondTheFirstPageAsTheDatabaseDoes)
{
    // Marks posted at once on rows far apart, then the whole grid scrolled through.
    for (int r : {1, 40, 41, 150, 298}) {
        for (Grade* x : {&whole, &paged})
            x->g->model()->setData(x->g->model()->index(r, 3), Qt::Checked, Qt::CheckStateRole);
    }
    for (paged.q->first(); !paged.q->eof(); paged.q->next()) {
    }
    EXPECT_EQ(rows(paged), rows(whole));
    EXPECT_EQ(stored(QStringLiteral("select string_agg(id::text, ',' order by id) from paged_probe where marca = 1")),
              QStringLiteral("2,41,42,151,299"));
    // The bulk work over the marked rows: each one changed and unmarked.
    for (Grade* x : {&whole, &paged}) {
        db::Query& q = *x->q;
        const int marca = q.fieldByName(QStringLiteral("marca")).index();
        for (int r = 0; r < x->g->rowCount(); ++r) {
            const db::Cell& c = q.cellAt(x->g->model()->dataRow(r), marca);
            if (!c || *c != "1")
                continue;
            x->g->model()->moveTo(r);
            q.edit();
            q.fieldByName(QStringLiteral("valor")).setAsFloat(1000);
            q.fieldByName(QStringLiteral("marca")).setAsInteger(0);
            q.post();
        }
        EXPECT_EQ(stored(QStringLiteral("select count(*) from paged_probe where marca = 1")), QStringLiteral("0"));
    }
    EXPECT_EQ(rows(paged), rows(whole));
    // The footer is the database's sum after the changes.
    EXPECT_EQ(paged.g->footerText(2), whole.g->footerText(2));
    EXPECT_EQ(paged.q->aggregateOver(QStringLiteral("sum"), QStringLiteral("valor")).value_or("?"),
              stored(QStringLiteral("select sum(valor) from paged_probe")).toLatin1());
    // A refresh after the edit keeps the clerk's place.
    ASSERT_TRUE(paged.q->locate(QStringLiteral("id"), 151));
    paged.q->refresh();
    EXPECT_EQ(paged.q->fieldByName(QStringLiteral("id")).asInteger(), 151);
    EXPECT_EQ(paged.q->fieldByName(QStringLiteral("valor")).asString(), QStringLiteral("1000"));
}

// A statement over the rows the grid shows (its value filter), then the grid told of it: the
// marks are the database's, on every page, with the count and sums read again.
TEST_F(PagedGrid, AStatementOverTheShownRowsThenTheGridReadsThemAgain)
{
    const QStringList grupos = paged.g->model()->columnValues(1);
    paged.g->setFilter(1, {grupos.at(1)}); // "G1": ids 1, 6, 11...
    ASSERT_EQ(paged.g->rowCount(), kRows / 5);
    ASSERT_TRUE(paged.q->locate(QStringLiteral("id"), 146));
    const QString footer = paged.g->footerText(2);
    // The caller's own values first: the statement's numbering goes on after them.
    std::vector<db::Bound> values{db::bindVariant(1)};
    const QString shown = paged.q->shownRowsSql(values);
    const qint64 marked = conn->execPositional(QStringLiteral("update paged_probe set marca = $1, valor = coalesce(valor, 0) + 1 "
                                                              "where id in (select s.id from (") + shown + QStringLiteral(") s)"),
                                               values)
                              .affectedRows();
    EXPECT_EQ(marked, kRows / 5);
    EXPECT_EQ(stored(QStringLiteral("select count(*) from paged_probe where marca = 1 and id % 5 = 1")), QString::number(kRows / 5));
    EXPECT_EQ(stored(QStringLiteral("select count(*) from paged_probe where marca = 1")), QString::number(kRows / 5));
    int statements = 0;
    conn->onStatement = [&statements](const QString&, qint64) { ++statements; };
    paged.q->rowsChangedInDatabase();
    conn->onStatement = nullptr;
    // The keys numbered again with the filter's rows (the table made, indexed by number and by
    // key, analyzed, the one before dropped), the first page and the clerk's (each its keys, then
    // its rows), the count with the sums, the filter's rows read from the table.
    EXPECT_LE(statements, 11);
    EXPECT_EQ(paged.q->fieldByName(QStringLiteral("id")).asInteger(), 146); // the clerk's place
    EXPECT_NE(paged.g->footerText(2), footer);
    EXPECT_EQ(paged.g->footerText(2).remove(u'.').replace(u',', u'.'),
              stored(QStringLiteral("select sum(valor) from paged_probe where id % 5 = 1")));
    for (int r = 0; r < paged.g->rowCount(); ++r)
        ASSERT_TRUE(paged.g->isChecked(r, 3)) << r;
    paged.g->clearFilter();
    int checked = 0;
    for (int r = 0; r < paged.g->rowCount(); ++r)
        checked += paged.g->isChecked(r, 3);
    EXPECT_EQ(checked, kRows / 5);
}

// In the order of the key alone, a row far from the pages read (Ctrl+End) is not read past
// its offset, a pass over every row before it: the keys are numbered once, and the pages
// around it, near or far, and after a statement over the rows, are read by their numbers.
TEST_F(PagedGrid, AJumpFarIntoTheRowsNumbersTheKeysOnceAndReadsNoPagePastItsOffset)
{
    QStringList sent;
    conn->onStatement = [&sent](const QString& sql, qint64) { sent << sql; };
    EXPECT_EQ(paged.g->cellText(kRows - 1, 0), QString::number(kRows));
    EXPECT_EQ(paged.g->cellText(kRows - kPage - 1, 0), QString::number(kRows - kPage));
    EXPECT_EQ(paged.g->cellText(kRows / 2, 0), QString::number(kRows / 2 + 1));
    const QString footer = paged.g->footerText(2);
    paged.q->rowsChangedInDatabase({QStringLiteral("marca")});
    EXPECT_EQ(paged.g->cellText(kRows - 2, 0), QString::number(kRows - 1));
    const QStringList lidas = rows(paged);
    conn->onStatement = nullptr;
    EXPECT_EQ(lidas, rows(whole));
    EXPECT_EQ(paged.g->footerText(2), footer);
    EXPECT_EQ(sent.filter(QStringLiteral(" offset ")), QStringList());
    EXPECT_EQ(sent.filter(QStringLiteral("CREATE TEMPORARY TABLE")).size(), 1) << sent.join(u'\n').toStdString();
    // Another session deletes a row of the last page: read again by the numbers, its place goes.
    TestDatabase::instance().connect(QStringLiteral("postgres"))->exec(
        QStringLiteral("delete from paged_probe where id = %1").arg(kRows - 3));
    paged.q->rowsChangedInDatabase({QStringLiteral("marca")});
    whole.q->refresh();
    EXPECT_EQ(paged.g->rowCount(), kRows - 1);
    EXPECT_EQ(rows(paged), rows(whole));
    // A page a few pages on is read on from the page before it, with no table.
    Grade outra = makeGrid(kPage);
    sent.clear();
    conn->onStatement = [&sent](const QString& sql, qint64) { sent << sql; };
    EXPECT_EQ(outra.g->cellText(kPage * 3, 0), QString::number(kPage * 3 + 1));
    conn->onStatement = nullptr;
    EXPECT_EQ(sent.filter(QStringLiteral("CREATE TEMPORARY TABLE")), QStringList());
}

// A statement over the rows shown that counts them as it marks them spares the grid its count:
// on pages, over a table of keys a far row numbered (kept: a row another session deletes leaves
// its place) and over one a filter numbered before it was cleared (let go: the statement reads
// every row, one another session added too), the grid then shows what a whole read shows.
TEST_F(PagedGrid, AStatementThatCountsTheRowsShownSparesTheGridItsCount)
{
    enum class Antes { Nada, LinhaLonge, FiltroLimpo };
    struct Caso {
        const char* nome;
        Antes antes;
        bool numeradas; // the statement keeps to the rows numbered
        bool outraAcrescenta; // the other session adds a row too (seen only without the table)
    } casos[] = {
        {"pages", Antes::Nada, false, true},
        {"far row", Antes::LinhaLonge, true, false},
        {"filter cleared", Antes::FiltroLimpo, false, true},
    };
    auto outra = TestDatabase::instance().connect(QStringLiteral("postgres"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        outra->exec(QStringLiteral("update paged_probe set marca = 0"));
        Grade g = makeGrid(kPage);
        if (c.antes == Antes::LinhaLonge) {
            ASSERT_EQ(g.g->cellText(kRows - 1, 0), QString::number(kRows));
        }
        if (c.antes == Antes::FiltroLimpo) {
            g.g->setFilter(1, {g.g->model()->columnValues(1).at(1)});
            g.g->clearFilter();
        }
        outra->exec(QStringLiteral("delete from paged_probe where id = %1").arg(kRows - 3));
        if (c.outraAcrescenta)
            outra->exec(QStringLiteral("insert into paged_probe values (%1, 'G0', 1.25, 0)").arg(kRows + 1));
        const Marcadas m = marcaMostradas(g);
        EXPECT_EQ(m.numeradas, c.numeradas);
        const qint64 marked = m.linhas;
        const QStringList& sent = m.enviadas;
        QStringList lidas = m.lidas;
        const int esperadas = kRows - 1 + (c.outraAcrescenta ? 1 : 0);
        EXPECT_EQ(marked, esperadas);
        EXPECT_EQ(g.g->rowCount(), esperadas);
        EXPECT_EQ(sent.filter(QStringLiteral("count(*)::text")), QStringList()) << sent.join(u'\n').toStdString();
        whole.q->refresh();
        QStringList todas = rows(whole); // in the order the table holds them
        todas.sort();
        lidas.sort();
        EXPECT_EQ(lidas, todas);
        EXPECT_EQ(lidas.filter(QRegularExpression(QStringLiteral("\\|\\.$"))), QStringList()); // every row marked
        if (c.outraAcrescenta)
            outra->exec(QStringLiteral("delete from paged_probe where id = %1").arg(kRows + 1));
        outra->exec(QStringLiteral("insert into paged_probe values (%1, 'G2', 1.00, 0)").arg(kRows - 3));
    }
}

// Under a filter, a statement that finds every row the filter shows counts nothing again over the
// month, a row another session deleted among the others leaving its place once the filter is
// cleared; one that finds a shown row gone has the grid read its count, and the row goes.
TEST_F(PagedGrid, UnderAFilterAStatementThatFindsEveryRowShownCountsNothingAgain)
{
    auto outra = TestDatabase::instance().connect(QStringLiteral("postgres"));
    for (const int apagada : {kRows - 3 /* G2, hidden */, kRows - 4 /* G1, shown */}) {
        SCOPED_TRACE(apagada);
        const bool mostrada = apagada % 5 == 1;
        outra->exec(QStringLiteral("update paged_probe set marca = 0"));
        Grade g = makeGrid(kPage);
        g.g->setFilter(1, {QStringLiteral("G1")});
        ASSERT_EQ(g.g->rowCount(), kRows / 5);
        outra->exec(QStringLiteral("delete from paged_probe where id = %1").arg(apagada));
        const Marcadas m = marcaMostradas(g);
        const qint64 marked = m.linhas;
        const QStringList& sent = m.enviadas;
        QStringList lidas = m.lidas;
        EXPECT_EQ(marked, kRows / 5 - (mostrada ? 1 : 0));
        EXPECT_EQ(g.g->rowCount(), marked);
        EXPECT_EQ(sent.filter(QStringLiteral("count(*)::text")).isEmpty(), !mostrada) << sent.join(u'\n').toStdString();
        EXPECT_FALSE(lidas.filter(QRegularExpression(QStringLiteral("^%1\\|").arg(apagada))).size());
        EXPECT_EQ(lidas.filter(QRegularExpression(QStringLiteral("\\|\\.$"))), QStringList()); // every row marked
        g.g->clearFilter();
        EXPECT_EQ(g.g->rowCount(), kRows - 1) << "counted once the filter is cleared, before any page is read";
        lidas = rows(g);
        whole.q->refresh();
        QStringList todas = rows(whole);
        todas.sort();
        lidas.sort();
        EXPECT_EQ(lidas, todas);
        outra->exec(QStringLiteral("insert into paged_probe values (%1, 'G%2', 1.00, 0)").arg(apagada).arg(apagada % 5));
    }
}

// A statement over the rows that names the fields it changed: the sums of the others stand (the
// count is read again), a changed field's sum is read again, and so is every sum once the
// filter's own field changed the rows it lets through.
TEST_F(PagedGrid, AfterAStatementOnlyTheSumsItChangedAreReadAgain)
{
    paged.g->setFilter(1, {QStringLiteral("G1")});
    const auto sum = [&] { return paged.g->footerText(2).remove(u'.').replace(u',', u'.'); };
    const auto stored1 = [&] { return stored(QStringLiteral("select sum(valor) from paged_probe where grupo = 'G1'")); };
    ASSERT_EQ(sum(), stored1());
    QStringList sent;
    conn->onStatement = [&sent](const QString& sql, qint64) { sent << sql; };
    struct Caso {
        const char* change;
        const char* field;
        int sums; // statements reading sums
        int rows;
    } cases[] = {
        {"update paged_probe set marca = 1 where id % 5 = 1", "marca", 0, kRows / 5},
        {"update paged_probe set valor = coalesce(valor, 0) + 1 where id % 5 = 1", "valor", 1, kRows / 5},
        {"update paged_probe set grupo = 'G1' where id in (2, 3)", "grupo", 1, kRows / 5 + 2},
    };
    for (const Caso& c : cases) {
        conn->exec(QString::fromLatin1(c.change));
        sent.clear();
        paged.q->rowsChangedInDatabase({QString::fromLatin1(c.field)});
        EXPECT_EQ(paged.g->rowCount(), c.rows) << c.field;
        EXPECT_EQ(sum(), stored1()) << c.field;
        EXPECT_EQ(sent.filter(QStringLiteral("(sum(s.")).size(), c.sums) << c.field << sent.join(u'\n').toStdString();
    }
    conn->onStatement = nullptr;
}

// A value filter, a new order and a mark are statements of their own: no page is read to lay
// the columns out, and a mark whose column no footer sums reads no count and no sum again.
TEST_F(PagedGrid, FiltersSortsAndMarksReadNoPagesAndNoSumsTheyDoNotNeed)
{
    QStringList sent;
    conn->onStatement = [&sent](const QString& sql, qint64) { sent << sql; };
    const auto pages = [&sent] { return sent.filter(QStringLiteral(" limit 7")).size(); };
    const QStringList grupos = paged.g->model()->columnValues(1);
    paged.g->setFilter(1, {grupos.at(3)});
    EXPECT_EQ(pages(), 0) << sent.join(u'\n').toStdString();
    paged.g->sortByColumn(3, Qt::DescendingOrder); // the check-box column
    EXPECT_LE(pages(), 1) << "the current row's page only";
    EXPECT_EQ(paged.g->rowCount(), kRows / 5);
    sent.clear();
    auto* m = paged.g->model();
    m->setData(m->index(2, 3), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(sent.filter(QStringLiteral("count(")).size(), 0) << sent.join(u'\n').toStdString();
    EXPECT_EQ(sent.filter(QStringLiteral("sum(")).size(), 0);
    conn->onStatement = nullptr;
    const QString id = paged.g->cellText(2, 0);
    EXPECT_EQ(stored(QStringLiteral("select marca from paged_probe where id = ") + id), QStringLiteral("1"));
    // Written to the database, the mark is kept only until a page read again gives it back:
    // from then on the database's value is what the grid shows.
    paged.g->clearFilter();
    paged.g->clearSort();
    const auto readAgain = [&](int row) {
        for (int r = 0; r < kRows; r += kPage)
            paged.q->cellAt(r, 0); // every page, more than are kept
        return paged.q->cellAt(row, 3);
    };
    const int row = id.toInt() - 1;
    EXPECT_EQ(readAgain(row).value_or("?"), "1");
    conn->exec(QStringLiteral("update paged_probe set marca = 0 where id = ") + id);
    EXPECT_EQ(readAgain(row).value_or("?"), "0");
}

// Under an order by the column a statement changes, the rows read again are the database's:
// walked through, every row shows once.
TEST_F(PagedGrid, AStatementOnTheSortedColumnLeavesNoRowTwiceOrMissing)
{
    paged.g->sortByColumn(2, Qt::AscendingOrder);
    for (int r = 0; r < paged.g->rowCount(); r += kPage)
        paged.g->cellText(r, 0); // every page read once, the last few kept
    conn->exec(QStringLiteral("update paged_probe set valor = 1000 - coalesce(valor, 0) where id % 3 = 0"));
    paged.q->rowsChangedInDatabase();
    whole.q->refresh();
    whole.g->sortByColumn(2, Qt::AscendingOrder);
    QStringList ids = rows(paged);
    EXPECT_EQ(ids, rows(whole));
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), kRows);
    // Under a filter too: the rows it lets through are numbered again in the new order.
    const QStringList grupos = whole.g->model()->columnValues(1);
    whole.g->setFilter(1, {grupos.at(2)});
    paged.g->setFilter(1, {grupos.at(2)});
    conn->exec(QStringLiteral("update paged_probe set valor = 2000 - coalesce(valor, 0), grupo = 'G9' where id % 4 = 0"));
    paged.q->rowsChangedInDatabase();
    whole.q->refresh();
    EXPECT_EQ(rows(paged), rows(whole));
    EXPECT_LT(paged.g->rowCount(), kRows / 5);
}

// Under an order by a field the keys are sorted once and kept by the server: the pages read
// from them give the plain order of every row (ties by the key, nulls where they were), after a
// statement that changes the sorted column too, and under a value filter.
TEST_F(PagedGrid, PagesUnderAnOrderByAFieldGiveThePlainOrderOfEveryRow)
{
    conn->exec(QStringLiteral("update paged_probe set grupo = null where id % 11 = 0"));
    paged.q->rowsChangedInDatabase();
    const auto walked = [&] {
        QStringList ids;
        for (paged.q->first(); !paged.q->eof(); paged.q->next())
            ids << paged.q->fieldByName(QStringLiteral("id")).asString();
        return ids;
    };
    const auto plain = [&](const QString& order) {
        QStringList ids;
        db::Query q(*conn, QStringLiteral("select id from paged_probe order by ") + order + QStringLiteral(", id"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            ids << q.fieldByName(QStringLiteral("id")).asString();
        return ids;
    };
    const auto keyCursors = [&] {
        return conn->selectValue(QStringLiteral("select count(*) from pg_class where relnamespace = pg_my_temp_schema() "
                                                "and relkind = 'r' and relname like 'fiscal_keys_%'")).toInt();
    };
    struct Case {
        const char* field;
        bool descending;
        const char* order;
    };
    for (const Case& c : {Case{"grupo", false, "grupo nulls first"}, Case{"grupo", true, "grupo desc nulls last"},
                          Case{"valor", false, "valor nulls first"}, Case{"valor", true, "valor desc nulls last"}}) {
        SCOPED_TRACE(c.order);
        int recounts = 0;
        conn->onStatement = [&recounts](const QString& sql, qint64) { recounts += sql.startsWith(QLatin1String("select count(*)")); };
        paged.q->setOrder(QString::fromLatin1(c.field), c.descending);
        EXPECT_EQ(paged.q->recordCount(), kRows);
        conn->onStatement = nullptr;
        EXPECT_EQ(recounts, 0) << "another order of the same rows: nothing counted or summed again";
        EXPECT_EQ(keyCursors(), 1);
        EXPECT_EQ(walked(), plain(QString::fromLatin1(c.order)));
        // A row found by its key is where the pages put it.
        ASSERT_TRUE(paged.q->locate(QStringLiteral("id"), 154));
        const int at = paged.q->recNo();
        paged.q->setRecNo(1);
        paged.q->setRecNo(at);
        EXPECT_EQ(paged.q->fieldByName(QStringLiteral("id")).asInteger(), 154);
    }
    conn->exec(QStringLiteral("update paged_probe set valor = 1000 - coalesce(valor, 0), grupo = 'G' || (id % 3) "
                              "where id % 3 = 0"));
    paged.q->rowsChangedInDatabase();
    QStringList ids = walked();
    EXPECT_EQ(ids, plain(QStringLiteral("valor desc nulls last")));
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), kRows);
    // Under a value filter, as the whole read shows it.
    paged.g->sortByColumn(2, Qt::DescendingOrder);
    whole.q->refresh();
    whole.g->sortByColumn(2, Qt::DescendingOrder);
    const QStringList grupos = whole.g->model()->columnValues(1);
    whole.g->setFilter(1, {grupos.at(1)});
    paged.g->setFilter(1, {grupos.at(1)});
    EXPECT_EQ(rows(paged), rows(whole));
    EXPECT_GT(paged.g->rowCount(), 0);
    paged.q->close();
    EXPECT_EQ(keyCursors(), 0);
}

// A row another session adds after the count was taken is shown by the next order, which counts
// what it numbers: the last row is not cut off.
TEST_F(PagedGrid, ANewOrderShowsEveryRowItNumbers)
{
    ASSERT_EQ(paged.q->recordCount(), kRows);
    conn->exec(QStringLiteral("insert into paged_probe values (%1, 'G9', 999999, 0)").arg(kRows + 1));
    paged.q->setOrder(QStringLiteral("valor"));
    EXPECT_EQ(paged.q->recordCount(), kRows + 1);
    paged.q->last();
    EXPECT_EQ(paged.q->fieldByName(QStringLiteral("id")).asInteger(), kRows + 1);
}

// The table of the sorted keys, and its index for the export, go with the data set that made
// them: a window opened and closed again leaves nothing on the server.
TEST_F(PagedGrid, ASortedDataSetLeavesNoTableOfKeysOnceGone)
{
    auto tabelas = [this] {
        return conn->exec(QStringLiteral("select count(*) from pg_class where relname like 'fiscal_keys%' "
                                         "and relnamespace = pg_my_temp_schema()")).text(0, 0).toInt();
    };
    const int antes = tabelas();
    paged.q->setOrder(QStringLiteral("valor"));
    paged.q->streamShownRows(50, [] { return true; }, [](const std::vector<db::Cell>&) {});
    EXPECT_EQ(tabelas(), antes + 3); // the table, its numbers' index, its keys' index
    paged.g.reset();
    paged.q.reset();
    EXPECT_EQ(tabelas(), antes);
}

// A change that moves the current row under the order keeps it current, where the pages put it.
TEST_F(PagedGrid, TheCurrentRowFollowsItsKeyWhenAChangeMovesIt)
{
    paged.q->setOrder(QStringLiteral("valor"));
    ASSERT_TRUE(paged.q->locate(QStringLiteral("id"), 154));
    const int before = paged.q->recNo();
    conn->exec(QStringLiteral("update paged_probe set valor = -1 where id = 154"));
    paged.q->rowsChangedInDatabase({QStringLiteral("valor")});
    EXPECT_EQ(paged.q->fieldByName(QStringLiteral("id")).asInteger(), 154);
    QStringList plain;
    db::Query q(*conn, QStringLiteral("select id from paged_probe order by valor nulls first, id"));
    q.open();
    for (q.first(); !q.eof(); q.next())
        plain << q.fieldByName(QStringLiteral("id")).asString();
    EXPECT_EQ(paged.q->recNo(), plain.indexOf(QStringLiteral("154")) + 1);
    EXPECT_NE(paged.q->recNo(), before);
}

// A session that may make no table (a read-only one) still sorts: its pages are read as without.
// A title click or a value filter cancelled from its wait window (another session holds the
// table, so the statement waits): the grid stays as it was, in the order before, with its rows,
// its footer and no filter, and the rows on screen stay shown while the statement runs.
TEST_F(PagedGrid, ASortOrAFilterCancelledLeavesTheGridAsItWas)
{
    const std::unique_ptr<db::Connection> other = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->whileRunning = &dialogs::Wait::statementRunning;
    struct Solta {
        db::Connection& c;
        db::Connection& other;
        ~Solta()
        {
            dialogs::Wait::testHook = nullptr;
            c.whileRunning = nullptr;
            if (other.inTransaction())
                other.rollback();
        }
    } solta{*conn, *other};
    paged.g->sortByColumn(2, Qt::DescendingOrder);
    const QStringList before = rows(paged);
    const QString footer = paged.g->footerText(2);
    struct Caso {
        const char* name;
        std::function<void()> action;
    } cases[] = {
        {"sort", [&] { paged.g->sortByColumn(1, Qt::AscendingOrder); }},
        {"filter", [&] { paged.g->setFilter(1, {QStringLiteral("G1")}); }},
    };
    for (const Caso& c : cases) {
        // The rows on screen: the first ones, just painted.
        QStringList screen;
        for (int r = 0; r < 3; ++r)
            screen << paged.g->cellText(r, 0);
        other->startTransaction();
        other->exec(QStringLiteral("lock table paged_probe in access exclusive mode"));
        QStringList during;
        dialogs::Wait::testHook = [&](dialogs::Wait& w, int) {
            if (during.isEmpty())
                for (int r = 0; r < 3; ++r)
                    during << paged.g->cellText(r, 0);
            w.cancel();
        };
        c.action();
        dialogs::Wait::testHook = nullptr;
        other->rollback();
        EXPECT_EQ(during, screen) << c.name;
        EXPECT_EQ(paged.q->orderField(), QStringLiteral("valor")) << c.name;
        EXPECT_TRUE(paged.q->orderDescending()) << c.name;
        EXPECT_EQ(paged.g->view()->horizontalHeader()->sortIndicatorSection(), 2) << c.name;
        EXPECT_FALSE(paged.g->isFiltered()) << c.name;
        EXPECT_FALSE(paged.q->isFilteredByValues()) << c.name;
        EXPECT_EQ(rows(paged), before) << c.name;
        EXPECT_EQ(paged.g->footerText(2), footer) << c.name;
    }
    // From no order at all (no table of keys yet), a cancelled click leaves the grid in none.
    paged.g->clearSort();
    const QStringList byKey = rows(paged);
    other->startTransaction();
    other->exec(QStringLiteral("lock table paged_probe in access exclusive mode"));
    dialogs::Wait::testHook = [](dialogs::Wait& w, int) { w.cancel(); };
    paged.g->sortByColumn(2, Qt::AscendingOrder);
    dialogs::Wait::testHook = nullptr;
    other->rollback();
    EXPECT_TRUE(paged.q->orderField().isEmpty());
    EXPECT_EQ(paged.g->view()->horizontalHeader()->sortIndicatorSection(), -1);
    EXPECT_EQ(rows(paged), byKey);
    // Not cancelled, each does its work.
    paged.g->setFilter(1, {QStringLiteral("G1")});
    EXPECT_EQ(paged.g->rowCount(), kRows / 5);
    paged.g->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(paged.g->cellText(0, 0), QStringLiteral("296"));
}

TEST_F(PagedGrid, ASessionThatMayMakeNoTableStillSorts)
{
    conn->exec(QStringLiteral("set default_transaction_read_only = on"));
    paged.q->setOrder(QStringLiteral("valor"), true);
    QStringList ids;
    for (paged.q->first(); !paged.q->eof(); paged.q->next())
        ids << paged.q->fieldByName(QStringLiteral("id")).asString();
    conn->exec(QStringLiteral("set default_transaction_read_only = off"));
    QStringList plain;
    db::Query q(*conn, QStringLiteral("select id from paged_probe order by valor desc nulls last, id"));
    q.open();
    for (q.first(); !q.eof(); q.next())
        plain << q.fieldByName(QStringLiteral("id")).asString();
    EXPECT_EQ(ids, plain);
}

// A statement that changes a field neither the order nor the filter reads (the marks) keeps
// the keys sorted and the rows the filter lets through: nothing of the month is sorted again,
// and the rows show what the database holds. One that changes the sorted field sorts again.
TEST_F(PagedGrid, AChangeOfAnotherFieldKeepsTheOrderAndTheFilter)
{
    paged.g->sortByColumn(2, Qt::DescendingOrder);
    whole.g->sortByColumn(2, Qt::DescendingOrder);
    const QStringList grupos = whole.g->model()->columnValues(1);
    whole.g->setFilter(1, {grupos.at(2)});
    paged.g->setFilter(1, {grupos.at(2)});
    ASSERT_EQ(rows(paged), rows(whole));
    int sorts = 0;
    conn->onStatement = [&sorts](const QString& sql, qint64) {
        sorts += sql.startsWith(QLatin1String("CREATE TEMPORARY TABLE")) || sql.contains(QLatin1String(" k where k.k in ("))
                 || sql.contains(QLatin1String("row_number() over"));
    };
    conn->exec(QStringLiteral("update paged_probe set marca = 1 where id % 4 = 0"));
    paged.q->rowsChangedInDatabase({QStringLiteral("MARCA")});
    const QStringList depois = rows(paged);
    EXPECT_EQ(sorts, 0);
    conn->onStatement = nullptr;
    whole.q->refresh();
    EXPECT_EQ(depois, rows(whole));
    EXPECT_TRUE(depois.join(u'\n').contains(QLatin1String("|x"))) << "the marks as the database holds them";

    conn->onStatement = [&sorts](const QString& sql, qint64) {
        sorts += sql.startsWith(QLatin1String("CREATE TEMPORARY TABLE pg_temp.fiscal_keys_"));
    };
    conn->exec(QStringLiteral("update paged_probe set valor = 1000 - coalesce(valor, 0) where id % 3 = 0"));
    paged.q->rowsChangedInDatabase({QStringLiteral("valor"), QStringLiteral("marca")});
    const QStringList reordenadas = rows(paged);
    conn->onStatement = nullptr;
    EXPECT_EQ(sorts, 1);
    whole.q->refresh();
    EXPECT_EQ(reordenadas, rows(whole));
}

// A click on a title of a banded grid over rows fetched on demand sorts them by the database,
// the check-box column by its marks too; a second click reverses the order.
TEST_F(PagedGrid, TitleClicksOfABandedGridSortByTheDatabase)
{
    conn->exec(QStringLiteral("update paged_probe set marca = 1 where id in (5, 77, 123)"));
    paged.q->rowsChangedInDatabase();
    grid::DbGrid& g = *paged.g;
    g.setGridStyle(grid::GridStyle::BandedTableView);
    g.setBands({{QStringLiteral("Nota"), 0}});
    for (int c = 0; c < g.columnCount(); ++c)
        g.column(c).band = 0;
    g.setClientSort(true);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QHeaderView* header = g.view()->horizontalHeader();
    auto click = [&](int column) {
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() - 4));
    };
    click(3);
    EXPECT_EQ(g.model()->sortColumn(), 3);
    EXPECT_EQ(paged.q->orderField(), QStringLiteral("marca"));
    EXPECT_FALSE(g.isChecked(0, 3));
    EXPECT_TRUE(g.isChecked(kRows - 1, 3));
    click(3);
    EXPECT_TRUE(paged.q->orderDescending());
    EXPECT_EQ((QStringList{g.cellText(0, 0), g.cellText(1, 0), g.cellText(2, 0)}), (QStringList{"5", "77", "123"}));
    EXPECT_FALSE(g.isChecked(3, 3));
    click(0);
    EXPECT_EQ(g.cellText(0, 0), QStringLiteral("1"));
    // A click on the band's caption sorts nothing.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 5, 3));
    EXPECT_EQ(g.model()->sortColumn(), 0);
}

TEST_F(PagedGrid, AWaitCancelledFromItsHookStopsTheStatement)
{
    struct Hook {
        ~Hook() { dialogs::Wait::testHook = nullptr; }
    } reset;
    QString caption;
    // While the statement runs, what the window paints is what it holds: no statement is sent.
    QString lastRow = QStringLiteral("?"), footer;
    dialogs::Wait::testHook = [&](dialogs::Wait& w, int calls) {
        w.setProgress(calls, 10);
        if (w.dialog())
            caption = w.dialog()->labelText();
        if (conn->waiting()) {
            lastRow = paged.g->cellText(kRows - 1, 0);
            footer = paged.g->footerText(2);
        }
        if (calls == 3)
            w.cancel();
    };
    {
        dialogs::Wait wait(QStringLiteral("Marcando"));
        EXPECT_EQ(dialogs::Wait::current(), &wait);
        EXPECT_THROW(conn->execPositionalWaiting(QStringLiteral("update paged_probe set marca = 1 "
                                                                "where (select count(*) from pg_sleep(60)) = 1"),
                                                 {}, [&wait] { return wait(); }),
                     db::Cancelled);
        EXPECT_TRUE(wait.cancelled());
        EXPECT_FALSE(wait());
    }
    EXPECT_EQ(dialogs::Wait::current(), nullptr);
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Marcando\n"))) << caption.toStdString();
    EXPECT_EQ(lastRow, QString()) << "a page not at hand is not read meanwhile";
    EXPECT_EQ(footer, whole.g->footerText(2));
    EXPECT_EQ(paged.g->cellText(kRows - 1, 0), QString::number(kRows));
    EXPECT_EQ(stored(QStringLiteral("select count(*) from paged_probe where marca = 1")), QStringLiteral("0"));
}

TEST_F(PagedGrid, RefusesInsertsAndDeletes)
{
    EXPECT_THROW(paged.q->append(), db::Error);
    EXPECT_THROW(paged.q->deleteRecord(), db::Error);
    EXPECT_EQ(paged.g->rowCount(), kRows);
}

// Announced before it opens, a paged query's first page, count and sums run in a helper session
// while the window goes on, and give what the connection itself would; opened again, it runs
// them itself.
TEST_F(PagedGrid, AnAnnouncedOpenTakesItsFirstPageCountAndSumsFromAHelperSession)
{
    db::Query q(*conn, QStringLiteral("select id, valor, pg_backend_pid() as pid from paged_probe where id > :minimo"));
    q.paramByName(QStringLiteral("minimo")).setAsInteger(10);
    q.pageRows = kPage;
    q.keyFields = {QStringLiteral("id")};
    const QStringList sums{QStringLiteral("sum:valor"), QStringLiteral("max:pid")};
    const QByteArray own = conn->selectValue(QStringLiteral("select pg_backend_pid()::text")).toString().toLatin1();
    const QByteArray total =
        conn->selectValue(QStringLiteral("select sum(valor)::text from paged_probe where id > 10")).toString().toLatin1();
    const db::Connection::Announcements scope(*conn);
    for (bool announced : {true, false}) {
        q.close();
        if (announced)
            q.announceOpen([&] { return sums; });
        q.open();
        q.prepareAggregates(sums);
        EXPECT_EQ(q.recordCount(), kRows - 10);
        EXPECT_EQ(q.aggregateOver(QStringLiteral("sum"), QStringLiteral("valor")).value_or("?"), total);
        const QByteArray pid = q.aggregateOver(QStringLiteral("max"), QStringLiteral("pid")).value_or("?");
        EXPECT_EQ(pid == own, !announced) << pid.constData();
        EXPECT_EQ(q[QStringLiteral("pid")].asString().toLatin1() == own, !announced); // the first page too
        q.setRecNo(kPage + 2);
        EXPECT_EQ(q[QStringLiteral("pid")].asString().toLatin1(), own); // the pages after it are the connection's
        EXPECT_EQ(q[QStringLiteral("id")].asInteger(), 10 + kPage + 2);
    }
    // Announced for other values than it opens with: nothing announced is taken.
    q.close();
    q.announceOpen([&] { return sums; });
    q.paramByName(QStringLiteral("minimo")).setAsInteger(20);
    q.open();
    q.prepareAggregates(sums);
    EXPECT_EQ(q.recordCount(), kRows - 20);
    EXPECT_EQ(q[QStringLiteral("id")].asInteger(), 21);
    EXPECT_EQ(q[QStringLiteral("pid")].asString().toLatin1(), own);
    EXPECT_EQ(q.aggregateOver(QStringLiteral("max"), QStringLiteral("pid")).value_or("?"), own);
}

// Rows whose every page would cost the whole statement, computed once and kept by the server:
// the pages read from there give what the pages read by key give, in their order and sorted,
// while the statement ran once for each order; opened inside a transaction, the pages are read
// by key, and nothing is left on the server once the rows are closed.
TEST(HeldPages, ComputeTheRowsOnceAndGiveWhatThePagesByKeyGive)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    // A row's number from the sequence: how often the statement computed its rows.
    conn->exec(QStringLiteral("drop sequence if exists held_probe"));
    conn->exec(QStringLiteral("create sequence held_probe"));
    const auto abre = [&](bool held) {
        auto q = std::make_unique<db::Query>(
            *conn, QStringLiteral("select g as id, g % 4 as grupo, nextval('held_probe') as vez "
                                  "from generate_series(1, :quantos) g"));
        q->paramByName(QStringLiteral("quantos")).setAsInteger(50);
        q->pageRows = 3; // more pages than are kept
        q->keyFields = {QStringLiteral("id")};
        q->holdPages = held;
        q->open();
        return q;
    };
    const auto linhas = [](db::Query& q) {
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.fieldByName(QStringLiteral("id")).asString() + u'|' + q.fieldByName(QStringLiteral("grupo")).asString();
        return out;
    };
    const auto calculadas = [&] { return conn->selectValue(QStringLiteral("select last_value from held_probe")).toInt(); };
    const auto cursores = [&] {
        return conn->selectValue(QStringLiteral("select count(*) from pg_cursors where name like 'fiscal_pages_%'")).toInt();
    };

    auto porChave = abre(false);
    const QStringList esperadas = linhas(*porChave);
    ASSERT_EQ(esperadas.size(), 50);
    EXPECT_EQ(esperadas.first(), QStringLiteral("1|1"));
    porChave->setOrder(QStringLiteral("grupo"), true);
    const QStringList ordenadas = linhas(*porChave);
    porChave->close();

    conn->exec(QStringLiteral("alter sequence held_probe restart"));
    auto guardadas = abre(true);
    EXPECT_EQ(cursores(), 1);
    EXPECT_EQ(guardadas->recordCount(), 50);
    EXPECT_EQ(linhas(*guardadas), esperadas);
    // Read again after its pages were let go: the same rows, not computed again.
    const int vez = static_cast<int>(guardadas->fieldByName(QStringLiteral("vez")).asInteger());
    EXPECT_EQ(linhas(*guardadas), esperadas);
    EXPECT_EQ(guardadas->fieldByName(QStringLiteral("vez")).asInteger(), vez);
    EXPECT_EQ(calculadas(), 50);
    ASSERT_TRUE(guardadas->locate(QStringLiteral("id"), 37));
    EXPECT_EQ(guardadas->recNo(), 37);
    guardadas->setOrder(QStringLiteral("grupo"), true);
    EXPECT_EQ(linhas(*guardadas), ordenadas);
    EXPECT_EQ(calculadas(), 100);
    EXPECT_EQ(cursores(), 1);
    guardadas->close();
    EXPECT_EQ(cursores(), 0);

    conn->startTransaction();
    auto naTransacao = abre(true);
    EXPECT_EQ(cursores(), 0);
    EXPECT_EQ(linhas(*naTransacao), esperadas);
    naTransacao->close();
    conn->commit();
}

} // namespace

namespace {

// A grid over a fixture of its own, paged or read whole (the whole read filters by the texts it
// shows: what the paged one must give).
struct Shown {
    std::unique_ptr<db::Query> q;
    std::unique_ptr<grid::DbGrid> g;
    Shown(db::Connection& conn, const QString& sql, std::vector<grid::Column> columns, int page)
    {
        q = std::make_unique<db::Query>(conn, sql);
        q->pageRows = page;
        q->keyFields = {QStringLiteral("id")};
        g = std::make_unique<grid::DbGrid>(nullptr, grid::GridStyle::TableView);
        g->setColumns(std::move(columns));
        g->setDataSet(q.get());
        q->open();
    }
    QStringList ids() const
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            out << g->cellText(r, 0);
        return out;
    }
};

grid::Column shownColumn(const char* field, const char* format = "")
{
    grid::Column c;
    c.fieldName = QString::fromLatin1(field);
    c.displayFormat = QString::fromLatin1(format);
    return c;
}

// A value of the filter keeps every row that shows its text, whatever each stores: amounts with
// more decimals than shown, empty text and null alike, moments of one day under a date format.
TEST(PagedFilter, KeepsEveryRowThatShowsTheChosenText)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->exec(QStringLiteral("drop table if exists shown_probe"));
    conn->exec(QStringLiteral("create table shown_probe(id int primary key, valor numeric, nome varchar(10), quando timestamp, "
                              "preco float8)"));
    conn->exec(QStringLiteral(
        "insert into shown_probe values "
        "(1, 1.234, 'A', '2025-03-01 08:00', 2.675), (2, 1.2341, '', '2025-03-01 17:30', 2.68), "
        "(3, 1.235, null, '2025-03-02 08:00', 2.674), (4, 1.23, 'A', null, null), (5, null, 'B', '2025-03-01 00:00', 2.6749), "
        "(6, -1.234, 'b', '2025-03-02 23:59:59', 3)"));
    const QString sql = QStringLiteral("select id, valor, nome, quando, preco from shown_probe");
    const std::vector<grid::Column> columns{shownColumn("id"), shownColumn("valor", ",0.00;-,0.00"), shownColumn("nome"),
                                            shownColumn("quando", "dd/mm/yyyy"), shownColumn("preco", "0.00")};
    Shown whole(*conn, sql, columns, 0), paged(*conn, sql, columns, 2);
    for (int column = 1; column < 5; ++column) {
        const QStringList texts = whole.g->model()->columnValues(column);
        ASSERT_EQ(paged.g->model()->columnValues(column), texts) << column;
        for (const QString& text : texts) {
            whole.g->setFilter(column, {text});
            paged.g->setFilter(column, {text});
            EXPECT_EQ(paged.ids(), whole.ids()) << column << " = " << text.toStdString();
        }
        whole.g->clearFilter();
        paged.g->clearFilter();
    }
    // The rows that tell it: "1,23" is rows 1, 2 and 4; "(Vazios)" of the name rows 2 and 3.
    paged.g->setFilter(1, {QStringLiteral("1,23")});
    EXPECT_EQ(paged.ids(), (QStringList{"1", "2", "4"}));
    paged.g->setFilter(1, {});
    paged.g->setFilter(2, {QString()});
    EXPECT_EQ(paged.ids(), (QStringList{"2", "3"}));
    paged.g->setFilter(2, {});
    paged.g->setFilter(3, {QStringLiteral("01/03/2025")});
    EXPECT_EQ(paged.ids(), (QStringList{"1", "2", "5"}));
    // A text no row shows: no row, and the grid goes on.
    paged.g->setFilter(4, {QStringLiteral("9,99")});
    EXPECT_EQ(paged.g->rowCount(), 0);
}

// The filter menu's list is the one the whole read lists, also with more values than a menu
// offers: the first ones in the order of the values, and the line saying so.
TEST(PagedFilter, ListsTheValuesTheWholeReadLists)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    const QString sql = QStringLiteral("select g as id, g * 10 as numero from generate_series(1, 700) g");
    const std::vector<grid::Column> columns{shownColumn("id"), shownColumn("numero")};
    Shown whole(*conn, sql, columns, 0), paged(*conn, sql, columns, 7);
    const QStringList texts = whole.g->model()->columnValues(1);
    ASSERT_EQ(texts.size(), 700);
    EXPECT_EQ(paged.g->model()->columnValues(1), texts);
    // The menu offers the same first ones; the last it offers filters as it says.
    fiscaltest::FilterMenuProbe wholeMenu(whole.g.get(), 1), pagedMenu(paged.g.get(), 1);
    EXPECT_EQ(pagedMenu.texts(), wholeMenu.texts());
    ASSERT_EQ(pagedMenu.texts().size(), grid::DataSetModel::kMenuValues + 1);
    EXPECT_EQ(pagedMenu.texts().last(), QStringLiteral("5000"));
    EXPECT_TRUE(pagedMenu.sayingPart());
    EXPECT_TRUE(wholeMenu.sayingPart());
    pagedMenu.choose(pagedMenu.list->count() - 1);
    wholeMenu.choose(wholeMenu.list->count() - 1);
    EXPECT_EQ(paged.ids(), whole.ids());
    EXPECT_EQ(paged.g->rowCount(), 1);
}

} // namespace

namespace {

// A column's value list: one statement over every row, under the other columns' filters (its own
// aside), the first values in their order, and a line when there are more than it lists.
TEST_F(PagedGrid, TheValueListHonoursTheOtherFiltersAndSaysWhenItIsOnlyPart)
{
    grid::DataSetModel* m = paged.g->model();
    paged.g->setFilter(1, {QStringLiteral("G1")}); // ids 1, 6, 11 ... 296: 60 rows
    int statements = 0;
    conn->onStatement = [&statements](const QString&, qint64) { ++statements; };
    const struct {
        int limit;
        int listed;
        bool part;
    } casos[] = {{10, 10, true}, {59, 59, true}, {60, 60, false}, {500, 60, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.limit);
        m->menuValues = c.limit;
        statements = 0;
        fiscaltest::FilterMenuProbe menu(paged.g.get(), 0);
        ASSERT_TRUE(menu.complete());
        EXPECT_EQ(statements, 1);
        const QStringList texts = menu.texts();
        EXPECT_EQ(texts.size(), c.listed + 1);
        EXPECT_EQ(texts.mid(0, 4), (QStringList{"(Todos)", "1", "6", "11"}));
        EXPECT_EQ(menu.sayingPart(), c.part);
        if (c.part) {
            EXPECT_EQ(menu.partial->text(), QStringLiteral("Exibindo os primeiros %1 valores").arg(c.limit));
        }
    }
    conn->onStatement = nullptr;
    fiscaltest::FilterMenuProbe grupos(paged.g.get(), 1);
    EXPECT_EQ(grupos.texts(), (QStringList{"(Todos)", "G0", "G1", "G2", "G3", "G4"}));
    EXPECT_EQ(grupos.list->item(2)->checkState(), Qt::Checked);
}

// What the clerk types narrows the list (by the database, as the whole read does in the client);
// a typed value, with Enter, filters the grid as the value it reads as.
TEST_F(PagedGrid, ATypedTextNarrowsTheListAndATypedValueFiltersTheGrid)
{
    const struct {
        int column;
        const char* typed;
        const char* first;
    } procuras[] = {{0, "12", "12"}, {1, "g3", "G3"}, {2, "4,2", "4,29"}};
    for (const auto& p : procuras) {
        SCOPED_TRACE(p.typed);
        fiscaltest::FilterMenuProbe a(paged.g.get(), p.column), b(whole.g.get(), p.column);
        ASSERT_TRUE(a.type(QString::fromUtf8(p.typed)));
        ASSERT_TRUE(b.type(QString::fromUtf8(p.typed)));
        QStringList pa = a.texts(), pb = b.texts();
        ASSERT_FALSE(pa.isEmpty());
        EXPECT_EQ(pa.front(), QString::fromUtf8(p.first)) << "in the order of the values";
        EXPECT_EQ(pa, pb);
    }
    const struct {
        int column;
        const char* typed;
        int rows;
        const char* filter;
    } valores[] = {{2, "5,290", 1, "valor = 5,29"}, {0, "7", 1, "id = 7"}, {0, "abc", 0, "id = abc"}};
    for (const auto& v : valores) {
        SCOPED_TRACE(v.typed);
        for (Grade* x : {&whole, &paged}) {
            fiscaltest::FilterMenuProbe menu(x->g.get(), v.column);
            menu.edit->setText(QString::fromUtf8(v.typed));
            menu.enter();
            EXPECT_EQ(x->g->filterText(), QString::fromUtf8(v.filter));
        }
        EXPECT_EQ(rows(paged), rows(whole));
        EXPECT_EQ(paged.g->rowCount(), v.rows);
        paged.g->clearFilter();
        whole.g->clearFilter();
    }
}

// Rows a move brings into view (the last row, a jump past the pages read) are never read inside
// a paint, nor while a statement runs: the paint shows them loading, and they are read and
// painted as soon as it is over, without a key or click, and without taking away what is being
// typed into a cell meanwhile.
TEST_F(PagedGrid, RowsBroughtIntoViewArePaintedAsTheyArriveNeverReadInAPaint)
{
    grid::DbGrid* g = paged.g.get();
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g));
    QTest::qWait(20);
    QTableView* view = g->view();
    const struct {
        const char* nome;
        std::function<void()> move;
        bool duranteConsulta; // painted while a long statement runs
    } casos[] = {
        {"the last row (Ctrl+End)", [&] { QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier); }, false},
        {"a jump to the middle, painted during a statement", [&] { view->verticalScrollBar()->setValue(kRows / 2); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.move();
        const int topo = view->rowAt(0);
        ASSERT_GE(topo, 0);
        ASSERT_FALSE(g->model()->rowAtHand(topo)) << "a page not read yet";
        QSignalSpy lidas(g->model(), &grid::DataSetModel::rowsRead);
        int consultas = 0;
        conn->onStatement = [&](const QString&, qint64) { ++consultas; };
        if (c.duranteConsulta)
            conn->execWaiting(QStringLiteral("select pg_sleep(0.3)"), {}, [&] {
                view->viewport()->grab();
                return true;
            });
        else
            view->viewport()->grab();
        EXPECT_EQ(consultas, c.duranteConsulta ? 1 : 0) << "no page read in the paint";
        EXPECT_FALSE(g->model()->rowAtHand(topo));
        // A cell being typed into meanwhile keeps what is typed when the rows come.
        QLineEdit* editor = nullptr;
        if (c.duranteConsulta) {
            const QModelIndex celula = g->model()->index(topo, 1);
            view->setCurrentIndex(celula);
            view->edit(celula);
            editor = view->viewport()->findChild<QLineEdit*>();
            ASSERT_TRUE(editor);
            editor->setText(QStringLiteral("digitado"));
        }
        QTest::qWait(50);
        conn->onStatement = nullptr;
        if (editor) {
            EXPECT_EQ(editor->text(), QStringLiteral("digitado"));
        }
        EXPECT_TRUE(g->model()->rowAtHand(topo)) << "read once the paint was over";
        EXPECT_EQ(g->cellText(topo, 0), QString::number(topo + 1));
        EXPECT_EQ(lidas.count(), 1) << "the rows read are painted again";
    }
}

// Reading the rows again (a filter, a sort, marks written by a statement over them, a refresh)
// keeps the columns in view and the current column, whichever columns those are.
TEST_F(PagedGrid, TheGridKeepsItsHorizontalPositionAndCurrentColumn)
{
    for (Grade* x : {&whole, &paged}) {
        SCOPED_TRACE(x == &paged ? "paged" : "whole");
        grid::DbGrid* g = x->g.get();
        g->resize(170, 200);
        g->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(g));
        QScrollBar* bar = g->view()->horizontalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        g->setCurrentColumn(1);
        bar->setValue(bar->maximum()); // the current column out of view
        QApplication::processEvents();
        const int position = bar->value();
        const auto marca = [&](const char* valor) {
            conn->exec(QStringLiteral("update paged_probe set marca = %1").arg(QLatin1String(valor)));
            x->q->rowsChangedInDatabase({QStringLiteral("marca")});
        };
        const struct {
            const char* nome;
            std::function<void()> faz;
        } passos[] = {
            {"filter", [&] { g->setFilter(1, {QStringLiteral("G2")}); }},
            {"sort", [&] { g->sortByColumn(2, Qt::DescendingOrder); }},
            {"mark all", [&] { marca("1"); }},
            {"invert", [&] { marca("1 - marca"); }},
            {"unmark all", [&] { marca("0"); }},
            {"refresh", [&] { x->q->refresh(); }},
            {"filter cleared", [&] { g->clearFilter(); }},
        };
        for (const auto& p : passos) {
            SCOPED_TRACE(p.nome);
            p.faz();
            QTest::qWait(20);
            EXPECT_EQ(bar->value(), position);
            EXPECT_EQ(g->currentColumn(), 1);
        }
    }
}

} // namespace
