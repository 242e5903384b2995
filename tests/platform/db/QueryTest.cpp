#include "TestDatabase.h"
#include "db/Query.h"

#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
        conn->exec(QStringLiteral("drop table if exists item_probe"));
        conn->exec(QStringLiteral("create table item_probe(id int primary key, nome varchar(40), valor numeric(15,2), "
                                  "data date, foto bytea)"));
        conn->exec(QStringLiteral("insert into item_probe values (1, 'Um', 10.50, '2026-01-31', null), "
                                  "(2, 'Dois', 0, null, null)"));
    }
    std::shared_ptr<db::UpdateSql> updateSql()
    {
        auto u = std::make_shared<db::UpdateSql>();
        u->modifySql = QStringLiteral("update item_probe set id = :id, nome = :nome, valor = :valor, data = :data, "
                                      "foto = :foto where id = :OLD_id");
        u->insertSql = QStringLiteral("insert into item_probe values (:id, :nome, :valor, :data, :foto)");
        u->deleteSql = QStringLiteral("delete from item_probe where id = :OLD_ID");
        return u;
    }
    QString contents()
    {
        return conn
            ->selectValue(QStringLiteral("select string_agg(id || ':' || coalesce(nome, '-') || ':' || "
                                         "coalesce(valor::text, '-'), ' ' order by id) from item_probe"))
            .toString();
    }
    std::unique_ptr<db::Connection> conn;
};

TEST_F(QueryTest, FieldsByTypeAndTheModuleTexts)
{
    db::Query q(*conn, QStringLiteral("select id, nome, valor, data, 1234.50::numeric big, -0.5::numeric neg, "
                                      "timestamp '2026-03-01 14:05:09' ts, timestamp '2026-03-01' midnight, "
                                      "true flag, null::text nothing from item_probe where id = :id"));
    q.paramByName(QStringLiteral("ID")).setAsInteger(1);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Um"));
    EXPECT_EQ(q[QStringLiteral("valor")].asString(), QStringLiteral("10,5"));
    EXPECT_EQ(q[QStringLiteral("valor")].rawText(), QStringLiteral("10.50"));
    EXPECT_DOUBLE_EQ(q[QStringLiteral("valor")].asFloat(), 10.5);
    EXPECT_EQ(q[QStringLiteral("big")].asString(), QStringLiteral("1234,5"));
    EXPECT_EQ(q[QStringLiteral("neg")].asString(), QStringLiteral("-0,5"));
    EXPECT_EQ(q[QStringLiteral("data")].asString(), QStringLiteral("31/01/2026"));
    EXPECT_EQ(q[QStringLiteral("data")].asDate(), QDate(2026, 1, 31));
    EXPECT_EQ(q[QStringLiteral("ts")].asString(), QStringLiteral("01/03/2026 14:05:09"));
    EXPECT_EQ(q[QStringLiteral("midnight")].asString(), QStringLiteral("01/03/2026"));
    EXPECT_TRUE(q[QStringLiteral("flag")].asBoolean());
    EXPECT_TRUE(q[QStringLiteral("nothing")].isNull());
    EXPECT_EQ(q[QStringLiteral("nothing")].asString(), QString());
    EXPECT_THROW(q.fieldByName(QStringLiteral("missing")), db::Error);
    EXPECT_THROW(q.field(q.fieldCount()), db::Error);
}

TEST_F(QueryTest, ParameterValuesSurviveNewSqlByName)
{
    db::Query q(*conn, QStringLiteral("select nome from item_probe where id = :id"));
    q.paramByName(QStringLiteral("id")).setAsFloat(2);
    q.setSql(QStringLiteral("select nome from item_probe where id = :ID and :id > 0"));
    EXPECT_EQ(q.paramCount(), 1);
    q.open();
    EXPECT_EQ(q[QStringLiteral("nome")].asString(), QStringLiteral("Dois"));
}

