// A paged grid sorted by a title click while another session deletes its rows, moves them out of
// the month or adds some: every row still there is shown once, in the order of the click, the
// grid goes on to its end, and what acts on the rows shown (the count, a mark, the export) acts
// on those.
#include "TestDatabase.h"
#include "db/Query.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using fiscaltest::TestDatabase;

constexpr int kRows = 60;
constexpr int kPage = 4;

class PagedGridOtherSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
        other = TestDatabase::instance().connect(QStringLiteral("postgres"));
        conn->exec(QStringLiteral("drop table if exists others_probe"));
        conn->exec(QStringLiteral("create table others_probe(id int primary key, mes int, grupo varchar(10), "
                                  "valor numeric(15,2), marca numeric(1))"));
        // The month's rows in an order of their amounts that is not that of their ids, and rows
        // of the next month.
        conn->exec(QStringLiteral("insert into others_probe select g, case when g > %1 then 2 else 1 end, 'G' || (g % 3), "
                                  "(g * 37 % 101) + 0.25, 0 from generate_series(1, %1 + 10) g")
                       .arg(kRows));
        q = std::make_unique<db::Query>(*conn, QStringLiteral("select id, grupo, valor, marca from others_probe where mes = :mes"));
        q->paramByName(QStringLiteral("mes")).setAsInteger(1);
        q->pageRows = kPage;
        q->keyFields = {QStringLiteral("id")};
        q->setWholeSql(QStringLiteral("select x.* from (select id, grupo, valor, marca, mes from others_probe) x where x.mes = :mes"));
        g = std::make_unique<grid::DbGrid>(nullptr, grid::GridStyle::TableView);
        std::vector<grid::Column> c(4);
        c[0].fieldName = QStringLiteral("id");
        c[0].footer = grid::Summary::Count;
        c[1].fieldName = QStringLiteral("grupo");
        c[2].fieldName = QStringLiteral("valor");
        c[2].footer = grid::Summary::Sum;
        c[3].fieldName = QStringLiteral("marca");
        c[3].checkBox = true;
        g->setColumns(c);
        g->setDataSet(q.get());
        g->resize(400, 200);
        q->open();
        g->sortByColumn(2, Qt::AscendingOrder);
    }

    // The ids in the order of the click, as the database sorted them before the changes.
    QStringList sorted(const QString& where = QStringLiteral("true"))
    {
        return conn->selectValue(QStringLiteral("select string_agg(id::text, ',' order by valor, id) from others_probe "
                                                "where mes = 1 and ") + where)
            .toString()
            .split(u',');
    }
    // Every row as the grid shows it: its id and group.
    QStringList shown() const
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            out << g->cellText(r, 0) + u'|' + g->cellText(r, 1);
        return out;
    }
    static QStringList withGroups(const QStringList& ids)
    {
        QStringList out;
        for (const QString& id : ids)
            out << id + QStringLiteral("|G") + QString::number(id.toInt() % 3);
        return out;
    }
    // The rows another session changes once the first pages are read: two rows deleted, one moved
    // out of the month, one moved to the top of the order, two added that would sort first; none of
    // them on the pages read.
    QStringList changeFromOtherSession(const QStringList& order)
    {
        for (int r = 0; r < 2 * kPage; ++r)
            q->cellAt(r, 0);
        const QString gone = order.at(13) + u',' + order.at(14) + u',' + order.at(33);
        const QString out = order.at(21);
        other->exec(QStringLiteral("delete from others_probe where id in (%1, %2)").arg(order.at(13), order.at(33)));
        other->exec(QStringLiteral("update others_probe set mes = 2 where id in (%1, %2)").arg(order.at(14), out));
        other->exec(QStringLiteral("update others_probe set valor = 0 where id = ") + order.at(40));
        other->exec(QStringLiteral("insert into others_probe values (901, 1, 'G1', 0.5, 0), (902, 1, 'G1', 0.75, 0)"));
        QStringList left = order;
        for (const QString& id : (gone + u',' + out).split(u','))
            left.removeAll(id);
        return left;
    }
    // What the export writes: the ids, in its order.
    QStringList exported()
    {
        QStringList out;
        const int id = q->fieldByName(QStringLiteral("id")).index();
        q->streamShownRows(5, [] { return true; }, [&](const std::vector<db::Cell>& cells) {
            out << QString::fromLatin1(cells[static_cast<size_t>(id)].value_or("?"));
        });
        return out;
    }

    void filterAround(bool before);

    std::unique_ptr<db::Connection> conn, other;
    std::unique_ptr<db::Query> q;
    std::unique_ptr<grid::DbGrid> g;
};

