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

TEST(Host, MissingModuleIsReported)
{
    HostSession host;
    EXPECT_THROW(host.loadModule(QStringLiteral("/nonexistent/libfiscal.so")), std::runtime_error);
}

} // namespace