TEST_F(QueryTest, TypedBindsReachFunctionsAndColumns)
{
    // a text bound untyped is converted to the column's type, as the suite's SQL expects
    db::Query q(*conn, QStringLiteral("select nome from item_probe where id = :k and valor >= :v and :d::date < data"));
    q.paramByName(QStringLiteral("k")).setAsString(QStringLiteral("1"));
    q.paramByName(QStringLiteral("v")).setAsFloat(10.5);
    q.paramByName(QStringLiteral("d")).setAsDate(QDate(2026, 1, 30));
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
    // an empty text binds as null
    EXPECT_TRUE(conn->selectValue(QStringLiteral("select :e::text is null"), {{QStringLiteral("e"), QString()}}).toBool());
    EXPECT_TRUE(conn->selectValue(QStringLiteral("select :e::text is null"), {{QStringLiteral("e"), QStringLiteral("")}}).toBool());
}

// PostgreSQL text cannot hold NUL and libpq would cut the value there: "Ana\0XYZ" would be
// stored as "Ana". Such a value is refused before anything reaches the server, as a parameter
// and as a field of a cached edit.
TEST_F(QueryTest, ATextWithNulIsRefusedBeforeItReachesTheDatabase)
{
    const QString comNul = QStringLiteral("Ana") + QChar(0) + QStringLiteral("XYZ");
    db::Query insert(*conn, QStringLiteral("insert into item_probe (id, nome) values (3, :nome)"));
    insert.paramByName(QStringLiteral("nome")).setAsString(comNul);
    try {
        insert.execSql();
        FAIL() << "the value was sent";
    } catch (const db::Error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("O texto contém o caractere nulo (NUL) na posição 4 e não pode ser gravado: \"Ana\""));
    }
    EXPECT_THROW(conn->exec(QStringLiteral("update item_probe set nome = :nome where id = 1"),
                            {{QStringLiteral("nome"), comNul}}),
                 db::Error);

    db::Query q(*conn, QStringLiteral("select id, nome, valor, data, foto from item_probe order by id"));
    q.cachedUpdates = true;
    q.updateObject = updateSql();
    q.open();
    q.edit();
    EXPECT_THROW(q.fieldByName(QStringLiteral("nome")).setAsString(comNul), db::Error);
    q.cancel();
    EXPECT_EQ(contents(), QStringLiteral("1:Um:10.50 2:Dois:0.00"));
    // Binary data may hold any byte.
    q.edit();
    q.fieldByName(QStringLiteral("foto")).setAsBytes(QByteArray("a\0b", 3));
    q.post();
    q.applyUpdates();
    EXPECT_EQ(conn->selectValue(QStringLiteral("select length(foto) from item_probe where id = 1")).toInt(), 3);
}

TEST_F(QueryTest, CachedUpdatesApplyThroughUpdateSqlWithOldValues)
{
    db::Query q(*conn, QStringLiteral("select * from item_probe order by id"));
    q.cachedUpdates = true;
    q.updateObject = updateSql();
    q.open();
    q.edit();
    q[QStringLiteral("id")].setAsInteger(10); // key change: the update finds the row by :OLD_id
    q[QStringLiteral("valor")].setAsString(QStringLiteral("7,25"));
    q.post();
    EXPECT_EQ(q.updateStatus(), db::UpdateStatus::Modified);
    q.next();
    q.deleteRecord();
    q.append();
    q[QStringLiteral("id")].setAsInteger(3);
    q[QStringLiteral("nome")].setAsString(QStringLiteral("Três"));
    q.post();
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(contents(), QStringLiteral("1:Um:10.50 2:Dois:0.00")); // nothing written before apply

    conn->startTransaction();
    q.applyUpdates();
    conn->commit();
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(contents(), QStringLiteral("3:Três:- 10:Um:7.25"));
}

