#pragma once

#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace routinestest {

// The started module with its shared connection on a host handle of the test database (the
// tax user under SET ROLE tresk_user), and a superuser connection for fixtures and checks.
class RoutinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = fiscaltest::TestDatabase::instance().rawHandle();
        fiscal::database().attach(host);
        admin = fiscaltest::TestDatabase::instance().connect(QStringLiteral("postgres"));
        admin->exec(QStringLiteral("set client_min_messages = warning"));
    }
    void TearDown() override
    {
        if (fiscal::DataModule_Library)
            fiscal::database().detach();
        if (host)
            PQfinish(host);
        host = nullptr;
    }
    db::Connection& db() { return fiscal::database(); }
    // A value as the superuser sees it (committed work only).
    QVariant adminValue(const QString& sql, const QVariantMap& params = {}) { return admin->selectValue(sql, params); }

    PGconn* host = nullptr;
    std::unique_ptr<db::Connection> admin;
};

} // namespace routinestest
