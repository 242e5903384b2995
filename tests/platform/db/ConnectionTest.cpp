#include "TestDatabase.h"
#include "db/Query.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using fiscaltest::TestDatabase;

TEST(Connection, ServerErrorCarriesServerMessageAndState)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    try {
        conn->exec(QStringLiteral("select 1/0"));
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("division by zero"));
        EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
    }
}

TEST(Connection, ValuesWithQuotesAndSemicolonsStayValues)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    const QString nasty = QStringLiteral("x'; drop table tresk.tresk_session; --");
    EXPECT_EQ(conn->selectValue(QStringLiteral("select :v::text"), {{QStringLiteral("v"), nasty}}).toString(), nasty);
    EXPECT_EQ(conn->selectValue(QStringLiteral("select count(*) from tresk.tresk_session")).toInt(), 0);
}

TEST(Connection, TransactionsAndTheirState)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->exec(QStringLiteral("create table tx_probe(v int)"));
    EXPECT_FALSE(conn->inTransaction());
    conn->startTransaction();
    EXPECT_TRUE(conn->inTransaction());
    EXPECT_THROW(conn->startTransaction(), db::Error);
    conn->exec(QStringLiteral("insert into tx_probe values (1)"));
    conn->rollback();
    EXPECT_FALSE(conn->inTransaction());
    conn->startTransaction();
    conn->exec(QStringLiteral("insert into tx_probe values (2)"));
    conn->commit();
    EXPECT_EQ(conn->selectValue(QStringLiteral("select string_agg(v::text, ',') from tx_probe")).toString(),
              QStringLiteral("2"));
}

// A picture: what another session commits after its first statement stays out of it, its own
// writes are seen, a commit asked for inside waits for its end; a failure keeps the writes or
// undoes them as asked, and a transaction a failed statement aborted is rolled back.
TEST(Connection, PictureSeesTheStartAndHoldsItsCommitsToTheEnd)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    auto outra = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->exec(QStringLiteral("create table picture_probe(v int)"));
    const auto valores = [](db::Connection& c) {
        return c.selectValue(QStringLiteral("select coalesce(string_agg(v::text, ',' order by v), '') from picture_probe"))
            .toString();
    };
    {
        db::Connection::Picture picture(*conn);
        EXPECT_TRUE(conn->inPicture());
        EXPECT_EQ(valores(*conn), QString());
        outra->exec(QStringLiteral("insert into picture_probe values (1)"));
        conn->exec(QStringLiteral("insert into picture_probe values (2)"));
        conn->commit();
        EXPECT_TRUE(conn->inTransaction());
        EXPECT_EQ(valores(*conn), QStringLiteral("2"));
        EXPECT_EQ(valores(*outra), QStringLiteral("1"));
    }
    EXPECT_FALSE(conn->inPicture());
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(valores(*outra), QStringLiteral("1,2"));

    struct Falha {};
    const auto falha = [&](db::Connection::Picture::OnFailure modo, int v, bool abortada) {
        try {
            db::Connection::Picture picture(*conn, modo);
            conn->exec(QStringLiteral("insert into picture_probe values (:v)"), {{QStringLiteral("v"), v}});
            if (abortada) {
                EXPECT_THROW(conn->exec(QStringLiteral("select 1/0")), db::Error);
            }
            throw Falha{};
        } catch (const Falha&) {
        }
        EXPECT_FALSE(conn->inTransaction());
    };
    falha(db::Connection::Picture::OnFailure::Commit, 3, false);
    falha(db::Connection::Picture::OnFailure::Rollback, 4, false);
    falha(db::Connection::Picture::OnFailure::Commit, 5, true);
    EXPECT_EQ(valores(*outra), QStringLiteral("1,2,3"));

    // Inside a transaction of its caller a picture leaves that one alone.
    conn->startTransaction();
    {
        db::Connection::Picture picture(*conn);
        EXPECT_FALSE(conn->inPicture());
    }
    EXPECT_TRUE(conn->inTransaction());
    conn->rollback();
}