// A row read, then changed by another session, then by this one: this one writes only the columns
// it changed, and only over what it read; else nothing of it, and the query shows the row as stored.
TEST_F(QueryTest, AWriteKeepsToItsColumnsAndNeverOverAnotherSessionsChange)
{
    struct Case {
        const char* name;
        const char* other;  // the other session's statement after the read (empty: none)
        const char* field;  // what this session changes
        const char* value;
        bool conflict;
        const char* stored; // row 1 afterwards
    };
    const Case cases[] = {
        {"other column", "update item_probe set nome = 'Outro' where id = 1", "valor", "7,25", false, "1:Outro:7.25"},
        {"same column", "update item_probe set valor = 3 where id = 1", "valor", "7,25", true, "1:Um:3.00"},
        {"same value", "update item_probe set valor = 7.25 where id = 1", "valor", "7,25", false, "1:Um:7.25"},
        {"deleted", "delete from item_probe where id = 1", "valor", "7,25", true, ""},
        {"nothing changed here", "update item_probe set valor = 3 where id = 1", "valor", "10,50", false, "1:Um:3.00"},
        {"nobody else", "", "nome", "Novo", false, "1:Novo:10.50"},
    };
    auto other = TestDatabase::instance().connect(QStringLiteral("postgres"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        conn->exec(QStringLiteral("delete from item_probe"));
        conn->exec(QStringLiteral("insert into item_probe values (1, 'Um', 10.50, '2026-01-31', null), "
                                  "(2, 'Dois', 0, null, null)"));
        db::Query q(*conn, QStringLiteral("select * from item_probe order by id"));
        q.cachedUpdates = true;
        q.updateObject = updateSql();
        q.open();
        if (*c.other)
            other->exec(QString::fromUtf8(c.other));
        q.edit();
        q[QString::fromLatin1(c.field)].setAsString(QString::fromUtf8(c.value));
        q.post();
        conn->startTransaction();
        bool conflict = false;
        try {
            q.applyUpdates();
            conn->commit();
            q.commitUpdates();
        } catch (const db::Conflict& e) {
            conflict = true;
            conn->rollback();
            EXPECT_EQ(e.message(), QStringLiteral("O registro foi alterado por outro usuário ao mesmo tempo. Tente novamente."));
            e.reload();
            EXPECT_FALSE(q.updatesPending());
            if (*c.stored) {
                EXPECT_EQ(q[QStringLiteral("id")].asInteger(), 1);
                EXPECT_EQ(q[QStringLiteral("valor")].rawText(), QStringLiteral("3.00")); // as stored
            }
        }
        EXPECT_EQ(conflict, c.conflict);
        const QString row1 = contents().section(u' ', 0, 0);
        EXPECT_EQ(row1.startsWith(QLatin1String("1:")) ? row1 : QString(), QString::fromUtf8(c.stored));
    }
}

TEST_F(QueryTest, InsertGoesAtTheCursorAndAppendAfterTheLastRecord)
{
    db::Query q(*conn, QStringLiteral("select id from item_probe order by id"));
    q.cachedUpdates = true;
    q.open();
    q.append();
    q[QStringLiteral("id")].setAsInteger(9);
    q.post();
    q.first();
    q.insert();
    q[QStringLiteral("id")].setAsInteger(0);
    q.post();
    QStringList ids;
    for (q.first(); !q.eof(); q.next())
        ids << q[QStringLiteral("id")].asString();
    EXPECT_EQ(ids, (QStringList{"0", "1", "2", "9"}));
}

TEST_F(QueryTest, FailedApplyKeepsTheChangesForAnotherTry)
{
    db::Query q(*conn, QStringLiteral("select * from item_probe order by id"));
    q.cachedUpdates = true;
    q.updateObject = updateSql();
    q.open();
    q.edit();
    q[QStringLiteral("id")].setAsInteger(2); // collides with row 2
    q.post();
    conn->startTransaction();
    EXPECT_THROW(q.applyUpdates(), db::Error);
    conn->rollback();
    EXPECT_TRUE(q.updatesPending());
    q.edit();
    q[QStringLiteral("id")].setAsInteger(5);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(contents(), QStringLiteral("2:Dois:0.00 5:Um:10.50"));
}

TEST_F(QueryTest, CancelUpdatesRestoresWhatWasFetched)
{
    db::Query q(*conn, QStringLiteral("select id, nome from item_probe order by id"));
    q.cachedUpdates = true;
    q.open();
    q.edit();
    q[QStringLiteral("nome")].setAsString(QStringLiteral("Mudado"));
    q.post();
    q.last();
    q.deleteRecord();
    q.cancelUpdates();
    ASSERT_EQ(q.recordCount(), 2);
    q.first();
    EXPECT_EQ(q[QStringLiteral("nome")].asString(), QStringLiteral("Um"));
}

TEST_F(QueryTest, EventsRunInOrderAndAbortRefusesThePost)
{
    db::Query q(*conn, QStringLiteral("select id, nome from item_probe order by id"));
    std::vector<std::string> seen;
    q.beforeEdit = [&](db::Query&) { seen.push_back("beforeEdit"); };
    q.afterEdit = [&](db::Query&) { seen.push_back("afterEdit"); };
    q.beforePost = [&](db::Query& d) {
        seen.push_back("beforePost");
        if (d[QStringLiteral("nome")].isNull())
            db::abort();
    };
    q.afterPost = [&](db::Query&) { seen.push_back("afterPost"); };
    q.onNewRecord = [&](db::Query& d) { d[QStringLiteral("id")].setAsInteger(99); };
    q.open();
    q.edit();
    q[QStringLiteral("nome")].setAsString(QString()); // empty text is a null
    EXPECT_THROW(q.post(), db::Abort);
    EXPECT_EQ(q.state(), db::DataSetState::Edit);
    EXPECT_EQ(q[QStringLiteral("nome")].oldAsString(), QStringLiteral("Um"));
    q[QStringLiteral("nome")].setAsString(QStringLiteral("Outro"));
    q.post();
    EXPECT_EQ((std::vector<std::string>{"beforeEdit", "afterEdit", "beforePost", "beforePost", "afterPost"}), seen);
    q.insert();
    EXPECT_EQ(q[QStringLiteral("id")].asInteger(), 99);
    EXPECT_TRUE(q[QStringLiteral("nome")].oldIsNull());
    q.cancel();
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_THROW(q[QStringLiteral("nome")].setAsString(QStringLiteral("x")), db::Error); // browse state
}

// Moving off a new record nobody changed drops it: with updates written at once, posting it
// would insert a row without its key. A typed value, or an explicit post, keeps the record; the
// defaults of onNewRecord are not a change.
TEST_F(QueryTest, AnUntouchedNewRecordIsDroppedWhenTheDataSetMovesOn)
{
    const std::vector<std::pair<const char*, std::function<void(db::Query&)>>> saidas = {
        {"first", [](db::Query& q) { q.first(); }},     {"last", [](db::Query& q) { q.last(); }},
        {"next", [](db::Query& q) { q.next(); }},       {"prior", [](db::Query& q) { q.prior(); }},
        {"recno", [](db::Query& q) { q.setRecNo(2); }}, {"locate", [](db::Query& q) { q.locate(QStringLiteral("id"), 2); }},
        {"insert", [](db::Query& q) { q.insert(); }},   {"append", [](db::Query& q) { q.append(); }},
    };
    for (const auto& [nome, sai] : saidas) {
        for (const bool comPadrao : {false, true}) {
            SCOPED_TRACE(std::string(nome) + (comPadrao ? " with a default" : ""));
            db::Query q(*conn, QStringLiteral("select * from item_probe order by id"));
            q.updateObject = updateSql();
            int postados = 0;
            q.afterPost = [&](db::Query&) { ++postados; };
            if (comPadrao)
                q.onNewRecord = [](db::Query& d) { d[QStringLiteral("nome")].setAsString(QStringLiteral("Novo")); };
            q.open();
            q.append();
            EXPECT_NO_THROW(sai(q));
            EXPECT_EQ(q.recordCount(), 2);
            EXPECT_EQ(postados, 0);
            EXPECT_EQ(contents(), QStringLiteral("1:Um:10.50 2:Dois:0.00"));
            q.cancel();
        }
    }

    db::Query q(*conn, QStringLiteral("select * from item_probe order by id"));
    q.updateObject = updateSql();
    q.open();
    q.append();
    q[QStringLiteral("id")].setAsInteger(3);
    q.first(); // typed: posted on the way
    EXPECT_EQ(q.recordCount(), 3);
    q.insert();
    EXPECT_THROW(q.post(), db::Error); // asked for: posted as it stands, and the key is missing
    q.cancel();
    EXPECT_EQ(contents(), QStringLiteral("1:Um:10.50 2:Dois:0.00 3:-:-"));
    // A record in edit state is posted on the way, changed or not.
    int postados = 0;
    q.afterPost = [&](db::Query&) { ++postados; };
    q.edit();
    q.next();
    EXPECT_EQ(postados, 1);

    // What afterInsert sets is a change, as a window's drawn key is: the record is posted.
    db::Query comChave(*conn, QStringLiteral("select * from item_probe order by id"));
    comChave.updateObject = updateSql();
    comChave.afterInsert = [](db::Query& d) { d[QStringLiteral("id")].setAsInteger(4); };
    comChave.open();
    comChave.append();
    comChave.first();
    EXPECT_EQ(comChave.recordCount(), 4);
    EXPECT_EQ(contents(), QStringLiteral("1:Um:10.50 2:Dois:0.00 3:-:- 4:-:-"));
}

TEST_F(QueryTest, BlobRoundTripAndModifiedFlag)
{
    db::Query q(*conn, QStringLiteral("select * from item_probe where id = 1"));
    q.updateObject = updateSql(); // no cache: post writes at once
    q.open();
    q.edit();
    const QByteArray bytes("\x00\x01\xff\r\n", 5);
    q[QStringLiteral("foto")].setAsBytes(bytes);
    EXPECT_TRUE(q[QStringLiteral("foto")].modified());
    q.post();
    db::Query r(*conn, QStringLiteral("select foto from item_probe where id = 1"));
    r.open();
    EXPECT_EQ(r[QStringLiteral("foto")].asBytes(), bytes);
}

TEST_F(QueryTest, CalculatedFieldsAndNavigation)
{
    db::Query q(*conn, QStringLiteral("select id, valor from item_probe order by id"));
    q.addCalculatedField(QStringLiteral("DOBRO"), db::FieldType::Numeric);
    q.onCalcFields = [](db::Query& d) {
        d[QStringLiteral("DOBRO")].setAsFloat(d[QStringLiteral("valor")].asFloat() * 2);
    };
    q.open();
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q[QStringLiteral("dobro")].asString(), QStringLiteral("21"));
    q.next();
    EXPECT_FALSE(q.eof());
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_TRUE(q.locate(QStringLiteral("id"), 1));
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_FALSE(q.locate(QStringLiteral("id"), 7));

    // A handler that fails leaves the row it was calculating as it was.
    db::Query c(*conn, QStringLiteral("select id, nome from item_probe order by id"));
    c.cachedUpdates = true;
    c.addCalculatedField(QStringLiteral("DOBRO"), db::FieldType::Numeric);
    bool falha = false;
    c.onCalcFields = [&falha](db::Query&) {
        if (falha)
            throw db::Error(QStringLiteral("falhou"));
    };
    c.open();
    c.edit();
    c[QStringLiteral("nome")].setAsString(QStringLiteral("Outro"));
    falha = true;
    EXPECT_THROW(c.post(), db::Error);
    falha = false;
    EXPECT_EQ(c[QStringLiteral("nome")].asString(), QStringLiteral("Outro"));
    EXPECT_EQ(c[QStringLiteral("id")].asString(), QStringLiteral("1"));
}

