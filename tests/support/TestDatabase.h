#pragma once

#include "db/Connection.h"

#include <QString>
#include <memory>

namespace fiscaltest {

// The suite's database for one test binary: a clone of the template database that scripts/test
// builds from database/, created on first use and dropped when the binary exits.
// Environment: FISCAL_TEST_PGHOST (socket folder of the private cluster), FISCAL_TEST_TEMPLATE
// (template database), FISCAL_TEST_PGPORT (optional).
class TestDatabase {
public:
    static TestDatabase& instance();
    static bool available(); // false when no cluster was given (the test then skips)

    const QString& name() const { return m_name; }
    // libpq connection string for the clone, as the given login role.
    QString conninfo(const QString& user = QStringLiteral("fiscal")) const;
    // A new connection to the clone as the tax user, set up as the host sets up its own
    // (SET ROLE tresk_user, date style, time zone); the caller owns it.
    std::unique_ptr<db::Connection> connect(const QString& user = QStringLiteral("fiscal")) const;
    // A raw libpq handle, as the host hands it over; the caller finishes it.
    PGconn* rawHandle(const QString& user = QStringLiteral("fiscal")) const;

    ~TestDatabase();

private:
    TestDatabase();
    QString m_host, m_port, m_template, m_name;
};

// Runs one statement as the cluster's superuser on the clone (fixtures that the tax user may not write).
void adminExec(const QString& sql);

} // namespace fiscaltest

#define FISCAL_REQUIRE_DB()                                                                                      \
    do {                                                                                                         \
        if (!::fiscaltest::TestDatabase::available())                                                            \
            GTEST_SKIP() << "no test cluster (run scripts/test)";                                                \
    } while (0)