TEST(Connection, SequenceNameIsBoundNotSpliced)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->exec(QStringLiteral("create sequence sq_probe start 41"));
    EXPECT_EQ(conn->nextSequenceValue(QStringLiteral(" sq_probe ")), 41);
    EXPECT_EQ(conn->nextSequenceValue(QStringLiteral("sq_probe")), 42);
    EXPECT_THROW(conn->nextSequenceValue(QStringLiteral("sq_probe; drop table x")), db::Error);
}

TEST(Connection, AttachUsesTheHostHandleWithoutOwningIt)
{
    FISCAL_REQUIRE_DB();
    PGconn* host = TestDatabase::instance().rawHandle();
    {
        db::Connection c;
        bool connectStepRan = false;
        c.afterConnect = [&](db::Connection&) { connectStepRan = true; };
        c.attach(host);
        db::Query q(c, QStringLiteral("select 1 as one"));
        q.open();
        EXPECT_TRUE(q.active());
        c.closeDataSets();
        EXPECT_FALSE(q.active());
        EXPECT_FALSE(connectStepRan);
        c.detach();
    }
    EXPECT_EQ(PQstatus(host), CONNECTION_OK); // still the host's, still open
    PQfinish(host);
}

TEST(Connection, ParamValueFindsTheFirstOfDuplicates)
{
    db::Connection c;
    c.params = {QStringLiteral("LANGUAGE=2"), QStringLiteral("language=3"), QStringLiteral("SERVER NAME=x=y")};
    EXPECT_EQ(c.paramValue(QStringLiteral("LANGUAGE")), QStringLiteral("2"));
    EXPECT_EQ(c.paramValue(QStringLiteral("SERVER NAME")), QStringLiteral("x=y"));
    EXPECT_TRUE(c.paramValue(QStringLiteral("MISSING")).isNull());
}

// An announced read runs in a helper session of the same login, role and settings, and the same
// statement asked afterwards takes its rows; anything that may have written in between, a
// transaction, or the end of the scope, makes the connection run it again itself.
TEST(Connection, AnnouncedReadsRunBesideAndGiveWhatTheConnectionWould)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->sharedSettings << QStringLiteral("fiscal.probe");
    conn->exec(QStringLiteral("create temp table anuncio (n int)"));
    conn->exec(QStringLiteral("grant insert on anuncio to pg_monitor"));
    conn->exec(QStringLiteral("select set_config('fiscal.probe', 'sessão', false), set_config('TimeZone', 'America/Manaus', false)"));
    conn->exec(QStringLiteral("set role pg_monitor"));
    const QString own = conn->selectValue(QStringLiteral("select pg_backend_pid()::text")).toString();
    const QString probe = QStringLiteral("select pg_backend_pid()::text as pid, current_setting('fiscal.probe') || ' ' || "
                                         "current_setting('TimeZone') || ' ' || current_user as sessao, "
                                         "(select count(*) from pg_stat_activity where pid = pg_backend_pid())::int as n");
    auto ran = [&] {
        const db::Result r = conn->exec(probe);
        EXPECT_EQ(r.text(0, 1), QStringLiteral("sessão America/Manaus pg_monitor"));
        return r.text(0, 0);
    };
    {
        const db::Connection::Announcements scope(*conn);
        conn->announce(probe, {});
        conn->exec(QStringLiteral("select 1")); // a read in between keeps it
        EXPECT_NE(ran(), own);
        EXPECT_EQ(ran(), own); // taken once
        conn->announce(probe, {});
        conn->execOwn(QStringLiteral("create temp table rascunho as select 1 as n"), {}); // the session's own scratch keeps it
        EXPECT_NE(ran(), own);
        conn->announce(probe, {});
        conn->exec(QStringLiteral("insert into anuncio values (1)"));
        EXPECT_EQ(ran(), own);
        conn->startTransaction();
        conn->announce(probe, {});
        EXPECT_EQ(ran(), own);
        conn->rollback();
        conn->announce(probe, {});
    }
    EXPECT_EQ(ran(), own); // the scope dropped it
    // A scope inside another drops its own announcements only.
    {
        const db::Connection::Announcements outer(*conn);
        conn->announce(probe, {});
        {
            const db::Connection::Announcements inner(*conn);
            conn->announce(QStringLiteral("select 2"), {});
        }
        EXPECT_NE(ran(), own);
    }
    // A helper's failure is the connection's own when it runs the statement again.
    {
        const db::Connection::Announcements scope(*conn);
        conn->announce(QStringLiteral("select 1/0"), {});
        EXPECT_THROW(conn->exec(QStringLiteral("select 1/0")), db::Error);
    }
    // Values are part of the statement.
    {
        const db::Connection::Announcements scope(*conn);
        conn->announce(QStringLiteral("select pg_backend_pid()::text, $1::int"), {db::bindVariant(1)});
        const db::Result r = conn->execPositional(QStringLiteral("select pg_backend_pid()::text, $1::int"), {db::bindVariant(2)});
        EXPECT_EQ(r.text(0, 0), own);
        EXPECT_EQ(r.text(0, 1), QStringLiteral("2"));
    }
}