TEST_F(QueryTest, PreparedStatementsRunOncePerParentRow)
{
    db::Query q(*conn, QStringLiteral("select nome from item_probe where id = :id"));
    q.prepared = true;
    for (int id : {1, 2, 1}) {
        q.close();
        q.paramByName(QStringLiteral("id")).setAsInteger(id);
        q.open();
        EXPECT_EQ(q[QStringLiteral("nome")].asString(), id == 1 ? QStringLiteral("Um") : QStringLiteral("Dois"));
    }
}

// Whole numbers from their text, as the text's own conversion reads them.
TEST_F(QueryTest, IntegersReadFromTheirText)
{
    struct Case {
        const char* text;
        qint64 value; // ignored when it fails
        bool fails;
    } cases[] = {{"42", 42, false},          {"-7", -7, false},       {"007", 7, false},
                 {" 12 ", 12, false},        {"+5", 5, false},        {"9223372036854775807", 9223372036854775807LL, false},
                 {"-999999999999999999", -999999999999999999LL, false},
                 {"-", 0, true},             {"1e3", 0, true},
                 {"12a", 0, true},           {"99999999999999999999", 0, true}};
    for (const Case& c : cases) {
        db::Query q(*conn, QStringLiteral("select cast(:t as text) t, cast(:t as text)::int8 i"));
        q.paramByName(QStringLiteral("t")).setAsString(QString::fromLatin1(c.text));
        if (c.fails) {
            q.setSql(QStringLiteral("select cast(:t as text) t"));
            q.open();
            EXPECT_THROW(q.field(0).asInteger(), db::Error) << c.text;
            continue;
        }
        q.open();
        EXPECT_EQ(q.field(0).asInteger(), c.value) << c.text;
        EXPECT_EQ(q.field(1).asInteger(), c.value) << c.text;
    }
}

