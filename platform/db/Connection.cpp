#include "db/Connection.h"

#include "db/Query.h"
#include "db/SqlText.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <poll.h>

#include <algorithm>
#include <exception>

#include <utility>

namespace db {

namespace {

// A statement's values as libpq takes them.
struct Wire {
    explicit Wire(const std::vector<Bound>& values)
    {
        for (const Bound& b : values) {
            types.push_back(b.type);
            data.push_back(b.data ? b.data->constData() : nullptr);
            lengths.push_back(b.data ? static_cast<int>(b.data->size()) : 0);
            formats.push_back(b.format);
        }
    }
    int count() const { return static_cast<int>(types.size()); }
    std::vector<Oid> types;
    std::vector<const char*> data;
    std::vector<int> lengths, formats;
};

QByteArray statementKey(const QString& pgSql, const std::vector<Bound>& values)
{
    QByteArray key = pgSql.toUtf8();
    for (const Bound& b : values) {
        key += '\0' + QByteArray::number(b.type) + ':' + QByteArray::number(b.format) + ':';
        key += b.data ? QByteArray::number(b.data->size()) + ':' + *b.data : QByteArray("null");
    }
    return key;
}

// A statement that writes nothing: a select, a WITH query or VALUES, past its leading comments.
// (A function it calls could still write; the window reading announced statements calls none.)
bool plainRead(const QString& sql)
{
    qsizetype i = 0;
    while (i < sql.size()) {
        if (sql[i].isSpace()) {
            ++i;
        } else if (QStringView(sql).mid(i, 2) == u"--") {
            i = sql.indexOf(u'\n', i);
            if (i < 0)
                return false;
        } else if (QStringView(sql).mid(i, 2) == u"/*") {
            i = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0)
                return false;
            i += 2;
        } else {
            break;
        }
    }
    static const QRegularExpression read(QStringLiteral("^(select|with|values)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return read.match(QStringView(sql).mid(i)).hasMatch();
}

// The settings a helper session copies from the connection: those its session changed, its
// role and the custom ones named.
const char* const kSettingsSql =
    "select name, setting from pg_settings where source = 'session' "
    "union all select 'role', current_setting('role') "
    "union all select n, current_setting(n, true) from unnest($1::text[]) n where current_setting(n, true) is not null";

} // namespace

QVariant Result::value(int row, int col) const
{
    if (isNull(row, col))
        return {};
    const FieldType t = fieldTypeFromOid(PQftype(m_res.get(), col));
    Cell c;
    if (t == FieldType::Blob) {
        size_t len = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(m_res.get(), row, col)), &len);
        c = QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(len));
        PQfreemem(bytes);
    } else {
        c = QByteArray(PQgetvalue(m_res.get(), row, col), PQgetlength(m_res.get(), row, col));
    }
    return cellToVariant(c, t);
}

qint64 Result::affectedRows() const
{
    if (!m_res)
        return 0;
    const char* n = PQcmdTuples(m_res.get());
    return (n && *n) ? QByteArray(n).toLongLong() : 0;
}

Connection::Connection() : databaseName(QStringLiteral("Data_Base")) {}

Connection::~Connection()
{
    settle();
    closeHelpers();
    // Data sets outliving the component must not reach back into it.
    for (Query* q : std::set<Query*>(m_dataSets))
        q->m_conn = nullptr;
    if (m_owned && m_conn)
        PQfinish(m_conn);
}

QString Connection::paramValue(const QString& name) const
{
    for (const QString& line : params) {
        const qsizetype eq = line.indexOf(u'=');
        const QString key = eq < 0 ? line : line.left(eq);
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return eq < 0 ? QString() : line.mid(eq + 1);
    }
    return {};
}

void Connection::attach(PGconn* handle)
{
    if (!handle)
        throw Error(QStringLiteral("Invalid database handle"));
    if (PQstatus(handle) != CONNECTION_OK)
        throw Error(QString::fromUtf8(PQerrorMessage(handle)).trimmed());
    detach();
    m_conn = handle;
    m_owned = false;
}

void Connection::detach()
{
    settle();
    closeHelpers();
    if (m_owned && m_conn)
        PQfinish(m_conn);
    m_conn = nullptr;
    m_owned = false;
    m_prepared.clear();
}

void Connection::open()
{
    if (m_conn)
        return;
    PGconn* c = PQconnectdb(connectionString.toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        throw Error(message);
    }
    m_conn = c;
    m_owned = true;
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            detach();
            throw;
        }
    }
}

void Connection::close()
{
    closeDataSets();
    detach();
}

