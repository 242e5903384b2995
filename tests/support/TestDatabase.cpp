#include "TestDatabase.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace fiscaltest {

namespace {

QString quoteConn(const QString& v)
{
    QString s = v;
    s.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + s + u'\'';
}

void execAdmin(const QString& conninfo, const QString& sql)
{
    PGconn* c = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const std::string m = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("test cluster: " + m);
    }
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string m = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
    if (!ok)
        throw std::runtime_error("test cluster: " + m);
}

QString baseConn(const QString& host, const QString& port, const QString& db, const QString& user)
{
    QString s = QStringLiteral("host=%1 dbname=%2 user=%3").arg(quoteConn(host), quoteConn(db), quoteConn(user));
    if (!port.isEmpty())
        s += QStringLiteral(" port=") + port;
    return s;
}

} // namespace

bool TestDatabase::available()
{
    return !qEnvironmentVariableIsEmpty("FISCAL_TEST_PGHOST") && !qEnvironmentVariableIsEmpty("FISCAL_TEST_TEMPLATE");
}

TestDatabase& TestDatabase::instance()
{
    static TestDatabase db;
    return db;
}

TestDatabase::TestDatabase()
    : m_host(qEnvironmentVariable("FISCAL_TEST_PGHOST")), m_port(qEnvironmentVariable("FISCAL_TEST_PGPORT")),
      m_template(qEnvironmentVariable("FISCAL_TEST_TEMPLATE"))
{
    if (!available())
        throw std::runtime_error("FISCAL_TEST_PGHOST / FISCAL_TEST_TEMPLATE not set");
    m_name = QStringLiteral("t_%1_%2").arg(getpid()).arg(std::rand() % 100000);
    const QString admin = baseConn(m_host, m_port, QStringLiteral("postgres"), QStringLiteral("postgres"));
    // Several binaries clone at once; CREATE DATABASE fails while another clone of the template
    // is starting, so retry briefly.
    for (int attempt = 0;; ++attempt) {
        try {
            execAdmin(admin, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_name, m_template));
            break;
        } catch (const std::exception&) {
            if (attempt > 50)
                throw;
            usleep(100000);
        }
    }
}

TestDatabase::~TestDatabase()
{
    try {
        const QString admin = baseConn(m_host, m_port, QStringLiteral("postgres"), QStringLiteral("postgres"));
        execAdmin(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    } catch (...) {
        // the cluster goes away with the run anyway
    }
}

QString TestDatabase::conninfo(const QString& user) const
{
    return baseConn(m_host, m_port, m_name, user);
}

PGconn* TestDatabase::rawHandle(const QString& user) const
{
    PGconn* c = PQconnectdb(conninfo(user).toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const std::string m = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("test database: " + m);
    }
    for (const char* sql : {"SET ROLE tresk_user", "SET datestyle = 'ISO, DMY'", "SET TIME ZONE 'UTC'"}) {
        if (user == QLatin1String("postgres") && std::string(sql).starts_with("SET ROLE"))
            continue;
        PGresult* r = PQexec(c, sql);
        PQclear(r);
    }
    return c;
}

std::unique_ptr<db::Connection> TestDatabase::connect(const QString& user) const
{
    auto conn = std::make_unique<db::Connection>();
    conn->connectionString = conninfo(user);
    conn->afterConnect = [user](db::Connection& c) {
        if (user != QLatin1String("postgres"))
            c.exec(QStringLiteral("SET ROLE tresk_user"));
        c.exec(QStringLiteral("SET datestyle = 'ISO, DMY'"));
        c.exec(QStringLiteral("SET TIME ZONE 'UTC'"));
    };
    conn->open();
    return conn;
}

void adminExec(const QString& sql)
{
    TestDatabase& db = TestDatabase::instance();
    execAdmin(db.conninfo(QStringLiteral("postgres")), sql);
}

} // namespace fiscaltest