// A read naming the session's scratch table runs in a helper once the helper makes its own,
// empty (the helper shows none of the session's rows); without, the connection reads it itself.
TEST(Connection, AHelperMakesTheScratchObjectsTheAnnouncedReadsName)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    conn->exec(QStringLiteral("create temp table rascunho (n int)"));
    conn->exec(QStringLiteral("insert into rascunho values (1)"));
    const QString own = conn->selectValue(QStringLiteral("select pg_backend_pid()::text")).toString();
    const QString read = QStringLiteral("select pg_backend_pid()::text, (select count(*) from pg_temp.rascunho)::int");
    for (bool setup : {false, true}) {
        SCOPED_TRACE(setup);
        if (setup)
            conn->helperSetup << QStringLiteral("do $$ begin if to_regclass('pg_temp.rascunho') is null then "
                                                "create temporary table rascunho (n int); end if; end $$");
        const db::Connection::Announcements scope(*conn);
        conn->announce(read, {});
        const db::Result r = conn->exec(read);
        EXPECT_EQ(r.text(0, 0) != own, setup);
        EXPECT_EQ(r.text(0, 1), setup ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

} // namespace

namespace {

// A statement that changes every row and then waits long: cancelled, it must leave nothing.
const QString kLongUpdate = QStringLiteral(
    "update wait_probe set v = v + 1 where (select count(*) from pg_sleep(60)) = 1");

TEST(ConnectionWaiting, RunsTheStatementAndCallsTheWaitWhileItRuns)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    int calls = 0;
    const db::Result r = conn->execWaiting(QStringLiteral("select :a::int + 1, pg_sleep(0.3)"), {{QStringLiteral("a"), 41}},
                                           [&] { return ++calls > 0; });
    EXPECT_EQ(r.text(0, 0), QStringLiteral("42"));
    EXPECT_GT(calls, 0);
    EXPECT_FALSE(conn->waiting());
    // A failure is the server's, as without waiting, and the connection goes on.
    try {
        conn->execPositionalWaiting(QStringLiteral("select 1/0"), {}, [] { return true; });
        FAIL() << "no error";
    } catch (const db::Cancelled&) {
        FAIL() << "reported as cancelled";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
    }
    EXPECT_EQ(conn->selectValue(QStringLiteral("select 7")).toInt(), 7);
}

TEST(ConnectionWaiting, ACancelledStatementLeavesTheDatabaseUnchanged)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->exec(QStringLiteral("drop table if exists wait_probe"));
    conn->exec(QStringLiteral("create table wait_probe(v int)"));
    conn->exec(QStringLiteral("insert into wait_probe select g from generate_series(1, 100) g"));
    int calls = 0;
    bool busyDuring = false;
    // While it runs, nothing else is sent on the connection.
    auto wait = [&] {
        if (++calls == 2) {
            try {
                conn->exec(QStringLiteral("select 1"));
            } catch (const db::Error&) {
                busyDuring = true;
            }
        }
        return calls < 4;
    };
    EXPECT_THROW(conn->execPositionalWaiting(kLongUpdate, {}, wait), db::Cancelled);
    EXPECT_TRUE(busyDuring);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(conn->selectValue(QStringLiteral("select sum(v) from wait_probe")).toInt(), 5050);

    // Inside a transaction the cancel fails the transaction; its rollback leaves all as it was.
    conn->startTransaction();
    conn->exec(QStringLiteral("update wait_probe set v = 0 where v = 1"));
    EXPECT_THROW(conn->execPositionalWaiting(kLongUpdate, {}, [] { return false; }), db::Cancelled);
    EXPECT_TRUE(conn->inTransaction());
    conn->rollback();
    EXPECT_EQ(conn->selectValue(QStringLiteral("select sum(v) from wait_probe")).toInt(), 5050);

    // A wait that fails (the window going away) stops the statement as a cancel does.
    EXPECT_THROW(conn->execPositionalWaiting(kLongUpdate, {}, []() -> bool { throw std::runtime_error("closing"); }),
                 std::runtime_error);
    EXPECT_FALSE(conn->waiting());
    EXPECT_EQ(conn->selectValue(QStringLiteral("select sum(v) from wait_probe")).toInt(), 5050);
}

} // namespace