TEST_F(PagedGridOtherSession, EveryRowStillThereIsShownOnceInTheOrderOfTheClick)
{
    const QStringList order = sorted();
    ASSERT_EQ(order.size(), kRows);
    const QStringList left = changeFromOtherSession(order);
    ASSERT_EQ(left.size(), kRows - 4);
    // Scrolled through: the rows after those gone come in their place, up to the end.
    QStringList rows = shown();
    while (!rows.isEmpty() && rows.constLast() == QLatin1String("|"))
        rows.removeLast(); // the places the grid counted before it met the rows gone
    EXPECT_EQ(rows, withGroups(left));
    // Told of it, the grid counts what it shows.
    q->first();
    EXPECT_EQ(g->rowCount(), left.size());
    EXPECT_EQ(shown(), withGroups(left));
    // The clerk's row is found where the grid shows it.
    ASSERT_TRUE(q->locate(QStringLiteral("id"), left.at(50).toInt()));
    EXPECT_EQ(g->cellText(g->currentRow(), 0), left.at(50));
    ASSERT_TRUE(q->locate(QStringLiteral("valor"), QStringLiteral("0.00")));
    EXPECT_EQ(q->fieldByName(QStringLiteral("id")).asString(), order.at(40)); // at its place of the click
}

TEST_F(PagedGridOtherSession, MarksCountAndExportActOnTheRowsShown)
{
    const QStringList left = changeFromOtherSession(sorted());
    // A mark over the rows shown, as a grid's "mark all" is: the rows added since are not among them.
    std::vector<db::Bound> values{db::bindVariant(1)};
    const QString rows = q->shownRowsSql(values);
    const qint64 marked =
        conn->execPositional(QStringLiteral("update others_probe set marca = $1 where id in (select s.id from (") + rows
                                 + QStringLiteral(") s)"),
                             values)
            .affectedRows();
    EXPECT_EQ(marked, left.size());
    EXPECT_EQ(conn->selectValue(QStringLiteral("select count(*) from others_probe where marca = 1 and id > 900")).toInt(), 0);
    q->rowsChangedInDatabase({QStringLiteral("marca")});
    EXPECT_EQ(g->rowCount(), left.size());
    EXPECT_EQ(shown(), withGroups(left));
    for (int r = 0; r < g->rowCount(); ++r)
        ASSERT_TRUE(g->isChecked(r, 3)) << r;
    EXPECT_EQ(g->footerText(0), QString::number(left.size()));
    EXPECT_EQ(q->aggregateOver(QStringLiteral("sum"), QStringLiteral("valor")).value_or("?"),
              conn->selectValue(QStringLiteral("select sum(valor) from others_probe where id in (%1)").arg(left.join(u',')))
                  .toString()
                  .toLatin1());
    EXPECT_EQ(exported(), left);
}

// Under a value filter set after the changes or before them, each row shown is one of the
// filter's, in order, none twice; a row gone since the filter numbered its rows, found as the
// grid shows it, has its place taken away once the grid's events are handled, so no place stays
// empty. A statement over the rows shown, then the grid reads them again: all there, none empty.
void PagedGridOtherSession::filterAround(bool before)
{
    const QStringList order = sorted(QStringLiteral("id % 3 = 1"));
    if (before)
        g->setFilter(1, {QStringLiteral("G1")});
    const QStringList left = changeFromOtherSession(sorted());
    if (!before)
        g->setFilter(1, {QStringLiteral("G1")});
    QStringList want;
    for (const QString& id : order)
        if (left.contains(id))
            want << id;
    ASSERT_LT(want.size(), order.size()); // a row of the filter's is gone
    QStringList rows = shown();
    rows.removeAll(QStringLiteral("|"));
    EXPECT_EQ(rows, withGroups(want));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), withGroups(want));
    EXPECT_EQ(g->rowCount(), want.size());
    std::vector<db::Bound> values;
    const QString sql = q->shownRowsSql(values);
    EXPECT_EQ(conn->execPositional(QStringLiteral("update others_probe set marca = 1 where id in (select s.id from (") + sql
                                       + QStringLiteral(") s)"),
                                   values)
                  .affectedRows(),
              want.size());
    q->rowsChangedInDatabase({QStringLiteral("marca")});
    EXPECT_EQ(shown(), withGroups(want));
    EXPECT_EQ(g->footerText(0), QString::number(want.size()));
    EXPECT_EQ(exported(), want);
    g->clearFilter();
    EXPECT_EQ(shown(), withGroups(left));
}

TEST_F(PagedGridOtherSession, UnderAFilterSetAfterTheChangesTheRowsShownAreTheFiltersOwn) { filterAround(false); }
TEST_F(PagedGridOtherSession, UnderAFilterSetBeforeTheChangesTheRowsShownAreTheFiltersOwn) { filterAround(true); }

} // namespace