TEST_F(QueryTest, ExecSqlCountsRows)
{
    db::Query q(*conn, QStringLiteral("update item_probe set nome = :n where id > :min"));
    q.paramByName(QStringLiteral("n")).setAsString(QStringLiteral("X"));
    q.paramByName(QStringLiteral("min")).setAsInteger(0);
    EXPECT_EQ(q.execSql(), 2);
    db::Query notRows(*conn, QStringLiteral("update item_probe set nome = 'Y'"));
    EXPECT_THROW(notRows.open(), db::Error);
}

TEST_F(QueryTest, StreamingQueryReadsEveryRowInBlocksAndClosesItsCursor)
{
    const QString openCursors = QStringLiteral("select count(*) from pg_cursors where name like 'fiscal_cursor_%'");
    struct Case {
        int rows;
        int block;
    } cases[] = {{0, 2}, {1, 2}, {4, 2}, {5, 2}, {7, 100}};
    for (const Case& c : cases) {
        db::Query q(*conn, QStringLiteral("select g n, 'v' || g t from generate_series(1, :rows) g order by g"));
        q.fetchRows = c.block;
        q.paramByName(QStringLiteral("rows")).setAsInteger(c.rows);
        q.open();
        EXPECT_EQ(q.isEmpty(), c.rows == 0) << c.rows;
        QStringList seen;
        for (q.first(); !q.eof(); q.next()) {
            seen << q[QStringLiteral("t")].asString();
            // other statements between the blocks, a commit among them, keep the cursor
            conn->startTransaction();
            conn->exec(QStringLiteral("update item_probe set nome = nome where id = 1"));
            conn->commit();
        }
        QStringList expected;
        for (int i = 1; i <= c.rows; ++i)
            expected << QStringLiteral("v%1").arg(i);
        EXPECT_EQ(seen, expected) << c.rows << " rows in blocks of " << c.block;
        EXPECT_EQ(conn->selectValue(openCursors).toInt(), 0) << "the last block closes the cursor";
    }

    // Closed before its end: the cursor goes; going back after the first block is refused.
    db::Query q(*conn, QStringLiteral("select g from generate_series(1, 10) g"));
    q.fetchRows = 3;
    q.open();
    q.next();
    q.next();
    q.next(); // second block
    EXPECT_EQ(q.field(0).asInteger(), 4);
    EXPECT_THROW(q.first(), db::Error);
    EXPECT_EQ(conn->selectValue(openCursors).toInt(), 1);
    q.close();
    EXPECT_EQ(conn->selectValue(openCursors).toInt(), 0);
}

