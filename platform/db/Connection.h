#pragma once

#include "db/Error.h"
#include "db/SqlText.h"
#include "db/Value.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace db {

class Query;

// Result of one statement, owning the libpq result.
class Result {
public:
    Result() = default;
    explicit Result(PGresult* r) : m_res(r, &PQclear) {}
    PGresult* get() const { return m_res.get(); }
    int rows() const { return m_res ? PQntuples(m_res.get()) : 0; }
    int columns() const { return m_res ? PQnfields(m_res.get()) : 0; }
    bool isNull(int row, int col) const { return PQgetisnull(m_res.get(), row, col) != 0; }
    QString text(int row, int col) const { return QString::fromUtf8(PQgetvalue(m_res.get(), row, col)); }
    QVariant value(int row, int col) const;
    qint64 affectedRows() const;

private:
    std::shared_ptr<PGresult> m_res;
};

// The database component: one libpq connection, either attached (the host's handle, which
// stays the host's) or opened by this component itself. Every data set of the module runs on
// a Connection; the component keeps them so that it can close them all before re-attaching.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Alias the module's SQL addresses the connection by ("Data_Base").
    QString databaseName;

    // Connection parameters, one "NAME=value" line each (duplicates kept; lookups find the first).
    QStringList params;
    QString paramValue(const QString& name) const;

    // Libpq connection string used by the component's own connect step.
    QString connectionString;
    // Runs after the component's own connect step (never after attach()).
    std::function<void(Connection&)> afterConnect;

    void attach(PGconn* handle);   // takes the host's handle; does not run afterConnect
    void detach();                 // forgets an attached handle, closes an owned one
    void open();                   // connects by itself with connectionString, then afterConnect
    void close();                  // closes every data set, then detaches
    bool connected() const { return m_conn != nullptr; }
    // The handle, free for a statement: a block read ahead is received first.
    PGconn* handle() const
    {
        settle();
        return m_conn;
    }
    bool ownsHandle() const { return m_owned; }

    // Statements. Parameters are ":name" markers in sql (see SqlText.h); values are bound, never spliced.
    Result exec(const QString& sql, const QVariantMap& params = {});
    Result execPositional(const QString& pgSql, const std::vector<Bound>& values);
    // A statement on the session's own scratch objects (a temporary table of its own): it
    // changes nothing another session reads, so the reads announced meanwhile stay.
    Result execOwn(const QString& pgSql, const std::vector<Bound>& values);
    QVariant selectValue(const QString& sql, const QVariantMap& params = {});

    // One statement that may run long, without freezing the window: sent asynchronously;
    // `wait` is called about every 50 ms once it has run 50 ms (it pumps events, shows progress);
    // when `wait` returns false the statement is cancelled on the server (PQcancel) and
    // db::Cancelled is thrown. A single statement outside a transaction is atomic, so a
    // cancelled one leaves nothing half done; inside a transaction the transaction is left
    // failed, for the caller to roll back. A cancel that reaches the server after the statement
    // finished is too late: its result is returned as without.
    // While it runs the connection is busy (waiting()): events pumped by `wait` must not send
    // statements on it; a paged query shows the rows it holds and reads no page then.
    Result execWaiting(const QString& sql, const QVariantMap& params, const std::function<bool()>& wait);
    Result execPositionalWaiting(const QString& pgSql, const std::vector<Bound>& values, const std::function<bool()>& wait);
    bool waiting() const { return m_waiting || s_painting > 0; }
    // While a window paints, no statement is sent: one that ran long would pump events inside
    // the paint. The queries show what they hold, as while a statement runs (waiting()); what
    // the paint missed is read after it.
    class Painting {
    public:
        Painting() { ++s_painting; }
        ~Painting() { --s_painting; }
        Painting(const Painting&) = delete;
        Painting& operator=(const Painting&) = delete;
    };
    // The same in two halves, for work done while the server computes: the statement sent, then
    // its result taken (the connection is waiting() in between); a sent statement not taken is
    // cancelled and its results dropped by abandonSent.
    void sendPositional(const QString& pgSql, const std::vector<Bound>& values);
    Result receiveWaiting(const QString& pgSql, const std::function<bool()>& wait);
    void abandonSent();
    // Takes in what the server has sent of it so far, without waiting: a server that can send
    // goes on computing.
    void takeInSent();
    // The wait of every other statement (exec, execPrepared, an announced one's rows): called
    // about every 50 ms once the statement has run 50 ms, as the wait of execWaiting (the
    // application's wait window, which pumps events and holds the input back meanwhile). Unset,
    // such statements block until they end.
    std::function<bool()> whileRunning;

    void startTransaction();
    // Inside a picture (below) a commit waits for the picture's end.
    void commit();
    void rollback();
    bool inTransaction() const;

    // Next value of a sequence; the name is bound as a value, never put into the SQL text.
    qint64 nextSequenceValue(const QString& sequenceName);

    void closeDataSets();
    const std::set<Query*>& dataSets() const { return m_dataSets; }

    // Statements prepared once per text and parameter types, kept while the handle lasts
    // (generators run the same child-record query once per parent row).
    Result execPrepared(const QString& pgSql, const std::vector<Bound>& values);

    // Told of every statement this component sends, with the nanoseconds from sending it to its
    // result (the server's work, commits included, and the round trip): for profiles.
    std::function<void(const QString& sql, qint64 nanoseconds)> onStatement;

    // Raises the server's error for a failed result.
    static void check(PGresult* r, PGconn* conn);

    // Reads a window is about to make, run now side by side. A window that shows several
    // aggregates over a month (each one pass of the server over its rows) announces them first:
    // each goes to a helper session of the same database and runs while the window goes on, and
    // the same statement (text and values) asked on this connection afterwards takes the
    // helper's rows instead of running again. Only reads outside a transaction are announced:
    // a transaction begun, or any statement on this connection that is not a select, drops what
    // is still announced, and so does the end of the Announcements scope that announced it.
    // A helper is another session: announce no statement that reads this session's temporary
    // tables.
    void announce(const QString& pgSql, const std::vector<Bound>& values);
    // Drops what is still announced (with `since`, only what was announced from that count of
    // announcements on).
    void dropAnnounced(quint64 since = 0);
    // The most helper sessions (0: announce does nothing). A helper takes this connection's
    // role, the settings its session changed, and the custom settings named here.
    int helperSessions = 8;
    QStringList sharedSettings;
    // Statements a helper runs each time it is taken, after the settings: the scratch objects of
    // this session that announced reads name, made empty in the helper (idempotent, no notices).
    QStringList helperSetup;

    class Announcements {
    public:
        // A scope inside another drops only its own announcements.
        explicit Announcements(Connection& c) : m_conn(c), m_since(c.m_announcements) {}
        ~Announcements() { m_conn.dropAnnounced(m_since); }
        Announcements(const Announcements&) = delete;
        Announcements& operator=(const Announcements&) = delete;

    private:
        Connection& m_conn;
        quint64 m_since;
    };

    // A run's reads as one picture: from the scope's start to its end the connection is in one
    // REPEATABLE READ transaction, so that every statement sees the database as the first one
    // did, whatever other sessions commit meanwhile. The commits the run asks for on the way
    // (commit()) are made at the end: what it writes meanwhile is its session's own scratch,
    // which it reads back. A scope begun inside a transaction leaves that one alone.
    class Picture {
    public:
        // What a failure (an exception leaving the scope) does with the writes: commit them,
        // as the commits on the way would have, or undo them.
        enum class OnFailure { Commit, Rollback };
        explicit Picture(Connection& c, OnFailure onFailure = OnFailure::Commit);
        // Commits, raising a commit's failure; while an exception leaves the scope, as OnFailure says.
        ~Picture() noexcept(false);
        Picture(const Picture&) = delete;
        Picture& operator=(const Picture&) = delete;
        // Commits now and ends the picture (the statements after it see the present).
        void end();

    private:
        Connection& m_conn;
        OnFailure m_onFailure;
        int m_exceptions;
        bool m_own = false;
    };
    // A picture of this connection is open: commit() waits for its end.
    bool inPicture() const { return m_pictures > 0; }

    // The connection runs one statement at a time: a streaming query's block asked for ahead
    // (Query::readAhead) is received, and kept by its query, before anything else is sent.
    void settle() const
    {
        if (m_ahead)
            receiveAhead(nullptr);
    }
    // Takes what has arrived of a block asked for ahead, so that the server is never held up by
    // a full socket while the client works; cheap enough to call for every row.
    void pollAhead()
    {
        if (m_ahead && (++m_polls & 127) == 0)
            PQconsumeInput(m_conn);
    }

