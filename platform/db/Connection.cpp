#include "db/Connection.h"

#include "db/Query.h"
#include "db/SqlText.h"

#include <QElapsedTimer>

#include <utility>

namespace db {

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
    PGconn* c = requireHandle();
    std::vector<Oid> types;
    std::vector<const char*> data;
    std::vector<int> lengths, formats;
    types.reserve(values.size());
    for (const Bound& b : values) {
        types.push_back(b.type);
        data.push_back(b.data ? b.data->constData() : nullptr);
        lengths.push_back(b.data ? static_cast<int>(b.data->size()) : 0);
        formats.push_back(b.format);
    }
    const QByteArray sql = pgSql.toUtf8();
    QElapsedTimer t;
    if (onStatement)
        t.start();
    PGresult* r = PQexecParams(c, sql.constData(), static_cast<int>(values.size()), types.data(), data.data(),
                               lengths.data(), formats.data(), 0);
    if (onStatement)
        onStatement(pgSql, t.nsecsElapsed());
    noteTransaction();
    check(r, c);
    return Result(r);
}

Result Connection::exec(const QString& sql, const QVariantMap& params)
{
    const ParsedSql parsed = parseSql(sql);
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
    return execPositional(parsed.text, values);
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
    exec(QStringLiteral("COMMIT"));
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
    std::vector<Oid> types;
    std::vector<const char*> data;
    std::vector<int> lengths, formats;
    QByteArray key = pgSql.toUtf8();
    key += '\0';
    for (const Bound& b : values) {
        types.push_back(b.type);
        data.push_back(b.data ? b.data->constData() : nullptr);
        lengths.push_back(b.data ? static_cast<int>(b.data->size()) : 0);
        formats.push_back(b.format);
        key += QByteArray::number(b.type) + ',';
    }
    QByteArray name = m_prepared.value(key);
    if (name.isEmpty()) {
        name = "fiscal_stmt_" + QByteArray::number(static_cast<qulonglong>(m_prepared.size() + 1));
        PGresult* p = PQprepare(c, name.constData(), pgSql.toUtf8().constData(), static_cast<int>(types.size()),
                                types.data());
        check(p, c);
        PQclear(p);
        m_prepared.insert(key, name);
    }
    QElapsedTimer t;
    if (onStatement)
        t.start();
    PGresult* r = PQexecPrepared(c, name.constData(), static_cast<int>(values.size()), data.data(), lengths.data(),
                                 formats.data(), 0);
    if (onStatement)
        onStatement(pgSql, t.nsecsElapsed());
    noteTransaction();
    check(r, c);
    return Result(r);
}

} // namespace db