// Values of a fetched block share its memory: copies outlive the block and the query, and a
// changed copy leaves the other values of its block as they were.
TEST_F(QueryTest, ValuesOutliveTheirBlock)
{
    db::Query q(*conn, QStringLiteral("select 'a' || g t, null::text z, g * 11 n from generate_series(1, 5) g order by g"));
    q.fetchRows = 2;
    q.open();
    std::vector<db::Cell> kept;
    for (q.first(); !q.eof(); q.next())
        for (int i = 0; i < q.fieldCount(); ++i)
            kept.push_back(q.currentCell(i));
    q.close();
    ASSERT_EQ(kept.size(), 15u);
    kept[0]->append("xyz");
    for (int r = 0; r < 5; ++r) {
        const QByteArray t = "a" + QByteArray::number(r + 1) + (r == 0 ? "xyz" : "");
        EXPECT_EQ(*kept[static_cast<size_t>(r * 3)], t);
        EXPECT_STREQ(kept[static_cast<size_t>(r * 3)]->constData(), t.constData()) << "ends with a NUL";
        EXPECT_FALSE(kept[static_cast<size_t>(r * 3 + 1)].has_value());
        EXPECT_EQ(*kept[static_cast<size_t>(r * 3 + 2)], QByteArray::number((r + 1) * 11));
    }
}