private:
    friend class Query;
    void registerDataSet(Query* q) { m_dataSets.insert(q); }
    void unregisterDataSet(Query* q) { m_dataSets.erase(q); }
    PGconn* requireHandle();
    void receiveAhead(const Query* reader) const;
    void noteTransaction();
    struct Announced {
        QByteArray key;
        PGconn* helper = nullptr;
        quint64 number = 0; // of m_announcements
    };
    static void cancelServer(PGconn* c);
    static void drainResults(PGconn* c, PGresult** last = nullptr);
    PGconn* helperSession();
    void releaseHelper(PGconn* helper, bool cancel);
    std::optional<Result> takeAnnounced(const QString& pgSql, const std::vector<Bound>& values,
                                        const std::function<bool()>& wait);
    std::optional<Result> announcedResult(const QString& pgSql, const std::vector<Bound>& values,
                                          const std::function<bool()>& wait);
    bool awaitResult(PGconn* c, const std::function<bool()>& wait);
    void closeHelpers();

    std::vector<Bound> bindNamed(const ParsedSql& parsed, const QVariantMap& params) const;

    static inline int s_painting = 0; // Painting scopes open (the GUI thread's)
    PGconn* m_conn = nullptr;
    bool m_waiting = false; // a statement of execWaiting is running
    QElapsedTimer m_sentTimer;
    mutable Query* m_ahead = nullptr; // the query whose next block is on its way
    unsigned m_polls = 0;
    quint64 m_ends = 0; // statements that left no transaction open
    bool m_owned = false;
    std::set<Query*> m_dataSets;
    QHash<QByteArray, QByteArray> m_prepared; // text and types -> statement name
    std::vector<Announced> m_announced;
    quint64 m_announcements = 0; // announcements made, ever
    std::vector<PGconn*> m_idleHelpers;
    int m_helpers = 0;         // helper sessions open, idle or busy
    bool m_helpersFailed = false; // a helper could not be opened: announce no more
    int m_pictures = 0;           // open pictures that began their transaction
};

} // namespace db
