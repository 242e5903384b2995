// A streaming query: its rows fetched a block at a time from a server cursor, the next block
// asked for ahead.
#include "db/Query.h"
#include "db/QueryPrivate.h"

#include <QElapsedTimer>

#include <utility>

namespace db {

QString Query::fetchSql() const
{
    return QStringLiteral("FETCH FORWARD %1 FROM %2").arg(fetchRows).arg(m_cursor);
}

void Query::fetchBlock()
{
    Result r = m_ahead != Ahead::None ? takeAhead() : m_conn->execPositional(fetchSql(), {});
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw Error(QStringLiteral("%1: the statement returned no rows to open").arg(objectName));
    if (m_blocks++ == 0)
        buildFields(r);
    if (r.rows() < fetchRows) {
        m_cursorDone = true;
        closeCursor();
    } else if (readAhead) {
        sendAhead(); // before this block is read into rows
    }
    loadRows(r);
}

namespace {
constexpr const char* kAheadSavepoint = "fiscal_read_ahead";
}

void Query::sendAhead()
{
    PGconn* const c = m_conn->handle();
    // Only a cursor without hold computes its blocks as they are fetched, the work worth doing
    // beside the client's. A held one has its rows stored already outside a transaction, and
    // inside one computes the rest at the commit, which a failed block read ahead would no
    // longer fail.
    if (m_cursorHeld || PQtransactionStatus(c) != PQTRANS_INTRANS)
        return;
    QElapsedTimer t;
    t.start();
    // Under a savepoint: should the block fail, the statements sent before its reader comes to it
    // still run as they would have, in a live transaction.
    const QByteArray sql = QByteArray("SAVEPOINT ") + kAheadSavepoint + "; " + fetchSql().toUtf8() + "; RELEASE SAVEPOINT "
                           + kAheadSavepoint;
    if (!PQsendQuery(c, sql.constData()))
        return; // the reader then asks for it itself, and hears why it could not be sent
    m_ahead = Ahead::Sent;
    m_aheadEnds = m_conn->m_ends;
    m_aheadWait = t.nsecsElapsed();
    m_conn->m_ahead = this;
}

void Query::receiveAhead(bool reader)
{
    QElapsedTimer t;
    t.start();
    PGconn* const c = m_conn->m_conn;
    PGresult* rows = nullptr;
    PGresult* failure = nullptr;
    while (PGresult* r = PQgetResult(c)) {
        const ExecStatusType st = PQresultStatus(r);
        if (st == PGRES_TUPLES_OK && !rows && !failure)
            rows = r;
        else if ((st == PGRES_FATAL_ERROR || st == PGRES_NONFATAL_ERROR || st == PGRES_BAD_RESPONSE) && !failure)
            failure = r;
        else
            PQclear(r);
    }
    if (rows && !failure) {
        m_aheadRows = Result(rows);
        m_ahead = Ahead::Ready;
    } else {
        if (rows)
            PQclear(rows);
        try {
            Connection::check(failure, c); // raises: an error result, or none at all (a lost connection)
        } catch (const Error& e) {
            m_aheadError = e;
        }
        m_ahead = Ahead::Failed;
        // Left for the reader, the transaction is as a failed read leaves it; for another
        // statement it must be as it was, since the read had not happened yet.
        if (!reader && PQtransactionStatus(c) == PQTRANS_INERROR) {
            const QByteArray undo = QByteArray("ROLLBACK TO SAVEPOINT ") + kAheadSavepoint + "; RELEASE SAVEPOINT " + kAheadSavepoint;
            PGresult* r = PQexec(c, undo.constData());
            if (PQresultStatus(r) == PGRES_COMMAND_OK)
                m_ahead = Ahead::Restored;
            PQclear(r);
        }
    }
    m_aheadWait += t.nsecsElapsed();
}

Result Query::takeAhead()
{
    if (m_conn->m_ahead == this)
        m_conn->receiveAhead(this);
    const Ahead state = std::exchange(m_ahead, Ahead::None);
    Result rows = std::exchange(m_aheadRows, Result());
    const std::optional<Error> error = std::exchange(m_aheadError, std::nullopt);
    const QString sql = fetchSql();
    if (m_conn->onStatement)
        m_conn->onStatement(sql, m_aheadWait);
    if (state == Ahead::Ready) {
        // Its transaction ended, and the cursor with it: the reader hears so, as without the block read ahead.
        if (m_conn->m_ends != m_aheadEnds || !m_conn->inTransaction())
            return m_conn->execPositional(sql, {});
        return rows;
    }
    if (state == Ahead::Restored) {
        // The failed read, done again now, leaves the transaction as it would have; what it raises
        // is the first failure's, unless the cursor has since gone.
        try {
            m_conn->execPositional(sql, {});
        } catch (const Error& e) {
            if (e.sqlState() != QLatin1String("55000"))
                throw;
        }
    }
    throw error.value_or(Error(QStringLiteral("%1: the block read ahead was lost").arg(objectName)));
}

// Whatever came of a block read ahead is no longer wanted (the query closes).
void Query::dropAhead()
{
    if (!m_conn) {
        m_ahead = Ahead::None;
        return;
    }
    if (m_conn->m_ahead == this)
        m_conn->receiveAhead(nullptr);
    if (m_ahead != Ahead::None && m_conn->onStatement)
        m_conn->onStatement(fetchSql(), m_aheadWait);
    m_ahead = Ahead::None;
    m_aheadRows = Result();
    m_aheadError.reset();
}

void Query::closeCursor()
{
    if (m_cursor.isEmpty())
        return;
    dropAhead();
    const QString name = std::exchange(m_cursor, QString());
    m_cursorDone = true;
    // An aborted transaction or a lost connection takes the cursor with it.
    try {
        // A cursor without hold went with its transaction's end.
        const PGTransactionStatusType st = m_conn && m_conn->connected() ? PQtransactionStatus(m_conn->handle()) : PQTRANS_UNKNOWN;
        if (st != PQTRANS_INERROR && st != PQTRANS_UNKNOWN && (m_cursorHeld || st != PQTRANS_IDLE))
            m_conn->execPositional(QStringLiteral("CLOSE ") + name, {});
    } catch (...) {
    }
}

} // namespace db