TEST_F(QueryTest, StreamingQueryWithoutHoldReadsInsideItsTransaction)
{
    db::Query q(*conn, QStringLiteral("select g from generate_series(1, 5) g order by g"));
    q.fetchRows = 2;
    q.holdCursor = false;
    EXPECT_THROW(q.open(), db::Error) << "outside a transaction there is no cursor to read";
    EXPECT_FALSE(q.active());

    conn->startTransaction();
    q.open();
    EXPECT_EQ(conn->selectValue(QStringLiteral("select string_agg(is_holdable::text, ',') from pg_cursors "
                                               "where name like 'fiscal_cursor_%'")).toString(),
              QStringLiteral("false"));
    QList<qint64> seen;
    for (q.first(); !q.eof(); q.next())
        seen << q.field(0).asInteger();
    EXPECT_EQ(seen, (QList<qint64>{1, 2, 3, 4, 5}));
    conn->commit();

    // Left open when its transaction ends: the cursor went with it, and closing asks nothing.
    conn->startTransaction();
    q.close();
    q.open();
    q.next();
    q.next(); // second block
    conn->commit();
    EXPECT_NO_THROW(q.close());
    EXPECT_FALSE(conn->inTransaction());
}

// Streams ask for their next block as soon as one arrives. Statements sent meanwhile, other
// streams among them, get their own results; a commit takes a cursor without hold as it would
// have, the block already on its way notwithstanding.
TEST_F(QueryTest, StatementsBetweenBlocksReadAheadGetTheirOwnResults)
{
    conn->startTransaction();
    db::Query a(*conn, QStringLiteral("select 'a' || g from generate_series(1, 7) g"));
    db::Query b(*conn, QStringLiteral("select 'b' || g from generate_series(1, 5) g"));
    db::Query times(*conn, QStringLiteral("select cast(:n as int) * 10"));
    times.prepared = true;
    a.fetchRows = 2;
    b.fetchRows = 3;
    a.holdCursor = b.holdCursor = false;
    a.open();
    b.open();
    QStringList seen;
    while (!a.eof() || !b.eof())
        for (db::Query* q : {&a, &b}) {
            if (q->eof())
                continue;
            seen << q->field(0).asString();
            times.paramByName(QStringLiteral("n")).setAsInteger(seen.size());
            times.open();
            seen << times.field(0).asString();
            times.close();
            q->next();
        }
    EXPECT_EQ(seen.join(u' '), QStringLiteral("a1 10 b1 30 a2 50 b2 70 a3 90 b3 110 a4 130 b4 150 a5 170 b5 190 "
                                              "a6 210 a7 230"));
    conn->commit();

    conn->startTransaction();
    a.close();
    a.open();
    a.next();
    a.next(); // the second block read, the third asked for
    conn->commit();
    a.next();
    EXPECT_EQ(a.field(0).asString(), QStringLiteral("a4"));
    try {
        a.next();
        FAIL() << "read past the transaction of a cursor without hold";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("34000")) << e.message().toStdString();
    }
}