void Connection::closeDataSets()
{
    for (Query* q : std::set<Query*>(m_dataSets))
        q->close();
}

PGconn* Connection::requireHandle()
{
    // Like the suite's database component: the first statement on a detached component that
    // knows where to connect runs its own connect step.
    if (!m_conn && !connectionString.isEmpty())
        open();
    if (!m_conn)
        throw Error(QStringLiteral("Database %1 is not connected").arg(databaseName));
    if (m_waiting)
        throw Error(QStringLiteral("O banco de dados está ocupado com outra operação. Aguarde o seu término."));
    settle();
    return m_conn;
}

void Connection::receiveAhead(const Query* reader) const
{
    Query* q = std::exchange(m_ahead, nullptr);
    q->receiveAhead(q == reader);
}

void Connection::noteTransaction()
{
    if (PQtransactionStatus(m_conn) == PQTRANS_IDLE)
        ++m_ends;
}

void Connection::check(PGresult* r, PGconn* conn)
{
    if (!r)
        throw Error(QString::fromUtf8(PQerrorMessage(conn)).trimmed(), QStringLiteral("08006"));
    const ExecStatusType st = PQresultStatus(r);
    if (st == PGRES_FATAL_ERROR || st == PGRES_NONFATAL_ERROR || st == PGRES_BAD_RESPONSE) {
        const char* primary = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        const char* detail = PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL);
        const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        QString message = primary ? QString::fromUtf8(primary) : QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        if (detail)
            message += u'\n' + QString::fromUtf8(detail);
        const QString sqlState = state ? QString::fromLatin1(state) : QStringLiteral("XX000");
        PQclear(r);
        throw Error(message, sqlState);
    }
}

Result Connection::execPositional(const QString& pgSql, const std::vector<Bound>& values)
{
    requireHandle();
    if (std::optional<Result> r = announcedResult(pgSql, values, whileRunning))
        return std::move(*r);
    return execOwn(pgSql, values);
}

Result Connection::execOwn(const QString& pgSql, const std::vector<Bound>& values)
{
    if (whileRunning) {
        sendPositional(pgSql, values);
        return receiveWaiting(pgSql, whileRunning);
    }
    PGconn* c = requireHandle();
    const Wire w(values);
    const QByteArray sql = pgSql.toUtf8();
    QElapsedTimer t;
    if (onStatement)
        t.start();
    PGresult* r = PQexecParams(c, sql.constData(), w.count(), w.types.data(), w.data.data(), w.lengths.data(),
                               w.formats.data(), 0);
    if (onStatement)
        onStatement(pgSql, t.nsecsElapsed());
    noteTransaction();
    check(r, c);
    return Result(r);
}

// The rows of the statement when it was announced; else what is announced goes when it writes.
std::optional<Result> Connection::announcedResult(const QString& pgSql, const std::vector<Bound>& values,
                                                  const std::function<bool()>& wait)
{
    if (m_announced.empty())
        return std::nullopt;
    if (std::optional<Result> r = takeAnnounced(pgSql, values, wait))
        return r;
    if (!plainRead(pgSql))
        dropAnnounced();
    return std::nullopt;
}

