#include "Gui.h"
#include "HostSession.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

QString scalar(PGconn* c, const char* sql)
{
    PGresult* r = PQexec(c, sql);
    const QString v = PQntuples(r) ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    PQclear(r);
    return v;
}

// The whole road of the host: connect, hand-off rows, load, DBSync, the window both ways,
// LibExit, unload.
TEST(Host, LoadsSyncsShowsAndUnloadsTheModule)
{
    FISCAL_REQUIRE_DB();
    HostSession host;
    host.connect(TestDatabase::instance().conninfo(), 3);
    EXPECT_EQ(scalar(host.handle(), "select pkg_tresk.get_empresa()"), QStringLiteral("3"));
    EXPECT_EQ(scalar(host.handle(), "select current_user"), QStringLiteral("tresk_user"));
    host.writeHandOff(HostSession::standardParameters(host.handle(), 3, 2));
    EXPECT_EQ(scalar(host.handle(), "select count(*) from tresk.tresk_session where name like '*BDE*%'"),
              QStringLiteral("7"));

    host.loadModule(QStringLiteral(FISCAL_MODULE_PATH));
    host.dbSync();
    EXPECT_EQ(scalar(host.handle(), "select count(*) from tresk.tresk_session"), QStringLiteral("0"));

    host.showApportionment(false);
    QPointer<QWidget> window = fiscaltest::visibleWindow(QStringLiteral("F_ApuracaoIcmsIPI"));
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Apuração ICMS e IPI"));
    window->close();

    QString modalTitle;
    fiscaltest::whenModalShown([&](QWidget* w) { modalTitle = w->windowTitle(); });
    host.showApportionment(true); // same clock on both sides: the window is shown and freed
    EXPECT_EQ(modalTitle, QStringLiteral("Apuração ICMS e IPI"));

    host.libExit();
    host.unloadModule();
    EXPECT_TRUE(window.isNull()) << "the window left open is freed with the module";
    EXPECT_EQ(PQstatus(host.handle()), CONNECTION_OK) << "the connection stays the host's";
}

// A statement long enough for the module's wait (another session holds the table the period
// list reads) leaves nothing of the module among the application's children once it is
// unloaded: the application would delete it at its end, its code gone with the module.
TEST(Host, AWaitLeavesNothingOfTheModuleInTheApplication)
{
    FISCAL_REQUIRE_DB();
    const qsizetype antes = QCoreApplication::instance()->children().size();
    HostSession host;
    host.connect(TestDatabase::instance().conninfo(), 3);
    host.writeHandOff(HostSession::standardParameters(host.handle(), 3, 2));
    host.loadModule(QStringLiteral(FISCAL_MODULE_PATH));
    host.dbSync();

    PGconn* outra = PQconnectdb(TestDatabase::instance().conninfo(QStringLiteral("postgres")).toUtf8().constData());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
    ASSERT_EQ(PQsendQuery(outra, "begin; lock table tresk_fis.apuracao_icms in access exclusive mode; "
                                 "select pg_sleep(1.5); commit"), 1);
    while (scalar(host.handle(), "select count(*) from pg_locks where granted and mode = 'AccessExclusiveLock' "
                                 "and relation = 'tresk_fis.apuracao_icms'::regclass") != QStringLiteral("1"))
        ;
    host.showApportionment(false);
    QPointer<QWidget> window = fiscaltest::visibleWindow(QStringLiteral("F_ApuracaoIcmsIPI"));
    ASSERT_FALSE(window.isNull());
    window->close();
    QCoreApplication::processEvents(); // the action's wait ends once the application is idle
    while (PGresult* r = PQgetResult(outra))
        PQclear(r);
    PQfinish(outra);

    host.libExit();
    host.unloadModule();
    EXPECT_EQ(QCoreApplication::instance()->children().size(), antes);
}

TEST(Host, MissingModuleIsReported)
{
    HostSession host;
    EXPECT_THROW(host.loadModule(QStringLiteral("/nonexistent/libfiscal.so")), std::runtime_error);
}

// A connection string that libpq cannot use: its message reaches the error box and stderr, and
// for some strings libpq quotes the string itself. The password never shows.
TEST(Host, AFailedConnectionNeverShowsThePassword)
{
    const QString cases[] = {
        QStringLiteral("postgresql://fiscal:S3cr3tXY@[::1/fiscal"),         // quoted whole by libpq
        QStringLiteral("postgresql://fiscal:S3cr3t%ZZXY@localhost/fiscal"), // the bad token is quoted
        QStringLiteral("postgresql://fiscal@localhost/fiscal?password=S3cr3tXY&port=x y"),
        QStringLiteral("host=localhost password=S3cr3tXY port=abc"),
        QStringLiteral("host=localhost password='S3cr3tXY"),
        QStringLiteral("host=/nonexistent password=S3cr3tXY dbname=fiscal"),
    };
    int quotedByLibpq = 0;
    for (const QString& conninfo : cases) {
        SCOPED_TRACE(conninfo.toStdString());
        PGconn* raw = PQconnectdb(conninfo.toUtf8().constData());
        const QString rawMessage = QString::fromUtf8(PQerrorMessage(raw));
        PQfinish(raw);
        if (rawMessage.contains(QStringLiteral("S3cr3t")))
            ++quotedByLibpq;
        HostSession host;
        try {
            host.connect(conninfo, 1);
            FAIL() << "connected";
        } catch (const std::runtime_error& e) {
            const QString shown = QString::fromUtf8(e.what());
            EXPECT_FALSE(shown.isEmpty());
            EXPECT_FALSE(shown.contains(QStringLiteral("S3cr3t"))) << shown.toStdString();
            if (rawMessage.contains(QStringLiteral("S3cr3t"))) {
                EXPECT_TRUE(shown.contains(QStringLiteral("****"))) << shown.toStdString();
            }
        }
    }
    EXPECT_GE(quotedByLibpq, 2) << "the cases must include strings libpq quotes";
}

TEST(Host, APasswordOnTheCommandLineIsRefused)
{
    const char* refused[] = {
        "host=db user=fiscal password=S3cr3t dbname=fiscal",
        "host=db password = 'S3 cr3t'",
        "postgresql://fiscal:S3cr3t@db/fiscal",
        "postgresql://fiscal@db/fiscal?password=S3cr3t",
        "host=db password='S3cr3t", // libpq cannot read it, the password is there all the same
    };
    for (const char* c : refused) {
        SCOPED_TRACE(c);
        try {
            HostSession::refusePasswordOnCommandLine(QString::fromUtf8(c));
            FAIL() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("PGPASSWORD"), std::string::npos);
            EXPECT_EQ(std::string(e.what()).find("S3cr3t"), std::string::npos);
        }
    }
    for (const char* c : {"host=db user=fiscal dbname=fiscal", "postgresql://fiscal@db:5432/fiscal", ""}) {
        SCOPED_TRACE(c);
        EXPECT_NO_THROW(HostSession::refusePasswordOnCommandLine(QString::fromUtf8(c)));
    }
}

} // namespace