// A block that fails on the server while asked for ahead raises its error on the call that reads
// it. The statements sent before that call run as they would have, in a live transaction; after
// it the transaction is as a failed read leaves it.
TEST_F(QueryTest, ABlockReadAheadFailsOnTheCallThatReadsIt)
{
    enum Before { Nothing, Statements, Commit };
    struct Case {
        bool hold;
        Before before;
    } cases[] = {{false, Nothing}, {false, Statements}, {false, Commit}, {true, Nothing}, {true, Statements}, {true, Commit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hold " << c.hold << ", before the read " << c.before);
        conn->startTransaction();
        db::Query q(*conn, QStringLiteral("select g, 10 / (g - 5) q from generate_series(1, 8) g"));
        q.fetchRows = 2;
        q.holdCursor = c.hold;
        q.open();
        QList<qint64> seen{q.field(0).asInteger()};
        for (int i = 0; i < 3; ++i) {
            q.next();
            seen << q.field(0).asInteger();
        }
        EXPECT_EQ(seen, (QList<qint64>{1, 2, 3, 4})) << "the block of row 5 is the one asked for";
        if (c.before != Nothing) {
            EXPECT_EQ(conn->selectValue(QStringLiteral("select 41 + 1")).toInt(), 42);
            conn->exec(QStringLiteral("update item_probe set nome = 'Lido' where id = 1"));
            EXPECT_EQ(contents(), QStringLiteral("1:Lido:10.50 2:Dois:0.00"));
        }
        if (c.before == Commit) {
            // A held cursor's rows are all computed when its transaction commits: the commit fails.
            if (c.hold) {
                EXPECT_THROW(conn->commit(), db::Error);
            } else {
                conn->commit();
                EXPECT_EQ(contents(), QStringLiteral("1:Lido:10.50 2:Dois:0.00"));
                conn->exec(QStringLiteral("update item_probe set nome = 'Um' where id = 1"));
                EXPECT_THROW(q.next(), db::Error) << "its cursor went with the transaction";
                q.close();
                continue;
            }
            EXPECT_FALSE(conn->inTransaction());
            EXPECT_EQ(contents(), QStringLiteral("1:Um:10.50 2:Dois:0.00"));
            q.close();
            continue;
        }
        try {
            q.next();
            FAIL() << "no error";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("division by zero"));
            EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
        }
        EXPECT_EQ(PQtransactionStatus(conn->handle()), PQTRANS_INERROR);
        EXPECT_THROW(conn->selectValue(QStringLiteral("select 1")), db::Error);
        q.close();
        conn->rollback();
        EXPECT_EQ(contents(), QStringLiteral("1:Um:10.50 2:Dois:0.00"));
    }
}

// A stream closed or destroyed with its next block on the way, failed or not, leaves the
// connection free and its transaction as it was.
TEST_F(QueryTest, AStreamClosedWithABlockOnItsWayLeavesNothingPending)
{
    const QString openCursors = QStringLiteral("select count(*) from pg_cursors where name like 'fiscal_cursor_%'");
    struct Case {
        bool destroy;
        bool fails;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "destroyed " << c.destroy << ", failing block " << c.fails);
        conn->startTransaction();
        conn->exec(QStringLiteral("update item_probe set nome = 'Lido' where id = 1"));
        auto q = std::make_unique<db::Query>(
            *conn, c.fails ? QStringLiteral("select g, 10 / (g - 3) from generate_series(1, 8) g")
                           : QStringLiteral("select g from generate_series(1, 8) g"));
        q->fetchRows = 2;
        q->holdCursor = false;
        q->open(); // the second block asked for
        if (c.destroy)
            q.reset();
        else
            q->close();
        EXPECT_EQ(conn->selectValue(QStringLiteral("select 41 + 1")).toInt(), 42);
        if (!c.destroy && !c.fails) {
            // opened again, it reads its new cursor from the start
            QList<qint64> seen;
            for (q->open(); !q->eof(); q->next())
                seen << q->field(0).asInteger();
            EXPECT_EQ(seen, (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8}));
        }
        // A query destroyed without closing leaves its cursor to the transaction.
        EXPECT_EQ(conn->selectValue(openCursors).toInt(), c.destroy ? 1 : 0);
        conn->commit();
        EXPECT_EQ(contents(), QStringLiteral("1:Lido:10.50 2:Dois:0.00"));
        conn->exec(QStringLiteral("update item_probe set nome = 'Um' where id = 1"));
    }
}

} // namespace