std::vector<Bound> Connection::bindNamed(const ParsedSql& parsed, const QVariantMap& params) const
{
    std::vector<Bound> values;
    values.reserve(parsed.names.size());
    for (const QString& name : parsed.names) {
        auto it = params.constBegin();
        for (; it != params.constEnd(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                break;
        if (it == params.constEnd())
            throw Error(QStringLiteral("Parameter '%1' not found").arg(name));
        values.push_back(bindVariant(it.value()));
    }
    return values;
}

Result Connection::exec(const QString& sql, const QVariantMap& params)
{
    const ParsedSql parsed = parseSql(sql);
    return execPositional(parsed.text, bindNamed(parsed, params));
}

Result Connection::execWaiting(const QString& sql, const QVariantMap& params, const std::function<bool()>& wait)
{
    const ParsedSql parsed = parseSql(sql);
    return execPositionalWaiting(parsed.text, bindNamed(parsed, params), wait);
}

Result Connection::execPositionalWaiting(const QString& pgSql, const std::vector<Bound>& values,
                                         const std::function<bool()>& wait)
{
    if (std::optional<Result> r = announcedResult(pgSql, values, wait))
        return std::move(*r);
    sendPositional(pgSql, values);
    return receiveWaiting(pgSql, wait);
}

void Connection::sendPositional(const QString& pgSql, const std::vector<Bound>& values)
{
    PGconn* c = requireHandle();
    const Wire w(values);
    m_sentTimer.start();
    if (!PQsendQueryParams(c, pgSql.toUtf8().constData(), w.count(), w.types.data(), w.data.data(), w.lengths.data(),
                           w.formats.data(), 0))
        check(nullptr, c);
    m_waiting = true;
}

void Connection::abandonSent()
{
    if (!std::exchange(m_waiting, false) || !m_conn)
        return;
    cancelServer(m_conn);
    drainResults(m_conn);
    noteTransaction();
}

void Connection::takeInSent()
{
    if (m_waiting && m_conn)
        PQconsumeInput(m_conn);
}

Result Connection::receiveWaiting(const QString& pgSql, const std::function<bool()>& wait)
{
    PGconn* c = m_conn;
    if (!m_waiting || !c)
        throw Error(QStringLiteral("Database %1 has no statement sent to take").arg(databaseName));
    bool cancelled = false;
    try {
        cancelled = !awaitResult(c, wait);
    } catch (...) {
        abandonSent(); // a wait that failed stops the statement too
        throw;
    }
    if (cancelled)
        cancelServer(c);
    PGresult* last = nullptr;
    drainResults(c, &last);
    m_waiting = false;
    if (onStatement)
        onStatement(pgSql, m_sentTimer.nsecsElapsed());
    noteTransaction();
    if (cancelled && last && PQresultStatus(last) == PGRES_FATAL_ERROR) {
        const char* state = PQresultErrorField(last, PG_DIAG_SQLSTATE);
        if (state && QByteArrayView(state) == "57014") { // query_canceled
            PQclear(last);
            throw Cancelled();
        }
    }
    check(last, c);
    return Result(last);
}

// Waits until the statement sent on `c` has its result at hand; false when `wait` said to
// cancel. A quick statement (50 ms) is not waited for by `wait`, nor is `wait` called more often
// than every 50 ms.
bool Connection::awaitResult(PGconn* c, const std::function<bool()>& wait)
{
    constexpr qint64 kQuietMs = 50;
    const int socket = PQsocket(c);
    QElapsedTimer since;
    since.start();
    qint64 waited = 0;
    for (;;) {
        if (!PQconsumeInput(c) || !PQisBusy(c))
            return true; // the result, or a failed connection, which PQgetResult tells
        const qint64 gone = since.elapsed();
        pollfd p{socket, POLLIN, 0};
        // Without a wait to call, the socket alone is waited for.
        ::poll(&p, 1, wait ? static_cast<int>(std::max<qint64>(1, waited + kQuietMs - gone)) : -1);
        if (wait && since.elapsed() >= waited + kQuietMs) {
            waited = since.elapsed();
            if (!wait())
                return false;
        }
    }
}

void Connection::cancelServer(PGconn* c)
{
    if (PGcancel* cancel = PQgetCancel(c)) {
        char error[256];
        PQcancel(cancel, error, sizeof error);
        PQfreeCancel(cancel);
    }
}

// Reads every result of the statement sent; with `last`, keeps the last one (an error first).
void Connection::drainResults(PGconn* c, PGresult** last)
{
    auto failed = [](PGresult* r) {
        const ExecStatusType st = PQresultStatus(r);
        return st == PGRES_FATAL_ERROR || st == PGRES_BAD_RESPONSE;
    };
    PGresult* kept = nullptr;
    while (PGresult* r = PQgetResult(c)) {
        if (last && (!kept || !failed(kept))) {
            if (kept)
                PQclear(kept);
            kept = r;
        } else {
            PQclear(r);
        }
    }
    if (last)
        *last = kept;
}

QVariant Connection::selectValue(const QString& sql, const QVariantMap& params)
{
    const Result r = exec(sql, params);
    if (r.rows() == 0 || r.columns() == 0)
        return {};
    return r.value(0, 0);
}

void Connection::startTransaction()
{
    if (inTransaction())
        throw Error(QStringLiteral("A user transaction is already in progress"));
    exec(QStringLiteral("BEGIN"));
}

void Connection::commit()
{
    if (m_pictures > 0 && inTransaction())
        return;
    exec(QStringLiteral("COMMIT"));
}

Connection::Picture::Picture(Connection& c, OnFailure onFailure)
    : m_conn(c), m_onFailure(onFailure), m_exceptions(std::uncaught_exceptions())
{
    if (m_conn.inTransaction())
        return;
    m_conn.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ"));
    m_own = true;
    ++m_conn.m_pictures;
}

void Connection::Picture::end()
{
    if (!std::exchange(m_own, false))
        return;
    --m_conn.m_pictures;
    if (m_conn.connected() && m_conn.inTransaction())
        m_conn.commit();
}

Connection::Picture::~Picture() noexcept(false)
{
    if (!m_own)
        return;
    const bool falhou = std::uncaught_exceptions() > m_exceptions;
    if (!falhou) {
        end(); // a failing commit here is the run's failure: it is raised
        return;
    }
    m_own = false;
    --m_conn.m_pictures;
    try {
        if (!m_conn.connected() || !m_conn.inTransaction())
            return;
        // A failed statement left nothing to commit.
        const bool abortada = PQtransactionStatus(m_conn.handle()) == PQTRANS_INERROR;
        m_conn.exec(m_onFailure == OnFailure::Commit && !abortada ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    } catch (...) {
        // the failure being raised is the one to hear
    }
}

void Connection::rollback()
{
    exec(QStringLiteral("ROLLBACK"));
}

bool Connection::inTransaction() const
{
    if (!m_conn)
        return false;
    settle();
    const PGTransactionStatusType st = PQtransactionStatus(m_conn);
    return st == PQTRANS_INTRANS || st == PQTRANS_INERROR || st == PQTRANS_ACTIVE;
}

qint64 Connection::nextSequenceValue(const QString& sequenceName)
{
    return selectValue(QStringLiteral("select nextval(cast(:seq as regclass))"),
                       {{QStringLiteral("seq"), sequenceName.trimmed()}})
        .toLongLong();
}

Result Connection::execPrepared(const QString& pgSql, const std::vector<Bound>& values)
{
    PGconn* c = requireHandle();
    if (!m_announced.empty() && !plainRead(pgSql))
        dropAnnounced();
    const Wire w(values);
    QByteArray key = pgSql.toUtf8();
    key += '\0';
    for (const Bound& b : values)
        key += QByteArray::number(b.type) + ',';
    QByteArray name = m_prepared.value(key);
    if (name.isEmpty()) {
        name = "fiscal_stmt_" + QByteArray::number(static_cast<qulonglong>(m_prepared.size() + 1));
        PGresult* p = PQprepare(c, name.constData(), pgSql.toUtf8().constData(), w.count(), w.types.data());
        check(p, c);
        PQclear(p);
        m_prepared.insert(key, name);
    }
    if (whileRunning) {
        m_sentTimer.start();
        if (!PQsendQueryPrepared(c, name.constData(), w.count(), w.data.data(), w.lengths.data(), w.formats.data(), 0))
            check(nullptr, c);
        m_waiting = true;
        return receiveWaiting(pgSql, whileRunning);
    }
    QElapsedTimer t;
    if (onStatement)
        t.start();
    PGresult* r = PQexecPrepared(c, name.constData(), w.count(), w.data.data(), w.lengths.data(), w.formats.data(), 0);
    if (onStatement)
        onStatement(pgSql, t.nsecsElapsed());
    noteTransaction();
    check(r, c);
    return Result(r);
}

// ---- Announced statements -------------------------------------------------------------------

void Connection::announce(const QString& pgSql, const std::vector<Bound>& values)
{
    if (helperSessions <= 0 || m_helpersFailed || !m_conn)
        return;
    settle();
    if (PQtransactionStatus(m_conn) != PQTRANS_IDLE || !plainRead(pgSql))
        return;
    // Announced again: the rows must be the database's of now.
    const QByteArray key = statementKey(pgSql, values);
    for (auto it = m_announced.begin(); it != m_announced.end(); ++it)
        if (it->key == key) {
            releaseHelper(it->helper, true);
            m_announced.erase(it);
            break;
        }
    PGconn* h = helperSession();
    if (!h)
        return;
    const Wire w(values);
    if (!PQsendQueryParams(h, pgSql.toUtf8().constData(), w.count(), w.types.data(), w.data.data(), w.lengths.data(),
                           w.formats.data(), 0)) {
        PQfinish(h);
        --m_helpers;
        return;
    }
    m_announced.push_back({key, h, m_announcements++});
}

PGconn* Connection::helperSession()
{
    PGconn* h = nullptr;
    if (!m_idleHelpers.empty()) {
        h = m_idleHelpers.back();
        m_idleHelpers.pop_back();
    } else if (m_helpers < helperSessions) {
        // The same server, database and login as this connection.
        PQconninfoOption* options = PQconninfo(m_conn);
        if (!options)
            return nullptr;
        std::vector<const char*> keywords, values;
        for (PQconninfoOption* o = options; o->keyword; ++o)
            if (o->val && *o->val) {
                keywords.push_back(o->keyword);
                values.push_back(o->val);
            }
        keywords.push_back(nullptr);
        values.push_back(nullptr);
        h = PQconnectdbParams(keywords.data(), values.data(), 0);
        PQconninfoFree(options);
        if (PQstatus(h) != CONNECTION_OK) {
            PQfinish(h);
            m_helpersFailed = true;
            return nullptr;
        }
        ++m_helpers;
    } else {
        return nullptr;
    }
    // The session as this connection's, read each time: the role and settings may have changed.
    const QByteArray names = "{" + sharedSettings.join(u',').toUtf8() + "}";
    const char* p[1] = {names.constData()};
    PGresult* settings = PQexecParams(m_conn, kSettingsSql, 1, nullptr, p, nullptr, nullptr, 0);
    bool ok = PQresultStatus(settings) == PGRES_TUPLES_OK;
    if (ok) {
        QByteArray n = "{", v = "{";
        auto element = [](const char* text) {
            QByteArray e(text);
            e.replace('\\', "\\\\").replace('"', "\\\"");
            return '"' + e + '"';
        };
        for (int i = 0; i < PQntuples(settings); ++i) {
            n += (i ? "," : "") + element(PQgetvalue(settings, i, 0));
            v += (i ? "," : "") + element(PQgetvalue(settings, i, 1));
        }
        n += '}';
        v += '}';
        const char* a[2] = {n.constData(), v.constData()};
        PGresult* set = PQexecParams(h, "select set_config(s.n, s.v, false) from unnest($1::text[], $2::text[]) s (n, v)",
                                     2, nullptr, a, nullptr, nullptr, 0);
        ok = PQresultStatus(set) == PGRES_TUPLES_OK;
        PQclear(set);
    }
    for (const QString& setup : helperSetup) {
        if (!ok)
            break;
        PGresult* made = PQexec(h, setup.toUtf8().constData());
        ok = PQresultStatus(made) == PGRES_COMMAND_OK;
        PQclear(made);
    }
    PQclear(settings);
    if (!ok) {
        PQfinish(h);
        --m_helpers;
        return nullptr;
    }
    return h;
}

void Connection::releaseHelper(PGconn* helper, bool cancel)
{
    if (cancel)
        cancelServer(helper);
    drainResults(helper);
    if (PQstatus(helper) == CONNECTION_OK && PQtransactionStatus(helper) == PQTRANS_IDLE) {
        m_idleHelpers.push_back(helper);
    } else {
        PQfinish(helper);
        --m_helpers;
    }
}

std::optional<Result> Connection::takeAnnounced(const QString& pgSql, const std::vector<Bound>& values,
                                                const std::function<bool()>& wait)
{
    if (PQtransactionStatus(m_conn) != PQTRANS_IDLE) {
        dropAnnounced();
        return std::nullopt;
    }
    const QByteArray key = statementKey(pgSql, values);
    const auto it = std::find_if(m_announced.begin(), m_announced.end(), [&](const Announced& a) { return a.key == key; });
    if (it == m_announced.end())
        return std::nullopt;
    PGconn* h = it->helper;
    m_announced.erase(it);
    QElapsedTimer t;
    t.start();
    if (wait) {
        // The helper computes what this connection would: it is busy with it meanwhile.
        m_waiting = true;
        bool goOn = false;
        try {
            goOn = awaitResult(h, wait);
        } catch (...) {
            m_waiting = false;
            releaseHelper(h, true);
            throw;
        }
        m_waiting = false;
        if (!goOn) {
            releaseHelper(h, true);
            throw Cancelled();
        }
    }
    PGresult* r = PQgetResult(h);
    releaseHelper(h, false);
    if (onStatement)
        onStatement(pgSql, t.nsecsElapsed());
    // A helper's failure is not reported: this connection runs the statement again and says its own.
    if (!r || PQresultStatus(r) != PGRES_TUPLES_OK) {
        if (r)
            PQclear(r);
        return std::nullopt;
    }
    return Result(r);
}

void Connection::dropAnnounced(quint64 since)
{
    const auto own = std::stable_partition(m_announced.begin(), m_announced.end(),
                                           [since](const Announced& a) { return a.number < since; });
    std::vector<Announced> dropped(own, m_announced.end());
    m_announced.erase(own, m_announced.end());
    for (const Announced& a : dropped)
        releaseHelper(a.helper, true);
}

void Connection::closeHelpers()
{
    dropAnnounced();
    for (PGconn* h : std::exchange(m_idleHelpers, {}))
        PQfinish(h);
    m_helpers = 0;
    m_helpersFailed = false;
}

} // namespace db