namespace {

// With a wait of its own (whileRunning), every statement of the connection is waited for like
// execWaiting's: a quick one not at all, a long one every 50 ms, prepared or announced alike; a
// wait that says no cancels it.
TEST(ConnectionWaiting, EveryStatementRunsInTheConnectionsWait)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->exec(QStringLiteral("drop table if exists while_probe"));
    conn->exec(QStringLiteral("create table while_probe(v int)"));
    conn->exec(QStringLiteral("insert into while_probe values (1)"));
    int calls = 0;
    bool goOn = true, busy = false;
    conn->whileRunning = [&] {
        ++calls;
        busy = busy || conn->waiting();
        return goOn;
    };
    const QString sleeps = QStringLiteral("select pg_backend_pid()::text, (select count(*) from pg_sleep(0.3))::text");
    const QString own = conn->selectValue(QStringLiteral("select pg_backend_pid()::text")).toString();
    struct Caso {
        const char* nome;
        std::function<void()> corre;
        bool espera;
    };
    const Caso casos[] = {
        {"quick", [&] { conn->exec(QStringLiteral("select 1")); }, false},
        {"exec", [&] { EXPECT_EQ(conn->exec(sleeps).text(0, 0), own); }, true},
        {"prepared", [&] { conn->execPrepared(sleeps, {}); }, true},
        {"announced",
         [&] {
             const db::Connection::Announcements scope(*conn);
             conn->announce(sleeps, {});
             EXPECT_NE(conn->exec(sleeps).text(0, 0), own) << "the helper's rows";
         },
         true},
    };
    for (const Caso& c : casos) {
        calls = 0;
        busy = false;
        c.corre();
        if (c.espera) {
            EXPECT_GE(calls, 3) << c.nome;
            EXPECT_LE(calls, 8) << c.nome;
            EXPECT_TRUE(busy) << c.nome;
        } else {
            EXPECT_EQ(calls, 0) << c.nome;
        }
        EXPECT_FALSE(conn->waiting()) << c.nome;
    }
    goOn = false;
    EXPECT_THROW(conn->exec(QStringLiteral("update while_probe set v = 2 where (select count(*) from pg_sleep(60)) = 1")),
                 db::Cancelled);
    {
        const db::Connection::Announcements scope(*conn);
        conn->announce(sleeps, {});
        EXPECT_THROW(conn->exec(sleeps), db::Cancelled);
    }
    conn->whileRunning = nullptr;
    EXPECT_EQ(conn->selectValue(QStringLiteral("select v from while_probe")).toInt(), 1);
}

} // namespace
