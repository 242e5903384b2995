#pragma once

#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "efd/current/Run019.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace blocok {

inline QString line(const QStringList& fields) { return u'|' + fields.join(u'|') + u'|'; }

inline QStringList comPrefixo(const QStringList& lines, const QString& prefixo)
{
    QStringList out;
    for (const QString& l : lines)
        if (l.startsWith(prefixo))
            out << l;
    return out;
}

// The demo meat-packing plant: company 14, period 1401 of March 2026 (block K complete, one
// document a month).
class ProducaoFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = fiscaltest::TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
    }
    void TearDown() override
    {
        if (host) {
            fiscal::database().detach();
            PQfinish(host);
        }
    }
    static void exec(const QString& sql) { fiscaltest::adminExec(sql); }
    // The lines of the file of a period of company 14.
    QStringList gera(int id = 1401, QDate d1 = QDate(2026, 3, 1), QDate d2 = QDate(2026, 3, 31))
    {
        const QString path = dir.filePath(QStringLiteral("efd%1.txt").arg(id));
        auto conn = fiscaltest::TestDatabase::instance().connect();
        efd::Run019(*conn, 14, id, d1, d2, path, {}).execute();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    PGconn* host = nullptr;
    QTemporaryDir dir;
};

} // namespace blocok
